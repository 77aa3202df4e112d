#include "engine/draw/draw_list.h"

#include <algorithm>
#include <span>

#include "engine/draw/atlas.h"
#include "engine/draw/material.h"
#include "engine/draw/sprite.h"
#include "engine/world/screen.h"

namespace Engine {
namespace {

Pixel Premultiplied(Color color) {
    return Pixel::From({color.r * color.a, color.g * color.a, color.b * color.a, color.a});
}

bool HasArea(const Rect& rect) {
    return rect.min.x != rect.max.x && rect.min.y != rect.max.y;
}

// A drawing is rasterised at the whole number of pixels nearest to its usual size: the nearest texel then
// differs from a blend of four by a column or a row at most, and by half a pixel's offset.
bool IsOneTexelAPixel(const Affine& toPixels, Vec2 shown, Vec2 texels) {
    constexpr float Upright = 1e-4f;
    constexpr float Slack = 1;  // texel
    if (std::abs(toPixels.x.y) > Upright || std::abs(toPixels.y.x) > Upright) return false;
    const Vec2 pixels = glm::abs(Vec2(toPixels.x.x, toPixels.y.y) * shown);
    return glm::all(glm::lessThan(glm::abs(pixels - glm::abs(texels)), Vec2(Slack)));
}

}  // namespace

void DrawList::Quad(const Sprite& sprite, const Affine& place, const Rect& rect, const Paint& paint,
                    const Rect& part) {
    if (!HasArea(part)) return;
    if (const auto brush = Prepare(sprite, place, rect, rect.Size() / part.Size(), paint))
        Append(*brush, rect, part);
}

void DrawList::NineSlice(const Sprite& sprite, const Affine& place, const Rect& rect, const Paint& paint,
                         float borderScale) {
    const Vec4 border = sprite.Border();
    if (border == Vec4(0)) return Quad(sprite, place, rect, paint);

    const Vec2 size = rect.Size();
    if (size.x <= 0 || size.y <= 0) return;
    const Vec2 low(border.x, border.y);
    const Vec2 high(border.z, border.w);
    const Vec2 scale = glm::min(Vec2(borderScale), size / glm::max(low + high, 1.f));
    const auto brush = Prepare(sprite, place, rect, sprite.Size() * borderScale, paint);
    if (!brush) return;

    const std::array lines{rect.min, rect.min + low * scale, rect.max - high * scale, rect.max};
    const std::array cuts{Vec2(0), low / sprite.Size(), 1.f - high / sprite.Size(), Vec2(1)};
    for (size_t y = 0; y < 3; ++y) {
        for (size_t x = 0; x < 3; ++x) {
            const Rect cell{{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}};
            if (HasArea(cell)) Append(*brush, cell, {{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}});
        }
    }
}

void DrawList::Piece(const Sprite& sprite, const Affine& place, const Rect& rect,
                     const std::array<Vec2, 4>& corners, const Paint& paint) {
    const auto brush = Prepare(sprite, place, rect, rect.Size(), paint);
    if (!brush) return;
    const auto vertex = [&](Vec2 corner) {
        return Vertex{brush->toPixels.Point(rect.At(corner)), brush->uv.At(corner), brush->color};
    };
    Append({vertex(corners[0]), vertex(corners[1]), vertex(corners[2]), vertex(corners[3])});
}

void DrawList::Fill(const Affine& place, const Rect& rect, Color color) {
    Quad(_atlas.White(), place, rect, {color});
}

void DrawList::PushClip(const Rect& rect) {
    const Vec2 low = glm::clamp(rect.min, VisibleArea().min, VisibleArea().max);
    _clips.push_back({low, glm::clamp(rect.max, low, VisibleArea().max)});
    ApplyClip();
}

void DrawList::PopClip() {
    _clips.pop_back();
    ApplyClip();
}

void DrawList::BeginMask() {
    _state.drawsMask = true;
    _batches.list.push_back(
        {.state = _state, .beginsMask = true, .firstQuad = static_cast<int>(_batches.vertices.size() / 4)});
    _bounds.emplace_back();
}

void DrawList::EndMask(MaskSide visible) {
    _masks.push_back(visible);
    ApplyMasks();
}

void DrawList::PopMask() {
    _masks.pop_back();
    ApplyMasks();
}

Vec2 DrawList::SnapToPixel(Vec2 point) const {
    return (glm::round(_view.Point(point)) - _view.origin) / Vec2(_view.x.x, _view.y.y);
}

void DrawList::Reset(PixelSize size) {
    _batches.size = size;
    _batches.vertices.clear();
    _batches.list.clear();
    _bounds.clear();
    _quadBounds.clear();
    _state = {};
}

void DrawList::SetView(const Rect& area) {
    const Vec2 scale = Vec2(_batches.size) / area.Size();
    _view = {{scale.x, 0}, {0, scale.y}, -area.min * scale};
    _clips.assign(1, area);
    _masks.clear();
    ApplyClip();
    ApplyMasks();
}

std::optional<DrawList::Brush> DrawList::Prepare(const Sprite& sprite, const Affine& place, const Rect& rect,
                                                 Vec2 fullSize, const Paint& paint) {
    if (paint.color.a <= 0 || !HasArea(rect) || _state.clip.IsEmpty() ||
        !place.Bounds(rect).Overlaps(VisibleArea()))
        return std::nullopt;

    const Affine toPixels = _view * place;
    const Vec2 shownSize = glm::abs(fullSize) * Vec2(glm::length(toPixels.x), glm::length(toPixels.y));
    if (shownSize.x == 0 || shownSize.y == 0) return std::nullopt;

    const AtlasPlace& inAtlas = _atlas.Place(sprite, shownSize);
    Brush brush{.toPixels = toPixels,
                .uv = inAtlas.uv,
                .color = Premultiplied(paint.color),
                .pageSize = Vec2(inAtlas.shelf->texture->Size()),
                .isOfOneColor = &sprite == &_atlas.White()};
    const Material* material =
        paint.material && paint.material->shader != Shader::Plain ? paint.material : nullptr;
    if (material && material->shader == Shader::Outline)
        brush.outline =
            material->width * static_cast<float>(_batches.size.x) / LogicalScreen::Width / shownSize;

    const unsigned texture = inAtlas.shelf->texture->Id();
    if (material || _state.material || texture != _state.texture) {
        const bool isOfOneSprite = material && WorksOnOneSprite(material->shader);
        _state.texture = texture;
        _state.material = material;
        _state.spriteUv = isOfOneSprite ? brush.uv : Rect{};
        _state.outlineUv = brush.outline * brush.uv.Size();
    }
    return brush;
}

void DrawList::Append(const Brush& brush, Rect rect, Rect part) {
    if (brush.outline != Vec2(0) && HasArea(part)) {
        // The sprite's outer edges move out, to make room for the line.
        const Vec2 below = brush.outline * glm::step(part.min, Vec2(0));
        const Vec2 above = brush.outline * glm::step(Vec2(1), part.max);
        const Vec2 fullSize = rect.Size() / part.Size();
        rect = {rect.min - below * fullSize, rect.max + above * fullSize};
        part = {part.min - below, part.max + above};
    }
    const Rect uv{brush.uv.At(part.min), brush.uv.At(part.max)};
    const auto vertex = [&](Vec2 point, Vec2 at) {
        return Vertex{brush.toPixels.Point(point), at, brush.color};
    };
    // An outline is traced from the alpha around each pixel, which must blend to be smooth.
    const bool isPixelExact =
        brush.isOfOneColor || (brush.outline == Vec2(0) &&
                               IsOneTexelAPixel(brush.toPixels, rect.Size(), uv.Size() * brush.pageSize));
    Append({vertex(rect.min, uv.min), vertex({rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}),
            vertex(rect.max, uv.max), vertex({rect.min.x, rect.max.y}, {uv.min.x, uv.max.y})},
           isPixelExact);
}

void DrawList::Append(const std::array<Vertex, 4>& quad, bool isPixelExact) {
    Rect bounds{quad[0].position, quad[0].position};
    for (const Vertex& vertex : quad) {
        bounds.min = glm::min(bounds.min, vertex.position);
        bounds.max = glm::max(bounds.max, vertex.position);
    }
    // A pixel that a quad only touches is still blended, and filtering reaches one further.
    constexpr float Reach = 1;
    bounds = {bounds.min - Reach, bounds.max + Reach};

    const size_t batch = BatchFor(bounds);
    if (batch == _batches.list.size()) {
        _batches.list.push_back(
            {.state = _state, .firstQuad = static_cast<int>(_batches.vertices.size() / quad.size())});
        _bounds.push_back(bounds);
    }
    Batch& into = _batches.list[batch];
    into.isPixelExact = into.isPixelExact && isPixelExact;
    const int end = into.firstQuad + into.quadCount;
    _batches.vertices.insert(_batches.vertices.begin() + static_cast<ptrdiff_t>(end) * quad.size(),
                             quad.begin(), quad.end());
    _quadBounds.insert(_quadBounds.begin() + end, bounds);
    ++into.quadCount;
    _bounds[batch] = {glm::min(_bounds[batch].min, bounds.min), glm::max(_bounds[batch].max, bounds.max)};
    for (size_t later = batch + 1; later < _batches.list.size(); ++later) ++_batches.list[later].firstQuad;
}

// A quad may join an earlier batch of its state if nothing drawn since covers any of its pixels: then the
// picture is the same, with a call fewer. A mask that begins in between is a wall, as what follows it
// depends on the mask. A batch's quads are compared one by one where their union overlaps the quad, as a
// few quads far apart, a background's corners and a label, span most of the picture between them.
size_t DrawList::BatchFor(const Rect& bounds) const {
    constexpr size_t MostPassed = 32;  // batches looked back over; each is compared with those after it
    const auto& list = _batches.list;
    for (size_t passed = 0; passed < std::min(MostPassed, list.size()); ++passed) {
        const size_t candidate = list.size() - 1 - passed;
        const Batch& batch = list[candidate];
        if (batch.beginsMask) break;
        if (batch.state == _state) return candidate;
        if (!_bounds[candidate].Overlaps(bounds)) continue;
        const auto quads =
            std::span(_quadBounds)
                .subspan(static_cast<size_t>(batch.firstQuad), static_cast<size_t>(batch.quadCount));
        if (std::ranges::any_of(quads, [&](const Rect& quad) { return quad.Overlaps(bounds); })) break;
    }
    return list.size();
}

// The other way round: a batch that nothing after it overlaps, up to a later batch of its state, is drawn at
// the start of that one instead, which joining each quad as it comes can't do when it is the quads between
// that a later quad of the batch lies on. A batch that has taken in another is tried in its turn.
void DrawList::Finish() {
    constexpr size_t MostPassed = 32;
    auto& list = _batches.list;
    const auto quadsOf = [&](const Batch& batch) {
        return std::span(_quadBounds)
            .subspan(static_cast<size_t>(batch.firstQuad), static_cast<size_t>(batch.quadCount));
    };
    const auto overlap = [&](size_t early, size_t late) {
        if (!_bounds[early].Overlaps(_bounds[late])) return false;
        return std::ranges::any_of(quadsOf(list[early]), [&](const Rect& quad) {
            return quad.Overlaps(_bounds[late]) &&
                   std::ranges::any_of(quadsOf(list[late]),
                                       [&](const Rect& other) { return quad.Overlaps(other); });
        });
    };
    for (size_t early = 0; early < list.size();) {
        size_t late = early + 1;
        const size_t end = std::min(list.size(), early + 1 + MostPassed);
        if (list[early].beginsMask) late = end;
        while (late < end && !list[late].beginsMask && list[late].state != list[early].state &&
               !overlap(early, late))
            ++late;
        if (late == end || list[late].beginsMask || list[late].state != list[early].state) {
            ++early;
            continue;
        }
        const int moved = list[early].quadCount;
        const int from = list[early].firstQuad;
        const int to = list[late].firstQuad;
        constexpr int Corners = 4;
        std::rotate(_batches.vertices.begin() + from * Corners,
                    _batches.vertices.begin() + (from + moved) * Corners,
                    _batches.vertices.begin() + to * Corners);
        std::rotate(_quadBounds.begin() + from, _quadBounds.begin() + from + moved, _quadBounds.begin() + to);
        for (size_t between = early + 1; between <= late; ++between) list[between].firstQuad -= moved;
        list[late].quadCount += moved;
        list[late].isPixelExact = list[late].isPixelExact && list[early].isPixelExact;
        _bounds[late] = {glm::min(_bounds[late].min, _bounds[early].min),
                         glm::max(_bounds[late].max, _bounds[early].max)};
        list.erase(list.begin() + static_cast<ptrdiff_t>(early));
        _bounds.erase(_bounds.begin() + static_cast<ptrdiff_t>(early));
    }
}

void DrawList::ApplyClip() {
    const glm::ivec2 low = glm::round(_view.Point(VisibleArea().min));
    const glm::ivec2 high = glm::round(_view.Point(VisibleArea().max));
    _state.clip = {low, high - low};
}

void DrawList::ApplyMasks() {
    _state.drawsMask = false;
    _state.maskDepth = static_cast<int>(_masks.size());
    _state.maskSide = _masks.empty() ? MaskSide::Inside : _masks.back();
}

}  // namespace Engine
