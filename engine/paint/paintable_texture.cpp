/*
 * Paints on the alpha of a sprite's picture in ordinary memory and keeps count of the pixels that
 * changed. `Build` comes first: it gives the renderer a paintable sprite and keeps `_source` as
 * the picture to restore from and compare with. A stroke is clipped to a region, opened through
 * `Edit`, and then drawn as one capsule or as a row of stamps, both ending in `PaintPixel`. That
 * method adjusts the count pixel by pixel, while `Recount` starts afresh after a build, a fill or
 * a new rule.
 */
#include "engine/paint/paintable_texture.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/content/type.h"
#include "engine/core/log.h"
#include "engine/draw/sprite.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/paint/paintable_sprite.h"
#include "engine/world/world.h"

namespace Engine {
namespace {

constexpr float SoftEdge = 0.5f;  // pixels on either side of a stamp's rim, for a smooth edge

uint8_t ToByte(float value) {
    return static_cast<uint8_t>(std::lround(std::clamp(value, 0.f, 255.f)));
}

/// The interval of x, possibly empty, in which `low <= slope * x + offset <= high`.
struct Span {
    float from = -INFINITY;
    float to = INFINITY;

    bool IsEmpty() const { return from > to; }
    static Span Where(float slope, float offset, float low, float high) {
        // Without a slope x doesn't matter, so the answer is every x or none; {1, 0} is empty
        // because it ends before it starts.
        if (slope == 0) return offset >= low && offset <= high ? Span{} : Span{1, 0};
        float a = (low - offset) / slope;
        float b = (high - offset) / slope;
        // A negative slope turns the bounds round: 0 <= -2x + 10 <= 4 gives 5 and 3, which become
        // 3 to 5.
        if (a > b) std::swap(a, b);
        return {a, b};
    }
    Span Meet(Span other) const { return {std::max(from, other.from), std::min(to, other.to)}; }
    Span Join(Span other) const {
        // An empty span must not lend its bounds: {1, 0} joined with {5, 8} would otherwise give
        // {1, 8}. A gap between two spans is filled in.
        if (IsEmpty()) return other;
        if (other.IsEmpty()) return *this;
        return {std::min(from, other.from), std::max(to, other.to)};
    }
};

/// Where a row at height `y` crosses a disc.
Span AcrossDisc(Vec2 center, float radius, float y) {
    const float dy = y - center.y;
    // This also keeps the root below from a negative number.
    if (std::abs(dy) > radius) return {1, 0};
    const float half = std::sqrt(radius * radius - dy * dy);
    return {center.x - half, center.x + half};
}

std::optional<Color> ParseColor(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    const bool isShort = text.size() == 3 || text.size() == 4;
    if (!isShort && text.size() != 6 && text.size() != 8) return std::nullopt;
    const size_t digits = isShort ? 1 : 2;
    std::array<float, 4> channels{1, 1, 1, 1};
    for (size_t i = 0; i * digits < text.size(); ++i) {
        unsigned value = 0;
        const char* begin = text.data() + i * digits;
        // Parsing stops at the first character that is no hex digit, so anything short of the end
        // is refused.
        if (std::from_chars(begin, begin + digits, value, 16).ptr != begin + digits) return std::nullopt;
        // A single digit stands for itself doubled: 8 * 17 = 136, which is 0x88. So "#f80" gives
        // 255, 136 and 0, with alpha left at 1.
        channels[i] = static_cast<float>(isShort ? value * 17 : value) / 255;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

/// The world's built textures, so that a pen needn't search the scene for them in each frame.
struct BuiltTextures {
    std::vector<Ref<PaintableTexture>> textures;
};

}  // namespace

void PaintableTexture::Describe(Type<PaintableTexture>& type) {
    type.Field("group", &PaintableTexture::_group);
    type.Field("fillColor", &PaintableTexture::_fillColor);
    type.Operation("Replace", &PaintableTexture::Replace);
}

void PaintableTexture::Build(SpriteRenderer& renderer) {
    const Asset<Sprite>& original = renderer.GetSprite();
    // Building again must not list the texture twice, or `ForEach` would visit it twice.
    if (!IsBuilt()) Service<BuiltTextures>().textures.emplace_back(this);
    _source = original->Pixels();
    _originalSprite = original;
    _renderer = &renderer;
    _sprite = Sprite::FromPicture(_source, original->Pivot(), original->Size());
    renderer.SetSprite(_sprite);
    // An untouched picture counts as filled with white, so `Replace` with white has nothing to do.
    _isUniform = true;
    _uniformFill = Color::White();
    Recount();
}

bool PaintableTexture::TakesPaint() const {
    if (!IsBuilt() || !IsActiveAndEnabled() || !_renderer) return false;
    const auto* sprite = Self().Find<PaintableSprite>();
    // Without a `PaintableSprite` beside it, the texture takes paint on its own account.
    return !sprite || sprite->IsActiveAndEnabled();
}

bool PaintableTexture::SetColorFromText(std::string_view text) {
    const std::optional<Color> color = ParseColor(text);
    if (!color) {
        Log::Error("{}: \"{}\" is no colour", Path(), text);
        return false;
    }
    _fillColor = *color;
    return true;
}

void PaintableTexture::Replace() {
    if (!IsBuilt() || (_isUniform && _uniformFill == _fillColor)) return;
    Picture& pixels = Edit({.size = Size()});
    const std::span<const Pixel> source = _source.Pixels();
    const std::span<Pixel> target = pixels.Pixels();
    // Starts from the source rather than the current pixels, so earlier strokes vanish and tints
    // don't pile up: two fills at half strength leave 200 at 100, not 50.
    for (size_t i = 0; i < source.size(); ++i) {
        const Pixel from = source[i];
        target[i] = {ToByte(from.r * _fillColor.r), ToByte(from.g * _fillColor.g),
                     ToByte(from.b * _fillColor.b), ToByte(from.a * _fillColor.a)};
    }
    _isUniform = true;
    _uniformFill = _fillColor;
    Recount();
}

void PaintableTexture::ExecuteCommands(bool notify) {
    if (notify) OnExecuted.Raise();
}

void PaintableTexture::ForEach(FunctionRef<void(PaintableTexture&)> visit) {
    const auto& built = Service<BuiltTextures>().textures;
    // Goes by index and asks for the size each time, because a visit may build another texture and
    // so grow the list, which would break iterators.
    for (size_t i = 0; i < built.size(); ++i) {
        if (PaintableTexture* texture = built[i].Get()) visit(*texture);
    }
}

const Picture& PaintableTexture::Current() const {
    return _sprite->Pixels();
}

// Undoes the renderer's transform and flips, then measures from the lower left corner. With a size
// of 2, a centred pivot and 100 pixels, local 0 becomes (0 + 1) / 2 * 100 = 50.
Vec2 PaintableTexture::ToPixels(Vec2 world) const {
    Vec2 local = _renderer->Self().LocalToWorld().Inverse().Point(world);
    if (_renderer->FlipX()) local.x = -local.x;
    if (_renderer->FlipY()) local.y = -local.y;
    const Vec2 size = _renderer->Size();
    const Vec2 lowerLeft = -size * _sprite->Pivot();
    return (local - lowerLeft) / size * Vec2(Size());
}

// The steps of `ToPixels` backwards, so the flips come after the scaling and before the transform.
// The two must change together.
Vec2 PaintableTexture::ToWorld(Vec2 pixels) const {
    const Vec2 size = _renderer->Size();
    Vec2 local = -size * _sprite->Pivot() + pixels / Vec2(Size()) * size;
    if (_renderer->FlipX()) local.x = -local.x;
    if (_renderer->FlipY()) local.y = -local.y;
    return _renderer->Self().LocalToWorld().Point(local);
}

Vec2 PaintableTexture::PixelsPerWorldUnit() const {
    const Affine& place = _renderer->Self().LocalToWorld();
    const Vec2 worldSize = _renderer->Size() * Vec2(glm::length(place.x), glm::length(place.y));
    // The lower bound avoids dividing by zero when the object is scaled to nothing.
    return Vec2(Size()) / glm::max(worldSize, Vec2(1e-6f));
}

void PaintableTexture::SetCountRule(float visibleAlpha, float tolerance) {
    _visibleAlpha = visibleAlpha;
    _tolerance = tolerance;
    if (IsBuilt()) Recount();
}

void PaintableTexture::Stroke(Vec2 from, Vec2 to, Vec2 halfExtents, const Sprite* shape, Blend blend,
                              float strength) {
    // Written as a negated comparison so that extents that are NaN are turned away too.
    if (!IsBuilt() || strength <= 0 || !(halfExtents.x > 0 && halfExtents.y > 0)) return;
    // One NaN or infinity spoils the whole sum, and neither could be converted to the integers
    // below.
    if (!std::isfinite(from.x + from.y + to.x + to.y)) return;
    const Vec2 reach = halfExtents + SoftEdge + 1.f;
    const glm::ivec2 low = glm::max(glm::ivec2(glm::floor(glm::min(from, to) - reach)), glm::ivec2(0));
    // `high` is exclusive. A stroke wholly outside the picture leaves an empty region, and nothing
    // is edited.
    const glm::ivec2 high = glm::min(glm::ivec2(glm::ceil(glm::max(from, to) + reach)), Size());
    const PixelRect region{low, high - low};
    if (region.IsEmpty()) return;

    Picture& pixels = Edit(region);
    if (!shape && std::abs(halfExtents.x - halfExtents.y) < 0.5f) {
        StrokeDisc(from, to, (halfExtents.x + halfExtents.y) / 2, blend, strength, pixels, region);
    } else {
        StrokeStamps(from, to, halfExtents, shape, blend, strength, pixels, region);
    }
}

// Measures each pixel's distance to the segment and paints it once, so a stroke's strength doesn't
// build up along its length. With a radius of 10, coverage is 1 up to a distance of 9.5, 0.5 at 10
// and 0 from 10.5.
void PaintableTexture::StrokeDisc(Vec2 a, Vec2 b, float radius, Blend blend, float strength, Picture& pixels,
                                  PixelRect region) {
    const Vec2 d = b - a;
    const float lengthSquared = glm::dot(d, d);
    const float length = std::sqrt(lengthSquared);
    const float reach = radius + SoftEdge;
    const int width = Size().x;
    for (int y = region.origin.y; y < region.origin.y + region.size.y; ++y) {
        const float py = static_cast<float>(y) + 0.5f;
        // The capsule is convex, so its row is one interval: the two end discs and the band between them.
        Span row = AcrossDisc(a, reach, py).Join(AcrossDisc(b, reach, py));
        // A stroke without length has no band and is just a disc. Otherwise `along` keeps the
        // projection between both ends, and `beside` keeps the distance from the line within
        // reach, both multiplied out to spare divisions.
        if (lengthSquared > 0) {
            const Span along = Span::Where(d.x, (py - a.y) * d.y - a.x * d.x, 0, lengthSquared);
            const Span beside =
                Span::Where(-d.y, d.x * (py - a.y) + d.y * a.x, -reach * length, reach * length);
            row = row.Join(along.Meet(beside));
        }
        if (row.IsEmpty()) continue;
        // Rounded outwards, so no pixel of the rim is missed; those that turn out uncovered are
        // skipped below.
        const int first = std::max(region.origin.x, static_cast<int>(std::floor(row.from)));
        const int last = std::min(region.origin.x + region.size.x - 1, static_cast<int>(std::ceil(row.to)));
        for (int x = first; x <= last; ++x) {
            const Vec2 p(static_cast<float>(x) + 0.5f, py);
            const float t = lengthSquared > 0 ? std::clamp(glm::dot(p - a, d) / lengthSquared, 0.f, 1.f) : 0;
            const float coverage = std::clamp(reach - glm::distance(p, a + d * t), 0.f, 1.f);
            if (coverage > 0)
                PaintPixel(static_cast<size_t>(y) * width + x, coverage, blend, strength, pixels);
        }
    }
}

// Each stamp paints over the last, so where they overlap the strength adds up, unlike in
// `StrokeDisc`.
void PaintableTexture::StrokeStamps(Vec2 from, Vec2 to, Vec2 halfExtents, const Sprite* shape, Blend blend,
                                    float strength, Picture& pixels, PixelRect region) {
    constexpr float StampsPerHalfExtent = 4;
    // Half extents of 20 by 8 give a spacing of 2, so a way of 30 takes 15 steps and 16 stamps,
    // both ends included. The minimum of one pixel bounds the work for tiny pens.
    const float spacing = std::max(1.f, std::min(halfExtents.x, halfExtents.y) / StampsPerHalfExtent);
    const int steps = static_cast<int>(std::ceil(glm::distance(from, to) / spacing));
    const int width = Size().x;
    for (int step = 0; step <= steps; ++step) {
        // With no way to go there is one stamp, and no division by zero steps.
        const Vec2 center = steps > 0 ? glm::mix(from, to, static_cast<float>(step) / steps) : to;
        // Kept inside the region, because only that was opened for editing.
        const glm::ivec2 low = glm::max(glm::ivec2(glm::floor(center - halfExtents - 1.f)), region.origin);
        const glm::ivec2 high =
            glm::min(glm::ivec2(glm::ceil(center + halfExtents + 1.f)), region.origin + region.size);
        for (int y = low.y; y < high.y; ++y) {
            for (int x = low.x; x < high.x; ++x) {
                const Vec2 q = (Vec2(x, y) + 0.5f - center) / halfExtents;  // -1 to 1 across the stamp
                // A shape is sampled from 0 to 1 across the stamp. Without one, the distance to
                // the rim is scaled by the smaller half extent to roughly pixels, so the rim
                // itself gets 0.5.
                const float coverage =
                    shape
                        ? shape->AlphaAt(q * 0.5f + 0.5f)
                        : std::clamp((1 - glm::length(q)) * std::min(halfExtents.x, halfExtents.y) + SoftEdge,
                                     0.f, 1.f);
                if (coverage > 0)
                    PaintPixel(static_cast<size_t>(y) * width + x, coverage, blend, strength, pixels);
            }
        }
    }
}

// Changes alpha alone; the colours stay. Subtracting at an amount of 0.5 takes 128 away, so 200
// becomes 72. Any other blend moves towards the source: from 55 to 255 at 0.5 gives 155.
void PaintableTexture::PaintPixel(size_t index, float coverage, Blend blend, float strength,
                                  Picture& pixels) {
    Pixel& pixel = pixels.Pixels()[index];
    const int old = pixel.a;
    const float amount = coverage * strength;
    int alpha = old;
    if (blend == Blend::Subtract) {
        alpha = std::max(0, old - static_cast<int>(std::lround(amount * 255)));
    } else {
        const int source = _source.Pixels()[index].a;
        alpha = old + static_cast<int>(std::lround(static_cast<float>(source - old) * amount));
    }
    if (alpha == old) return;
    pixel.a = static_cast<uint8_t>(alpha);
    // From here on even a `Replace` with the same colour has work to do.
    _isUniform = false;
    // This is 1, -1 or 0, as the pixel becomes changed, is restored or stays on its side of the
    // limit. `_revision` moves only with the count.
    const int change = static_cast<int>(IsChanged(alpha, index)) - static_cast<int>(IsChanged(old, index));
    if (change != 0) {
        _changedCount += change;
        ++_revision;
    }
}

Picture& PaintableTexture::Edit(PixelRect region) {
    return _sprite->Edit(region);
}

void PaintableTexture::Recount() {
    const std::span<const Pixel> source = _source.Pixels();
    const std::span<const Pixel> current = Current().Pixels();
    _visible.assign(source.size(), false);
    _changeLimit.assign(source.size(), 0);
    _visibleCount = 0;
    _changedCount = 0;
    // At 0.5 this is 127.5 rounded up to 128. The minimum of 1 keeps fully transparent pixels out,
    // whatever the rule.
    const int visibleFrom = std::max(1, static_cast<int>(std::ceil(_visibleAlpha * 255)));
    for (size_t i = 0; i < source.size(); ++i) {
        const uint8_t alpha = source[i].a;
        if (alpha < visibleFrom) continue;
        _visible[i] = true;
        // The limit follows the pixel's own alpha: at a tolerance of 0.5, an alpha of 200 gets
        // 100.
        _changeLimit[i] = static_cast<uint8_t>(std::floor(_tolerance * alpha));
        ++_visibleCount;
        _changedCount += static_cast<int>(IsChanged(current[i].a, i));
    }
    // Moves even if the counts come out the same, so a watcher that compares revisions notices
    // each recount.
    ++_revision;
}

void PaintableTexture::OnDestroy() {
    // Entries whose texture is already gone are swept out as well.
    std::erase_if(Service<BuiltTextures>().textures,
                  [this](const Ref<PaintableTexture>& texture) { return !texture || texture.Get() == this; });
    // The original returns only if the painted sprite is still shown; one that was set since then
    // is left in place.
    if (_renderer && _renderer->GetSprite() == _sprite) _renderer->SetSprite(_originalSprite);
}

}  // namespace Engine
