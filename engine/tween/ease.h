#pragma once

#include <boost/describe/enum.hpp>

namespace Engine {

/// How a motion gathers speed ("In") and loses it ("Out").
BOOST_DEFINE_ENUM_CLASS(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic,
                        OutCubic, InOutCubic, InBack, OutBack, InOutBack, InElastic, OutElastic, InOutElastic,
                        InBounce, OutBounce, InOutBounce)

/// The part of the way that is covered after a part of the time: exactly 0 at 0 and 1 at 1. In between,
/// the back and elastic eases overshoot.
double Eased(Ease ease, double time);

}  // namespace Engine
