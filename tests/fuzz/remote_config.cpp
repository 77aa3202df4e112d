// The remote configuration's values, as a JSON object of texts; each of the game's keys is read in the type
// of its default, as the game reads it.
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "services/config/firebase_manager.h"
#include "services/config/game_config.h"
#include "tests/fuzz/support/fuzz_world.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Fuzzing::FuzzWorld fuzz;
    const auto values = nlohmann::json::parse(Fuzzing::TextOf(data, size), nullptr, false);
    if (!values.is_object()) return -1;
    Fuzzing::AbortOnErrors();
    fuzz.settings.remoteConfig.clear();
    for (const auto& [key, value] : values.items())
        fuzz.settings.remoteConfig[key] = value.is_string() ? value.get<std::string>() : value.dump();
    fuzz.NewWorld();

    using namespace Qelta;
    Game::GameConfig& config = Game::GameConfig::I();
    Logistic::FirebaseManager& firebase = Logistic::FirebaseManager::I();
    firebase.Init(config.DefaultValues());
    const auto isActivated = [&] {
        return firebase.IsInitialized() &&
               firebase.RemoteConfig()->Status() == Logistic::RemoteStatus::FetchSuccessed;
    };
    for (int frame = 0; frame < 120 && !isActivated(); ++frame) fuzz.RunFrames();
    if (!isActivated()) std::abort();  // the values never arrived, and the input would test nothing
    for (const auto& [key, value] : config.DefaultValues()) {
        switch (value.index()) {
            case 0: (void)config.GetIntValue(key); break;
            case 1: (void)config.GetFloatValue(key); break;
            case 2: (void)config.GetDoubleValue(key); break;
            case 3: (void)config.GetBooleanValue(key); break;
            default: (void)config.GetStrValue(key); break;
        }
    }
    return 0;
}
