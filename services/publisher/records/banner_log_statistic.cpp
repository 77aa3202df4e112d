/*
 * Sums banner revenue in memory by placement, precision, country, network and mediation. When the
 * game stops, `Flush` empties the sums into one ad record per key and sends them as a single
 * batch. This replaces a record for each banner shown.
 */
#include "services/publisher/records/banner_log_statistic.h"

#include "services/publisher/core/v_game_obj.h"
#include "services/publisher/records/v_ad_log.h"
#include "services/publisher/upload/log_wrappers.h"

namespace Vessa {

BannerLogStatistic::BannerLogStatistic() {
    VGameObj::OnGameStop.Add(*this, &BannerLogStatistic::Flush);
}

void BannerLogStatistic::Log(std::string adWhere, std::string adPrecision, std::string adCountry,
                             std::string adNetwork, std::string adMediation, double adRev,
                             std::optional<double> adLtv) {
    const BannerKey key{std::move(adWhere), std::move(adPrecision), std::move(adCountry),
                        std::move(adNetwork), std::move(adMediation)};
    const auto addTo = [&](BannerValue& sum) {
        sum.AdRev += adRev;
        // The LTV is the latest one given, not a sum: 0.25 with LTV 3, then 0.5 with none, leaves
        // revenue 0.75 and LTV 3.
        if (adLtv) sum.AdLtv = adLtv;
    };
    if (cache.UpdateIfPresent(key, addTo)) return;
    // Another thread may have added the key since the check above, so this adds to `old` instead
    // of overwriting it.
    cache.Compute(key, [&](std::optional<BannerValue> old) {
        const BannerValue before = old.value_or(BannerValue());
        return BannerValue{before.AdRev + adRev, adLtv ? adLtv : before.AdLtv};
    });
}

void BannerLogStatistic::Flush() {
    std::vector<DataWrapper> records;
    for (const auto& entry : cache.Snapshot()) {
        const BannerKey& key = entry.first;
        // Takes the sum as it is at removal, not the snapshot's, so revenue logged in between is
        // still sent.
        const BannerValue sum = cache.Remove(key).value();
        records.push_back(VAdLog(VessaAnalytics::AdType::Banner, key.AdWhere, key.AdPrecision, key.AdCountry,
                                 key.AdNetwork, key.AdMediation, 0, sum.AdRev, sum.AdLtv)
                              .Wrap());
    }
    if (!records.empty()) BatchWrapper(records).Send();
}

}  // namespace Vessa
