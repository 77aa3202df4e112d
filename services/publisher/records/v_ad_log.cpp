/*
 * Builds the record of a shown ad and updates the stored ad counts and lifetime value with it. The
 * long constructor delegates to the short one, which does all the counting, so an ad is counted
 * once whichever is used.
 */
#include "services/publisher/records/v_ad_log.h"

#include "engine/content/type.h"
#include "services/publisher/facts/v_player_info_repo.h"

namespace Vessa {

using namespace Engine;

using VessaAnalytics::AdType;

void VAdLog::Describe(Type<VAdLog>& table) {
    table.Base<BasicLog>();
    table.Field("type$", &VAdLog::type);
    table.Field("adWhere$", &VAdLog::adWhere);
    table.Field("currentLevel", &VAdLog::currentLevel);
    table.Field("adPrecision", &VAdLog::adPrecision);
    table.Field("adCountry", &VAdLog::adCountry);
    table.Field("adNetwork", &VAdLog::adNetwork);
    table.Field("adMediation", &VAdLog::adMediation);
    table.Field("adRev", &VAdLog::adRev);
    table.Field("typeCount", &VAdLog::typeCount);
    table.Field("adLtv", &VAdLog::adLtv);
}

VAdLog::VAdLog(AdType adType, std::string placement, std::string precision, std::string country,
               std::string network, std::string mediation, int levelNumber, double revenue,
               std::optional<double> lifetimeValue)
    : VAdLog(adType, std::move(placement), levelNumber, lifetimeValue) {
    adPrecision = std::move(precision);
    adCountry = std::move(country);
    adNetwork = std::move(network);
    adMediation = std::move(mediation);
    // The comparison is also false for NaN, so that becomes 0 just as a negative revenue does.
    adRev = revenue > 0 ? revenue : 0;
}

VAdLog::VAdLog(AdType adType, std::string placement, int levelNumber, std::optional<double> lifetimeValue)
    : BaseVessaLog(TypeOf<VAdLog>()),
      type(adType),
      adWhere(std::move(placement)),
      currentLevel(levelNumber),
      typeCount(VPlayerInfoRepo::Ad::IncrementAdCount(adType)),
      adLtv(lifetimeValue) {
    // Without a lifetime value, the stored one is left alone.
    if (adLtv) VPlayerInfoRepo::Ad::SetAdLtv(adLtv);
    // The base class read adCount before this ad was counted. With 5 ads so far, an interstitial
    // makes it 6, while a banner leaves it at 5, in line with the sum in BasicLog.
    if (type == AdType::Interstitial || type == AdType::Reward) ++adCount;
}

}  // namespace Vessa
