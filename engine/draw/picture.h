#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace Engine {

using PixelSize = glm::ivec2;

/// Alpha is not premultiplied.
struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    static Pixel From(Color color) {
        const Vec4 bytes = glm::clamp(color.ToVector(), 0.f, 1.f) * 255.f + 0.5f;
        const glm::vec<4, uint8_t> channels(bytes);
        return {channels.x, channels.y, channels.z, channels.w};
    }
    bool operator==(const Pixel&) const = default;
};

/// Whole pixels, counted from the lower left corner.
struct PixelRect {
    glm::ivec2 origin{0};
    PixelSize size{0};

    bool IsEmpty() const { return size.x <= 0 || size.y <= 0; }
    PixelRect Intersection(const PixelRect& other) const;
    /// The smallest rectangle that holds both.
    PixelRect Union(const PixelRect& other) const;
    bool operator==(const PixelRect&) const = default;
};

/// Pixels in memory. Like everything else it has y up: row 0 is the bottom one.
class Picture {
public:
    Picture() = default;
    explicit Picture(PixelSize size, Pixel fill = {});

    /// Loads the library that reads and writes pictures, which the first picture would otherwise wait for.
    static void LoadLibrary();

    /// These two throw `ContentError` if the bytes are no such picture. The drawing is stretched to `size`.
    static Picture FromPng(std::string_view bytes);
    static Picture FromSvg(std::string_view svg, PixelSize size);
    /// Only `region` of that picture, pixel for pixel, so that parts of a large drawing can be made apart.
    static Picture FromSvg(std::string_view svg, PixelSize size, PixelRect region);

    enum class Channels { Rgb, Rgba };
    /// The bytes of a PNG file with 8 bits a channel.
    std::string ToPng(Channels channels = Channels::Rgba) const;

    PixelSize Size() const { return _size; }
    /// Keeps the memory that it has, where it is enough; the pixels are left as they come.
    void Resize(PixelSize size);
    Pixel& At(int x, int y) { return _pixels[Index(x, y)]; }
    Pixel At(int x, int y) const { return _pixels[Index(x, y)]; }
    std::span<Pixel> Pixels() { return _pixels; }
    std::span<const Pixel> Pixels() const { return _pixels; }

private:
    size_t Index(int x, int y) const { return static_cast<size_t>(y) * _size.x + x; }

    PixelSize _size{0};
    std::vector<Pixel> _pixels;
};

}  // namespace Engine
