/*
 * Helpers that replace a colour's alpha or write its other three channels as hex text.
 */
#pragma once

#include <string>

#include <fmt/core.h>

#include "engine/draw/picture.h"

namespace Orbkit {
inline namespace ColorExtension {

constexpr Engine::Color WithAlpha(Engine::Color color, float alpha) {
    return color.WithAlpha(alpha);
}

/// "RRGGBB", without a leading mark.
inline std::string ToHtmlStringRGB(Engine::Color color) {
    const auto pixel = Engine::Pixel::From(color);
    // Two digits per channel keep the places fixed: 255, 8, 0 gives "FF0800".
    return fmt::format("{:02X}{:02X}{:02X}", pixel.r, pixel.g, pixel.b);
}

}  // namespace ColorExtension
}  // namespace Orbkit
