#pragma once

#include "framework/prelude.h"

namespace Qelta::Game {

/// Shows some objects while its toggle is on, and others while it is off.
class ToggleActiveObject final : public Component {
public:
    static void Describe(Type<ToggleActiveObject>& type);

private:
    void OnCreate() override;
    void Show(bool isOn);

    std::vector<Ref<Object>> _objects;
    std::vector<Ref<Object>> _inverseObjects;
};

}  // namespace Qelta::Game
