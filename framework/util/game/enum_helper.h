#pragma once

#include "framework/prelude.h"

namespace Qelta::Game::EnumHelper {

/// Any member of a described enumeration, each as likely as the others.
template <class T>
T Random() {
    return static_cast<T>(Engine::Random().Pick(EnumeratorsOf<T>()).value);
}

}  // namespace Qelta::Game::EnumHelper
