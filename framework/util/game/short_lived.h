#pragma once

#include "framework/prelude.h"

namespace Qelta::Game {

/// Destroys its object once it has been enabled for a while without a break.
class DestroyMe final : public Component {
public:
    static void Describe(Type<DestroyMe>& type);

private:
    void OnEnable() override;
    void OnDisable() override { StopRoutines(); }

    float _seconds = 0;  // of game time
};

/// Deactivates its object some frames after it was created.
class DisableMeAfterFrame final : public Component {
public:
    static void Describe(Type<DisableMeAfterFrame>& type);

private:
    void OnCreate() override;

    int _frame = 0;
};

}  // namespace Qelta::Game
