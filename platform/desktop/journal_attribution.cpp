#include "platform/desktop/journal_attribution.h"

#include <boost/describe/enum_to_string.hpp>
#include <nlohmann/json.hpp>

#include "engine/world/world.h"
#include "platform/desktop/journal.h"

namespace Platform::Desktop {

using namespace Engine;

namespace {

void Note(std::string_view call, const Json& details = Json::object()) {
    Service<Journal>().Record("appsflyer", call, details);
}

}  // namespace

void JournalAttribution::Init(std::string_view /*devKey*/, std::string_view appId) {
    Note("init", {{"appId", appId}});  // the key is the account's secret
}

void JournalAttribution::SetConsent(const Consent& consent) {
    Note("consent", {{"gdpr", consent.isSubjectToGdpr},
                     {"dataUsage", consent.allowsDataUsage},
                     {"adsPersonalisation", consent.allowsAdsPersonalisation}});
}

void JournalAttribution::Start() {
    Note("start");
}

void JournalAttribution::SendEvent(std::string_view name, const Values& values) {
    Note("event", {{"name", name}, {"params", values}});
}

void JournalAttribution::LogAdRevenue(const AdRevenue& revenue, const Values& additionalParameters) {
    Note("ad-revenue", {{"network", revenue.monetisationNetwork},
                        {"mediation", boost::describe::enum_to_string(revenue.mediationNetwork, "")},
                        {"currency", revenue.currency},
                        {"revenue", revenue.revenue},
                        {"params", additionalParameters}});
}

}  // namespace Platform::Desktop
