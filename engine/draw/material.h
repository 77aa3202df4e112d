#pragma once

#include <boost/describe/enum.hpp>

#include "engine/content/asset.h"
#include "engine/core/math.h"

namespace Engine {

template <class T>
class Type;

/// Plain      the sprite as it is
/// Outline    a line of `color` around it, `width` wide
/// Shadow     its silhouette in `color`
/// Rainbow    bands of colour that run across it, `amount` strong
/// Tint       blended towards `color` by `amount`
/// Locked     without its own colours, in shades of `color`
/// Burn       burnt away from the middle, with an edge that glows in `color`
BOOST_DEFINE_ENUM_CLASS(Shader, Plain, Outline, Shadow, Rainbow, Tint, Locked, Burn)

/// Whether the shader needs to know where its sprite lies in the atlas. Those that don't shade each texel by
/// itself alone, so that any number of sprites can share one draw.
constexpr bool WorksOnOneSprite(Shader shader) {
    return shader == Shader::Outline || shader == Shader::Rainbow || shader == Shader::Burn;
}

/// How a sprite is shaded; the game's are under "materials/". No material means the plain look.
///
/// A loaded material is shared. To give one renderer values of its own, to set or to tween, give it a `Copy`.
struct Material final : AssetBase {
    static constexpr float BurnRadiusWhole = -3.5f;
    static constexpr float BurnRadiusGone = 7;

    static void Describe(Type<Material>& type);

    Asset<Material> Copy() const { return std::make_shared<Material>(*this); }

    Shader shader = Shader::Plain;
    Color color;
    float amount = 1;
    float width = 8;  ///< logical pixels on the screen, whatever the sprite's scale
    float burnRadius = BurnRadiusWhole;
    float burnInsideContrast = 1;  ///< of the picture just inside the glowing edge
};

}  // namespace Engine
