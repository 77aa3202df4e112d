#pragma once

#include <vector>

#include "engine/content/type.h"
#include "engine/world/world.h"
#include "services/publisher/core/life_services.h"

namespace Vessa {

/// The SDK's host object. It turns the app's pause, loss of focus and quit into one stop, and the return into
/// one continue.
class VGameObj final : public Engine::Component {
public:
    /// On the object "Vessa", which is made if it is missing and outlives scenes.
    static VGameObj& Instance();
    /// From the host's creation to the quit.
    static bool ApplicationRunning();
    static bool HasQuit();

    template <class T>
    T& AddIfNotExist() {
        return Self().GetOrAdd<T>();
    }

    static inline Engine::Event<> OnGameStop;
    static inline Engine::Event<> OnGameContinue;
    /// Once a frame. The name hides the component's own hook, so a `Ticker` beside the host raises it.
    static inline Engine::Event<> OnUpdate;

private:
    void OnCreate() override;
    // A window can still gain focus between the quit and the end: that is no return to the game.
    void OnAppPause(bool isPaused) override {
        if (ApplicationRunning()) isPaused ? StopGame() : ContinueGame();
    }
    void OnAppFocus(bool isFocused) override {
        if (ApplicationRunning()) isFocused ? ContinueGame() : StopGame();
    }
    void OnAppQuit() override;

    void StopGame();
    void ContinueGame();

    bool gameStop = false;
    std::vector<IPioneerService*> pioneerServices;
    std::vector<ITerminalService*> terminalServices;
};

}  // namespace Vessa
