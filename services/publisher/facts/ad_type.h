/*
 * Lists the ad kinds with their names readable at run time; stored count keys contain them, so
 * renaming one loses its count.
 */
#pragma once

#include <boost/describe/enum.hpp>

namespace Vessa::VessaAnalytics {

BOOST_DEFINE_ENUM_CLASS(AdType, Banner, Interstitial, Reward, AppOpen, Native)

}  // namespace Vessa::VessaAnalytics
