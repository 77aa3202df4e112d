/*
 * Registers the mask's sprite as a field and draws it, if there is one, as a quad at its object's
 * place.
 */
#include "engine/draw/sprite_mask.h"

#include "engine/content/assets.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/sprite.h"

namespace Engine {

void SpriteMask::Describe(Type<SpriteMask>& type) {
    type.Field("sprite", &SpriteMask::_sprite);
}

void SpriteMask::DrawShape(DrawList& list) const {
    if (_sprite) list.Quad(*_sprite, Self().LocalToWorld(), _sprite->Bounds());
}

}  // namespace Engine
