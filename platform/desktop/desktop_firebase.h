#pragma once

#include "engine/content/json_writer.h"
#include "platform/analytics.h"
#include "platform/desktop/settings.h"
#include "platform/firebase.h"
#include "platform/remote_config.h"

namespace Platform::Desktop {

class DesktopFirebaseApp final : public FirebaseApp {
public:
    explicit DesktopFirebaseApp(const Settings& settings) : _settings(settings) {}

    Engine::Task<DependencyStatus> CheckAndFixDependencies() override;
    void SetReportUncaughtExceptionsAsFatal(bool areFatal) override;

private:
    const Settings& _settings;
};

// `LogEvent` builds its line in a member, so two calls on one object mustn't overlap.
class JournalAnalytics final : public Analytics {
public:
    void LogEvent(std::string_view name, const std::vector<Parameter>& parameters) override;
    void SetUserId(std::string_view id) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;

private:
    Engine::JsonWriter _line;  // an ad's revenue is an event every half minute
};

/// Fetches the `remoteConfig` of the settings, if they say that the device is online.
class DesktopRemoteConfig final : public RemoteConfig {
public:
    explicit DesktopRemoteConfig(const Settings& settings) : _settings(settings) {}

    Engine::Task<> SetDefaults(ConfigValues defaults) override;
    Engine::Task<bool> Fetch(double cacheSeconds) override;
    bool WasLastFetchSuccessful() const override { return _wasLastFetchSuccessful; }
    Engine::Task<> Activate() override;

    std::string Text(std::string_view key) const override;
    double Number(std::string_view key) const override;
    bool Flag(std::string_view key) const override;

private:
    using Texts = std::map<std::string, std::string, std::less<>>;

    // A template defined in the source file, which suffices as its callers are there too. Nothing
    // from `parse` means that the next set is tried.
    template <class T>
    T Read(std::string_view key, std::optional<T> (*parse)(const std::string&)) const;

    const Settings& _settings;
    // Read when `_active` lacks the key or has a value that doesn't parse.
    Texts _defaults;
    // What the last successful fetch brought; no getter reads it.
    Texts _fetched;
    // Empty until the first `Activate` that follows a successful fetch.
    Texts _active;
    bool _wasLastFetchSuccessful = false;
};

}  // namespace Platform::Desktop
