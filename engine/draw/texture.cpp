/*
 * Keeps textures on the graphics card through OpenGL ES and carries pixels to and from them.
 * Writing has two halves: staging clamps and premultiplies a region in plain memory, and sending
 * hands the result to the driver. Reading a render target goes the other way and divides the alpha
 * out again. Everything but the staging and the moves talks to the driver, so it needs a current
 * context, and it leaves its own texture or framebuffer bound.
 */
#include "engine/draw/texture.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <GLES3/gl3.h>
#include <fmt/core.h>

namespace Engine {
namespace {

Pixel Premultiplied(Pixel pixel) {
    // Adding 127 rounds to the nearest value: 3 at alpha 128 gives (384 + 127) / 255 = 2, where
    // plain division would give 1.
    const auto scale = [&](int channel) { return static_cast<uint8_t>((channel * pixel.a + 127) / 255); };
    return {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
}

Pixel Unpremultiplied(Pixel pixel) {
    // Alpha 0 can't be divided by, and at 255 there is nothing to undo.
    if (pixel.a == 0 || pixel.a == 255) return pixel;
    const auto scale = [&](int channel) {
        // A channel above its alpha would overflow the byte: 100 at alpha 50 comes to 510 and is
        // held at 255.
        return static_cast<uint8_t>(std::min(channel * 255 / pixel.a, 255));
    };
    return {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
}

}  // namespace

Texture::Texture(PixelSize size, Format format) : _size(size) {
    glGenTextures(1, &_id);
    glBindTexture(GL_TEXTURE_2D, _id);
    glTexStorage2D(GL_TEXTURE_2D, 1, format == Format::Color ? GL_RGBA8 : GL_R8, size.x, size.y);
    // The default filter takes the nearest texel, while this one blends neighbours.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Texture::Texture(Texture&& other) noexcept : _id(std::exchange(other._id, 0)), _size(other._size) {}

// The swap frees nothing here: the old texture goes to `other`, whose destructor deletes it.
Texture& Texture::operator=(Texture&& other) noexcept {
    std::swap(_id, other._id);
    std::swap(_size, other._size);
    return *this;
}

Texture::~Texture() {
    if (_id != 0) glDeleteTextures(1, &_id);
}

int Texture::LongestSide() {
    GLint side = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &side);
    return side;
}

void Texture::Write(glm::ivec2 origin, const Picture& picture, PixelRect region) {
    // A brush's edit each frame, or a glyph, is staged in memory that is kept; what is larger is rare.
    constexpr int MostKeptPixels = 512 * 512;
    if (region.size.x * region.size.y > MostKeptPixels)
        return WriteStaged(origin + region.origin, Staged(picture, region));
    thread_local Picture staged;
    Stage(picture, region, staged);
    WriteStaged(origin + region.origin, staged);
}

Picture Texture::Staged(const Picture& picture, PixelRect region) {
    Picture staged;
    Stage(picture, region, staged);
    return staged;
}

void Texture::Stage(const Picture& picture, PixelRect region, Picture& staged) {
    // The picture needs at least one pixel, or the clamps below would have their bounds the wrong
    // way round.
    const PixelSize last = picture.Size() - 1;
    staged.Resize(region.size);
    Pixel* next = staged.Pixels().data();
    for (int y = region.origin.y; y < region.origin.y + region.size.y; ++y) {
        for (int x = region.origin.x; x < region.origin.x + region.size.x; ++x)
            *next++ = Premultiplied(picture.At(std::clamp(x, 0, last.x), std::clamp(y, 0, last.y)));
    }
}

void Texture::WriteStaged(glm::ivec2 at, const Picture& staged) {
    glBindTexture(GL_TEXTURE_2D, _id);
    glTexSubImage2D(GL_TEXTURE_2D, 0, at.x, at.y, staged.Size().x, staged.Size().y, GL_RGBA, GL_UNSIGNED_BYTE,
                    staged.Pixels().data());
}

RenderTarget::RenderTarget(PixelSize size, Texture::Format format) : _texture(size, format) {
    glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture.Id(), 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        // The destructor doesn't run for a constructor that throws, so the framebuffer is deleted
        // by hand. `_texture` is already complete and cleans up after itself.
        glDeleteFramebuffers(1, &_framebuffer);
        throw std::runtime_error(fmt::format("the driver can't draw a picture of {}x{}", size.x, size.y));
    }
}

RenderTarget::~RenderTarget() {
    glDeleteFramebuffers(1, &_framebuffer);
}

Picture RenderTarget::Read() const {
    Picture picture(_texture.Size());
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glReadPixels(0, 0, picture.Size().x, picture.Size().y, GL_RGBA, GL_UNSIGNED_BYTE,
                 picture.Pixels().data());
    for (Pixel& pixel : picture.Pixels()) pixel = Unpremultiplied(pixel);
    return picture;
}

}  // namespace Engine
