/*
 * Hands its pen a single hit at the object's own position when `HitNow` is called, or logs an
 * error if it has no pen.
 */
#include "engine/paint/hit_nearby.h"

#include "engine/content/type.h"
#include "engine/core/log.h"
#include "engine/paint/pen_decal.h"

namespace Engine {

void HitNearby::Describe(Type<HitNearby>& type) {
    type.Field("pen", &HitNearby::_pen).Required();
    type.Operation("HitNow", &HitNearby::HitNow);
}

void HitNearby::HitNow() {
    if (!_pen) {
        Log::Error("{}: has no pen to hit with", Path());
        return;
    }
    _pen->HandleHitPoint(false, 0, 1, 0, Self().Position(), 0);
}

}  // namespace Engine
