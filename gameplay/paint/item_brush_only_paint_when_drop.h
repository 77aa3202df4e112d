#pragma once

#include "gameplay/items/item_drag.h"
#include "gameplay/paint/brush.h"
#include "gameplay/tools/can_active_effect.h"

namespace Qelta::Template::Organization {

/// An item that leaves a stamp where it is let go, while its gate is open: a seal, a sticker. It can't be
/// picked up again until the stamping is over, and only then does the drop carry on.
class ItemBrushOnlyPaintWhenDrop final : public ItemDrag, public Brush, public ICanActiveEffect {
public:
    static void Describe(Type<ItemBrushOnlyPaintWhenDrop>& type);

private:
    void OnCreate() override;
    void Drop_HandleTransform(Vec3 screenPosition) override;

    Task<> Stamp(Vec3 screenPosition);
    Vec3 Focus() const { return PaintPoint() ? PaintPoint()->Position() : Self().Position(); }

    float _paintDuration = 0.4f;  // seconds of game time
    Asset<SoundSO> _paintSfx;
    int _paintTimes = 1;  // stamps, one a frame
};

}  // namespace Qelta::Template::Organization
