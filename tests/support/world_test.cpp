/*
 * Builds a world on temporary folders and drives it frame by frame at a fixed step. `NewWorld` can
 * be called again in a test: the data folder, settings and faults belong to the fixture and
 * outlast the world. Objects are spawned from JSON and found again by name.
 */
#include "tests/support/world_test.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "app/types/types.h"
#include "engine/content/object_reader.h"
#include "engine/content/pack_folder.h"
#include "platform/desktop/journal.h"
#include "tests/support/source_folder.h"

namespace Testing {

using namespace Engine;

WorldTest::WorldTest() : types(App::AllTypes()) {
    settings.deviceId = "test-device";
    NewWorld();
}

void WorldTest::NewWorld() {
    // `emplace` destroys the old world before it builds the new one, so references to its objects
    // end here. The fixed seed makes random choices repeat.
    world.emplace(WorldSettings{
        .types = &types,
        .contentFolders = {content.Path(), SourceFolder() + "/content", PackFolder()},
        .seed = 1,
        .wallStartMs = wallStartMs,
    });
    world->Install<Platform::Files, FaultyFiles>(data.Path(), fileFaults);
    Platform::Desktop::Install(settings, display);
}

void WorldTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) world->RunFrame(FrameSeconds);
}

void WorldTest::RunSeconds(double seconds) {
    // Rounds to the nearest frame: 0.3 seconds are 18 frames, and anything under half a frame is
    // none.
    RunFrames(static_cast<int>(std::lround(seconds / FrameSeconds)));
}

bool WorldTest::RunUntil(FunctionRef<bool()> condition, double seconds) {
    // Tests the condition before each frame and once more at the end, so it should have no side
    // effects. The default 10 seconds allow 600 frames.
    for (long left = std::lround(seconds / FrameSeconds); left > 0 && !condition(); --left) RunFrames();
    return condition();
}

Object& WorldTest::Spawn(std::string_view json, Object* parent) {
    return Instantiate(*ReadObjectTree(ParseJson(json, "test"), "test"), parent);
}

Object& WorldTest::Named(std::string_view name) {
    Object* found = nullptr;
    Service<Stage>().Root().Visit(Inactive::Include, [&](Object& object) {
        // The visit goes on after a match, so `found` is kept from being overwritten by a later
        // namesake.
        if (!found && object.Name() == name) found = &object;
    });
    if (!found) throw std::runtime_error("no object is named " + std::string(name));
    return *found;
}

std::vector<std::string> WorldTest::JournalOf(std::string_view service) const {
    std::vector<std::string> lines;
    // A journal that doesn't exist yet gives an empty list. Each line must have a "service", or
    // `at` throws.
    std::ifstream journal(data.Path() + "/" + Platform::Desktop::Journal::FileName);
    for (std::string line; std::getline(journal, line);) {
        if (ParseJson(line, "journal").at("service").get<std::string>() == service) lines.push_back(line);
    }
    return lines;
}

}  // namespace Testing
