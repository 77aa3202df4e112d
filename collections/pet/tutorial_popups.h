#pragma once

#include <string_view>

#include "framework/ui/base_ui_view.h"

namespace Engine {
class Toggle;
}

namespace Qelta::Game {

/// A guided overlay, without the popups' animation. It closes into the cache.
class BaseTutorialPopup : public BaseUIView {
public:
    static void Describe(Type<BaseTutorialPopup>& type);

protected:
    /// The first toggle of that name in the loaded scenes, shown or not.
    static Toggle* FindToggle(std::string_view name);
};

/// The pet's tutorial: feed it, then open the equipment. It has no close button.
class TutorialPetPopup final : public BaseTutorialPopup {
public:
    static void Describe(Type<TutorialPetPopup>& type);

    void OnOpen(const ViewParam& param) override;
    void OnClose() override;

private:
    void OnItemConsumed();
    void OnEquipmentToggle(bool isOn);
    void Finish();

    Ref<Object> _step1;
    Ref<Object> _step2;
    Ref<Toggle> _equipmentToggle;
    bool _isFinished = false;
};

/// The seasonal tutorial: open the season's tab, after which it is not shown again.
class TutorialHalloweenPopup final : public BaseTutorialPopup {
public:
    static void Describe(Type<TutorialHalloweenPopup>& /*type*/);

    void OnOpen(const ViewParam& param) override;
    void OnClose() override;

private:
    void OnHalloweenToggle(bool isOn);

    Ref<Toggle> _halloweenToggle;
};

}  // namespace Qelta::Game
