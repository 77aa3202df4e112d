/*
 * Draws a sprite or plain colour into a rectangle, in part or whole, and answers touches by the
 * sprite's transparency. ShownRect settles the area for both painting and hit testing, so the two
 * agree on where the sprite lies. Paint then picks one way to draw: flat fill, round slices, a
 * trimmed shape, a plain quad or a nine-slice. The helpers work in fractions of the rectangle,
 * with y pointing up.
 */
#include "engine/ui/image.h"

#include <cmath>
#include <numbers>

#include "engine/content/assets.h"
#include "engine/draw/material.h"
#include "engine/draw/sprite.h"
#include "engine/ui/canvas_painter.h"

namespace Engine {
namespace {

/// What a straight fill shows, in fractions of the whole.
Rect FilledPart(Fill fill, float amount) {
    // An amount of 0.25 from the right gives x from 0.75 to 1. The round fills land in the default
    // case too, which matters only without a sprite: plain colour then fills from the left.
    switch (fill) {
        case Fill::FromRight: return {{1 - amount, 0}, {1, 1}};
        case Fill::FromBottom: return {{0, 0}, {1, amount}};
        case Fill::FromTop: return {{0, 1 - amount}, {1, 1}};
        default: return {{0, 0}, {amount, 1}};
    }
}

/// Where a hand that has gone this part of the way round from twelve meets the edge of the unit square.
Vec2 EdgeAt(float turns, Fill fill) {
    // Dividing by the larger component stretches the hand until it meets the square. Clockwise,
    // 0.125 turns is 45 degrees and gives the corner (1, 1); 0.25 turns gives (1, 0.5).
    const float angle = Radians(fill == Fill::Clockwise ? 360 : -360) * turns;
    const Vec2 hand(std::sin(angle), std::cos(angle));
    return 0.5f + hand / (2 * std::max(std::abs(hand.x), std::abs(hand.y)));
}

}  // namespace

void Image::Describe(Type<Image>& type) {
    type.Base<Graphic>();
    type.Field("sprite", &Image::_sprite);
    type.Field("material", &Image::_material);
    type.Field("keepAspect", &Image::_keepsAspect);
    type.Field("borderScale", &Image::_borderScale).Positive();
    type.Field("fill", &Image::_fill);
    type.Property("fillAmount", &Image::FillAmount, &Image::SetFillAmount);
    type.Field("minTouchAlpha", &Image::_minTouchAlpha);
    type.Field("masks", &Image::_masks);
    type.Field("round", &Image::_round);
    type.Field("spokes", &Image::_spokes);
    type.Field("spokeAngle", &Image::_spokeAngle);
    type.Operation("SetSprite", &Image::SetSprite);
    type.Operation("SetFillAmount", &Image::SetFillAmount);
}

void Image::OnCreate() {
    const RectTransform* rect = Self().FindRect();
    // Only a rectangle with coinciding anchors takes the sprite's size here; one stretched between
    // anchors may be zero merely because its parent is.
    if (rect && rect->Size() == Vec2(0) && rect->GetAnchors().min == rect->GetAnchors().max) SetNativeSize();
}

void Image::SetNativeSize() {
    if (!_sprite) return;
    RectTransform& rect = GetRect();
    const Vec3 position = Self().LocalPosition();
    // The anchors collapse to one point, so that the size delta alone is the size. That point lies
    // between the old anchors in proportion to the pivot: anchors 0 and 1 with pivot 0.5 give 0.5.
    // The local position is saved first and put back last, so the object stays where it was.
    const Vec2 anchor = glm::mix(rect.GetAnchors().min, rect.GetAnchors().max, rect.Pivot());
    rect.SetAnchors({anchor, anchor});
    rect.SetSizeDelta(_sprite->Size());
    Self().SetLocalPosition(position);
}

float Image::PreferredWidth() const {
    return _sprite ? _sprite->Size().x : 0;
}

float Image::PreferredHeight(float) const {
    return _sprite ? _sprite->Size().y : 0;
}

Rect Image::ShownRect() const {
    const Rect rect = GetRect().LocalRect();
    if (!_keepsAspect || !_sprite) return rect;
    // The smaller scale is the one that fits both ways. A 50 by 50 sprite in a 200 by 100
    // rectangle has scales 4 and 2, so it shows at 100 by 100. Laying it out around the pivot also
    // aligns it: with pivot x at 0 it keeps to the left edge.
    const Vec2 scales = rect.Size() / _sprite->Size();
    const Vec2 size = _sprite->Size() * std::min(scales.x, scales.y);
    const Vec2 pivot = GetRect().Pivot();
    return {-size * pivot, size * (1.f - pivot)};
}

bool Image::IsHitAt(Vec2 local) const {
    if (!Graphic::IsHitAt(local)) return false;
    if (_minTouchAlpha <= 0 || !_sprite) return true;
    const Rect shown = ShownRect();
    // The point becomes a fraction of the shown rectangle, not of the full one, so the alpha read
    // is that of the spot drawn there.
    return _sprite->AlphaAt((local - shown.min) / shown.Size()) >= _minTouchAlpha;
}

void Image::Affect(CanvasState& state) const {
    if (_masks) state.mask = this;
}

void Image::Paint(const CanvasPainter& painter) const {
    DrawList& list = painter.list;
    const Rect rect = ShownRect();
    if (_fillAmount <= 0 || rect.Size().x <= 0 || rect.Size().y <= 0) return;
    // Nothing is queued for an image wholly outside the visible area.
    if (!list.VisibleArea().Overlaps(painter.place.Bounds(rect))) return;

    const Rect part = FilledPart(_fill, _fillAmount);
    const Rect filled{rect.At(part.min), rect.At(part.max)};
    // Without a sprite the material, the border and the shape settings play no part.
    if (!_sprite) return list.Fill(painter.place, filled, painter.Shade(GetColor()));

    const Engine::Paint paint = painter.Shade(GetColor(), _material.Get());
    if (_fillAmount < 1 && (_fill == Fill::Clockwise || _fill == Fill::CounterClockwise)) {
        constexpr float Slice = 1.f / 8;  // from the middle of an edge to a corner
        // Each slice is a triangle, given as a four-cornered piece whose last corner is repeated.
        // Slices end at corners and edge middles, so their outer sides run along the square and
        // never cut a corner. An amount of 0.3 takes three: to 0.125, to 0.25 and to 0.3.
        for (float from = 0; from < _fillAmount; from += Slice) {
            const Vec2 to = EdgeAt(std::min(from + Slice, _fillAmount), _fill);
            list.Piece(*_sprite, painter.place, rect, {Vec2(0.5f), EdgeAt(from, _fill), to, to}, paint);
        }
    } else if (_fillAmount >= 1 && (_round || _spokes > 0)) {
        // The trimmed shapes apply only to a full image, and round wins over spokes when both are
        // set.
        PaintShape(painter, rect, paint);
    } else if (_sprite->Border() == Vec4(0) || _keepsAspect) {
        // The same part trims both the rectangle and the sprite, so a partial fill cuts the
        // picture instead of squeezing it.
        list.Quad(*_sprite, painter.place, filled, paint, part);
    } else {
        // A nine-slice is drawn at full size and clipped, because shrinking its rectangle would
        // move the borders. The push and the pop must keep the same condition to stay balanced.
        if (_fillAmount < 1) list.PushClip(painter.place.Bounds(filled));
        list.NineSlice(*_sprite, painter.place, rect, paint, _borderScale);
        if (_fillAmount < 1) list.PopClip();
    }
}

void Image::PaintShape(const CanvasPainter& painter, const Rect& rect, const Engine::Paint& paint) const {
    // The corners stay within the sprite, which holds all that shows: what lies past its edge is its
    // neighbour's in the atlas.
    const auto at = [](float degrees, float reach) {
        // Degrees run clockwise from the top, and reach is in fractions of the rectangle, so 0.5
        // touches the edge middles.
        return glm::clamp(Vec2(0.5f) + reach * Vec2(std::sin(Radians(degrees)), std::cos(Radians(degrees))),
                          0.f, 1.f);
    };
    if (_round) {
        // Sixteen sides whose middles touch the circle, and so the middles of the rectangle's edges
        constexpr int Sides = 16;
        constexpr float Side = 360.f / Sides;
        // The corners lie a little outside the circle, at about 0.51, so that the flat sides do
        // not cut into it.
        const float reach = 0.5f / std::cos(Radians(Side / 2));
        const Vec2 middle(0.5f);
        for (int side = 0; side < Sides; side += 2) {
            // Starting half a side off the top, at 11.25 degrees, puts the middle of a side at
            // twelve. Each piece spans two sides and the middle, so eight pieces close the ring.
            const float from = Side / 2 + Side * static_cast<float>(side);
            painter.list.Piece(*_sprite, painter.place, rect,
                               {middle, at(from, reach), at(from + Side, reach), at(from + 2 * Side, reach)},
                               paint);
        }
        return;
    }
    // Each spoke is widened by a margin, for its smoothed edge and what the sampling blurs beyond it.
    constexpr float Margin = 1.f / 256;
    const float half = Radians(_spokeAngle / 2);
    // The tip is worked out for a spoke pointing up, then turned into an angle and a distance, so
    // that pointing it elsewhere only takes adding degrees.
    const float tipHalf = 0.5f * std::tan(half) + Margin;
    const float tipReach = 0.5f + Margin;
    const float tipSide = Degrees(std::atan2(tipHalf, tipReach));
    const float tipCorner = std::hypot(tipHalf, tipReach);
    // At 135 degrees to either side, this distance puts the tail corners one margin behind the
    // middle and one margin out to the side.
    const float tailCorner = Margin * std::numbers::sqrt2_v<float>;
    for (int spoke = 0; spoke < _spokes; ++spoke) {
        // Four spokes point to 0, 90, 180 and 270 degrees.
        const float towards = 360.f * static_cast<float>(spoke) / static_cast<float>(_spokes);
        painter.list.Piece(*_sprite, painter.place, rect,
                           {at(towards - 135, tailCorner), at(towards - tipSide, tipCorner),
                            at(towards + tipSide, tipCorner), at(towards + 135, tailCorner)},
                           paint);
    }
}

}  // namespace Engine
