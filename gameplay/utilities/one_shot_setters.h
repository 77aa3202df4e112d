#pragma once

#include <string>

#include "engine/draw/drawable.h"
#include "framework/prelude.h"

namespace Engine {
class Sprite;
class SpriteRenderer;
}  // namespace Engine

namespace Qelta::Template::Organization {

/// Gives a sprite renderer another sprite, or another way with masks, each time that it is enabled.
class SpriteRendererSetter final : public Component {
public:
    static void Describe(Type<SpriteRendererSetter>& type);

private:
    void OnEnable() override;

    Ref<SpriteRenderer> _targetSpriteRenderer;
    bool _enableOverrideSprite = true;
    Asset<Sprite> _sprite;
    bool _enableOverrideSpriteMask = false;
    MaskInteraction _spriteMaskInteraction = MaskInteraction::None;
};

/// Removes a component each time that it is enabled. Content names it by its object and its class.
class RemoveComponent final : public Component {
public:
    static void Describe(Type<RemoveComponent>& type);

private:
    void OnEnable() override;

    Ref<Object> component;
    std::string componentType;
};

}  // namespace Qelta::Template::Organization
