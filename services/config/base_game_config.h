#pragma once

#include <string>
#include <string_view>

#include "framework/prelude.h"
#include "framework/singleton/singleton.h"
#include "platform/remote_config.h"

namespace Qelta::Logistic {

using Platform::ConfigValues;

/// Tunable values by key: the built-in defaults until a fetch has been activated, and the remote values from
/// then on. Nothing announces the switch, so read a value when it is needed.
///
/// Use the getter of the default's type. Another one throws, as does a key without a default.
class BaseGameConfig {
public:
    virtual ~BaseGameConfig() = default;

    /// Fills the defaults afresh.
    virtual void Init() = 0;
    const ConfigValues& DefaultValues() const { return _defaultValues; }

    std::string GetStrValue(std::string_view key) const;
    int GetIntValue(std::string_view key) const;
    float GetFloatValue(std::string_view key) const;
    double GetDoubleValue(std::string_view key) const;
    bool GetBooleanValue(std::string_view key) const;

protected:
    ConfigValues _defaultValues;

private:
    const Platform::ConfigValue& DefaultOf(std::string_view key) const;
};

template <class T>
class BaseGameConfig_Singleton : public BaseGameConfig, public Singleton<T> {};

}  // namespace Qelta::Logistic
