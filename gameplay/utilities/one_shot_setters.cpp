/*
 * Two components that do their work in OnEnable: one overwrites a renderer's sprite or mask
 * interaction, the other destroys a component that it looks up by class name. Neither puts
 * anything back when it is disabled.
 */
#include "gameplay/utilities/one_shot_setters.h"

#include "engine/content/action_list.h"
#include "engine/draw/sprite.h"
#include "engine/draw/sprite_renderer.h"

namespace Qelta::Template::Organization {

void SpriteRendererSetter::Describe(Type<SpriteRendererSetter>& type) {
    type.Field("_targetSpriteRenderer", &SpriteRendererSetter::_targetSpriteRenderer).Required();
    type.Field("_enableOverrideSprite", &SpriteRendererSetter::_enableOverrideSprite);
    type.Field("_sprite", &SpriteRendererSetter::_sprite);
    type.Field("_enableOverrideSpriteMask", &SpriteRendererSetter::_enableOverrideSpriteMask);
    type.Field("_spriteMaskInteraction", &SpriteRendererSetter::_spriteMaskInteraction);
}

void SpriteRendererSetter::OnEnable() {
    if (!_targetSpriteRenderer) return;
    // The two switches are independent, so both, one or neither may apply. An override that is on
    // passes its value as it stands, an empty sprite included.
    if (_enableOverrideSprite) _targetSpriteRenderer->SetSprite(_sprite);
    if (_enableOverrideSpriteMask) _targetSpriteRenderer->SetMaskInteraction(_spriteMaskInteraction);
}

void RemoveComponent::Describe(Type<RemoveComponent>& type) {
    type.Field("component", &RemoveComponent::component).Required();
    type.Field("componentType", &RemoveComponent::componentType).Required();
    type.Rule("componentType", "names no component of that object", [](const RemoveComponent& remover) {
        // Holds when no object is set, which leaves that case to Required and keeps the lookup
        // from a null object.
        return !remover.component || FindComponentNamed(*remover.component, remover.componentType);
    });
}

void RemoveComponent::OnEnable() {
    if (!component) return;
    // Looked up anew each time, so once no component of that name is left, enabling does nothing.
    if (Component* removed = FindComponentNamed(*component, componentType)) removed->DestroyComponent();
}

}  // namespace Qelta::Template::Organization
