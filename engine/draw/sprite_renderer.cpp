/*
 * Draws a sprite at its object's place, as a plain quad or, once a size is set, nine-sliced to
 * that size. Draw and LocalBounds share UnflippedRect and Flip, so the bounds follow what is
 * drawn.
 */
#include "engine/draw/sprite_renderer.h"

#include "engine/content/assets.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/material.h"
#include "engine/draw/sprite.h"

namespace Engine {

void SpriteRenderer::Describe(Type<SpriteRenderer>& type) {
    type.Base<Drawable>();
    type.Field("sprite", &SpriteRenderer::_sprite);
    type.Field("color", &SpriteRenderer::_color);
    type.Field("material", &SpriteRenderer::_material);
    type.Field("flipX", &SpriteRenderer::_flipX);
    type.Field("flipY", &SpriteRenderer::_flipY);
    type.Field("size", &SpriteRenderer::_size);
    type.Operation("SetSprite", &SpriteRenderer::SetSprite);
    type.Operation("SetColor", &SpriteRenderer::SetColor);
}

Vec2 SpriteRenderer::Size() const {
    return _size.value_or(_sprite ? _sprite->Size() / PixelsPerUnit : Vec2(0));
}

Rect SpriteRenderer::LocalBounds() const {
    return _sprite ? Flip().Bounds(UnflippedRect()) : Rect{};
}

void SpriteRenderer::Draw(DrawList& list) const {
    if (!_sprite) return;
    // The flip comes first, about the pivot at the local origin, and then the object's own
    // transform.
    const Affine place = Self().LocalToWorld() * Flip();
    const Paint paint{_color, _material.Get()};
    if (_size) {
        list.NineSlice(*_sprite, place, UnflippedRect(), paint, 1 / PixelsPerUnit);
    } else {
        list.Quad(*_sprite, place, UnflippedRect(), paint);
    }
}

// Needs a sprite, which both callers check for. A size of (2, 1) with the pivot (0.5, 0) reaches
// from (-1, 0) to (1, 1).
Rect SpriteRenderer::UnflippedRect() const {
    const Vec2 size = Size();
    return {-size * _sprite->Pivot(), size * (1.f - _sprite->Pivot())};
}

Affine SpriteRenderer::Flip() const {
    return {{_flipX ? -1 : 1, 0}, {0, _flipY ? -1 : 1}};
}

}  // namespace Engine
