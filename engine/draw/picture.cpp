/*
 * Turns PNG and SVG bytes into pixels, and pixels into a PNG, with SDL_image, which is loaded at
 * run time. Both kinds of input end in `Decode`; an SVG first gets its size from `SvgRoot`. Pixels
 * pass through an RGBA32 surface in either direction, and `RowOf` flips the rows on the way. Bytes
 * that can't be decoded give a `ContentError`, a failed encoding a `std::runtime_error`.
 */
#include "engine/draw/picture.h"

#include <cstring>
#include <memory>

#include <SDL_image.h>

#include "engine/content/source.h"
#include "engine/core/shared_library.h"
#include "engine/draw/svg_root.h"

namespace Engine {
namespace {

/// Loaded ahead while the window is being made (`Picture::LoadLibrary`), or by the first picture.
struct ImageLibrary {
    // Has to stay the first member, as the functions below are looked up in it and members are
    // initialised in order.
    SharedLibrary library{"libSDL2_image-2.0.so.0"};
    SNUG_LIBRARY_FUNCTION(library, IMG_LoadPNG_RW);
    SNUG_LIBRARY_FUNCTION(library, IMG_LoadSVG_RW);
    SNUG_LIBRARY_FUNCTION(library, IMG_SavePNG_RW);

    static const ImageLibrary& Find() {
        // A local static is made once, even if two threads get here together: the second waits for
        // the first.
        static const ImageLibrary image;
        return image;
    }
    /// Throws `std::runtime_error`, saying what `failure` is, if it can't be loaded.
    static const ImageLibrary& Get(const char* failure) {
        const ImageLibrary& image = Find();
        image.library.Require(failure);
        return image;
    }
};

using Load = const decltype(&IMG_LoadPNG_RW) ImageLibrary::*;
constexpr const char* DecodingFailure = "the picture can't be read: ";

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// A surface has its top row first.
void* RowOf(const SDL_Surface& surface, int y) {
    // In a surface 4 rows high, y 0 gives the row at index 3. The step is `pitch`, since a
    // surface's rows may be padded beyond their pixels.
    return static_cast<char*>(surface.pixels) + static_cast<ptrdiff_t>(surface.h - 1 - y) * surface.pitch;
}

Picture Decode(std::string_view bytes, Load load) {
    const ImageLibrary* image = nullptr;
    try {
        image = &ImageLibrary::Get(DecodingFailure);
    } catch (const std::runtime_error& error) {
        throw ContentError(error.what());  // as an unreadable picture is reported
    }
    // The stream reads the caller's bytes in place, so they must live until it is closed.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Surface surface(stream ? (image->*load)(stream) : nullptr);
    if (stream) SDL_RWclose(stream);
    // The rows are copied byte for byte, which needs r, g, b, a in this order, as in `Pixel`. A
    // failed conversion leaves null and ends in the same error as a failed load.
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface) throw ContentError(DecodingFailure + std::string(SDL_GetError()));

    Picture picture({surface->w, surface->h});
    for (int y = 0; y < surface->h; ++y)
        std::memcpy(&picture.At(0, y), RowOf(*surface, y), surface->w * sizeof(Pixel));
    return picture;
}

bool Encode(SDL_Surface& surface, std::string& bytes) {
    SDL_RWops stream{};
    // SDL hands the stream back to each write, and this field carries the string to append to. No
    // other operation is set, so the stream can only be written.
    stream.hidden.unknown.data1 = &bytes;
    stream.write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)
            ->append(static_cast<const char*>(data), size * count);
        // SDL expects the number of items written, not of bytes.
        return count;
    };
    // The 0 keeps SDL from freeing the stream, which lives on the stack.
    return ImageLibrary::Get("the picture can't be encoded: ").IMG_SavePNG_RW(&surface, &stream, 0) == 0;
}

}  // namespace

PixelRect PixelRect::Intersection(const PixelRect& other) const {
    const glm::ivec2 low = glm::max(origin, other.origin);
    // Rectangles that don't meet would get a negative size. Along one axis, 0 to 2 and 5 to 7 give
    // low 5 and end 2, so -3, which becomes 0.
    return {low, glm::max(glm::min(origin + size, other.origin + other.size) - low, 0)};
}

PixelRect PixelRect::Union(const PixelRect& other) const {
    // An empty rectangle is left out, or its origin would stretch the result.
    if (IsEmpty() || other.IsEmpty()) return IsEmpty() ? other : *this;
    const glm::ivec2 low = glm::min(origin, other.origin);
    return {low, glm::max(origin + size, other.origin + other.size) - low};
}

void Picture::LoadLibrary() {
    ImageLibrary::Find();
}

// Negative sizes become 0. `_size` must be declared before `_pixels`, because `Index(0, _size.y)`,
// width times height, reads it.
Picture::Picture(PixelSize size, Pixel fill) : _size(glm::max(size, 0)), _pixels(Index(0, _size.y), fill) {}

void Picture::Resize(PixelSize size) {
    _size = glm::max(size, 0);
    // Pixels keep their place in the sequence, not their x and y: from 2 to 3 wide, the old pixel
    // (0, 1) at index 2 becomes (2, 0).
    _pixels.resize(Index(0, _size.y));
}

Picture Picture::FromPng(std::string_view bytes) {
    return Decode(bytes, &ImageLibrary::IMG_LoadPNG_RW);
}

Picture Picture::FromSvg(std::string_view svg, PixelSize size) {
    return Decode(SvgRoot(svg).StretchedTo(size), &ImageLibrary::IMG_LoadSVG_RW);
}

Picture Picture::FromSvg(std::string_view svg, PixelSize size, PixelRect region) {
    return Decode(SvgRoot(svg).StretchedTo(size, region), &ImageLibrary::IMG_LoadSVG_RW);
}

std::string Picture::ToPng(Channels channels) const {
    Surface surface(SDL_CreateRGBSurfaceWithFormat(0, _size.x, _size.y, 0, SDL_PIXELFORMAT_RGBA32));
    // An empty picture has no first pixel to take the address of.
    if (surface && !_pixels.empty()) {
        for (int y = 0; y < _size.y; ++y)
            std::memcpy(RowOf(*surface, y), &_pixels[Index(0, y)], _size.x * sizeof(Pixel));
        // Converted only after the copy, since the rows of `_pixels` have four bytes a pixel.
        if (channels == Channels::Rgb)
            surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGB24, 0));
    }
    std::string bytes;
    if (!surface || !Encode(*surface, bytes))
        throw std::runtime_error(std::string("the picture can't be encoded: ") + SDL_GetError());
    return bytes;
}

}  // namespace Engine
