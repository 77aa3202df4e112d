/*
 * Listens to a toggle's changes and plays a sound for those to on; changes to off are silent.
 */
#include "framework/ui/widgets/toggle_sfx.h"

#include "engine/ui/toggle.h"

namespace Qelta::Game {

void ToggleSfx::Describe(Type<ToggleSfx>& type) {
    type.Field("_sfx", &ToggleSfx::_sfx).Required();
    type.Requires<Toggle>();
}

void ToggleSfx::OnCreate() {
    Sibling<Toggle>().OnValueChanged.Add(*this, [this](bool isOn) {
        if (isOn) _sfx->PlaySFX();
    });
}

}  // namespace Qelta::Game
