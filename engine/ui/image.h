#pragma once

#include <boost/describe/enum.hpp>

#include "engine/content/asset.h"
#include "engine/ui/graphic.h"

namespace Engine {

class Sprite;
struct Material;
struct Paint;

/// Where a partly filled image begins. The round fills begin at twelve o'clock.
BOOST_DEFINE_ENUM_CLASS(Fill, FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise)

/// A sprite in a rectangle, nine-sliced if the sprite has a border; without a sprite, plain colour.
/// A rectangle that content leaves without a size takes the sprite's.
class Image final : public Graphic {
public:
    static void Describe(Type<Image>& type);

    const Asset<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(Asset<Sprite> sprite) { _sprite = std::move(sprite); }
    /// Gives the rectangle the sprite's own size.
    void SetNativeSize();

    /// Empty for the plain look.
    const Asset<Material>& GetMaterial() const { return _material; }
    void SetMaterial(Asset<Material> material) { _material = std::move(material); }

    /// How much of it shows, from 0 to 1.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = glm::clamp(amount, 0.f, 1.f); }
    void SetFill(Fill fill) { _fill = fill; }

    /// Shows the sprite undistorted, as large as fits.
    void SetKeepsAspect(bool keepsAspect) { _keepsAspect = keepsAspect; }
    /// Above 0, touches pass through where the sprite is more transparent than this.
    void SetMinTouchAlpha(float alpha) { _minTouchAlpha = alpha; }

    float PreferredWidth() const override;
    float PreferredHeight(float width) const override;
    bool IsHitAt(Vec2 local) const override;
    void Affect(CanvasState& state) const override;
    void Paint(const CanvasPainter& painter) const override;

private:
    void OnCreate() override;
    Rect ShownRect() const;
    void PaintShape(const CanvasPainter& painter, const Rect& rect, const Engine::Paint& paint) const;

    Asset<Sprite> _sprite;
    Asset<Material> _material;
    Fill _fill = Fill::FromLeft;
    float _fillAmount = 1;
    float _borderScale = 1;
    float _minTouchAlpha = 0;
    bool _keepsAspect = false;
    bool _masks = false;  // what is below it shows only on its shape, in place of any mask above
    // What of a large sprite shows, so that the driver shades only that: a round one shows nothing beyond
    // the circle in its rectangle; a sprite of spokes shows only so many, each as wide as its angle in
    // degrees, evenly round its middle, the first pointing up.
    bool _round = false;
    int _spokes = 0;
    float _spokeAngle = 0;
};

}  // namespace Engine
