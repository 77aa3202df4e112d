#pragma once

#include "engine/draw/picture.h"

namespace Engine {

/// Pixels on the graphics card, with alpha premultiplied so that edges filter without a fringe.
class Texture {
public:
    enum class Format { Color, Coverage };

    explicit Texture(PixelSize size, Format format = Format::Color);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    /// For one made with another context of the same share group, once that has finished with it.
    Texture(Texture&& other) noexcept;
    Texture& operator=(Texture&& other) noexcept;
    ~Texture();

    static int LongestSide();

    unsigned Id() const { return _id; }
    PixelSize Size() const { return _size; }

    /// Copies `region` of a picture whose lower left corner lies at `origin`. Where the region reaches beyond
    /// the picture, the edge is repeated.
    void Write(glm::ivec2 origin, const Picture& picture, PixelRect region);
    /// The part of `Write` that needs no driver, which any thread may do: `region` as it is sent.
    static Picture Staged(const Picture& picture, PixelRect region);
    /// Sends a picture from `Staged` whose lower left corner is to lie at `at`.
    void WriteStaged(glm::ivec2 at, const Picture& staged);

private:
    /// `Staged` into a picture whose memory is reused.
    static void Stage(const Picture& picture, PixelRect region, Picture& staged);

    unsigned _id = 0;
    PixelSize _size;
};

/// A texture that can be drawn into.
class RenderTarget {
public:
    /// Throws if the driver has none of that size.
    explicit RenderTarget(PixelSize size, Texture::Format format = Texture::Format::Color);
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;
    ~RenderTarget();

    unsigned Framebuffer() const { return _framebuffer; }
    const Texture& GetTexture() const { return _texture; }
    Picture Read() const;

private:
    Texture _texture;
    unsigned _framebuffer = 0;
};

}  // namespace Engine
