#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/draw/batches.h"
#include "engine/draw/shader_program.h"
#include "engine/draw/shader_source.h"
#include "engine/draw/texture.h"

namespace Engine {

/// Hands batches to the driver. A mask is a texture of coverage, not a stencil, so that its edge is smooth.
class BatchPainter {
public:
    /// Where a picture goes: a framebuffer, and the place of the picture's lower left corner in it.
    struct Destination {
        unsigned framebuffer = 0;
        glm::ivec2 origin{0};
    };

    BatchPainter();
    BatchPainter(const BatchPainter&) = delete;
    BatchPainter& operator=(const BatchPainter&) = delete;
    ~BatchPainter();

    /// Readies the plain shader now rather than for the first batch that uses it: see the source.
    void Prepare();
    static void Clear(unsigned framebuffer, PixelRect area, Color color);
    void Paint(const Batches& batches, Destination destination);

private:
    /// What an invisible triangle is drawn with.
    struct Warming;

    /// `Paint` without counting a picture.
    void Draw(const Batches& batches, Destination destination);
    void Upload(const std::vector<Vertex>& vertices);
    /// The driver compiles a shader when it first draws with it, for a millisecond or two, which would fall
    /// on the first frame that shows a material, a popup's own. After the window's second picture, so that
    /// the first comes no later, each shader draws a transparent triangle there, sampling each way.
    void WarmShaders(Destination destination, PixelSize size);
    void Apply(const Batch& batch, PixelSize size);
    const ShaderProgram& ProgramFor(ShaderVariant variant);
    const RenderTarget& MaskAt(int depth, PixelSize size);

    unsigned _vertexArray = 0;
    unsigned _vertexBuffer = 0;
    unsigned _indexBuffer = 0;
    unsigned _nearest = 0;  // a sampler for pixel-exact batches
    size_t _indexedQuads = 0;
    std::map<ShaderVariant, ShaderProgram> _programs;
    std::vector<std::unique_ptr<RenderTarget>> _masks;  // the outermost first
    int _windowPictures = 0;
};

}  // namespace Engine
