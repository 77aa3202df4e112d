#pragma once

#include <string_view>
#include <vector>

#include "engine/content/asset.h"
#include "engine/core/event.h"
#include "engine/core/function_ref.h"
#include "engine/core/ref.h"
#include "engine/draw/picture.h"
#include "engine/scene/component.h"

namespace Engine {

class Sprite;
class SpriteRenderer;

/// The pixels that pens paint on: a copy of a sprite's picture, drawn in its place. Pens change only alpha,
/// so each pixel can always be compared with the picture that it came from.
///
/// It also keeps the count of its visible pixels and of those that have changed, by the rule of the
/// `ChangeCounter` that watches it, and updates both with each stamp, in the stamp's area alone.
class PaintableTexture final : public Component {
public:
    static void Describe(Type<PaintableTexture>& type);

    /// Copies the renderer's picture, at one pixel to a logical pixel, and shows the copy instead.
    void Build(SpriteRenderer& renderer);
    bool IsBuilt() const { return static_cast<bool>(_sprite); }
    /// Takes paint: built, active, enabled, and so is the `PaintableSprite` beside it, if any.
    bool TakesPaint() const;

    /// Decides which pens may paint it.
    int Group() const { return _group; }
    void SetGroup(int group) { _group = group; }

    /// What `Replace` tints the source picture with: white gives it untouched, clear white a blank.
    Color FillColor() const { return _fillColor; }
    void SetFillColor(Color color) { _fillColor = color; }
    /// "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA". Anything else is logged, and leaves the colour.
    bool SetColorFromText(std::string_view text);
    /// Rebuilds every pixel from the source picture, tinted by the fill colour.
    void Replace();

    /// Lets the counters know of what has been painted since they last heard.
    void ExecuteCommands(bool notify = true);
    /// Visits every paint texture of the world that is built, active or not, in the order they were built.
    /// One that is built meanwhile is visited too.
    static void ForEach(FunctionRef<void(PaintableTexture&)> visit);

    // What a pen does.

    /// Where a point of the world falls, in pixels from the lower left corner.
    Vec2 ToPixels(Vec2 world) const;
    /// The other way: where a point of the texture, in pixels, lies in the world.
    Vec2 ToWorld(Vec2 pixels) const;
    /// How many pixels a world unit covers there, along the texture's x and y.
    Vec2 PixelsPerWorldUnit() const;
    PixelSize Size() const { return _source.Size(); }

    enum class Blend { Subtract, ReplaceWithSource };
    /// Paints the way from `from` to `to`, both in pixels, with a stamp of these half-extents (in pixels),
    /// and `strength` from 0 to 1. A stamp without a shape is an ellipse; each pixel is painted once, however
    /// long the way, and the work follows the area that the stamp sweeps.
    void Stroke(Vec2 from, Vec2 to, Vec2 halfExtents, const Sprite* shape, Blend blend, float strength);

    /// Raised by `ExecuteCommands`, for the counters.
    Event<> OnExecuted;

    /// Changed pixels are visible ones whose alpha moved by more than `tolerance` of their own.
    void SetCountRule(float visibleAlpha, float tolerance);
    int VisibleCount() const { return _visibleCount; }
    int ChangedCount() const { return _changedCount; }
    /// Goes up by one with every change of the counts; a counter compares it with what it last saw.
    uint64_t Revision() const { return _revision; }

    const Picture& Source() const { return _source; }
    /// What is drawn, and what the counts are made of.
    const Picture& Current() const;

private:
    void OnDestroy() override;

    void Recount();
    void PaintPixel(size_t index, float coverage, Blend blend, float strength, Picture& pixels);
    void StrokeDisc(Vec2 a, Vec2 b, float radius, Blend blend, float strength, Picture& pixels,
                    PixelRect region);
    void StrokeStamps(Vec2 from, Vec2 to, Vec2 halfExtents, const Sprite* shape, Blend blend, float strength,
                      Picture& pixels, PixelRect region);
    /// Marks a region as changed, and returns the pixels to change in it.
    Picture& Edit(PixelRect region);
    bool IsChanged(uint8_t alpha, size_t index) const {
        return _visible[index] && std::abs(alpha - _source.Pixels()[index].a) > _changeLimit[index];
    }

    int _group = 0;
    Color _fillColor;

    Asset<Sprite> _sprite;          // what is drawn
    Asset<Sprite> _originalSprite;  // what the renderer showed before
    Ref<SpriteRenderer> _renderer;
    Picture _source;
    std::vector<bool> _visible;
    std::vector<uint8_t> _changeLimit;  // by how much a pixel's alpha may move before it counts as changed
    float _visibleAlpha = 0.5f;
    float _tolerance = 0.5f;
    int _visibleCount = 0;
    int _changedCount = 0;
    uint64_t _revision = 0;
    bool _isUniform = false;  // every pixel is the source tinted by `_uniformFill`
    Color _uniformFill;
};

}  // namespace Engine
