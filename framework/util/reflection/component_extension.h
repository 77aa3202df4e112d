#pragma once

#include <concepts>

#include "framework/prelude.h"

namespace Orbkit {
inline namespace ComponentExtension {

/// Copies the fields and properties to the destination's component of the very same class, which is added
/// if there is none. References go on pointing where they did.
Component& CopyComponent(Component& source, Object& destination);

template <std::derived_from<Component> T>
T& CopyComponent(T& source, Object& destination) {
    return static_cast<T&>(CopyComponent(static_cast<Component&>(source), destination));
}

}  // namespace ComponentExtension
}  // namespace Orbkit
