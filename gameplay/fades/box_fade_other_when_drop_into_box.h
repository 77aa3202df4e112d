#pragma once

#include "gameplay/fades/target_fader.h"

namespace Qelta::Template::Organization {

class BoxController;

namespace Box {

/// Fades all its targets at the first drop into a box, or when the box is first full.
class BoxFadeOtherWhenDropIntoBox final : public TargetFader {
public:
    static void Describe(Type<BoxFadeOtherWhenDropIntoBox>& type);

    BoxController* GetBoxController() const { return _boxController.Get(); }
    /// The fades have been started; they may still be running.
    bool IsCompleted() const { return _isCompleted; }

    /// Nothing waits for these fades, and it is never raised.
    Event<> OnCompleted;

private:
    void OnCreate() override;
    bool CanFade() const override { return !_isCompleted; }

    void Trigger();

    Ref<BoxController> _boxController;
    bool _needAllItemDropIntoBox = false;
    bool _isCompleted = false;
};

}  // namespace Box
}  // namespace Qelta::Template::Organization
