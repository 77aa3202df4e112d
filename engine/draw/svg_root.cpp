/*
 * Reads attributes from an SVG's opening tag by plain text search, and makes copies of the text
 * whose root is stretched to a pixel size, whole or for one region. The constructor finds the tag,
 * Find searches it, and Read turns a value into numbers. _attributes points into the same text as
 * _svg, which WithAttributes relies on.
 */
#include "engine/draw/svg_root.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

#include <fmt/core.h>

#include "engine/content/source.h"

namespace Engine {

SvgRoot::SvgRoot(std::string_view svg) : _svg(svg) {
    constexpr std::string_view Opening = "<svg";
    const size_t begin = svg.find(Opening);
    // Without an opening tag begin is npos and this search finds nothing either, so one check
    // covers both.
    const size_t end = svg.find('>', begin);
    if (end == std::string_view::npos) throw ContentError("there is no <svg> element");
    _attributes = svg.substr(begin + Opening.size(), end - begin - Opening.size());
    // The slash of a self-closing tag is left out, so that added attributes land before it.
    if (_attributes.ends_with('/')) _attributes.remove_suffix(1);
}

Vec2 SvgRoot::Size() const {
    constexpr float LongestSide = 8192;
    Vec2 size(0);
    Read("width", {&size.x, 1});
    Read("height", {&size.y, 1});
    // A missing side is still 0 and is refused here too.
    if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > LongestSide)
        throw ContentError(fmt::format("<svg> needs a width and a height from 1 to {}", LongestSide));
    return size;
}

void SvgRoot::Read(std::string_view attribute, std::span<float> numbers) const {
    std::optional<std::string_view> text = Find(attribute);
    // The caller's numbers stay as they were, which makes them the defaults.
    if (!text) return;
    const auto fail = [&] {
        throw ContentError(fmt::format("{}: expected {} number(s)", attribute, numbers.size()));
    };
    for (float& number : numbers) {
        text->remove_prefix(std::min(text->find_first_not_of(' '), text->size()));
        const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), number);
        // from_chars also accepts "inf" and "nan", hence the second test.
        if (error != std::errc() || !std::isfinite(number)) fail();
        text->remove_prefix(end - text->data());
    }
    // Leftover text is refused, so "100px" is no width.
    if (!text->empty()) fail();
}

std::string SvgRoot::StretchedTo(PixelSize size) const {
    // Without a viewBox the new size would enlarge the canvas but not the drawing, so the old size
    // becomes one.
    const std::string viewBox =
        Find("viewBox") ? "" : fmt::format(R"( viewBox="0 0 {} {}")", Size().x, Size().y);
    return WithAttributes(
        fmt::format(R"({} width="{}" height="{}" preserveAspectRatio="none")", viewBox, size.x, size.y));
}

std::string SvgRoot::StretchedTo(PixelSize size, PixelRect region) const {
    std::array<float, 4> box{0, 0, Size().x, Size().y};  // left, top, width, height
    Read("viewBox", box);
    const Vec2 unitsPerPixel = Vec2(box[2], box[3]) / Vec2(size);
    // For a size of 200 by 100, a region of 50 by 20 at the origin has its top left at (0, 80).
    // With a viewBox of "0 0 100 50" the result is "0 40 25 10".
    const Vec2 topLeft(region.origin.x, size.y - region.origin.y - region.size.y);  // the file's y is down
    const Vec2 corner = Vec2(box[0], box[1]) + topLeft * unitsPerPixel;
    const Vec2 extent = Vec2(region.size) * unitsPerPixel;
    return WithAttributes(
        fmt::format(R"( width="{}" height="{}" preserveAspectRatio="none" viewBox="{} {} {} {}")",
                    region.size.x, region.size.y, corner.x, corner.y, extent.x, extent.y));
}

// Of two attributes with one name, the rasteriser takes the later.
std::string SvgRoot::WithAttributes(std::string_view attributes) const {
    // The offset in _svg just behind the tag's present attributes, so that the added ones come
    // later.
    const size_t end = _attributes.data() + _attributes.size() - _svg.data();
    return fmt::format("{}{}{}", _svg.substr(0, end), attributes, _svg.substr(end));
}

std::optional<std::string_view> SvgRoot::Find(std::string_view attribute) const {
    const std::string opening = fmt::format("{}=\"", attribute);
    // Starting at 1 leaves a character before each match to look at.
    for (size_t at = 0; (at = _attributes.find(opening, at + 1)) != std::string_view::npos;) {
        // Skips the end of a longer name, such as the width in "data-width".
        if (!std::isspace(static_cast<unsigned char>(_attributes[at - 1]))) continue;
        const std::string_view rest = _attributes.substr(at + opening.size());
        return rest.substr(0, rest.find('"'));
    }
    return std::nullopt;
}

}  // namespace Engine
