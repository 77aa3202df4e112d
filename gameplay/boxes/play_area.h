#pragma once

#include <optional>

#include "engine/core/math.h"

namespace Qelta::Template::Organization {

/// A view on the Menu layer that lies over a level. Thrown items are kept out from under it.
class IPlayArea {
public:
    virtual ~IPlayArea() = default;

    /// The part of the world that the view leaves free; empty without a main camera.
    virtual std::optional<Engine::Rect> GetSafeAreaWorldAnchor() const = 0;
};

}  // namespace Qelta::Template::Organization
