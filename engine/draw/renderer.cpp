/*
 * Draws the window and captures pictures of the screen or of one camera. A `Shot` says what to
 * show; the pipeline gathers the scene into its draw order, writes that to a draw list over the
 * atlas, and paints the batches that result. The pipeline can exist before there is a graphics
 * context, the painter can't: work done ahead only asks for `_pipeline`, while drawing goes
 * through `CanDraw`. The free functions at the end pass calls on to the current world's renderer,
 * if it has one.
 */
#include "engine/draw/renderer.h"

#include <optional>
#include <typeinfo>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/content/type_info.h"
#include "engine/draw/atlas.h"
#include "engine/draw/batch_painter.h"
#include "engine/draw/camera.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/draw_order.h"
#include "engine/draw/sprite.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/paint/paintable_sprite.h"
#include "engine/physics/colliders.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text.h"
#include "engine/world/screen.h"
#include "engine/world/world.h"

namespace Engine {
namespace {

constexpr Color WindowBorder{74 / 255.f, 52 / 255.f, 40 / 255.f};

/// What one picture is of.
struct Shot {
    Color Background() const { return camera ? camera->Background() : Camera::Paper; }

    PixelSize size;
    // May be null, and then the picture shows only the background and, on the screen, the
    // overlays.
    const Camera* camera;
    // Adds the overlays, and takes the camera's own view instead of one made for `size`.
    bool isOfScreen;
};

Shot ScreenShot(PixelSize size) {
    return {size, Camera::Main(), true};
}

float ScaleOf(PixelSize viewport) {
    // The width alone decides: a viewport twice as wide as the logical screen gives 2. Without the
    // cast the division could drop the fraction.
    return static_cast<float>(viewport.x) / LogicalScreen::Width;
}

/// Every picture that a component may show: in its fields, one or a list to choose from, and in the keys of
/// an animator's states.
void ForEachSpriteOf(const Component& component, FunctionRef<void(const Sprite&)> visit) {
    const auto visitField = [&](const void* value) {
        if (const auto& sprite = *static_cast<const Asset<Sprite>*>(value)) visit(*sprite);
    };
    const auto visitList = [&](const void* value) {
        for (const Asset<Sprite>& sprite : *static_cast<const std::vector<Asset<Sprite>>*>(value)) {
            if (sprite) visit(*sprite);
        }
    };
    // Gives the start of the whole object, whatever its class, where a `Component` pointer might
    // point to a base somewhere inside it.
    const void* instance = dynamic_cast<const void*>(&component);
    for (const FieldInfo& field : component.GetType().fields) {
        // The visitors cast from `void` without a check, so only these exact types may reach them.
        const std::type_info& type = *field.type->id;
        if (type == typeid(Asset<Sprite>)) field.View(instance, visitField);
        if (type == typeid(std::vector<Asset<Sprite>>)) field.View(instance, visitList);
    }
    if (const auto* animator = dynamic_cast<const Animator*>(&component)) animator->ForEachSprite(visit);
}

// Disabled components and inactive children are included, since they may have drawings in the
// atlas too.
void ReleaseBelow(const Object& object, Atlas& atlas) {
    for (int index = 0; index < object.ComponentCount(); ++index) {
        ForEachSpriteOf(object.ComponentAt(index), [&](const Sprite& sprite) { atlas.Release(sprite); });
    }
    for (int index = 0; index < object.ChildCount(); ++index) ReleaseBelow(object.Child(index), atlas);
}

/// The sprite whose pixels a component reads as soon as it is created: for its outline, or to paint on.
const Sprite* SpriteReadBy(const Component& component) {
    const auto* collider = dynamic_cast<const PolygonCollider*>(&component);
    // A polygon collider that has paths of its own needs no outline from the sprite.
    const bool reads =
        dynamic_cast<const PaintableSprite*>(&component) || (collider && collider->Paths().empty());
    const auto* renderer = reads ? component.Self().Find<SpriteRenderer>() : nullptr;
    return renderer ? renderer->GetSprite().Get() : nullptr;
}

void MakeGlyphs(const Text& text, std::string_view shown, Atlas& atlas) {
    // Glyphs are made for the scale that the atlas has at this moment, so that has to be set
    // beforehand.
    for (const Sprite* glyph : text.MakeGlyphsAhead(atlas.Scale(), shown)) atlas.Place(*glyph, glyph->Size());
}

void MakeGlyphsBelow(const Object& object, Atlas& atlas) {
    for (int index = 0; index < object.ComponentCount(); ++index) {
        if (const auto* text = dynamic_cast<const Text*>(&object.ComponentAt(index)))
            MakeGlyphs(*text, text->GetText(), atlas);
    }
    for (int index = 0; index < object.ChildCount(); ++index) MakeGlyphsBelow(object.Child(index), atlas);
}

void RasteriseBelow(const Object& object, Atlas& atlas, Rasteriser::Urgency urgency) {
    for (int index = 0; index < object.ComponentCount(); ++index) {
        const Component& component = object.ComponentAt(index);
        ForEachSpriteOf(component, [&](const Sprite& sprite) { atlas.RasteriseAhead(sprite, urgency); });
        // This sprite is asked for a second time, because its pixels are needed in memory and not
        // just for drawing.
        if (const Sprite* sprite = SpriteReadBy(component)) atlas.RasterisePixelsAhead(*sprite);
    }
    for (int index = 0; index < object.ChildCount(); ++index)
        RasteriseBelow(object.Child(index), atlas, urgency);
}

}  // namespace

struct Renderer::Pipeline {
    // The result belongs to `list`, which the next call resets, so it must be used before then.
    const Batches& Batch(const Shot& shot) {
        atlas.Sweep();
        list.Reset(shot.size);
        // Without a camera no layer is looked at, but overlays are still found, as `Gather`
        // doesn't test their layer.
        order.Gather(shot.camera ? shot.camera->CullingMask() : LayerMask{0});
        if (shot.camera) {
            list.SetView(shot.isOfScreen ? shot.camera->View() : shot.camera->View(shot.size));
            order.DrawWorld(list);
        }
        if (shot.isOfScreen) {
            // Set after the world is drawn, since the overlays are laid out on the logical screen
            // and not in the camera's view.
            list.SetView(Screen().Bounds());
            order.DrawOverlays(list);
        }
        list.Finish();
        return list.Result();
    }

