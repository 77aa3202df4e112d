#pragma once

#include <string>
#include <vector>

#include "engine/world/screen.h"
#include "engine/world/world.h"
#include "platform/network.h"

namespace Orbkit::DeviceInfo {

// The game takes the branches of an Android release, wherever it runs.
constexpr bool IsAndroid() {
    return true;
}
constexpr bool IsIOS() {
    return false;
}
constexpr bool IsWebGL() {
    return false;
}
constexpr bool IsDevelopment() {
    return false;
}

/// The long side over the short side.
inline float Aspect(Engine::Vec2 screen = Engine::Screen().Size()) {
    return glm::max(screen.x, screen.y) / glm::min(screen.x, screen.y);
}

inline bool IsTallPhone(Engine::Vec2 screen = Engine::Screen().Size()) {
    constexpr float ShortestTallPhone = 2;
    return Aspect(screen) >= ShortestTallPhone;
}

inline bool IsIpad(Engine::Vec2 screen = Engine::Screen().Size()) {
    constexpr float TallestTablet = 1.775f;
    return Aspect(screen) <= TallestTablet;
}

inline bool HasInternet() {
    return Engine::Service<Platform::Network>().IsReachable();
}

/// The device's IPv4 addresses, in dotted form.
inline std::vector<std::string> GetLocalIPAddress() {
    return Engine::Service<Platform::Network>().LocalAddresses();
}

}  // namespace Orbkit::DeviceInfo
