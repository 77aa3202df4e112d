/*
 * Starts Firebase in a coroutine and then creates the remote configuration, whose existence is
 * what marks the manager as initialised. Until then the analytics calls return without queueing
 * anything. `LogEvent` turns its typed entries into the client's parameters with a visitor.
 */
#include "services/config/firebase_manager.h"

#include <boost/describe/enum_to_string.hpp>

#include "platform/analytics.h"
#include "platform/firebase.h"

namespace Qelta::Logistic {
namespace {

using Platform::Analytics;

/// Adds a value as one of the three types that the client takes.
struct AddParameter {
    void operator()(std::monostate) const {}
    void operator()(std::integral auto number) const { parameters.push_back({name, int64_t{number}}); }
    void operator()(std::floating_point auto number) const { parameters.push_back({name, double{number}}); }
    // A bool is an integral type too, but this overload is preferred as it isn't a template.
    // Without it, true would go out as the number 1.
    void operator()(bool flag) const { parameters.push_back({name, flag ? "True" : "False"}); }
    void operator()(const std::string& text) const { parameters.push_back({name, text}); }

    std::vector<Analytics::Parameter>& parameters;
    const std::string& name;
};

}  // namespace

void FirebaseManager::Init(Platform::ConfigValues defaults) {
    // The flag is set before the coroutine runs, so a second call does nothing even while the
    // first is still waiting. It stays set if the start fails.
    if (!std::exchange(_isStarted, true)) _tasks.Run(Start(std::move(defaults)));
}

// Takes the defaults by value, because the coroutine's frame has to own them across the wait.
Task<> FirebaseManager::Start(Platform::ConfigValues defaults) {
    auto& app = Service<Platform::FirebaseApp>();
    const Platform::DependencyStatus status = co_await app.CheckAndFixDependencies();
    if (status != Platform::DependencyStatus::Available) {
        Log::Error("Could not resolve all Firebase dependencies: {0}",
                   boost::describe::enum_to_string(status, "unknown"));
        // The remote configuration stays null, so `IsInitialized` stays false and `BaseGameConfig`
        // goes on using the defaults.
        co_return;
    }
    _fApp = &app;
    _fApp->SetReportUncaughtExceptionsAsFatal(true);
    // From here on `IsInitialized` is true. Nothing is awaited before the defaults are set, so
    // other code on the main thread can't run in between.
    _remoteConfig = std::make_unique<QLTFirebaseRemoteConfig>(_fApp);
    _remoteConfig->SetRemoteConfigDefaults(std::move(defaults));
}

void FirebaseManager::LogEvent(std::string_view eventName, const EventData& eventData) const {
    if (!IsInitialized()) return;
    std::vector<Analytics::Parameter> parameters;
    for (const auto& [name, value] : eventData) std::visit(AddParameter{parameters, name}, value);
    Service<Analytics>().LogEvent(eventName, parameters);
}

void FirebaseManager::SetFirebaseUserID(std::string_view userID) const {
    if (IsInitialized()) Service<Analytics>().SetUserId(userID);
}

void FirebaseManager::SetFirebaseUserPropeties(std::string_view userkey, std::string_view uservalue) const {
    if (IsInitialized()) Service<Analytics>().SetUserProperty(userkey, uservalue);
}

}  // namespace Qelta::Logistic
