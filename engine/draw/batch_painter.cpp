/*
 * Draws a picture's batches of textured quads with OpenGL ES, in list order, into the window or
 * another framebuffer. `Draw` uploads all vertices once; then each batch picks its target, clip,
 * program and textures and draws its range of quads. Masks are pictures of their own, one for each
 * depth, which a batch must fill before a later one samples them. Programs, masks and the index
 * buffer are made when first needed and kept for later pictures. After the second picture in the
 * window, the remaining shaders are drawn with once, so that their first real use doesn't stall.
 */
#include "engine/draw/batch_painter.h"

#include <array>
#include <bit>
#include <cstddef>

#include <GLES3/gl3.h>

#include "engine/content/codec.h"
#include "engine/draw/material.h"
#include "engine/world/clock.h"

namespace Engine {
namespace {

// Two triangles that share the diagonal from corner 0 to corner 2, so a quad's four vertices must
// go round its edge in order.
constexpr std::array<GLuint, 6> QuadIndices{0, 1, 2, 0, 2, 3};
constexpr GLint MaskUnit = 1;

// While a buffer is bound, GL reads its pointer arguments as byte offsets into that buffer.
const void* BufferOffset(size_t bytes) {
    return std::bit_cast<const void*>(bytes);
}

// Records the layout in the vertex array that is bound, reading from the array buffer that is
// bound, so both must be bound before the call.
void DescribeVertices() {
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), BufferOffset(offsetof(Vertex, position)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), BufferOffset(offsetof(Vertex, uv)));
    // Normalised: a colour byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          BufferOffset(offsetof(Vertex, color)));
    for (const GLuint attribute : {0, 1, 2}) glEnableVertexAttribArray(attribute);
}

// The program must be in use already, since `glUniform` sets the values of the current one.
void SetMaterial(const ShaderProgram& program, const Batch::State& state) {
    constexpr double RainbowRepeat = 60;  // seconds; a float can't hold the time of a long run finely enough
    const Material& material = *state.material;
    const Rect& uv = state.spriteUv;
    // Runs linearly from 0 at the whole radius to 1 at the gone radius, whichever of the two is
    // larger.
    const float burnt = (material.burnRadius - Material::BurnRadiusWhole) /
                        (Material::BurnRadiusGone - Material::BurnRadiusWhole);
    glUniform4f(program.Uniform("uSprite"), uv.min.x, uv.min.y, uv.Size().x, uv.Size().y);
    glUniform4f(program.Uniform("uColor"), material.color.r, material.color.g, material.color.b,
                material.color.a);
    glUniform1f(program.Uniform("uAmount"), material.amount);
    glUniform2f(program.Uniform("uOutline"), state.outlineUv.x, state.outlineUv.y);
    // The remainder is taken as a double, before the cast loses precision: 125 seconds become 5.
    glUniform1f(program.Uniform("uSeconds"), static_cast<float>(std::fmod(Time().RealNow(), RainbowRepeat)));
    glUniform1f(program.Uniform("uBurnt"), burnt);
    glUniform1f(program.Uniform("uContrast"), material.burnInsideContrast);
}

}  // namespace

