/*
 * Runs the SDK's start-up hooks one after another and keeps the outcome in a shared state.
 * `BeforeFirstScene` only launches them as a task, so `AfterFirstScene` can't count on their
 * having ended when it starts the services.
 */
#include "services/publisher/vessa_main.h"

#include "services/publisher/actions/v_thread_service.h"
#include "services/publisher/config/vessa_config.h"
#include "services/publisher/core/v_generics.h"
#include "services/publisher/core/vessa_log.h"
#include "services/publisher/facts/v_device_info_repo.h"
#include "services/publisher/facts/v_player_info_repo.h"
#include "services/publisher/facts/vessa_advertising_id.h"
#include "services/publisher/records/check_services.h"
#include "services/publisher/upload/log_send_service.h"

namespace Vessa {

using namespace Engine;

namespace {

struct StartUp {
    ExecState state = ExecState::NotStarted;
};

class VessaSDKInit final : public IVInit {
public:
    Task<> Init() override { co_await NextFrame(); }
};

Task<> RunHooks(std::vector<IVInit*> hooks) {
    ExecState& state = Service<StartUp>().state;
    // Set before the first hook is awaited, so that an `Init` during the wait finds a start-up
    // under way.
    state = ExecState::Processing;
    try {
        for (IVInit* hook : hooks) co_await hook->Init();
    } catch (const std::exception& error) {
        // The first hook that throws ends the run: later hooks are skipped and `OnInitComplete`
        // isn't raised. A new `Init` may then try again.
        state = ExecState::Failed;
        CoreLogger::Error(error.what());
        co_return;
    }
    // Precedes the event, so that listeners who ask `InitComplete` get true.
    state = ExecState::Succeed;
    VessaMain::OnInitComplete.Raise();
}

}  // namespace

void VessaMain::BeforeFirstScene() {
    VDeviceInfoRepo::Instance();
    Init();
}

void VessaMain::AfterFirstScene() {
    VThreadService::Instance().Start();
    VPlayerInfoRepo::NoteFirstLogIn();
    PlayTimeCheckService::Instance().Start();
    RetentionCheckService::Check();
    LogSendService::ResumeIfStored();
}

void VessaMain::Init() {
    Init(VGenerics::GetInstances<IVInit, VessaAdvertisingId, VessaSDKInit, VessaConfig::VConfigInit>());
}

void VessaMain::Init(std::vector<IVInit*> hooks) {
    if (CanStart(InitState())) VGameObj::Instance().RunTask(RunHooks(std::move(hooks)));
}

ExecState VessaMain::InitState() {
    return Service<StartUp>().state;
}

}  // namespace Vessa
