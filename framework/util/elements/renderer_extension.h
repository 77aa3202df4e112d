#pragma once

#include "engine/draw/camera.h"
#include "engine/draw/sprite_renderer.h"
#include "framework/prelude.h"

namespace Orbkit {
inline namespace SpriteRendererExtension {

inline void SetAlpha(SpriteRenderer& renderer, float alpha) {
    renderer.SetColor(renderer.GetColor().WithAlpha(alpha));
}

}  // namespace SpriteRendererExtension

inline namespace RendererExtension {

/// Whether its bounds reach into the camera's view, which has no near or far end.
inline bool IsVisibleFromCamera(const SpriteRenderer& renderer, const Camera& camera) {
    return camera.View().Overlaps(renderer.Bounds());
}

}  // namespace RendererExtension
}  // namespace Orbkit
