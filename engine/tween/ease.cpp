#include "engine/tween/ease.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

namespace Engine {

double Eased(Ease ease, double time) {
    if (time <= 0) return 0;
    if (time >= 1) return 1;
    if (ease == Ease::Linear) return time;

    // The enumeration goes on in threes: a curve, its mirror image, and half of each.
    using Curve = double (*)(const double&);
    static constexpr Curve Curves[] = {glm::sineEaseIn, glm::quadraticEaseIn, glm::cubicEaseIn,
                                       glm::backEaseIn, glm::elasticEaseIn,   glm::bounceEaseIn};
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const Curve in = Curves[index / 3];
    if (index % 3 == 0) return in(time);
    if (index % 3 == 1) return 1 - in(1 - time);
    return time < 0.5 ? in(2 * time) / 2 : 1 - in(2 - 2 * time) / 2;
}

}  // namespace Engine
