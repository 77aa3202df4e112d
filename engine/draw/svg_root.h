#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/draw/picture.h"

namespace Engine {

/// The opening tag of an SVG file, of which the rasteriser tells nothing. Faults throw `ContentError`.
class SvgRoot {
public:
    /// `svg` must outlive this.
    explicit SvgRoot(std::string_view svg);

    Vec2 Size() const;
    /// Fills `numbers` from an attribute that has just so many. Leaves them alone if it is missing.
    void Read(std::string_view attribute, std::span<float> numbers) const;
    /// The whole file, with the drawing stretched to this size.
    std::string StretchedTo(PixelSize size) const;
    /// The same, but showing only `region` of that picture, which then is the whole of it.
    std::string StretchedTo(PixelSize size, PixelRect region) const;

private:
    std::optional<std::string_view> Find(std::string_view attribute) const;
    /// The whole file, with these attributes added to the root's.
    std::string WithAttributes(std::string_view attributes) const;

    std::string_view _svg;
    std::string_view _attributes;
};

}  // namespace Engine