// Its texture has the atlas's format and filtering, and a side that is a power of two as a page's is: the
// driver's compiled shader depends on those.
struct BatchPainter::Warming {
    Warming() {
        glGenVertexArrays(1, &vertexArray);
        glGenBuffers(1, &buffer);
        glBindVertexArray(vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
        constexpr Pixel Transparent{};
        constexpr std::array<Vertex, 3> Corners{Vertex{{0, 0}, {0, 0}, Transparent},
                                                Vertex{{1, 0}, {0, 0}, Transparent},
                                                Vertex{{0, 1}, {0, 0}, Transparent}};
        glBufferData(GL_ARRAY_BUFFER, sizeof(Corners), Corners.data(), GL_STATIC_DRAW);
        DescribeVertices();
    }
    Warming(const Warming&) = delete;
    Warming& operator=(const Warming&) = delete;
    ~Warming() {
        glDeleteBuffers(1, &buffer);
        glDeleteVertexArrays(1, &vertexArray);
    }

    Texture texture{{1, 1}};
    unsigned vertexArray = 0;
    unsigned buffer = 0;
};

BatchPainter::BatchPainter() {
    // A bound sampler overrides the texture's own filtering, so one atlas page can be drawn
    // pixel-exact in one batch and filtered in the next.
    glGenSamplers(1, &_nearest);
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glSamplerParameteri(_nearest, filter, GL_NEAREST);
    for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glSamplerParameteri(_nearest, wrap, GL_CLAMP_TO_EDGE);
    glGenVertexArrays(1, &_vertexArray);
    glGenBuffers(1, &_vertexBuffer);
    glGenBuffers(1, &_indexBuffer);
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    // The vertex array remembers this binding, so binding the array in `Upload` brings the index
    // buffer back with it.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    DescribeVertices();
}

BatchPainter::~BatchPainter() {
    glDeleteBuffers(1, &_indexBuffer);
    glDeleteBuffers(1, &_vertexBuffer);
    glDeleteVertexArrays(1, &_vertexArray);
    glDeleteSamplers(1, &_nearest);
}

// A software driver compiles a shader for the machine at its first draw call, which would be the first
// picture's: this draws a blank pixel into the window's corner with the plain shader, sampling each way,
// which the first picture clears. It is no picture, so the shaders are still warmed after the second.
void BatchPainter::Prepare() {
    // Must outlive the `Draw` below, as the state holds only its GL name.
    const Texture blank(PixelSize(1));
    const PixelSize size(1);
    const Batch::State state{.texture = blank.Id(), .clip = {.size = size}};
    Batches pixel{.size = size,
                  .vertices = {},
                  .list = {{.state = state, .isPixelExact = true, .quadCount = 1},
                           {.state = state, .isPixelExact = false, .quadCount = 1}}};
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)})
        pixel.vertices.push_back({.position = corner, .uv = corner, .color = Pixel::From(Color::Clear())});
    Draw(pixel, {});
}

// Leaves the scissor test on and the framebuffer bound; `Draw` sets both again for each batch that
// it draws.
void BatchPainter::Clear(unsigned framebuffer, PixelRect area, Color color) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // `glClear` ignores the viewport, so only the scissor keeps it within the area.
    glEnable(GL_SCISSOR_TEST);
    glScissor(area.origin.x, area.origin.y, area.size.x, area.size.y);
    // Premultiplied, as the blending in `Draw` expects: white at alpha 0.5 is stored as 0.5 in all
    // four channels.
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void BatchPainter::Paint(const Batches& batches, Destination destination) {
    Draw(batches, destination);
    WarmShaders(destination, batches.size);
}

void BatchPainter::Draw(const Batches& batches, Destination destination) {
    const PixelSize size = batches.size;
    Upload(batches.vertices);
    glEnable(GL_BLEND);
    // For premultiplied colours: the source is added as it is, and what lies below is dimmed by
    // the source's alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    for (const Batch& batch : batches.list) {
        const Batch::State& state = batch.state;
        const Destination to =
            state.drawsMask ? Destination{MaskAt(state.maskDepth, size).Framebuffer()} : destination;
        // Such a batch only clears, and its quads aren't drawn. This wipes what an earlier mask of
        // the same depth left, so one target can serve several masks in a picture.
        if (batch.beginsMask) {
            Clear(to.framebuffer, {.size = size}, Color::Clear());
            continue;
        }
        glBindFramebuffer(GL_FRAMEBUFFER, to.framebuffer);
        glViewport(to.origin.x, to.origin.y, size.x, size.y);
        (state.clip.size == size ? glDisable : glEnable)(GL_SCISSOR_TEST);
        // The scissor counts from the framebuffer's corner and the clip from the picture's: a clip
        // at x 20 in a picture at x 100 starts at 120.
        glScissor(to.origin.x + state.clip.origin.x, to.origin.y + state.clip.origin.y, state.clip.size.x,
                  state.clip.size.y);
        Apply(batch, size);
        // The offset is in bytes. A quad has six indices of four bytes, so quad 10 starts at byte
        // 240.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.quadCount * QuadIndices.size()),
                       GL_UNSIGNED_INT, BufferOffset(batch.firstQuad * sizeof(QuadIndices)));
    }
    glDisable(GL_SCISSOR_TEST);
    // Gives unit 0 back to the textures' own filtering; a sampler left here would override it for
    // whatever is drawn next.
    glBindSampler(0, 0);
}

