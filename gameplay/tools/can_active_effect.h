#pragma once

#include <vector>

#include "gameplay/input/role.h"

namespace Qelta::Template::Organization {

/// A tool that acts only while its gate is open. The level's steps open and close it.
class ICanActiveEffect : public virtual Role {
public:
    bool CanActiveEffect() const { return _canActiveEffect; }
    void SetCanActiveEffect(bool canAct) { _canActiveEffect = canAct; }

protected:
    bool _canActiveEffect = false;
};

/// Keeps the gates of some tools open while it is enabled: on a step's object, for as long as the step runs.
class CanActiveEffectSetter final : public Component {
public:
    static void Describe(Type<CanActiveEffectSetter>& type);

private:
    void OnCreate() override;
    void OnEnable() override { SetGates(true); }
    void OnDisable() override { SetGates(false); }

    void SetGates(bool areOpen);

    std::vector<Ref<Object>> _items;
    std::vector<Ref<ICanActiveEffect>> _itemsInterface;
};

}  // namespace Qelta::Template::Organization
