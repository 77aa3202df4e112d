#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "framework/singleton/singleton.h"
#include "services/config/qlt_firebase_remote_config.h"

namespace Qelta::Logistic {

struct EventEntry {
    std::string name;
    std::variant<std::monostate, int, int64_t, float, double, bool, std::string> value;
};
using EventData = std::vector<EventEntry>;

/// Starts the Firebase client, owns the remote configuration and sends analytics events. Main thread only.
class FirebaseManager final : public Singleton<FirebaseManager> {
public:
    /// Returns at once; nothing waits for the client or for the fetch. A second call does nothing.
    void Init(Platform::ConfigValues defaults);
    bool IsInitialized() const { return _remoteConfig != nullptr; }
    /// Null until initialised.
    QLTFirebaseRemoteConfig* RemoteConfig() const { return _remoteConfig.get(); }

    // Until the client is initialised, whatever these three are given is dropped.

    /// `LogEvent(FirebaseCommonEvent::LEVEL_START, {{"level", order}})`. An entry without a value is left
    /// out.
    void LogEvent(std::string_view eventName, const EventData& eventData = {}) const;
    void SetFirebaseUserID(std::string_view userID) const;
    void SetFirebaseUserPropeties(std::string_view userkey, std::string_view uservalue) const;

    /// The client has no such switch: this does nothing.
    void SetLogDebug() const {}

private:
    Task<> Start(Platform::ConfigValues defaults);

    Platform::FirebaseApp* _fApp = nullptr;
    std::unique_ptr<QLTFirebaseRemoteConfig> _remoteConfig;
    bool _isStarted = false;
    TaskGroup _tasks;
};

}  // namespace Qelta::Logistic
