#pragma once

#include "gameplay/boxes/box_controller.h"

namespace Engine {
class Sprite;
class SpriteRenderer;
}  // namespace Engine

namespace Qelta::Template::Organization {

/// A box that swaps a sprite for good once all its items are in.
class BoxDeformController final : public BoxController {
public:
    static void Describe(Type<BoxDeformController>& type);

private:
    void OnCreate() override;

    Ref<SpriteRenderer> _spriteRendererForDeform;
    Asset<Sprite> _deformWhenDropIntoTheBox;  // left out, the sprite goes
};

namespace Box {

/// A box that gives each item dropped into it another sprite.
class BoxController_DeformAfterDropInside final : public BoxController {
public:
    static void Describe(Type<BoxController_DeformAfterDropInside>& type);

private:
    void OnCreate() override;

    Asset<Sprite> _deformWhenDropIntoTheBox;
};

}  // namespace Box

}  // namespace Qelta::Template::Organization
