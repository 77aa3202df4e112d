/*
 * Notes attribution calls in the shared `Journal` instead of sending them. Most calls build a
 * `Json` and go through `Note`; ad revenue is written straight into a reused line and handed to
 * `RecordLine`.
 */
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
    // The values are nested under "params", so that a value named "name" or "call" can't replace
    // the event's own member.
    Note("event", {{"name", name}, {"params", values}});
}

void JournalAttribution::LogAdRevenue(const AdRevenue& revenue, const Values& additionalParameters) {
    // The writer is kept between calls, so the last line's text must go first. It has no lock of
    // its own: calls of this method mustn't overlap.
    _line.Clear();
    _line.BeginObject();
    for (const auto [key, value] :
         {std::pair<const char*, std::string_view>{"service", "appsflyer"},
          {"call", "ad-revenue"},
          {"network", revenue.monetisationNetwork},
          {"mediation", boost::describe::enum_to_string(revenue.mediationNetwork, "")},
          {"currency", revenue.currency}}) {
        _line.Key(key);
        _line.String(value);
    }
    _line.Key("revenue");
    _line.Number(revenue.revenue);
    _line.Key("params");
    _line.BeginObject();
    for (const auto& [key, value] : additionalParameters) {
        _line.Key(key);
        _line.String(value);
    }
    // Passed on without a line break, which `RecordLine` adds.
    Service<Journal>().RecordLine(_line.Finish());
}

}  // namespace Platform::Desktop
