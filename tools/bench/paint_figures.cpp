/*
 * Measures what painting on a large texture costs, with and without drawing the result. Wipe
 * builds the board and the pen in an off-screen window and keeps the pen's place between strokes.
 * The benchmark moves that one pen in both of its measurements, so each iteration makes two
 * strokes and runs two world frames.
 */
#include "engine/draw/camera.h"
#include "engine/draw/renderer.h"
#include "engine/draw/sprite.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/engine.h"
#include "engine/paint/change_counter.h"
#include "engine/paint/paintable_sprite.h"
#include "engine/paint/paintable_texture.h"
#include "engine/paint/pen_decal.h"
#include "platform/desktop/window/gl_window.h"
#include "tools/bench/bare_loop.h"
#include "tools/bench/measure.h"

namespace Bench {
namespace {

using namespace Engine;
using Platform::Desktop::GlWindow;

constexpr PixelSize WindowSize{540, 960};
constexpr int PaintableSide = 1024;
constexpr float BrushRadius = 0.6f;  // world units: a cloth
constexpr float StrokePerFrame = 3;  // world units: a fast wipe

/// A paintable of 1024x1024 pixels that fills the screen's width, wiped back and forth by fast strokes.
struct Wipe {
    Wipe() {
        Object::Create("Camera").Add<Camera>();
        Object& board = Object::Create("Board");
        // At scale 1 the board is PaintableSide / PixelsPerUnit units wide, so this makes it 10.8
        // units wide whatever PixelsPerUnit is.
        board.SetLocalScale(10.8f / (PaintableSide / PixelsPerUnit));
        auto& boardRenderer = board.Add<SpriteRenderer>();
        boardRenderer.SetSprite(
            Sprite::FromPicture(Picture(PixelSize(PaintableSide), Pixel::From(Color::White()))));
        board.Add<PaintableTexture>();
        board.Add<ChangeCounter>();
        board.Add<PaintableSprite>();
        pen = &Object::Create("Pen").Add<PenDecal>();
        pen->SetScale(Vec3(BrushRadius));
    }

    /// One frame's stroke, on a zigzag over the board.
    void Stroke() {
        const Vec3 next{x + StrokePerFrame * direction, y, 0};
        pen->Stroke({x, y, 0}, next, 1);
        x = next.x;
        // Turns only after passing 5, so from -5 the pen goes to -2, 1, 4 and 7, then back down to
        // -8 before it turns again.
        if (std::abs(x) > 5) direction = -direction;
        y = y > 5 ? -5 : y + 0.1f;
        // The mode follows the new y, so each climb from -5 to 5 uses both modes, about half the
        // strokes each.
        pen->SetBlendMode({.Blend = y > 0 ? PenDecal::SubtractBlend : PenDecal::ReplaceWithSourceBlend});
    }

    // Members are built in this order before the constructor's body runs and destroyed in reverse,
    // so the window outlives the world and its renderer.
    GlWindow window{GlWindow::Place::Offscreen, WindowSize};
    World world{Settings()};
    Renderer& renderer = world.Install<Renderer>();
    PenDecal* pen = nullptr;
    float x = -5;
    float y = -5;
    float direction = 1;
};

void PaintStroke(benchmark::State& state) {
    Wipe wipe;
    Samples strokes(Samples::Clock::Cpu);
    Samples frames;
    for (auto _ : state) {
        strokes.Take([&] {
            wipe.Stroke();
            wipe.world.RunFrame(FrameSeconds);
        });
        // Timed on the wall clock, unlike the strokes above, so time spent waiting in
        // FinishDrawing counts too.
        frames.Take([&] {
            wipe.Stroke();
            wipe.world.RunFrame(FrameSeconds);
            wipe.renderer.DrawWindow(WindowSize, {.size = WindowSize});
            FinishDrawing();
        });
    }
    state.counters["paint_1024_stroke_ms"] = strokes.MedianMs();
    state.counters["paint_1024_drawn_frame_ms"] = frames.MedianMs();
    state.counters["paint_1024_steady_allocations"] = strokes.SteadyAllocations();
}
// The steady allocations are a sum over the runs, so changing this number changes that figure.
BENCHMARK(PaintStroke)->Iterations(300);

}  // namespace
}  // namespace Bench
