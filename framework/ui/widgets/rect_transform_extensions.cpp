/*
 * Picks a random point relative to the element's pivot and converts it to world space.
 */
#include "framework/ui/widgets/rect_transform_extensions.h"

namespace Qelta::Game::RectTransformExtensions {

Vec2 GetRandomPointInside(const RectTransform& element) {
    // A size of 200 by 100 gives offsets up to 100 and 50 either way.
    const Vec2 half = element.Size() / 2.f;
    const float x = Random().Range(-half.x, half.x);
    const float y = Random().Range(-half.y, half.y);
    return element.Self().LocalToWorld().Point({x, y});
}

}  // namespace Qelta::Game::RectTransformExtensions
