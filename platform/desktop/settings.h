#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/content/json.h"
#include "platform/network.h"

namespace Platform::Desktop {

enum class AdSupply { Fill, NoFill, DisplayError };
enum class ConsentNeed { NotRequired, Required, Error };

/// How the desktop and its stand-ins behave; the members of the settings file.
struct Settings {
    /// These two throw `Engine::ContentError`, naming the file and the member.
    static Settings Load(const std::string& file);
    static Settings FromJson(const Engine::Json& json, const std::string& place);

    std::optional<std::string> deviceId;  ///< unset, one is made and kept in the data folder
    bool online = true;
    bool firebase = true;  ///< the device has what analytics and remote configuration depend on
    /// What the fetch brings. Values are texts, as the service sends them: 30 is "30", true is "true".
    std::map<std::string, std::string> remoteConfig;
    Hosts hosts;
    AdSupply ads = AdSupply::Fill;
    ConsentNeed consent = ConsentNeed::NotRequired;
};

}  // namespace Platform::Desktop
