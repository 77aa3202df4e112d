/*
 * Turns hits and strokes in world space into strokes in the pixels of paint textures. A hit is a
 * stroke of no length; both go through `Stroke`, which settles the blend, the strength and the
 * stamp's half-extents once, then converts the way and the stamp to the pixels of each texture
 * that it paints. Those are the target, if one is set, or else the textures of the pen's group
 * that the swept box touches.
 */
#include "engine/paint/pen_decal.h"

#include "engine/content/assets.h"
#include "engine/content/type.h"
#include "engine/core/log.h"
#include "engine/draw/sprite.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/paint/paintable_texture.h"

namespace Engine {

void PenDecal::BlendMode::Describe(Type<BlendMode>& type) {
    type.Field("Blend", &BlendMode::Blend);
    type.Field("Color", &BlendMode::Color);
    type.Field("Texture", &BlendMode::Texture);
    type.Field("Kernel", &BlendMode::Kernel);
    type.Field("ChannelMask", &BlendMode::ChannelMask);
}

void PenDecal::Describe(Type<PenDecal>& type) {
    type.Field("blendMode", &PenDecal::_blendMode);
    type.Field("shape", &PenDecal::_shape);
    type.Field("color", &PenDecal::_color);
    type.Field("opacity", &PenDecal::_opacity);
    type.Field("scale", &PenDecal::_scale);
    type.Field("radius", &PenDecal::_radius).Positive();
    type.Field("group", &PenDecal::_group);
    type.Field("targetTexture", &PenDecal::_targetTexture);
    type.Field("targetModel", &PenDecal::_targetModel);
    type.Rule("blendMode", "must have the blend 5 (subtract) or 8 (replace with the source)",
              [](const PenDecal& pen) {
                  return pen._blendMode.Blend == SubtractBlend ||
                         pen._blendMode.Blend == ReplaceWithSourceBlend;
              });
}

void PenDecal::SetTargetTexture(PaintableTexture* texture) {
    _targetTexture = texture;
}

void PenDecal::HandleHitPoint(bool preview, int /*priority*/, float pressure, int /*seed*/, Vec3 position,
                              float /*rotation*/) {
    if (!preview) Stroke(position, position, pressure);
}

void PenDecal::Stroke(Vec3 from, Vec3 to, float pressure) {
    PaintableTexture::Blend blend = PaintableTexture::Blend::Subtract;
    // `SetBlendMode` takes any number, so the blend is checked here as well as by the rule in
    // `Describe`.
    if (_blendMode.Blend == ReplaceWithSourceBlend) {
        blend = PaintableTexture::Blend::ReplaceWithSource;
    } else if (_blendMode.Blend != SubtractBlend) {
        Log::Error("{}: paints nothing with the blend {}", Path(), _blendMode.Blend);
        return;
    }
    // The three factors multiply: a colour alpha of 0.5, an opacity of 0.8 and a pressure of 1
    // give a strength of 0.4.
    const float strength = std::clamp(_color.a * _opacity * pressure, 0.f, 1.f);
    // A negative scale gives the same stamp as its positive twin; z plays no part.
    const Vec2 halfExtents = glm::abs(Vec2(_scale));
    // Written as a negated "above zero", the test turns away NaN extents too.
    if (strength <= 0 || !(halfExtents.x > 0 && halfExtents.y > 0)) return;

    // The box around all stamps of the way: from (0, 0) to (3, 1) with half-extents of 1, it spans
    // (-1, -1) to (4, 2).
    const Rect sweep{glm::min(Vec2(from), Vec2(to)) - halfExtents,
                     glm::max(Vec2(from), Vec2(to)) + halfExtents};
    auto paint = [&](PaintableTexture& texture) {
        // Textures may differ in pixels per world unit, so the half-extents are converted for each
        // one.
        const Vec2 perUnit = texture.PixelsPerWorldUnit();
        texture.Stroke(texture.ToPixels(from), texture.ToPixels(to), halfExtents * perUnit, _shape.Get(),
                       blend, strength);
    };
    // A target skips the tests of group and bounds. If it takes no paint, the stroke ends here and
    // doesn't fall back to the group.
    if (_targetTexture) {
        if (_targetTexture->TakesPaint()) paint(*_targetTexture);
        return;
    }
    PaintableTexture::ForEach([&](PaintableTexture& texture) {
        if (texture.Group() != _group || !texture.TakesPaint()) return;
        // A rough test that spares textures out of reach; bounds that merely touch the sweep still
        // pass.
        const Rect bounds = texture.Self().Get<SpriteRenderer>().Bounds();
        if (bounds.max.x < sweep.min.x || bounds.min.x > sweep.max.x || bounds.max.y < sweep.min.y ||
            bounds.min.y > sweep.max.y)
            return;
        paint(texture);
    });
}

}  // namespace Engine
