/*
 * Draws one picture many times, turned by a common angle, with a single draw call. The constructor
 * uploads the picture and fixes the vertex layout; Draw works out the corners on the CPU, uploads
 * them and draws them. A GL context must be current throughout, the destructor included.
 */
#include "tools/bench/bare_loop.h"

#include <array>

#include <GLES3/gl3.h>

namespace Bench {

using namespace Engine;

namespace {

constexpr const char* VertexSource = R"(#version 300 es
layout(location = 0) in vec4 aVertex;
out vec2 vUv;
void main() { gl_Position = vec4(aVertex.xy, 0.0, 1.0); vUv = aVertex.zw; })";

constexpr const char* FragmentSource = R"(#version 300 es
precision highp float;
uniform sampler2D uPicture;
in vec2 vUv;
out vec4 fragment;
void main() { fragment = texture(uPicture, vUv); })";

// Two triangles sharing the diagonal from 0,0 to 1,1, drawn without an index buffer.
constexpr std::array<Vec2, 6> Corners{{{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}}};

}  // namespace

BareLoop::BareLoop(PixelSize window, const Picture& picture, std::vector<Vec2> centers)
    : _window(window),
      _centers(std::move(centers)),
      _texture(picture.Size()),
      _program(VertexSource, FragmentSource) {
    _texture.Write({0, 0}, picture, {.size = picture.Size()});
    glGenVertexArrays(1, &_vertexArray);
    glGenBuffers(1, &_buffer);
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    // Records the buffer bound at this moment, so the binding above must come first. Each vertex
    // is one Vec4: position in xy, picture coordinates in zw.
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, nullptr);
    glEnableVertexAttribArray(0);
}

BareLoop::~BareLoop() {
    glDeleteBuffers(1, &_buffer);
    glDeleteVertexArrays(1, &_vertexArray);
}

void BareLoop::Draw(float degrees) {
    const Vec2 side = Vec2(std::cos(Radians(degrees)), std::sin(Radians(degrees))) * Vec2(_texture.Size());
    // Keeps the capacity, so later frames fill the same memory again.
    _vertices.clear();
    for (const Vec2 center : _centers) {
        const Affine place{side, {-side.y, side.x}, center};
        // Corners are centred by -0.5, then pixels become clip space: x = 270 in a window 540 wide
        // gives 270 / 540 * 2 - 1 = 0.
        for (const Vec2 corner : Corners)
            _vertices.emplace_back(place.Point(corner - 0.5f) / Vec2(_window) * 2.f - 1.f, corner);
    }

    glViewport(0, 0, _window.x, _window.y);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_BLEND);
    // This blend expects colours already multiplied by their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    _program.Use();
    glBindTexture(GL_TEXTURE_2D, _texture.Id());
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertices.size() * sizeof(Vec4)), _vertices.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(_vertices.size()));
}

void FinishDrawing() {
    glFinish();
}

}  // namespace Bench
