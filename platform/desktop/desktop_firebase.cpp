/*
 * Stands in for Firebase: calls are written to the journal, and the remote configuration comes
 * from the settings. A fetch copies the settings' values aside, `Activate` puts them in force, and
 * the getters read those before the defaults. Values are kept as text and parsed at each read. The
 * tasks wait a frame before they take effect, so callers can't count on a result at once.
 */
#include "platform/desktop/desktop_firebase.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>
#include <strings.h>

#include "engine/task/waits.h"
#include "engine/world/world.h"
#include "platform/desktop/journal.h"

namespace Platform::Desktop {

using namespace Engine;

namespace {

void Note(std::string_view call, const Json& details = Json::object()) {
    Service<Journal>().Record("firebase", call, details);
}

// The whole text must be a finite number: "1.5" passes, while "1.5s", " 1.5", "inf" and an empty
// text give nothing. Unlike `strtod`, `from_chars` pays no heed to the locale's decimal point.
std::optional<double> ParseNumber(const std::string& text) {
    const char* end = text.data() + text.size();
    double number = 0;
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc() || stop != end || !std::isfinite(number)) return {};
    return number;
}

// Case doesn't matter. Other words, and numbers such as "2", are no flag, which lets `Read` go on
// to the default.
std::optional<bool> ParseFlag(const std::string& text) {
    const auto is = [&](const char* word) { return strcasecmp(text.c_str(), word) == 0; };
    if (is("true") || is("1") || is("yes") || is("on")) return true;
    if (is("false") || is("0") || is("no") || is("off")) return false;
    return {};
}

}  // namespace

Task<DependencyStatus> DesktopFirebaseApp::CheckAndFixDependencies() {
    Note("check-dependencies");
    co_await NextFrame();
    co_return _settings.firebase ? DependencyStatus::Available : DependencyStatus::UnavailableDisabled;
}

void DesktopFirebaseApp::SetReportUncaughtExceptionsAsFatal(bool areFatal) {
    Note("report-crashes", {{"fatal", areFatal}});
}

// The usual event is written straight into a reused line. `JsonWriter` is given each key as it
// comes, so an event with a repeated name goes by way of a `Json` object, which holds a key once:
// a=1, b=2, a=3 gives a=3, b=2.
void JournalAnalytics::LogEvent(std::string_view name, const std::vector<Parameter>& parameters) {
    const auto isRepeated = [&](const Parameter& parameter) {
        // The search finds the parameter itself at the latest, so its result can be dereferenced.
        // A different address means that an earlier one has the same name.
        return &parameter != &*std::ranges::find(parameters, parameter.name, &Parameter::name);
    };
    if (std::ranges::any_of(parameters, isRepeated)) {  // the last value, at the first one's place
        Json params = Json::object();
        for (const Parameter& parameter : parameters)
            std::visit([&](const auto& value) { params[parameter.name] = value; }, parameter.value);
        Note("event", {{"name", name}, {"params", params}});
        return;
    }
    // Drops the last event's text, which the reused writer still holds.
    _line.Clear();
    _line.BeginObject();
    for (const auto [key, value] : {std::pair{"service", "firebase"}, {"call", "event"}}) {
        _line.Key(key);
        _line.String(value);
    }
    _line.Key("name");
    _line.String(name);
    _line.Key("params");
    _line.BeginObject();
    for (const Parameter& parameter : parameters) {
        _line.Key(parameter.name);
        std::visit(
            [&]<class T>(const T& value) {
                if constexpr (std::is_same_v<T, int64_t>) {
                    _line.Integer(value);
                } else if constexpr (std::is_same_v<T, double>) {
                    _line.Number(value);
                } else {
                    // What is neither an integer nor a double is written as a string, so a new
                    // numeric type in the variant needs a branch of its own.
                    _line.String(value);
                }
            },
            parameter.value);
    }
    Service<Journal>().RecordLine(_line.Finish());
}

void JournalAnalytics::SetUserId(std::string_view id) {
    Note("user-id", {{"id", id}});
}

void JournalAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
    Note("user-property", {{"name", name}, {"value", value}});
}

// Replaces the whole set: a key missing from the new defaults is gone. Until the next frame the
// old ones are still read.
Task<> DesktopRemoteConfig::SetDefaults(ConfigValues defaults) {
    Note("set-defaults", {{"count", defaults.size()}});
    co_await NextFrame();
    _defaults.clear();
    for (const auto& [key, value] : defaults) _defaults[key] = TextOf(value);
}

// `cacheSeconds` is only journalled, so no call is answered from a cache. A failed fetch keeps the
// values of the last good one, and none of them is read before `Activate`.
Task<bool> DesktopRemoteConfig::Fetch(double cacheSeconds) {
    Note("fetch", {{"cacheSeconds", cacheSeconds}});
    co_await NextFrame();
    _wasLastFetchSuccessful = _settings.online;
    if (_wasLastFetchSuccessful) _fetched = {_settings.remoteConfig.begin(), _settings.remoteConfig.end()};
    co_return _wasLastFetchSuccessful;
}

Task<> DesktopRemoteConfig::Activate() {
    Note("activate");
    co_await NextFrame();
    // A copy of the whole set, so a key that the last fetch no longer had falls back to its
    // default.
    _active = _fetched;
}

template <class T>
T DesktopRemoteConfig::Read(std::string_view key, std::optional<T> (*parse)(const std::string&)) const {
    // A value that doesn't parse is treated as missing. With "abc" in force and "3" as the
    // default, `Number` gives 3; if neither will do, the result is 0, false or an empty text.
    for (const Texts* texts : {&_active, &_defaults}) {
        const auto found = texts->find(key);
        if (found == texts->end()) continue;
        if (const std::optional<T> value = parse(found->second)) return *value;
    }
    return {};
}

std::string DesktopRemoteConfig::Text(std::string_view key) const {
    // Any text will do here, so an empty value in force hides the default. The type is spelled out
    // because it can't be deduced from a lambda.
    return Read<std::string>(key, [](const std::string& text) { return std::optional(text); });
}

double DesktopRemoteConfig::Number(std::string_view key) const {
    return Read(key, ParseNumber);
}

bool DesktopRemoteConfig::Flag(std::string_view key) const {
    return Read(key, ParseFlag);
}

}  // namespace Platform::Desktop
