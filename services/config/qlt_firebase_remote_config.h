#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include "framework/prelude.h"
#include "framework/util/time/date_time.h"
#include "platform/remote_config.h"

namespace Platform {
class FirebaseApp;
}

namespace Qelta::Logistic {

enum class RemoteStatus { None, FetchFailed, FetchSuccessed };

/// Hands the defaults to the remote-configuration client, then fetches and activates: once, with no retry.
class QLTFirebaseRemoteConfig {
public:
    /// What the getters throw after a failed fetch.
    struct NotFetchException : std::exception {};

    /// Without an app nothing is fetched.
    explicit QLTFirebaseRemoteConfig(Platform::FirebaseApp* app) : _app(app) {}

    RemoteStatus Status() const { return _status; }
    Event<> OnFetchAndActivateSuccessful;

    // Each of these returns at once, and goes on to the next if all is well.
    void SetRemoteConfigDefaults(Platform::ConfigValues defaults);
    void FetchRemoteConfig(std::function<void()> onFetchAndActivateSuccessful);
    void ActivateRetrievedRemoteConfigValues(std::function<void()> onFetchAndActivateSuccessful);

    std::string GetStrValue(std::string_view key) const;
    /// Cut off toward zero.
    int GetIntValue(std::string_view key) const;
    float GetFloatValue(std::string_view key) const;
    double GetDoubleValue(std::string_view key) const;
    bool GetBooleanValue(std::string_view key) const;

private:
    const Platform::RemoteConfig& Values() const;

    Platform::FirebaseApp* _app;
    TimeSpan _cacheExpiration;  // none: every fetch asks the server
    RemoteStatus _status = RemoteStatus::None;
    TaskGroup _tasks;
};

}  // namespace Qelta::Logistic
