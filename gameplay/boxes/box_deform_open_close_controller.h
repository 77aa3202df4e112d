#pragma once

#include "gameplay/boxes/box_controller.h"
#include "gameplay/input/role.h"

namespace Qelta::Template::Organization {

/// A box with a lid: it shows one of two looks, and the first button on or below it opens and shuts it.
class BoxDeformOpenCloseController final : public BoxController, public virtual Role {
public:
    static void Describe(Type<BoxDeformOpenCloseController>& type);

private:
    void OnStart() override;

    void Toggle();
    void ShowLook();

    std::vector<Ref<Object>> _gojsDeformOpened;
    std::vector<Ref<Object>> _gojsDeformClosed;
    bool _autoCloseWhenAllItemDroped = false;
    bool _lockOpenWhenAllItemDroped = false;
};

}  // namespace Qelta::Template::Organization
