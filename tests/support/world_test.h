#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <gmock/gmock.h>

#include "engine/content/type_registry.h"
#include "engine/engine.h"
#include "platform/desktop/desktop.h"
#include "tests/support/captured_errors.h"
#include "tests/support/faulty_files.h"
#include "tests/support/temp_folder.h"

namespace Testing {

/// A test with an empty world of its own, which knows all the game's types and content, on the desktop
/// platform.
class WorldTest : public testing::Test {
protected:
    static constexpr double FrameSeconds = 1.0 / 60;
    static constexpr int64_t MondayMorning = 1'772'445'600'000;  // 2026-03-02T10:00:00Z

    WorldTest();

    /// Ends the world without a quit, and begins a new one on the same data folder.
    void NewWorld();

    void RunFrames(int count = 1);
    void RunSeconds(double seconds);
    /// Runs frames until the condition holds; false if it still doesn't after `seconds`.
    [[nodiscard]] bool RunUntil(Engine::FunctionRef<bool()> condition, double seconds = 10);

    /// Adds an object tree, written as in content, to the scene.
    Engine::Object& Spawn(std::string_view json, Engine::Object* parent = nullptr);
    /// The first object of that name anywhere, active or not. Throws if there is none.
    static Engine::Object& Named(std::string_view name);

    /// The journal's lines for one service, as JSON texts, oldest first.
    std::vector<std::string> JournalOf(std::string_view service) const;

    Engine::TypeRegistry types;  ///< a test may add its own
    TempFolder content;          ///< searched before the game's content
    TempFolder data;
    Platform::Desktop::Settings settings;  ///< a change holds at once; of `deviceId`, in the next world
    Platform::Desktop::Display display;
    FileFaults fileFaults;
    int64_t wallStartMs = MondayMorning;  ///< of the next world's clock
    std::optional<Engine::World> world;
};

}  // namespace Testing
