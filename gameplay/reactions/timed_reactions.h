#pragma once

#include <functional>
#include <vector>

#include "framework/prelude.h"

namespace Qelta::Template::Organization {

class BoxController;
class ItemDrag;
class ItemDragIntoBoxController;
class SpriteButton;

/// Calls back after seconds of game time counted in whole milliseconds, at once for less than one. The wait
/// is a task of `host`, so it outlasts the host's being switched off and ends only with it.
void AfterWholeMilliseconds(Component& host, float seconds, std::function<void()> callback);

/// Shows some objects and hides others a while after a trigger, the second wait counted after the first.
/// Each trigger starts a run of its own.
class ObjectSwitcher : public Component {
public:
    template <class T>
    static void DescribeSwitcher(Type<T>& type, const char* activeField, const char* inactiveField) {
        type.Field("_delayActive", &ObjectSwitcher::_delayActive);
        type.Field(activeField, &ObjectSwitcher::_activeObjects);
        type.Field("_delayInactive", &ObjectSwitcher::_delayInactive);
        type.Field(inactiveField, &ObjectSwitcher::_deactiveObjects);
    }

protected:
    /// One after the other, or with both delays counted from the trigger.
    void Switch(bool inTurn);

private:
    float _delayActive = 0;  // seconds of game time
    std::vector<Ref<Object>> _activeObjects;
    float _delayInactive = 0;
    std::vector<Ref<Object>> _deactiveObjects;
};

/// On a box: at each item dropped into it.
class BoxDragToActiveObject final : public ObjectSwitcher {
public:
    static void Describe(Type<BoxDragToActiveObject>& type);

private:
    void OnEnable() override;
};

/// On an item: at each drop of it into a box.
class DropInsideToActiveObject final : public ObjectSwitcher {
public:
    static void Describe(Type<DropInsideToActiveObject>& type);

private:
    void OnEnable() override;
};

/// On a button: at each tap.
class ClickToActiveObject final : public ObjectSwitcher {
public:
    static void Describe(Type<ClickToActiveObject>& type);

private:
    void OnEnable() override;
};

/// Shows some objects and hides others while its item is held, and may show more once it is in a box.
class ItemDragToActiveObject final : public Component {
public:
    static void Describe(Type<ItemDragToActiveObject>& type);

private:
    void OnCreate() override;
    void ShowHeld(bool isHeld) const;
    void ShowAfter() const;

    std::vector<Ref<Object>> _targetObjects;
    std::vector<Ref<Object>> _targetDeactiveObjects;
    std::vector<Ref<Object>> _targeAfterObjects;
    bool _keepActiveObjectWhenDropInsideBox = false;
    bool _deactiveOnBackInitInsteadOnDrop = false;
};

}  // namespace Qelta::Template::Organization

namespace Assets::Game::Main::Gameplay::Boxes {

/// On a box: sets groups of objects on or off at each drop into it.
class BoxController_SetActiveOtherWhenDrag final : public Engine::Component {
public:
    struct GameObjectWithActiveStatus {
        static void Describe(Engine::Type<GameObjectWithActiveStatus>& type);

        std::vector<Engine::Ref<Engine::Object>> GameObjects;
        bool CanSetStatusWhenDropInsideBox = true;
        bool StatusWhenDropInsideBox = false;
    };

    static void Describe(Engine::Type<BoxController_SetActiveOtherWhenDrag>& type);

private:
    void OnCreate() override;

    std::vector<GameObjectWithActiveStatus> listGameObjectWithActiveStatus;
};

}  // namespace Assets::Game::Main::Gameplay::Boxes
