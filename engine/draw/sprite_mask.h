#pragma once

#include "engine/content/asset.h"
#include "engine/scene/component.h"

namespace Engine {

class DrawList;
class Sprite;

/// An unseen shape that shows or hides the `Drawable`s that have a mask interaction: those of its own
/// `SortingGroup`, or all if it is in none. Several masks add up.
class SpriteMask final : public Component {
public:
    static void Describe(Type<SpriteMask>& type);

    const Asset<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(Asset<Sprite> sprite) { _sprite = std::move(sprite); }

    void DrawShape(DrawList& list) const;

private:
    Asset<Sprite> _sprite;
};

}  // namespace Engine
