// A room's snapshot, which the room selection shows.
#include "collections/decor/free_mode_manager.h"
#include "tests/fuzz/support/fuzz_world.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Fuzzing::FuzzWorld fuzz;
    Fuzzing::AbortOnErrors();
    // The number in the name must match the 1 passed below. The world is kept between inputs, so
    // each input replaces the last one's file.
    fuzz.Write("screenshot_1.png", Fuzzing::TextOf(data, size));
    Engine::Asset<Engine::Sprite> texture;
    (void)Qelta::Game::FreeModeManager::I().LoadTextureFromFile(1, texture);
    return 0;
}
