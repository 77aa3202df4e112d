/*
 * Keeps one host component and turns its pause, focus and quit hooks into paired stop and continue
 * steps. The host's reference and two flags live in a world service, so the flags can be read
 * without creating the host. A stop tells the listeners first and the services after; a continue
 * goes the other way round.
 */
#include "services/publisher/core/v_game_obj.h"

#include "engine/scene/stage.h"
#include "services/publisher/actions/v_thread_service.h"
#include "services/publisher/core/v_data_pool.h"
#include "services/publisher/core/v_generics.h"

namespace Vessa {

using namespace Engine;

namespace {

constexpr const char* HostName = "Vessa";

struct Host {
    Ref<VGameObj> instance;
    bool isApplicationRunning = false;
    bool hasQuit = false;
};

class Ticker final : public Component {
    void OnUpdate() override { VGameObj::OnUpdate.Raise(); }
};

}  // namespace

VGameObj& VGameObj::Instance() {
    Ref<VGameObj>& instance = Service<Host>().instance;
    if (!instance) {
        Object* found = Service<Stage>().Root().FindChild(HostName);
        Object& host = found ? *found : Object::Create(HostName);
        instance = host.GetOrAdd<VGameObj>();
        instance->SetEnabled(true);
        host.KeepAcrossScenes();
    }
    return *instance;
}

bool VGameObj::ApplicationRunning() {
    return Service<Host>().isApplicationRunning;
}

bool VGameObj::HasQuit() {
    return Service<Host>().hasQuit;
}

void VGameObj::OnCreate() {
    Service<Host>().isApplicationRunning = true;
    AddIfNotExist<Ticker>();
}

void VGameObj::OnAppQuit() {
    // Both flags change before `StopGame`, so its listeners already see the quit.
    Service<Host>().isApplicationRunning = false;
    Service<Host>().hasQuit = true;
    StopGame();
}

void VGameObj::StopGame() {
    // A pause and a loss of focus may both arrive; the second finds the flag set and returns.
    if (std::exchange(gameStop, true)) return;
    // Listeners come first, so what they put in the data pool is there when `OnPostStop` writes
    // its file.
    OnGameStop.Raise();
    if (terminalServices.empty()) terminalServices = VGenerics::GetInstances<ITerminalService, VDataPool>();
    for (ITerminalService* service : terminalServices) Guarded(GetHandle(), [&] { service->OnPostStop(); });
}

void VGameObj::ContinueGame() {
    // `gameStop` begins false, so gaining focus at launch raises no continue.
    if (!std::exchange(gameStop, false)) return;
    if (pioneerServices.empty()) pioneerServices = VGenerics::GetInstances<IPioneerService, VThreadService>();
    for (IPioneerService* service : pioneerServices) Guarded(GetHandle(), [&] { service->OnPreContinue(); });
    OnGameContinue.Raise();
}

}  // namespace Vessa
