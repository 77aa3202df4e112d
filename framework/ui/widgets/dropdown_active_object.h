#pragma once

#include "framework/audio/sound_so.h"
#include "framework/prelude.h"

namespace Qelta::Game {

/// Shows some objects and hides others for as long as its panel, such as a drop-down's list, is open.
class DropdownActiveObject final : public Component {
public:
    static void Describe(Type<DropdownActiveObject>& type);

private:
    void OnEnable() override { Show(true); }
    void OnDisable() override;
    void Show(bool isOpen);

    std::vector<Ref<Object>> _activeObjects;
    std::vector<Ref<Object>> _deactiveObjects;
    Asset<SoundSO> _sfx;  // on closing
};

}  // namespace Qelta::Game
