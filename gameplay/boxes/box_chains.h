#pragma once

#include <vector>

#include "framework/prelude.h"

namespace Qelta::Template::Organization {
class BoxController;
}

namespace Qelta::Template::Organization::Box {

/// Keeps the box beside it shut until other boxes are filled.
class BoxAutoOpenWithRequireBox final : public Component {
public:
    static void Describe(Type<BoxAutoOpenWithRequireBox>& type);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

    Task<> LockItemsNextFrame();
    void OpenIfSatisfied();
    void SetCanDragItems(bool canDrag);

    std::vector<Ref<BoxController>> _requireBoxComplete;
    bool _isDisableDragItems = false;
    bool _requireCollectAllItems = true;  // or else one item in each will do
    bool _enableOpenRequireBox = true;
};

/// Keeps other boxes shut until a drop leaves the box beside it full or closed.
class BoxOpenBoxWhenDropIntoBox final : public Component {
public:
    static void Describe(Type<BoxOpenBoxWhenDropIntoBox>& type);

private:
    void OnEnable() override;
    void OnStart() override;

    std::vector<Ref<BoxController>> _targetOpenBoxController;
};

}  // namespace Qelta::Template::Organization::Box
