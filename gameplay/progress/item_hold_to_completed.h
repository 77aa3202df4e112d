#pragma once

#include <vector>

#include "gameplay/items/item_status.h"
#include "gameplay/tools/can_active_effect.h"
#include "gameplay/tools/drag_tool.h"

namespace Engine {
class SpriteRenderer;
}

namespace Qelta::Template::Organization {

/// Completes when its item has been held long enough, anywhere and over any number of drags.
class ItemHoldToCompleted final : public DragTool, public IItemStatus, public ICanActiveEffect {
public:
    static void Describe(Type<ItemHoldToCompleted>& type);

    float Ratio() const { return _ratio; }

    Event<float> OnRatioChanged;

private:
    void WhileDragged() override;

    float _holdDuration = 1;  // seconds of game time
    float _currentDuration = 0;
    float _ratio = 0;
};

/// Fades sprites out as its item is held.
class ItemHoldToCompleted_FadeSprite final : public Component {
public:
    static void Describe(Type<ItemHoldToCompleted_FadeSprite>& type);

private:
    void OnEnable() override;

    std::vector<Ref<SpriteRenderer>> _spriteRenderers;
};

}  // namespace Qelta::Template::Organization
