/*
 * Paints a sprite around the object's origin, whatever the size of the object's rectangle.
 */
#include "engine/ui/cutout.h"

#include "engine/content/assets.h"
#include "engine/draw/sprite.h"
#include "engine/ui/canvas_painter.h"

namespace Engine {

void Cutout::Describe(Type<Cutout>& type) {
    type.Base<Graphic>();
    type.Field("sprite", &Cutout::_sprite);
}

void Cutout::Paint(const CanvasPainter& painter) const {
    if (!_sprite) return;
    // A sprite of 100 by 40 with its pivot at (0.5, 0) spans -50 to 50 across and 0 to 40 up.
    const Rect rect{-_sprite->Size() * _sprite->Pivot(), _sprite->Size() * (1.f - _sprite->Pivot())};
    painter.list.Quad(*_sprite, painter.place, rect, painter.Shade(GetColor(), nullptr));
}

}  // namespace Engine
