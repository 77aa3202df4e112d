/*
 * Runs a chain of asynchronous steps in the object's task group: set the defaults, fetch,
 * activate, then the callback. The getters read through `Values()`, which looks at `_status`, the
 * state that the chain leaves behind. A failed fetch ends the chain and makes the getters throw.
 * While the chain is still under way they don't throw, but read what the client holds at that
 * moment.
 */
#include "services/config/qlt_firebase_remote_config.h"

#include <algorithm>
#include <limits>

namespace Qelta::Logistic {
namespace {

Platform::RemoteConfig& Client() {
    return Service<Platform::RemoteConfig>();
}

/// A remote number may be of any size.
template <class T>
T Narrow(double number) {
    // The clamp comes first because casting a double that is out of range for an int is undefined:
    // 3e9 becomes 2147483647, and 2.9 becomes 2. `lowest` matters for float, whose `min` is the
    // smallest positive number.
    return static_cast<T>(
        std::clamp<double>(number, std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max()));
}

}  // namespace

void QLTFirebaseRemoteConfig::SetRemoteConfigDefaults(Platform::ConfigValues defaults) {
    _tasks.Run(AsTask([this, defaults = std::move(defaults)]() -> Task<> {
        co_await Client().SetDefaults(defaults);
        // Only this callback sets `FetchSuccessed` and raises the event. A direct call of
        // `FetchRemoteConfig` runs the caller's callback instead.
        FetchRemoteConfig([this] {
            _status = RemoteStatus::FetchSuccessed;
            OnFetchAndActivateSuccessful.Raise();
        });
    }));
}

void QLTFirebaseRemoteConfig::FetchRemoteConfig(std::function<void()> onFetchAndActivateSuccessful) {
    // The callback is dropped here and the status stays as it was, so the getters go on without
    // throwing.
    if (!_app) return;
    _tasks.Run(AsTask([this, onDone = std::move(onFetchAndActivateSuccessful)]() -> Task<> {
        if (co_await Client().Fetch(_cacheExpiration.TotalSeconds())) {
            ActivateRetrievedRemoteConfigValues(onDone);
        } else {
            _status = RemoteStatus::FetchFailed;
        }
    }));
}

void QLTFirebaseRemoteConfig::ActivateRetrievedRemoteConfigValues(
    std::function<void()> onFetchAndActivateSuccessful) {
    if (!Client().WasLastFetchSuccessful()) return;
    _tasks.Run(AsTask([onDone = std::move(onFetchAndActivateSuccessful)]() -> Task<> {
        co_await Client().Activate();
        // Calling an empty `std::function` would throw, so a caller may pass none.
        if (onDone) onDone();
    }));
}

std::string QLTFirebaseRemoteConfig::GetStrValue(std::string_view key) const {
    return Values().Text(key);
}

int QLTFirebaseRemoteConfig::GetIntValue(std::string_view key) const {
    return Narrow<int>(GetDoubleValue(key));
}

float QLTFirebaseRemoteConfig::GetFloatValue(std::string_view key) const {
    return Narrow<float>(GetDoubleValue(key));
}

double QLTFirebaseRemoteConfig::GetDoubleValue(std::string_view key) const {
    return Values().Number(key);
}

bool QLTFirebaseRemoteConfig::GetBooleanValue(std::string_view key) const {
    return Values().Flag(key);
}

const Platform::RemoteConfig& QLTFirebaseRemoteConfig::Values() const {
    // `None` passes too: values can be read before a fetch has ended.
    if (_status == RemoteStatus::FetchFailed) throw NotFetchException();
    return Client();
}

}  // namespace Qelta::Logistic
