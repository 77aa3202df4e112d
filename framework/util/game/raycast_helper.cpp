/*
 * Casts a ray into one shared buffer, sorts the hits in place if there is a comparer, and walks
 * them to the first object that isn't ignored.
 */
#include "framework/util/game/raycast_helper.h"

#include <algorithm>
#include <array>

#include "engine/draw/camera.h"
#include "engine/physics/collider.h"

namespace Qelta::Game::RaycastHelper {
namespace {

struct HitBuffer {
    std::array<RaycastHit, ARRAY_LENGTH> hits;
};

/// By insertion: it keeps equal hits in order without allocating, and doesn't need a transitive comparer.
void Sort(std::span<RaycastHit> hits, const IHitComparer& comparer) {
    // The hits before `next` are already in order. The strict `< 0` stops at an equal hit, so ties
    // keep the order of the cast.
    for (size_t next = 1; next < hits.size(); ++next) {
        for (size_t i = next; i > 0 && comparer.Compare(hits[i], hits[i - 1]) < 0; --i) {
            std::swap(hits[i], hits[i - 1]);
        }
    }
}

}  // namespace

std::span<RaycastHit> RaycastHit2Ds() {
    return Service<HitBuffer>().hits;
}

Vec2 RayOrigin(const Camera& camera, Vec2 screenPosition) {
    return camera.ScreenToWorldPoint(screenPosition);
}

Object* FirstHit(Vec2 position, Vec2 direction, float distance, LayerMask layerMask,
                 const IHitComparer* comparer, IgnoredObjects ignored) {
    // Room for 30 hits is shared by all casts, so a comparer must not start a cast of its own: it
    // would overwrite the hits being sorted.
    const auto hits = Physics().Raycast(position, direction, distance, layerMask, RaycastHit2Ds());
    if (comparer) Sort(hits, *comparer);
    for (const RaycastHit& hit : hits) {
        Object* object = &hit.collider->Self();
        // Ignored objects are skipped only here, so their hits still take up places in the buffer.
        if (std::ranges::find(ignored, object) == ignored.end()) return object;
    }
    return nullptr;
}

}  // namespace Qelta::Game::RaycastHelper
