#pragma once

#include "engine/draw/sprite.h"
#include "engine/ui/image.h"
#include "framework/prelude.h"

namespace Orbkit {
inline namespace ImageExtension {

inline void SetAlpha(Image& image, float alpha) {
    image.SetAlpha(alpha);
}

/// Gives the element that height and its sprite's shape. Without a sprite nothing changes.
inline void SetSizeByHeight(Image& image, float height) {
    if (!image.GetSprite()) return;
    const Vec2 shape = image.GetSprite()->Size();
    image.Self().GetRect().SetSizeDelta({height * shape.x / shape.y, height});
}

}  // namespace ImageExtension
}  // namespace Orbkit
