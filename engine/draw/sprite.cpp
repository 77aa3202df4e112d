/*
 * Makes sprites from named SVG files or from ready pixels, and rasterises a drawing only when its
 * pixels are first asked for. A drawing keeps its source in _svg; an empty _svg marks fixed
 * pixels, which Edit goes by. Pixels fills the mutable cache that AlphaAt reads, and takes over a
 * worker's result if one is on its way.
 */
#include "engine/draw/sprite.h"

#include <charconv>

#include "engine/content/assets.h"
#include "engine/draw/atlas.h"
#include "engine/draw/svg_root.h"

namespace Engine {
namespace {

/// What a sprite's name stands for.
struct Origin {
    std::string file;
    std::optional<int> width;
};

Origin OriginOf(const std::string& name) {
    constexpr int Widest = 2048;
    const size_t colon = name.find(':');
    if (colon == std::string::npos) return {"art/" + name + ".svg"};

    const size_t at = name.find('@', colon);
    const char* end = name.data() + name.size();
    int width = 0;
    // The number must reach the end of the name, so "@18x" is refused. With nothing after the @,
    // or a number too large for an int, width stays 0 and fails the range check.
    if (at == std::string::npos || std::from_chars(name.data() + at + 1, end, width).ptr != end ||
        width < 1 || width > Widest) {
        throw ContentError(fmt::format("{}: expected a width from 1 to {} after an @", name, Widest));
    }
    return {name.substr(0, colon) + "/" + name.substr(colon + 1, at - colon - 1) + ".svg", width};
}

}  // namespace

std::shared_ptr<Sprite> Sprite::Load(const std::string& name) {
    const Origin origin = OriginOf(name);
    auto sprite = std::make_shared<Sprite>();
    sprite->_svg = Service<Assets>().ReadFile(origin.file);
    try {
        const SvgRoot root(sprite->_svg);
        const Vec2 size = root.Size();
        Vec4& border = sprite->_border;
        // One factor scales both sides: a drawing of 100 by 50 at width 180 becomes 180 by 90.
        sprite->_size = origin.width ? size / size.x * static_cast<float>(*origin.width) : size;
        root.Read("data-pivot", {&sprite->_pivot.x, 2});
        root.Read("data-border", {&border.x, 4});
        // A negative edge differs from its absolute value and is refused. Opposite edges may meet
        // but not overlap.
        if (border != glm::abs(border) || border.x + border.z > size.x || border.y + border.w > size.y)
            throw ContentError("data-border: doesn't fit in the picture");
    } catch (const ContentError& error) {
        throw ContentError(origin.file + ": " + error.what());
    }
    return sprite;
}

Asset<Sprite> Sprite::FromPicture(Picture picture, Vec2 pivot, std::optional<Vec2> size) {
    auto sprite = std::make_shared<Sprite>();
    // Read before the picture is moved from below.
    sprite->_size = size.value_or(Vec2(picture.Size()));
    sprite->_pivot = pivot;
    // An empty picture would make Pixels take the sprite for a drawing still to be rasterised, and
    // leave AlphaAt no pixel to read.
    sprite->_pixels = picture.Pixels().empty() ? Picture({1, 1}) : std::move(picture);
    sprite->_places = std::make_shared<AtlasPlaces>();  // now rather than at its first picture, a glyph's say
    return sprite;
}

const Picture& Sprite::Pixels() const {
    if (!_pixels.Pixels().empty()) return _pixels;
    if (const std::shared_ptr<PixelsAhead> ahead = std::exchange(_pixelsAhead, nullptr)) {
        // Makes the picture here or waits for the worker that is making it. The local pointer
        // keeps the shared state alive until the picture has been taken.
        std::call_once(ahead->once, [&] { ahead->picture = PixelsOf(_svg, _size); });
        _pixels = std::move(ahead->picture);
    } else {
        _pixels = PixelsOf(_svg, _size);
    }
    return _pixels;
}

Picture Sprite::PixelsOf(const std::string& svg, Vec2 size) {
    return Picture::FromSvg(svg, glm::ceil(size));
}

float Sprite::AlphaAt(Vec2 fraction) const {
    if (!Rect{Vec2(0), Vec2(1)}.Contains(fraction)) return 0;
    const Picture& pixels = Pixels();
    // Keeps a fraction of 1 on the last pixel: of 64, index 64 becomes 63.
    const glm::ivec2 at = glm::min(glm::ivec2(fraction * Vec2(pixels.Size())), pixels.Size() - 1);
    return static_cast<float>(pixels.At(at.x, at.y).a) / 255;
}

Picture& Sprite::Edit(PixelRect region) {
    if (!_svg.empty())
        throw std::logic_error(AssetName() + " is a drawing: edit a sprite made from its pixels");
    // Edits gather in one rectangle, cut to the picture, until the atlas copies it.
    _edited = _edited.Union(region.Intersection({.size = _pixels.Size()}));
    return _pixels;
}

}  // namespace Engine
