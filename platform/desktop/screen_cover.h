#pragma once

#include <optional>

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/world/time_hold.h"

namespace Platform::Desktop {

/// Lays its object over the game as a phone lays another activity over an app: game time stands still, and
/// all touches and keys come here. A tap clicks the `Button` of this object that it lands on.
class ScreenCover final : public Engine::Component, public Engine::InputOverlay {
public:
    Engine::Event<> OnBackKey;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnTouch(Engine::Vec2 position) override;
    void OnBack() override { OnBackKey.Raise(); }

    std::optional<Engine::TimeHold> _hold;
};

/// Makes an object of "templates/desktop/", which stays when the scene changes.
Engine::Object& ShowOverGame(const std::string& templateName);
/// Takes it off the screen at once.
void Dismiss(Engine::Object& object);

}  // namespace Platform::Desktop
