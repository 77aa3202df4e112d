#pragma once

#include "engine/content/asset.h"
#include "engine/ui/graphic.h"

namespace Engine {

class Sprite;

/// A part of a jointed figure in the interface: a sprite at its own size with its pivot on the object's
/// origin, as in the world, so that it can be swapped for one of another shape. Touches pass through it.
class Cutout final : public Graphic {
public:
    static void Describe(Type<Cutout>& type);

    Cutout() : Graphic(false) {}

    const Asset<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(Asset<Sprite> sprite) { _sprite = std::move(sprite); }

    void Paint(const CanvasPainter& painter) const override;

private:
    Asset<Sprite> _sprite;
};

}  // namespace Engine
