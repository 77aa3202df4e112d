#pragma once

#include "framework/singleton/singleton.h"
#include "framework/util/game/raycast_helper.h"

namespace Qelta::Game {

/// Puts the hit on the front-most sprite first. A sorting group stands in for the sprites in it; hits that
/// the drawing order can't tell apart go by distance.
class SpriteRendererComparer final : public IHitComparer, public Singleton<SpriteRendererComparer> {
public:
    int Compare(const RaycastHit& x, const RaycastHit& y) const override;
};

}  // namespace Qelta::Game
