/*
 * Hosts the game's world for the fuzzers: the data folder and settings belong to FuzzWorld and
 * outlast each world that NewWorld builds on them, while AbortOnErrors turns logged errors into
 * crashes.
 */
#include "tests/fuzz/support/fuzz_world.h"

#include <cstdio>
#include <cstdlib>

#include "app/types/types.h"
#include "engine/content/pack_folder.h"
#include "platform/desktop/disk_files.h"

namespace Fuzzing {

using namespace Engine;

FuzzWorld::FuzzWorld() : types(App::AllTypes()) {
    // The settings must be filled in before NewWorld, which hands them to the platform.
    settings.deviceId = "fuzz-device";
    NewWorld();
}

void FuzzWorld::NewWorld() {
    constexpr int64_t MondayMorning = 1'772'445'600'000;  // 2026-03-02T10:00:00Z
    world.reset();
    world.emplace(WorldSettings{
        .types = &types,
        .contentFolders = {std::string(SNUG_SOURCE_DIR) + "/content", PackFolder()},
        .seed = 1,
        .wallStartMs = MondayMorning,
    });
    world->Install<Platform::Files, Platform::Desktop::DiskFiles>(data.Path());
    Platform::Desktop::Install(settings, display);
}

void FuzzWorld::RunFrames(int count) {
    for (int i = 0; i < count; ++i) world->RunFrame(1.0 / 60);
}

void AbortOnErrors(std::vector<std::string> expected) {
    Log::DivertErrors([expected = std::move(expected)](const std::string& line) {
        // One matching part is enough to let a line pass; with an empty list, any error aborts.
        for (const std::string& part : expected) {
            if (line.find(part) != std::string::npos) return;
        }
        std::fprintf(stderr, "[error] %s\n", line.c_str());
        std::abort();
    });
}

}  // namespace Fuzzing
