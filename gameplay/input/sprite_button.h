#pragma once

#include "gameplay/input/item_roles.h"

namespace Qelta::Template::Organization {

/// A sprite that raises `OnClick` when it is tapped while enabled.
class SpriteButton final : public Component, public IItemFingerTap, public IItemEnableByStep {
public:
    static void Describe(Type<SpriteButton>& type);

    const SoundSO* SfxIdentifier() const override { return _sfxIdentifier.Get(); }
    void OnFingerTap() override;
    void SetEnable(bool value) override { SetEnabled(value); }

private:
    Asset<SoundSO> _sfxIdentifier;
};

/// Switches a button on or off each time that it is itself enabled.
class SpriteButtonSetter final : public Component {
public:
    static void Describe(Type<SpriteButtonSetter>& type);

private:
    void OnEnable() override { _targetSpriteButton->SetEnabled(_isEnabled); }

    Ref<SpriteButton> _targetSpriteButton;
    bool _isEnabled = false;
};

}  // namespace Qelta::Template::Organization