    void Draw(const Shot& shot, BatchPainter::Destination destination) {
        const Batches& batches = Batch(shot);
        // Clears only the shot's own rectangle, so a border around the viewport stays.
        BatchPainter::Clear(destination.framebuffer, {destination.origin, shot.size}, shot.Background());
        painter->Paint(batches, destination);
    }

    // Leaves the atlas at the scale it has, whatever the size of the shot. Without a renderer that
    // can draw, the picture is plain background, so callers get one of the right size even then.
    static Picture Capture(const Shot& shot) {
        Renderer* renderer = World::Current().Find<Renderer>();
        if (!renderer || !renderer->CanDraw()) return Picture(shot.size, Pixel::From(shot.Background()));
        const RenderTarget target(shot.size);
        renderer->_pipeline->Draw(shot, {target.Framebuffer()});
        return target.Read();
    }

    // Declared before `list`, which is made from it.
    Atlas atlas;
    DrawOrder order;
    DrawList list{atlas};
    std::optional<BatchPainter> painter;  // the first that needs the context
};

Renderer::Renderer(std::function<bool()> makeContext) : _makeContext(std::move(makeContext)) {
    // No function means that the context is there already, so everything is made at once.
    // Otherwise the pipeline waits for `CanDraw`.
    if (!_makeContext) {
        _pipeline = std::make_unique<Pipeline>();
        _pipeline->painter.emplace();
    }
    // Scenes that are read before there is a pipeline pass through without effect, as
    // `RasteriseAhead` then does nothing.
    Service<Scenes>().OnRead.Add(
        *this, [this](const Object& scene) { RasteriseAhead(scene, Rasteriser::Urgency::Soon); });
}

// For a context that is made elsewhere in the meantime. The pipeline exists at once, so drawings
// can be rasterised while waiting. The function agrees without looking, so nothing may call
// `CanDraw` before the context is there.
Renderer::Renderer(ContextComing) : Renderer([] { return true; }) {
    _pipeline = std::make_unique<Pipeline>();
}

// Defined here because the `unique_ptr` needs the complete `Pipeline` to delete it.
Renderer::~Renderer() = default;

bool Renderer::CanDraw() {
    // The exchange takes the function out, so it is tried once at most. If it fails, there is no
    // painter and later calls return false straight away.
    if (const auto makeContext = std::exchange(_makeContext, nullptr); makeContext && makeContext()) {
        // A pipeline that is already there is kept, along with what its atlas has been given so
        // far.
        if (!_pipeline) _pipeline = std::make_unique<Pipeline>();
        _pipeline->painter.emplace();
    }
    return _pipeline && _pipeline->painter;
}

void Renderer::Prepare() {
    if (CanDraw()) _pipeline->painter->Prepare();
}

std::vector<Texture> Renderer::MakeFirstPages(PixelSize viewport) {
    return Atlas::FirstPages(ScaleOf(viewport));
}

void Renderer::StockPages(std::vector<Texture> pages) {
    // Without a pipeline the pages are simply destroyed with the argument.
    if (_pipeline) _pipeline->atlas.Stock(std::move(pages));
}

void Renderer::DrawWindow(PixelSize window, PixelRect viewport) {
    if (viewport.IsEmpty() || !CanDraw()) return;
    // Covers the whole window, so it must come before the shot is drawn over it. A viewport that
    // fills the window needs no border.
    if (viewport.size != window) BatchPainter::Clear(0, {.size = window}, WindowBorder);
    // Comes before the drawing, which places sprites in the atlas at this scale.
    _pipeline->atlas.SetScale(ScaleOf(viewport.size));
    _pipeline->Draw(ScreenShot(viewport.size), {.origin = viewport.origin});
}

const Batches& Renderer::BatchScreen(PixelSize size) {
    // There is no pipeline to take a reference from in this case, so there is nothing to return.
    if (!CanDraw()) ThrowEmpty();
    return _pipeline->Batch(ScreenShot(size));
}

void Renderer::ExpectViewport(PixelSize viewport) {
    // Lets work that is done ahead use the coming scale before the first `DrawWindow` sets it.
    if (_pipeline) _pipeline->atlas.SetScale(ScaleOf(viewport));
}

void Renderer::RasteriseAhead(const Object& root, Rasteriser::Urgency urgency) {
    // A request that comes before the pipeline is dropped, not kept for later. This holds for the
    // other calls that work ahead as well.
    if (_pipeline) RasteriseBelow(root, _pipeline->atlas, urgency);
}

void Renderer::RasteriseAhead(const Sprite& sprite, Rasteriser::Urgency urgency) {
    if (_pipeline) _pipeline->atlas.RasteriseAhead(sprite, urgency);
}

void Renderer::MakeGlyphsAhead(const Object& root) {
    if (_pipeline) MakeGlyphsBelow(root, _pipeline->atlas);
}

void Renderer::MakeGlyphsAhead(const Text& text, std::string_view shown) {
    if (_pipeline) MakeGlyphs(text, shown, _pipeline->atlas);
}

void Renderer::ReleaseDrawings(const Object& root) {
    if (_pipeline) ReleaseBelow(root, _pipeline->atlas);
}

bool Renderer::IsRasterisingAhead() const {
    return _pipeline && _pipeline->atlas.IsRasterisingAhead();
}

int Renderer::TextureCount() const {
    return _pipeline ? _pipeline->atlas.PageCount() : 0;
}

void RasteriseAhead(const Object& root, Rasteriser::Urgency urgency) {
    if (Renderer* renderer = World::Current().Find<Renderer>()) renderer->RasteriseAhead(root, urgency);
}

void RasteriseAhead(const Sprite& sprite, Rasteriser::Urgency urgency) {
    if (Renderer* renderer = World::Current().Find<Renderer>()) renderer->RasteriseAhead(sprite, urgency);
}

void MakeGlyphsAhead(const Object& root) {
    if (Renderer* renderer = World::Current().Find<Renderer>()) renderer->MakeGlyphsAhead(root);
}

void MakeGlyphsAhead(const Text& text, std::string_view shown) {
    if (Renderer* renderer = World::Current().Find<Renderer>()) renderer->MakeGlyphsAhead(text, shown);
}

void ReleaseDrawings(const Object& root) {
    if (Renderer* renderer = World::Current().Find<Renderer>()) renderer->ReleaseDrawings(root);
}

bool CanRasteriseAhead() {
    const Renderer* renderer = World::Current().Find<Renderer>();
    // Asks for the pipeline and not for `CanDraw`, which would use up the one attempt to make the
    // context.
    return renderer && renderer->_pipeline;
}

Picture CaptureScreen(float scale) {
    // Rounds to the nearest whole pixel, where a plain conversion would cut off the fraction:
    // 300.7 gives 301, not 300.
    return Renderer::Pipeline::Capture(ScreenShot(glm::round(Screen().Size() * scale)));
}

Picture CaptureCamera(const Camera& camera, PixelSize size) {
    // Not of the screen, so there are no overlays and the camera's view is made for `size`.
    return Renderer::Pipeline::Capture({size, &camera, false});
}

}  // namespace Engine
