#pragma once

#include "engine/tween/tween.h"
#include "framework/prelude.h"

namespace Engine {
class SpriteRenderer;
}

namespace Qelta::Template::Organization {

/// For an item that is taken from a supply: its sprite grows while it is held. Let go outside a box, it
/// shrinks away and the item is back where it began.
class ItemShowHideWhenDrag final : public Component {
public:
    static void Describe(Type<ItemShowHideWhenDrag>& type);

private:
    void OnEnable() override;
    void OnStart() override;

    void Hide();
    Tween ScaleSprite(float scale);

    Ref<SpriteRenderer> _spriteRender;
    Vec3 _initialPosition{0};
    Tween _scaling;
};

}  // namespace Qelta::Template::Organization
