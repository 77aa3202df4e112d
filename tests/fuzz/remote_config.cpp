// The remote configuration's values, as a JSON object of texts; each of the game's keys is read in every
// type.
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
    Logistic::FirebaseManager::I().Init(config.DefaultValues());
    fuzz.RunFrames(10);
    for (const auto& [key, value] : config.DefaultValues()) {
        (void)config.GetStrValue(key);
        (void)config.GetIntValue(key);
        (void)config.GetFloatValue(key);
        (void)config.GetDoubleValue(key);
        (void)config.GetBooleanValue(key);
    }
    return 0;
}
