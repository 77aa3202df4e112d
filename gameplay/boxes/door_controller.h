#pragma once

#include "engine/tween/tween.h"
#include "gameplay/input/item_roles.h"

namespace Qelta::Template::Organization {

/// A door of a `BoxHaveDoorController`. With an animator it has the triggers "Open" and "Close"; without, it
/// slides.
class DoorController final : public Component, public IItemFingerTap, public ISortingOrder {
public:
    static void Describe(Type<DoorController>& type);

    void PlayAnimOpen() { Play("Open", _openedLocalPosition); }
    void PlayAnimClose() { Play("Close", _closedLocalPosition); }

    const SoundSO* SfxIdentifier() const override { return _sfxSound.Get(); }
    void OnFingerTap() override;

    bool CanSetSortingOrder() const override { return _canSetSortingOrder; }
    int GetSortingOder() const override;
    int SetSortingOrder(int soringOrder) override;

    /// Before `OnClick`.
    Event<DoorController&> OnClickOnDoor;

private:
    void OnCreate() override;

    void Play(std::string_view trigger, Vec3 localPosition);

    Asset<SoundSO> _sfxSound;
    bool _canSetSortingOrder = true;
    Vec3 _closedLocalPosition{0};
    Vec3 _openedLocalPosition{0};
    float _moveDuration = 0.4f;  // seconds
    Tween _tweeen;
};

}  // namespace Qelta::Template::Organization
