#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "framework/pool/pooled_object.h"

namespace Engine {
class Sprite;
class SpriteRenderer;
}  // namespace Engine

namespace Qelta::Template::Organization {

/// A little effect that drifts, grows or shrinks, fades in its second half, and goes back to its pool.
class PooledObject_GeneralEffect final : public PooledObject {
public:
    static void Describe(Type<PooledObject_GeneralEffect>& type);

private:
    void OnCreate() override;
    void OnEnable() override;
    void Play();

    Vec3 _fromScale{1};
    Vec3 _toScale{1};
    Color _fromColor{1, 1, 1, 1};
    std::vector<Asset<Sprite>> _sprites;   // one at random each time
    Vec3 _targetOffsetPosition{0, -1, 0};  // world units
    float _duration = 0.5f;                // seconds of game time
    Ref<SpriteRenderer> _renderer;
    Tween _sequence;
};

}  // namespace Qelta::Template::Organization
