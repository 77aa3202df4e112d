/*
 * Measures frames full of turning sprites, once drawn and once only updated and batched.
 * SpinningSprites builds the scene and records where each sprite lies in the window. WholeFrame
 * hands those places to a bare loop that draws the same picture there, which gives a cost to
 * compare the engine's with. UpdateAndBatching leaves the drawing out and varies the number of
 * sprites.
 */
#include "engine/draw/camera.h"
#include "engine/draw/renderer.h"
#include "engine/draw/sprite.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/engine.h"
#include "platform/desktop/window/gl_window.h"
#include "tools/bench/bare_loop.h"
#include "tools/bench/measure.h"

namespace Bench {
namespace {

using namespace Engine;
using Platform::Desktop::GlWindow;

constexpr PixelSize WindowSize{540, 960};
constexpr float DegreesPerFrame = 1;

// Changes the angle alone, so the centers recorded at the start stay right for the whole run.
class Spinner final : public Component {
    void OnUpdate() override { Self().SetLocalAngle(Self().LocalAngle() + DegreesPerFrame); }
};

/// Turning sprites of 128x128 window pixels, wholly inside the window, in a mixed drawing order.
struct SpinningSprites {
    explicit SpinningSprites(int64_t count) {
        constexpr int Orders = 50;
        const Camera& camera = Object::Create("Camera").Add<Camera>();
        const Asset<Sprite> sprite = LoadAsset<Sprite>("emoji:teddy-bear@256");
        // Keeps back the distance from a sprite's middle to its corner, so no angle takes it over
        // the edge. In window pixels that is 64 * 1.414, about 90.5, which leaves centers up to
        // 179.5 to either side of the middle (270 - 90.5).
        const Vec2 reach = camera.View().max - glm::length(sprite->Bounds().max);
        for (int64_t i = 0; i < count; ++i) {
            Object& object = Object::Create("Sprite");
            object.SetPosition(Vec2{Random().Range(-reach.x, reach.x), Random().Range(-reach.y, reach.y)});
            object.Add<Spinner>();
            auto& spriteRenderer = object.Add<SpriteRenderer>();
            spriteRenderer.SetSprite(sprite);
            spriteRenderer.SetSortingOrder(Random().Int(0, Orders));
            // A viewport point is a share of the window: (0.5, 0.5) becomes (270, 480).
            centers.push_back(Vec2(camera.WorldToViewportPoint(object.Position())) * Vec2(WindowSize));
        }
    }

    GlWindow window{GlWindow::Place::Offscreen, WindowSize};
    World world{Settings()};
    Renderer& renderer = world.Install<Renderer>();
    std::vector<Vec2> centers;  // in window pixels
};

/// The two take turns, so that whatever else the machine is doing slows both alike.
void WholeFrame(benchmark::State& state) {
    SpinningSprites scene(300);
    // Built after the scene because it takes the scene's centers, and so destroyed first, while
    // the scene's window still exists.
    BareLoop bareLoop(WindowSize,
                      Picture::FromSvg(Service<Assets>().ReadFile("emoji/teddy-bear.svg"), {128, 128}),
                      scene.centers);
    Samples frames;
    Samples bareFrames;
    float degrees = 0;
    for (auto _ : state) {
        frames.Take([&] {
            scene.world.RunFrame(FrameSeconds);
            scene.renderer.DrawWindow(WindowSize, {.size = WindowSize});
            FinishDrawing();
        });
        bareFrames.Take([&] {
            // Turns by the same step as Spinner; 360 iterations make one full turn.
            bareLoop.Draw(degrees += DegreesPerFrame);
            FinishDrawing();
        });
    }
    state.counters["sprites_300_frame_ms"] = frames.MedianMs();
    state.counters["sprites_300_bare_gl_ms"] = bareFrames.MedianMs();
    // Above 1 the engine is the slower: 3 ms against 2 ms gives 1.5.
    state.counters["sprites_300_ratio_to_bare_gl"] = frames.MedianMs() / bareFrames.MedianMs();
    state.counters["sprites_300_steady_allocations"] = frames.SteadyAllocations();
}
BENCHMARK(WholeFrame)->Iterations(360);

void UpdateAndBatching(benchmark::State& state) {
    SpinningSprites scene(state.range());
    Samples frames(Samples::Clock::Cpu);
    for (auto _ : state) {
        frames.Take([&] {
            scene.world.RunFrame(FrameSeconds);
            scene.renderer.BatchScreen(WindowSize);
        });
    }
    // The count is part of the name because figures are kept by name: without it the run with
    // 10000 sprites would overwrite the one with 1000.
    state.counters[fmt::format("sprites_{}_cpu_ms", state.range())] = frames.MedianMs();
    state.counters[fmt::format("sprites_{}_steady_allocations", state.range())] = frames.SteadyAllocations();
}
BENCHMARK(UpdateAndBatching)->Arg(1'000)->Arg(10'000)->Iterations(360);

}  // namespace
}  // namespace Bench
