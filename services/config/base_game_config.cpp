/*
 * Answers reads of tunable values from one of two sources: the fetched remote values once they are
 * active, and the table of defaults before that. The source is chosen anew at each read, so two
 * reads of one key can differ if the activation falls between them.
 */
#include "services/config/base_game_config.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "services/config/firebase_manager.h"

namespace Qelta::Logistic {
namespace {

/// Null until the fetched values have been activated.
const QLTFirebaseRemoteConfig* Remote() {
    const FirebaseManager& firebase = FirebaseManager::I();
    // Has to come first: `RemoteConfig()` is null until the manager is initialised, and the next
    // line dereferences it.
    if (!firebase.IsInitialized()) return nullptr;
    return firebase.RemoteConfig()->Status() == RemoteStatus::FetchSuccessed ? firebase.RemoteConfig()
                                                                             : nullptr;
}

// Reads a default of another type as a boolean. "TRUE" counts as true, but "1" and "yes" don't;
// among numbers only 0 is false. The letters are taken as unsigned because `std::tolower` is
// undefined for negative values.
struct IsTrue {
    bool operator()(const std::string& text) const {
        return std::ranges::equal(text, std::string_view("true"), {},
                                  [](unsigned char letter) { return std::tolower(letter); });
    }
    bool operator()(double number) const { return number != 0; }
};

}  // namespace

std::string BaseGameConfig::GetStrValue(std::string_view key) const {
    const auto* remote = Remote();
    return remote ? remote->GetStrValue(key) : Platform::TextOf(DefaultOf(key));
}

int BaseGameConfig::GetIntValue(std::string_view key) const {
    const auto* remote = Remote();
    // `std::get` wants the exact type: asking for an int where the default is 30.0f throws
    // `std::bad_variant_access`. That happens only while the defaults are in use, as the remote
    // branch never looks at them.
    return remote ? remote->GetIntValue(key) : std::get<int>(DefaultOf(key));
}

float BaseGameConfig::GetFloatValue(std::string_view key) const {
    const auto* remote = Remote();
    return remote ? remote->GetFloatValue(key) : std::get<float>(DefaultOf(key));
}

double BaseGameConfig::GetDoubleValue(std::string_view key) const {
    const auto* remote = Remote();
    return remote ? remote->GetDoubleValue(key) : std::get<double>(DefaultOf(key));
}

bool BaseGameConfig::GetBooleanValue(std::string_view key) const {
    const auto* remote = Remote();
    return remote ? remote->GetBooleanValue(key) : std::visit(IsTrue(), DefaultOf(key));
}

const Platform::ConfigValue& BaseGameConfig::DefaultOf(std::string_view key) const {
    const auto found = _defaultValues.find(key);
    // Throws instead of returning zero, so that a misspelt key is noticed at the first read from
    // the defaults.
    if (found == _defaultValues.end()) throw std::out_of_range(fmt::format("{} has no default value", key));
    return found->second;
}

}  // namespace Qelta::Logistic
