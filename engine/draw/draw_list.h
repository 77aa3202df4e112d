#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/draw/batches.h"

namespace Engine {

class Atlas;
class Sprite;

/// How a sprite is coloured.
struct Paint {
    Color color;
    const Material* material = nullptr;  ///< must live until the frame has been drawn
};

/// Takes what is to be drawn, back to front, and merges it into batches. It can't be had unless a picture
/// is being made, so nothing that the game's behaviour depends on may happen while drawing.
///
/// Coordinates are the view's: world units under a camera, logical pixels in an `Overlay`. A `place` maps
/// the coordinates of the other arguments to those; it is usually an object's `LocalToWorld`.
class DrawList {
public:
    static constexpr Rect WholeSprite{Vec2(0), Vec2(1)};

    explicit DrawList(Atlas& atlas) : _atlas(atlas) {}

    /// Stretches a sprite, or a `part` of it in fractions of its size, over a rectangle.
    void Quad(const Sprite& sprite, const Affine& place, const Rect& rect, const Paint& paint = {},
              const Rect& part = WholeSprite);
    /// The same with the border kept at its size, which is `borderScale` times the sprite's logical pixels.
    /// Borders that don't fit shrink together.
    void NineSlice(const Sprite& sprite, const Affine& place, const Rect& rect, const Paint& paint = {},
                   float borderScale = 1);
    /// The part of `Quad` within a convex outline, whose corners are fractions of the rectangle: a slice of
    /// a radial fill. A triangle repeats its last corner.
    void Piece(const Sprite& sprite, const Affine& place, const Rect& rect,
               const std::array<Vec2, 4>& corners, const Paint& paint = {});
    void Fill(const Affine& place, const Rect& rect, Color color);

    /// Until the matching pop, only what lies within this upright rectangle shows. Clips nest and are cheap.
    void PushClip(const Rect& rect);
    void PopClip();

    /// What is drawn from `BeginMask` to `EndMask` doesn't show: its alpha is the mask for whatever follows,
    /// until `PopMask`. Masks nest, but only the outermost can show its outside. Each costs a pass over the
    /// screen.
    void BeginMask();
    void EndMask(MaskSide visible = MaskSide::Inside);
    void PopMask();

    /// What can show at the moment: the view, less the clips.
    const Rect& VisibleArea() const { return _clips.back(); }
    /// Real pixels to one unit of the view. Rasterise glyphs by it.
    float PixelScale() const { return _view.x.x; }
    /// The nearest corner of a real pixel. A glyph is sharp if it begins on one.
    Vec2 SnapToPixel(Vec2 point) const;

    // For the renderer.

    /// Begins a picture of this size, keeping the memory of the last.
    void Reset(PixelSize size);
    /// From now on `area` fills the picture.
    void SetView(const Rect& area);
    /// Joins what it can of the picture's batches once everything has been drawn.
    void Finish();
    const Batches& Result() const { return _batches; }

private:
    /// What the quads of one call share.
    struct Brush {
        Affine toPixels;
        Rect uv;
        Pixel color;
        Vec2 outline{0};   ///< how far it reaches beyond the sprite, in fractions of its size
        Vec2 pageSize{0};  ///< in texels
        bool isOfOneColor = false;
    };

    /// `fullSize` is how large the whole sprite would be beside `rect`. Empty if nothing would show.
    std::optional<Brush> Prepare(const Sprite& sprite, const Affine& place, const Rect& rect, Vec2 fullSize,
                                 const Paint& paint);
    void Append(const Brush& brush, Rect rect, Rect part);
    void Append(const std::array<Vertex, 4>& quad, bool isPixelExact = false);
    /// The batch that the quad goes into: the size of the list for a new one.
    size_t BatchFor(const Rect& bounds) const;
    void ApplyClip();
    void ApplyMasks();

    Atlas& _atlas;
    Batches _batches;
    std::vector<Rect> _bounds;      // in pixels, of each batch's quads together
    std::vector<Rect> _quadBounds;  // in pixels, of each quad, in the order of the vertices
    Batch::State _state;
    Affine _view;  // to pixels
    std::vector<Rect> _clips;
    std::vector<MaskSide> _masks;
};

}  // namespace Engine
