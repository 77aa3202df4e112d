#pragma once

#include <vector>

#include "engine/draw/shader_program.h"
#include "engine/draw/texture.h"

namespace Bench {

/// The least that GL must be asked in order to draw turning squares: what the renderer is measured against.
class BareLoop {
public:
    /// The squares are as large as the picture; their centres are in pixels.
    BareLoop(Engine::PixelSize window, const Engine::Picture& picture, std::vector<Engine::Vec2> centers);
    BareLoop(const BareLoop&) = delete;
    BareLoop& operator=(const BareLoop&) = delete;
    ~BareLoop();

    void Draw(float degrees);

private:
    Engine::PixelSize _window;
    std::vector<Engine::Vec2> _centers;
    std::vector<Engine::Vec4> _vertices;
    Engine::Texture _texture;
    Engine::ShaderProgram _program;
    unsigned _vertexArray = 0;
    unsigned _buffer = 0;
};

/// Waits until the driver has drawn all that it was given.
void FinishDrawing();

}  // namespace Bench
