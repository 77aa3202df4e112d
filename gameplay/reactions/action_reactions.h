#pragma once

#include <vector>

#include "engine/content/action_list.h"
#include "framework/prelude.h"

namespace Orbkit {
class Pool;
}

namespace Qelta::Template::Organization {

class SpriteButton;

/// At each drop of its item into a box, an effect from a pool: on the box at once, or a moment later where
/// the item's focus point is.
class DropInsideToSpawnPooledObject final : public Component {
public:
    static void Describe(Type<DropInsideToSpawnPooledObject>& type);

private:
    static constexpr float SecondsBeforeSpawnAtItem = 0.25f;

    void OnEnable() override;

    Ref<Pool> _pool;
    bool _spawnAtBoxPosition = true;
    Ref<Object> _paintPoint;
};

/// At each drop of its item into a box, calls action lists, each after its own delay. The waits end with
/// the component.
class ItemDragIntoBoxDoAction final : public Component {
public:
    struct Data {
        static void Describe(Type<Data>& type);

        float delay = 0;  // seconds of game time
        ActionList doAction;
    };

    static void Describe(Type<ItemDragIntoBoxDoAction>& type);

private:
    void OnStart() override;

    std::vector<Data> _actions;
};

/// Calls an action list at each tap on the button beside it.
class ClickToDoAction final : public Component {
public:
    static void Describe(Type<ClickToDoAction>& type);

private:
    void OnEnable() override;

    ActionList _doAction;
};

/// Reveals objects tap by tap: at the nth tap those of the entries for n, and hides the rest.
class ItemClickToShowOther final : public Component {
public:
    struct ItemClickToShow {
        static void Describe(Type<ItemClickToShow>& type);

        int NumClick = 1;
        std::vector<Ref<Object>> Items;
    };

    static void Describe(Type<ItemClickToShowOther>& type);

private:
    void OnStart() override;
    void Show();

    bool _disableWhenReachedToMaxClick = false;
    std::vector<ItemClickToShow> _items;
    int _countClick = 0;
    int _maxNumClick = 0;
};

namespace Box {

/// Gives each item dropped into the box beside it a new parent, where it stays in the world.
class BoxChangeParentWhenDropIntoBox final : public Component {
public:
    static void Describe(Type<BoxChangeParentWhenDropIntoBox>& type);

private:
    void OnEnable() override;

    Ref<Object> _newParent;  // left out, the top of the scene
};

}  // namespace Box

}  // namespace Qelta::Template::Organization
