#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/task/task.h"

namespace Platform {

using ConfigValue = std::variant<int, float, double, bool, std::string>;
using ConfigValues = std::map<std::string, ConfigValue, std::less<>>;

/// 30.0f is "30", and true is "True".
std::string TextOf(const ConfigValue& value);

/// The remote-configuration client. Its tasks end on a later frame.
class RemoteConfig {
public:
    virtual ~RemoteConfig() = default;

    virtual Engine::Task<> SetDefaults(ConfigValues defaults) = 0;
    /// False if it failed. An earlier result may answer if it is younger than `cacheSeconds`.
    virtual Engine::Task<bool> Fetch(double cacheSeconds) = 0;
    /// A fetch that ran to its end may still have been turned away by the service.
    virtual bool WasLastFetchSuccessful() const = 0;
    /// Lets the readings answer with what was fetched.
    virtual Engine::Task<> Activate() = 0;

    // The activated value; the default if there is none that can be read that way; else "", 0 or false.
    virtual std::string Text(std::string_view key) const = 0;
    virtual double Number(std::string_view key) const = 0;
    virtual bool Flag(std::string_view key) const = 0;
};

}  // namespace Platform
