#pragma once

#include <optional>

#include "engine/content/asset.h"
#include "engine/draw/drawable.h"

namespace Engine {

class Sprite;
struct Material;

/// Shows a sprite in the world, with its pivot on the object's origin.
class SpriteRenderer final : public Drawable {
public:
    static void Describe(Type<SpriteRenderer>& type);

    const Asset<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(Asset<Sprite> sprite) { _sprite = std::move(sprite); }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    const Asset<Material>& GetMaterial() const { return _material; }
    void SetMaterial(Asset<Material> material) { _material = std::move(material); }

    /// Mirrors the picture about its pivot; children and colliders stay as they are.
    bool FlipX() const { return _flipX; }
    void SetFlipX(bool isFlipped) { _flipX = isFlipped; }
    bool FlipY() const { return _flipY; }
    void SetFlipY(bool isFlipped) { _flipY = isFlipped; }

    /// In world units: the sprite's own, unless one was set. Then the sprite is nine-sliced to it.
    Vec2 Size() const;
    void SetSize(std::optional<Vec2> size) { _size = size; }

    /// Around the picture, flips included. Without a sprite, just the object's origin.
    Rect LocalBounds() const;
    Rect Bounds() const { return Self().LocalToWorld().Bounds(LocalBounds()); }

    void Draw(DrawList& list) const override;

private:
    Rect UnflippedRect() const;
    Affine Flip() const;

    Asset<Sprite> _sprite;
    Asset<Material> _material;
    Color _color;
    std::optional<Vec2> _size;
    bool _flipX = false;
    bool _flipY = false;
};

}  // namespace Engine
