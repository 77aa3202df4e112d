#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "engine/content/asset.h"
#include "engine/draw/picture.h"

namespace Engine {

struct AtlasPlaces;

/// A picture with a size, a pivot and a nine-slice border. None of these depends on the window.
///
///     "kit/panel"               art/kit/panel.svg; its root may have `data-pivot` and `data-border`
///     "emoji:teddy-bear@180"    a picture of the item pack, 180 logical pixels wide
///     "icon:gear@64"            a white, filled interface icon
class Sprite final : public AssetBase {
public:
    static std::shared_ptr<Sprite> Load(const std::string& name);

    /// A sprite of fixed pixels: a glyph, a snapshot, something to paint on. It is as large as the picture
    /// unless `size` says otherwise. Small ones share the atlases, and so the batches, of all others.
    static Asset<Sprite> FromPicture(Picture picture, Vec2 pivot = Vec2(0.5f),
                                     std::optional<Vec2> size = std::nullopt);

    /// In logical pixels.
    Vec2 Size() const { return _size; }
    /// In fractions of the size, from the lower left corner.
    Vec2 Pivot() const { return _pivot; }
    /// Left, bottom, right and top, in logical pixels: the edges that keep their size when it is sliced.
    Vec4 Border() const { return _border; }
    /// In world units, around the pivot.
    Rect Bounds() const { return {-_size * _pivot / PixelsPerUnit, _size * (1.f - _pivot) / PixelsPerUnit}; }

    /// A drawing is rasterised for this on first use, one pixel to a logical pixel, unless a worker has
    /// done it ahead (`Atlas::RasterisePixelsAhead`).
    const Picture& Pixels() const;
    /// At fractions of the size; 0 outside the sprite.
    float AlphaAt(Vec2 fraction) const;

    /// The pixels of a sprite made from a picture. What is changed within `region` shows in the next frame.
    Picture& Edit(PixelRect region);

private:
    friend class Atlas;

    /// The pixels on their way from a worker. Whoever comes first makes them, and the other waits.
    struct PixelsAhead {
        std::once_flag once;
        Picture picture;
        std::shared_ptr<void> job;  // kept, since a job that nobody holds is dropped
    };

    /// What `Pixels` gives of a drawing.
    static Picture PixelsOf(const std::string& svg, Vec2 size);

    std::string _svg;  // empty for a sprite of fixed pixels
    Vec2 _size{0};
    Vec2 _pivot{0.5f};
    Vec4 _border{0};
    mutable Picture _pixels;
    mutable PixelRect _edited;  // since the atlas last copied it
    mutable std::shared_ptr<AtlasPlaces> _places;
    mutable std::shared_ptr<PixelsAhead> _pixelsAhead;
};

}  // namespace Engine
