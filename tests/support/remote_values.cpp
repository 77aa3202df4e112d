/*
 * Hands the values to the desktop settings, starts the Firebase client with the game's defaults,
 * and runs frames for up to a second until the fetch succeeds.
 */
#include "tests/support/remote_values.h"

#include <stdexcept>

#include "services/config/firebase_manager.h"
#include "services/config/game_config.h"
#include "tools/playtest/frames.h"

namespace Testing {

using namespace Qelta::Logistic;

void FetchRemoteValues(Platform::Desktop::Settings& settings, std::map<std::string, std::string> values) {
    // Set before `Init`, so that the fetch finds them.
    settings.remoteConfig = std::move(values);
    FirebaseManager& firebase = FirebaseManager::I();
    firebase.Init(Qelta::Game::GameConfig::I().DefaultValues());
    const auto isActivated = [&] {
        // `RemoteConfig()` is followed only once the client is initialized.
        return firebase.IsInitialized() && firebase.RemoteConfig()->Status() == RemoteStatus::FetchSuccessed;
    };
    if (!Playtest::RunUntil(isActivated, 1)) throw std::runtime_error("the remote values didn't arrive");
}

}  // namespace Testing
