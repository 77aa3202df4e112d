#pragma once

#include <optional>
#include <string>

#include <gmock/gmock.h>

#include "engine/content/type_registry.h"
#include "engine/world/world.h"
#include "platform/desktop/settings.h"
#include "platform/device.h"
#include "tests/support/captured_errors.h"
#include "tests/support/fake_collector.h"
#include "tests/support/faulty_files.h"
#include "tests/support/temp_folder.h"

namespace Testing {

/// A test of the publisher's SDK, with real threads, files and HTTP, and both hosts on this machine. Its
/// world has nothing else, so that little has to be built for the thread sanitizer.
class PublisherTest : public testing::Test {
protected:
    static constexpr const char* PoolFile = "data/Sdk/Data.txt";
    static constexpr double Day = 24 * 60 * 60;

    PublisherTest();

    /// Quits the game if it runs, and after `secondsAway` starts it again. No frame has run.
    void Launch(double secondsAway = 0);
    /// The same, and then frames until the SDK has started.
    void LaunchAndInit(double secondsAway = 0);
    void Quit();

    /// Frames run beside the threads, and don't wait for them.
    void RunFrames(int count = 1);
    /// Runs frames without moving the clock until the condition holds; false if it never does.
    [[nodiscard]] bool RunUntil(Engine::FunctionRef<bool()> condition);
    /// Moves the clock on, and then lets each job that is due run to its end.
    void Elapse(double seconds);

    void AnswerConfig(std::string body);
    /// The pool's file, with the values still as texts.
    Engine::Json StoredPool() const;

    Platform::DeviceFacts facts;
    Platform::Desktop::Settings settings;
    FakeCollector collector;
    LoopbackServer gateway;
    TempFolder data;
    FileFaults fileFaults;
    int64_t wallMs = 1'772'445'600'000;  ///< of the next launch; 2026-03-02T10:00:00Z

private:
    Engine::TypeRegistry _types;

protected:
    std::optional<Engine::World> world;
};

}  // namespace Testing
