/*
 * Starts and quits a small world around the publisher's SDK, with a local collector and gateway in
 * place of its hosts. `Launch` builds the world and calls the SDK's two start hooks, and `Quit`
 * carries the clock over to the next launch. Frames here last zero seconds, so time passes only
 * through `Elapse` and between launches.
 */
#include "tests/support/publisher_test.h"

#include <chrono>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/world/clock.h"
#include "platform/desktop/curl_http.h"
#include "platform/desktop/desktop_network.h"
#include "services/publisher/actions/v_thread_pool.h"
#include "services/publisher/vessa_main.h"
#include "tests/support/fixed_device.h"

namespace Testing {

using namespace Engine;
using namespace std::chrono_literals;
using Vessa::VessaMain;

PublisherTest::PublisherTest() {
    // Makes local time equal UTC, so days change at the same moment on any machine.
    setenv("TZ", "UTC", 1);
    facts = {.appId = "com.Qelta.Snug",
             .productName = "Snug",
             .appVersion = "1.2.0",
             .uniqueId = "unique-id",
             .androidId = "android-id",
             .name = "My Phone",
             .model = "Model X",
             .type = "Handheld",
             .os = "OS 14",
             .cpu = "Some CPU",
             .gpu = "Some GPU",
             .graphicsApi = "OpenGLES3",
             .language = "German",
             .screenWidth = 1080,
             .screenHeight = 2400,
             .screenDpi = 420.5f};
    settings.hosts = {.collectorUrl = collector.Url(), .gatewayUrl = gateway.Url() + "/"};
    AnswerConfig("{}");
}

void PublisherTest::Launch(double secondsAway) {
    // Quitting comes first because it sets `wallMs` to the old world's time, to which the time
    // away is added: `Launch(Day)` starts 86,400,000 ms after the last quit.
    Quit();
    wallMs += std::llround(secondsAway * 1000);
    world.emplace(WorldSettings{.types = &_types, .wallStartMs = wallMs});
    world->Install<Platform::Files, FaultyFiles>(data.Path(), fileFaults);
    world->Install<Platform::Device, FixedDevice>(facts);
    auto& network = world->Install<Platform::Network, Platform::Desktop::DesktopNetwork>(settings);
    world->Install<Platform::Http, Platform::Desktop::CurlHttp>(network);
    VessaMain::BeforeFirstScene();
    VessaMain::AfterFirstScene();
}

void PublisherTest::LaunchAndInit(double secondsAway) {
    Launch(secondsAway);
    // Moves no time, but runs the frames that let the SDK's queued start-up work finish.
    Elapse(0);
    ASSERT_TRUE(VessaMain::InitComplete());
}

void PublisherTest::Quit() {
    if (!world) return;
    // Has to be read while the world still exists, since the clock goes with it.
    wallMs = Time().UnixMs();
    world->SetPaused(true);
    world->Quit();
    world.reset();
}

void PublisherTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) world->RunFrame(0);
}

bool PublisherTest::RunUntil(FunctionRef<bool()> condition) {
    // The limit is 20 seconds of real time, as the world's clock stands still here. The condition
    // is tested before the first frame, so none may run.
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        RunFrames();
        std::this_thread::yield();
    }
    return true;
}

void PublisherTest::Elapse(double seconds) {
    constexpr int FramesForAllQueuedActions = 20;
    // The skip comes first, so that jobs due by the new time run in the frames below. Lockstep is
    // switched off again afterwards, and later frames run beside the threads as before.
    Time().Skip(seconds);
    Vessa::VThreadPool::Instance().SetLockstep(20);
    RunFrames(FramesForAllQueuedActions);
    Vessa::VThreadPool::Instance().SetLockstep(0);
}

void PublisherTest::AnswerConfig(std::string body) {
    // The body is captured by value because the handler outlives this call. It answers any
    // request, whatever its path.
    gateway.SetHandler([body](const auto&) { return LoopbackServer::Reply{.body = body}; });
}

Json PublisherTest::StoredPool() const {
    // Reads the disk directly and not through `FaultyFiles`, so `fileFaults` has no part in it.
    // Throws if the file can't be read.
    return Json::parse(Platform::Desktop::DiskFiles(data.Path()).Read(PoolFile).value());
}

}  // namespace Testing
