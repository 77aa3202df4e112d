#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/tracked.h"
#include "engine/draw/picture.h"
#include "engine/draw/rasteriser.h"
#include "engine/draw/texture.h"

namespace Engine {

class Camera;
class Object;
class Sprite;
class Text;
struct Batches;

/// Draws the world with OpenGL ES 3; no depth or stencil buffer is needed. Whoever owns a GL context
/// installs one (`world.Install<Renderer>()`), calls `DrawWindow` in `Phase::Draw`, and keeps the context
/// until the world has ended. A world without a renderer behaves just the same.
///
/// Each scene's drawings are rasterised off the main thread as soon as it has been read.
class Renderer final : public Tracked {
public:
    /// For a context that is still being made, on another thread, while the first scene is read: its
    /// drawings are rasterised ahead all the same, and the context must be current by the first picture.
    struct ContextComing {};

    /// `makeContext` is for a program that seldom draws: it is called once, before the first picture, and
    /// says whether a context is now current. Until then nothing is rasterised ahead. Without it, one must be
    /// current already.
    explicit Renderer(std::function<bool()> makeContext = {});
    explicit Renderer(ContextComing);
    ~Renderer();

    /// Whether there is a context. If not, pictures come out blank.
    bool CanDraw();
    /// Compiles the shader that nearly every picture uses, which the first would otherwise wait for.
    void Prepare();

    /// The blank pages of the atlas that the first picture for this viewport puts its drawings and glyphs
    /// on, made with the calling thread's context, which shares the renderer's objects: making them is much
    /// of the first picture for a software driver, and another thread may do it while the launch goes on.
    /// Once that context has finished with them, they are handed over with `StockPages`.
    static std::vector<Texture> MakeFirstPages(PixelSize viewport);
    void StockPages(std::vector<Texture> pages);

    /// Draws the screen into `viewport` of the window's framebuffer, and a plain border around it.
    void DrawWindow(PixelSize window, PixelRect viewport);
    /// The part of that which doesn't wait for the driver: sorting and batching. Valid until the next
    /// picture.
    const Batches& BatchScreen(PixelSize size);

    /// The size of the viewport that the next pictures will have, so that what is rasterised ahead of the
    /// first suits it.
    void ExpectViewport(PixelSize viewport);
    /// See the free function `RasteriseAhead`.
    void RasteriseAhead(const Object& root, Rasteriser::Urgency urgency);
    void RasteriseAhead(const Sprite& sprite, Rasteriser::Urgency urgency);
    /// See the free functions `MakeGlyphsAhead`.
    void MakeGlyphsAhead(const Object& root);
    void MakeGlyphsAhead(const Text& text, std::string_view shown);
    /// See the free function `ReleaseDrawings`.
    void ReleaseDrawings(const Object& root);
    /// Whether some drawing that was rasterised ahead is still to be uploaded.
    bool IsRasterisingAhead() const;

    /// Pages of the atlas that are on the graphics card.
    int TextureCount() const;

private:
    friend bool CanRasteriseAhead();
    friend Picture CaptureScreen(float scale);
    friend Picture CaptureCamera(const Camera& camera, PixelSize size);

    struct Pipeline;

    std::function<bool()> _makeContext;
    std::unique_ptr<Pipeline> _pipeline;  // without its painter until the context is there
};

/// Has the drawings that the objects on and below `root` show, active or not, and those that their animators'
/// states and their particles bring, rasterised off the main thread, so that their first picture needn't
/// wait for them. Does nothing without a renderer.
void RasteriseAhead(const Object& root, Rasteriser::Urgency urgency = Rasteriser::Urgency::Soon);
/// The same for one drawing, at the size that it is usually shown at. It stays only as long as the sprite.
void RasteriseAhead(const Sprite& sprite, Rasteriser::Urgency urgency = Rasteriser::Urgency::Soon);
/// Makes the glyphs that the texts on and below `root`, active or not, show at rest at their own size in the
/// current language, and puts them in the atlas, so that a view that opens later needn't make them in its
/// first picture. Does nothing without a renderer.
void MakeGlyphsAhead(const Object& root);
/// The same for one text, as it would show `shown`: for a text that is set in play.
void MakeGlyphsAhead(const Text& text, std::string_view shown);
/// Gives up the atlas's room for the drawings that the objects on and below `root` show, for one that was
/// rasterised ahead of a moment that may not come, and would stay as long as its sprite. Whatever shows one
/// of them again has it rasterised anew.
void ReleaseDrawings(const Object& root);
/// Whether `RasteriseAhead` would do anything.
bool CanRasteriseAhead();

// These two draw at once, off the screen. Without a renderer the picture is of the background colour alone.

/// The screen as it is now, `scale` pixels to a logical one.
Picture CaptureScreen(float scale = 1);
/// What a camera sees, enabled or not, without the overlays.
Picture CaptureCamera(const Camera& camera, PixelSize size);

}  // namespace Engine
