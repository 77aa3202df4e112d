/*
 * Gives a list of sprites one common alpha at once, without a tween, by setting each renderer's
 * alpha in turn.
 */
#pragma once

#include <span>

#include "framework/util/elements/renderer_extension.h"

namespace Qelta::Template::Organization {

/// Of those that still exist.
inline void SetAlphas(std::span<const Ref<SpriteRenderer>> renderers, float alpha) {
    for (const Ref<SpriteRenderer>& renderer : renderers) {
        if (renderer) SetAlpha(*renderer, alpha);
    }
}

}  // namespace Qelta::Template::Organization
