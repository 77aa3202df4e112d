/*
 * Turns a tap into OnClick while the button is enabled; the setter changes that flag from its own
 * OnEnable, so switching the setter's object on is enough to flip the button.
 */
#include "gameplay/input/sprite_button.h"

#include "framework/audio/sound_so.h"

namespace Qelta::Template::Organization {

void SpriteButton::Describe(Type<SpriteButton>& type) {
    type.Field("_sfxIdentifier", &SpriteButton::_sfxIdentifier);
    type.Operation("SetEnable", &SpriteButton::SetEnable);
}

void SpriteButton::OnFingerTap() {
    if (IsEnabled()) OnClick.Raise(*this);
}

void SpriteButtonSetter::Describe(Type<SpriteButtonSetter>& type) {
    type.Field("_targetSpriteButton", &SpriteButtonSetter::_targetSpriteButton).Required();
    type.Field("_isEnabled", &SpriteButtonSetter::_isEnabled);
}

}  // namespace Qelta::Template::Organization
