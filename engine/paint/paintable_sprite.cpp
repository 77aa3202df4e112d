/*
 * Connects the two components beside it at creation: the renderer gives the sprite, and the
 * texture is built from it. If either or the sprite is missing, it logs an error and stays
 * inactive.
 */
#include "engine/paint/paintable_sprite.h"

#include "engine/content/type.h"
#include "engine/core/log.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/paint/paintable_texture.h"

namespace Engine {

void PaintableSprite::Describe(Type<PaintableSprite>& type) {
    type.Requires<SpriteRenderer>();
    type.Requires<PaintableTexture>();
    type.Rule("", "needs a sprite to paint on", [](const PaintableSprite& sprite) {
        const auto* renderer = sprite.Self().Find<SpriteRenderer>();
        return !renderer || renderer->GetSprite();
    });
}

void PaintableSprite::OnCreate() {
    auto* renderer = Self().Find<SpriteRenderer>();
    auto* texture = Self().Find<PaintableTexture>();
    if (!renderer || !texture || !renderer->GetSprite()) {
        Log::Error("{}: needs a SpriteRenderer with a sprite and a PaintableTexture", Path());
        return;
    }
    texture->Build(*renderer);
    // Set before the event, so that a listener that asks `IsActivated` hears the truth.
    _isActivated = true;
    OnActivated.Raise();
}

}  // namespace Engine
