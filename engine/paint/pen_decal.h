#pragma once

#include "engine/content/asset.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace Engine {

class PaintableTexture;
class Sprite;

/// The stamp of a pen. It paints the alpha of the `PaintableTexture`s of its group that lie under it, or of
/// its target alone.
class PenDecal final : public Component {
public:
    /// The blend numbers that content and code may use.
    static constexpr int SubtractBlend = 5;
    static constexpr int ReplaceWithSourceBlend = 8;

    /// How a stamp changes the pixels. Only the alpha channel is ever changed.
    struct BlendMode {
        static void Describe(Type<BlendMode>& type);

        int Blend = SubtractBlend;
        Color Color;
        Asset<Sprite> Texture;
        float Kernel = 0;
        Vec4 ChannelMask{0, 0, 0, 1};
    };

    static void Describe(Type<PenDecal>& type);

    const BlendMode& GetBlendMode() const { return _blendMode; }
    void SetBlendMode(const BlendMode& mode) { _blendMode = mode; }
    /// Null for a round stamp.
    const Asset<Sprite>& Shape() const { return _shape; }
    void SetShape(Asset<Sprite> shape) { _shape = std::move(shape); }
    /// Its alpha scales the stamp, as the opacity does.
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Opacity() const { return _opacity; }
    void SetOpacity(float opacity) { _opacity = opacity; }
    /// The stamp's half-width and half-height, in world units, are x and y.
    Vec3 Scale() const { return _scale; }
    void SetScale(Vec3 scale) { _scale = scale; }
    /// In world units.
    float Radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }
    int Group() const { return _group; }
    void SetGroup(int group) { _group = group; }
    /// While set, only this texture is painted, whatever lies under the stamp.
    PaintableTexture* TargetTexture() const { return _targetTexture.Get(); }
    void SetTargetTexture(PaintableTexture* texture);
    Object* TargetModel() const { return _targetModel.Get(); }
    void SetTargetModel(Object* model) { _targetModel = model; }

    /// One stamp at a point of the world. A preview paints nothing; the priority, the seed and the turn of a
    /// stamp make no difference to an upright round one, and are kept for shapes that might need them.
    void HandleHitPoint(bool preview, int priority, float pressure, int seed, Vec3 position, float rotation);
    /// Stamps all along the way, leaving no gap however far apart the two points lie.
    void Stroke(Vec3 from, Vec3 to, float pressure);

private:
    BlendMode _blendMode;
    Asset<Sprite> _shape;
    Color _color;
    float _opacity = 1;
    Vec3 _scale{1};
    float _radius = 1;
    int _group = 0;
    Ref<PaintableTexture> _targetTexture;
    Ref<Object> _targetModel;
};

}  // namespace Engine
