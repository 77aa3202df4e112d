#pragma once

#include <boost/describe/enum.hpp>

namespace Qelta::Game {

/// The boosters.
BOOST_DEFINE_ENUM_CLASS(ItemType, Hint, Compass, FreezeTimer)

}  // namespace Qelta::Game