void BatchPainter::WarmShaders(Destination destination, PixelSize size) {
    constexpr unsigned Window = 0;
    constexpr int WarmingPicture = 2;
    if (destination.framebuffer != Window || _windowPictures >= WarmingPicture) return;
    // The first window picture raises the count to 1 and returns, the second raises it to 2 and
    // goes on, and later ones stop at the check above. Pictures for other framebuffers aren't
    // counted.
    if (++_windowPictures < WarmingPicture) return;
    const Warming warming;
    glBindFramebuffer(GL_FRAMEBUFFER, Window);
    glViewport(destination.origin.x, destination.origin.y, size.x, size.y);
    glBindTexture(GL_TEXTURE_2D, warming.texture.Id());
    glBindVertexArray(warming.vertexArray);
    for (const auto& [name, value] : EnumeratorsOf<Shader>()) {
        // `ProgramFor` keeps what it builds, so a later batch of the same variant finds this very
        // program.
        const ShaderProgram& program = ProgramFor({.shader = static_cast<Shader>(value)});
        program.Use();
        glUniform2f(program.Uniform("uPictureSize"), static_cast<float>(size.x), static_cast<float>(size.y));
        for (const unsigned sampler : {0u, _nearest}) {  // what a picture has drawn with is ready already
            glBindSampler(0, sampler);
            glDrawArrays(GL_TRIANGLES, 0, 3);
        }
    }
    glBindSampler(0, 0);
    // The warming array is deleted on return, which would leave none bound.
    glBindVertexArray(_vertexArray);
}

void BatchPainter::Upload(const std::vector<Vertex>& vertices) {
    // Must come first: the index upload below goes to the element buffer of whichever vertex array
    // is bound.
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STREAM_DRAW);

    const size_t quads = vertices.size() / 4;
    // The indices depend only on a quad's number, never on the picture, so they are rebuilt only
    // when there are more quads than before.
    if (quads <= _indexedQuads) return;
    // Rounded up to a power of two, so that slowly growing pictures rarely rebuild: 300 quads make
    // indices for 512.
    _indexedQuads = std::bit_ceil(quads);
    std::vector<GLuint> indices;
    for (GLuint quad = 0; quad < _indexedQuads; ++quad) {
        // Quad 2 owns vertices 8 to 11 and gets 8, 9, 10, 8, 10, 11.
        for (const GLuint corner : QuadIndices) indices.push_back(quad * 4 + corner);
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)),
                 indices.data(), GL_STATIC_DRAW);
}

void BatchPainter::Apply(const Batch& batch, PixelSize size) {
    const Batch::State& state = batch.state;
    const bool isMasked = state.maskDepth > 0;
    const ShaderProgram& program =
        ProgramFor({state.material ? state.material->shader : Shader::Plain, isMasked, state.drawsMask});
    program.Use();
    glUniform2f(program.Uniform("uPictureSize"), static_cast<float>(size.x), static_cast<float>(size.y));
    if (state.material) SetMaterial(program, state);
    if (isMasked) {
        glUniform1i(program.Uniform("uMask"), MaskUnit);
        glUniform1f(program.Uniform("uShowsOutside"), state.maskSide == MaskSide::Outside ? 1 : 0);
        glActiveTexture(GL_TEXTURE0 + MaskUnit);
        // Content at depth 1 samples mask 0. A batch that draws a mask at depth 1 also samples
        // mask 0 but writes to mask 1, so no target is read while it is drawn to. The mask sampled
        // must have been made by an earlier batch.
        glBindTexture(GL_TEXTURE_2D, _masks[state.maskDepth - 1]->GetTexture().Id());
        // Back to unit 0, or the batch's own texture below would replace the mask.
        glActiveTexture(GL_TEXTURE0);
    }
    glBindTexture(GL_TEXTURE_2D, state.texture);
    glBindSampler(0, batch.isPixelExact ? _nearest : 0);
}

// A variant's first use builds its program in the middle of the picture; later uses only look it
// up.
const ShaderProgram& BatchPainter::ProgramFor(ShaderVariant variant) {
    if (const auto found = _programs.find(variant); found != _programs.end()) return found->second;
    return _programs.try_emplace(variant, VertexSource(variant), FragmentSource(variant)).first->second;
}

const RenderTarget& BatchPainter::MaskAt(int depth, PixelSize size) {
    // Growing moves the pointers but not the targets, so references returned earlier stay valid.
    // Asking for depth 2 first leaves depths 0 and 1 null until they are drawn to.
    if (depth >= std::ssize(_masks)) _masks.resize(depth + 1);
    std::unique_ptr<RenderTarget>& mask = _masks[depth];
    // Clips and viewports assume a mask of the picture's size, so another size replaces the
    // target, and its content is lost.
    if (!mask || mask->GetTexture().Size() != size)
        mask = std::make_unique<RenderTarget>(size, Texture::Format::Coverage);
    return *mask;
}

}  // namespace Engine
