/*
 * Reads settings from JSON into a `Settings` that starts with its defaults. `Load` reads the
 * file's text and passes it to `FromJson`, which hands each member to `ReadMember`. An unknown
 * name is an error, so a misspelt setting doesn't go unnoticed.
 */
#include "platform/desktop/settings.h"

#include <fstream>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/content/source.h"

namespace Platform::Desktop {

using namespace Engine;

namespace {

/// `names` are in the order of the enumeration.
template <class Enum>
Enum ReadChoice(const Source& value, std::initializer_list<std::string_view> names) {
    // The position becomes the enumeration's value: "no-fill" is at 1, which is
    // `AdSupply::NoFill`. A new enumerator needs its name at the same place in the list.
    const auto found = std::ranges::find(names, value.Text());
    // `Fail` must not return, or the cast below would turn the end position into a value outside
    // the enumeration.
    if (found == names.end()) value.Fail(fmt::format("expected one of: {}", fmt::join(names, ", ")));
    return static_cast<Enum>(found - names.begin());
}

void ReadMember(Settings& settings, const std::string& key, const Source& value) {
    const std::map<std::string_view, std::string*> hosts = {
        {"collectorUrl", &settings.hosts.collectorUrl},
        {"gatewayUrl", &settings.hosts.gatewayUrl},
        {"geoUrl", &settings.hosts.geoUrl},
        {"spreadsheetUrl", &settings.hosts.spreadsheetUrl},
    };
    if (hosts.contains(key)) {
        *hosts.at(key) = value.Text();
    } else if (key == "deviceId") {
        settings.deviceId = value.Text();
    } else if (key == "online") {
        settings.online = value.Bool();
    } else if (key == "firebase") {
        settings.firebase = value.Bool();
    } else if (key == "remoteConfig") {
        value.ForEachMember([&](const std::string& name, const Source& entry) {
            // A text is taken as it is, because `dump` would put quotes around it; other values
            // become their JSON text.
            settings.remoteConfig[name] = entry.IsText() ? entry.Text() : entry.Raw().dump();
        });
    } else if (key == "ads") {
        settings.ads = ReadChoice<AdSupply>(value, {"fill", "no-fill", "display-error"});
    } else if (key == "consent") {
        settings.consent = ReadChoice<ConsentNeed>(value, {"not-required", "required", "error"});
    } else {
        value.Fail("there is no such setting");
    }
}

}  // namespace

Settings Settings::Load(const std::string& file) {
    const std::ifstream stream(file, std::ios::binary);
    if (!stream) throw ContentError(file + ": the settings file can't be read");
    std::ostringstream text;
    text << stream.rdbuf();
    // The view points into the stream's buffer, so `text` must live until parsing is done.
    return FromJson(ParseJson(text.view(), file), file);
}

Settings Settings::FromJson(const Json& json, const std::string& place) {
    Settings settings;
    const ReadContext context{.place = place};
    Source(json, context).ForEachMember([&](const std::string& key, const Source& value) {
        // A null member leaves the default, as if it weren't there, and its name isn't checked.
        if (!value.IsNull()) ReadMember(settings, key, value);
    });
    return settings;
}

}  // namespace Platform::Desktop
