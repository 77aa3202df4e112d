#include "tests/support/world_test.h"

#include <nlohmann/json.hpp>

#include "app/types/types.h"
#include "engine/content/object_reader.h"
#include "engine/content/pack_folder.h"
#include "tests/support/source_folder.h"

namespace Testing {

using namespace Engine;

WorldTest::WorldTest() : types(App::AllTypes()) {
    NewWorld();
}

void WorldTest::NewWorld() {
    constexpr int64_t MondayMorning = 1'772'445'600'000;  // 2026-03-02T10:00:00Z
    world.emplace(WorldSettings{
        .types = &types,
        .contentFolders = {content.Path(), SourceFolder() + "/content", PackFolder()},
        .seed = 1,
        .wallStartMs = MondayMorning,
    });
}

void WorldTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) world->RunFrame(FrameSeconds);
}

void WorldTest::RunSeconds(double seconds) {
    RunFrames(static_cast<int>(std::lround(seconds / FrameSeconds)));
}

bool WorldTest::RunUntil(FunctionRef<bool()> condition, double seconds) {
    for (long left = std::lround(seconds / FrameSeconds); left > 0 && !condition(); --left) RunFrames();
    return condition();
}

Object& WorldTest::Spawn(std::string_view json, Object* parent) {
    return Instantiate(*ReadObjectTree(ParseJson(json, "test"), "test"), parent);
}

Object& WorldTest::Named(std::string_view name) {
    Object* found = nullptr;
    Service<Stage>().Root().Visit(Inactive::Include, [&](Object& object) {
        if (!found && object.Name() == name) found = &object;
    });
    if (!found) throw std::runtime_error("no object is named " + std::string(name));
    return *found;
}

}  // namespace Testing
