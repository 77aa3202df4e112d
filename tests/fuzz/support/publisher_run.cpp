#include "tests/fuzz/support/publisher_run.h"

#include "engine/content/type_registry.h"
#include "engine/engine.h"
#include "platform/desktop/desktop_network.h"
#include "platform/desktop/disk_files.h"
#include "platform/desktop/temp_folder.h"
#include "platform/device.h"
#include "platform/http.h"
#include "services/publisher/actions/v_thread_pool.h"
#include "services/publisher/config/config_models.h"
#include "services/publisher/records/v_action_log.h"
#include "services/publisher/vessa_main.h"

namespace Fuzzing {

using namespace Engine;

namespace {

constexpr const char* GatewayUrl = "http://gateway.test/";
constexpr const char* CollectorUrl = "http://collector.test/";

class FixedDevice final : public Platform::Device {
public:
    const Platform::DeviceFacts& Facts() const override { return _facts; }
    void SetFrameRate(int) override {}
    void SetKeepAwake(bool) override {}
    void RequestQuit() override {}

private:
    Platform::DeviceFacts _facts{.appId = "com.Qelta.Snug", .appVersion = "1.0.0", .uniqueId = "fuzz"};
};

/// Each host answers with its input at once.
class AnsweringHttp final : public Platform::Http {
public:
    explicit AnsweringHttp(const PublisherInputs& inputs) : _inputs(inputs) {}

    Platform::HttpResponse Send(const Platform::HttpRequest& request, std::stop_token) override {
        if (request.url.starts_with(GatewayUrl)) return {.status = 200, .body = _inputs.gatewayAnswer};
        if (request.url.starts_with(CollectorUrl)) return {.status = 200, .body = _inputs.collectorAnswer};
        return {.error = "no such host"};
    }

private:
    // Held by reference, so the inputs must outlive the world that owns this object.
    const PublisherInputs& _inputs;
};

void Elapse(World& world, double seconds) {
    // The whole span passes in one jump. The frames after it have zero length, so they give work
    // its turns without adding time, and lockstep is on for just those frames.
    Time().Skip(seconds);
    Vessa::VThreadPool::Instance().SetLockstep(20);
    for (int i = 0; i < 20; ++i) world.RunFrame(0);
    Vessa::VThreadPool::Instance().SetLockstep(0);
}

}  // namespace

void RunPublisher(const PublisherInputs& inputs) {
    static const TypeRegistry types;
    const Platform::Desktop::TempFolder data;
    // An empty pool leaves the file absent, which is not the same as a file without content.
    if (!inputs.pool.empty()) data.Write("data/Sdk/Data.txt", inputs.pool);
    Platform::Desktop::Settings settings;
    settings.hosts = {.collectorUrl = CollectorUrl, .gatewayUrl = GatewayUrl};

    World world(WorldSettings{.types = &types, .wallStartMs = 1'772'445'600'000});
    world.Install<Platform::Files, Platform::Desktop::DiskFiles>(data.Path());
    world.Install<Platform::Device, FixedDevice>();
    world.Install<Platform::Network, Platform::Desktop::DesktopNetwork>(settings);
    world.Install<Platform::Http, AnsweringHttp>(inputs);
    Vessa::VessaMain::BeforeFirstScene();
    Vessa::VessaMain::AfterFirstScene();
    // No time passes here, but the frames let the SDK act on its start before its configuration is
    // read.
    Elapse(world, 0);
    (void)Vessa::VessaConfig::Instance<Vessa::ForceUpdateConfig>();
    (void)Vessa::VessaConfig::Instance<Vessa::VessaUMPConfig>();
    Vessa::VActionLog("FuzzAction").Send();
    Elapse(world, 30);
    world.SetPaused(true);
    // The clock moves on by 600 seconds while the world is paused, so the next record is made
    // after a long absence.
    Elapse(world, 600);
    world.SetPaused(false);
    Vessa::VActionLog("FuzzAction").Send();
    Elapse(world, 30);
    world.SetPaused(true);
    world.Quit();
}

}  // namespace Fuzzing
