/*
 * Switches the scene's pen on and off, sets its look and blend, and stamps with it on request.
 * OnCreate finds the parts below it, and the setters do nothing for a part that was not found.
 * SetPenEnable is the centre: it updates the flag that listeners read, and on switching off it
 * makes the textures carry out their waiting paint before it raises OnEndPaint. Paint comes either
 * from the finger, through the input and the pointer, or from a script through PaintAt.
 */
#include "gameplay/paint/paint_control.h"

#include <limits>

#include "engine/draw/sprite.h"
#include "engine/paint/paintable_texture.h"
#include "engine/paint/pen_decal.h"
#include "engine/paint/screen_hit_input.h"
#include "framework/util/delayed_invoke.h"
#include "gameplay/paint/custom_pointer.h"

namespace Qelta::Template::Organization {
namespace {

constexpr int FramesBeforePenRests = 5;

/// The seeds of stamps. They change nothing that can be seen, so they have a generator of their own: a level
/// that stamps more or less leaves the game's chance, and all that it decides later, as it was.
struct StampChance : RandomSource {};

}  // namespace

void PaintControl::Describe(Type<PaintControl>& type) {
    type.Field("_defaultPaintShape", &PaintControl::_defaultPaintShape);
    // Inactive children count too, since this class itself makes the pen's object inactive.
    type.Rule("", "needs a ScreenHitInput, a CustomPointer and a PenDecal below it",
              [](const PaintControl& pen) {
                  Object& self = pen.Self();
                  return self.FindInChildren<ScreenHitInput>(Inactive::Include) &&
                         self.FindInChildren<CustomPointer>(Inactive::Include) &&
                         self.FindInChildren<PenDecal>(Inactive::Include);
              });
    type.Operation("SetPenEnable", &PaintControl::SetPenEnable);
    type.Operation("SetManualPaintByScript", &PaintControl::SetManualPaintByScript);
    type.Operation("ClearPaintPoint", &PaintControl::ClearPaintPoint);
}

void PaintControl::OnCreate() {
    _screenHitInput = Self().FindInChildren<ScreenHitInput>(Inactive::Include);
    _customPointer = Self().FindInChildren<CustomPointer>(Inactive::Include);
    _penDecal = Self().FindInChildren<PenDecal>(Inactive::Include);
    if (!_screenHitInput || !_customPointer || !_penDecal) {
        Log::Error("{}: needs a ScreenHitInput, a CustomPointer and a PenDecal below it", Path());
        // `_penObject` stays null here, so SetPenEnable then switches no object but still keeps
        // its flag and raises its events.
        return;
    }
    _penObject = &_penDecal->Self();
    // Unless a brush has taken the pen by then.
    InvokeDelayFrame(*this, FramesBeforePenRests, [this] {
        if (_penObject && !_isPaintEnable) _penObject->SetActive(false);
    });
}

// Hides the pen only. `_isPaintEnable` keeps its value and OnEndPaint is not raised; ending a
// stroke goes through SetPenEnable.
void PaintControl::OnDisable() {
    if (_penObject) _penObject->SetActive(false);
}

void PaintControl::SetPenEnable(bool isEnable) {
    if (_penObject) _penObject->SetActive(isEnable);
    // Set before any event, so a listener that asks IsPaintEnable gets the new answer. Counter
    // updates from here on are also treated as coming with the pen off.
    _isPaintEnable = isEnable;
    if (isEnable) {
        OnBeginPaint.Raise();
        return;
    }
    // The last strokes are counted before anybody hears that painting has ended.
    PaintableTexture::ForEach([](PaintableTexture& texture) { texture.ExecuteCommands(true); });
    OnEndPaint.Raise();
}

// Asks the pen itself, so a blend that was set directly on the PenDecal is recognised. `_mode` is
// the answer only when there is no pen or its blend belongs to neither mode.
PaintControl::PaintMode PaintControl::GetPaintMode() const {
    if (!_penDecal) return _mode;
    switch (_penDecal->GetBlendMode().Blend) {
        case PenDecal::SubtractBlend: return PaintMode::Erase;
        case PenDecal::ReplaceWithSourceBlend: return PaintMode::ReplaceOriginal;
        default:
            Log::Error("{}: the pen's blend {} is no paint mode", Path(), _penDecal->GetBlendMode().Blend);
            return _mode;
    }
}

void PaintControl::SetPaintMode(PaintMode mode) {
    if (mode == _mode) return;
    // Kept even without a pen, because GetPaintMode then falls back on it.
    _mode = mode;
    int blend = 0;
    if (mode == PaintMode::Erase) {
        blend = PenDecal::SubtractBlend;
    } else if (mode == PaintMode::ReplaceOriginal) {
        blend = PenDecal::ReplaceWithSourceBlend;
    } else {
        return;
    }
    if (!_penDecal) return;
    // Only alpha changes, whichever way the pen goes.
    _penDecal->SetBlendMode({.Blend = blend,
                             .Color = Color::White(),
                             .Texture = {},
                             .Kernel = 0,
                             .ChannelMask = Vec4(0, 0, 0, 1)});
}

// Scale and radius are kept equal: a radius of 0.5 gives a scale of 0.5 on each axis. Changing one
// without the other would let them drift apart.
void PaintControl::SetPaintRadius(float radius) {
    if (!_penDecal) return;
    _penDecal->SetScale(Vec3(radius));
    _penDecal->SetRadius(radius);
}

void PaintControl::SetPenShape(const Asset<Sprite>& shape) {
    if (!_penDecal) return;
    const Asset<Sprite>& wanted = shape ? shape : _defaultPaintShape;
    // Compared first, so asking again for the shape in use does not set it anew.
    if (_penDecal->Shape() != wanted) _penDecal->SetShape(wanted);
}

void PaintControl::SetPenOpacity(float opacity) {
    if (!_penDecal) return;
    // Keeps the pen's red, green and blue and replaces only the alpha; the pen's separate opacity
    // gets the same value.
    _penDecal->SetColor(_penDecal->GetColor().WithAlpha(opacity));
    _penDecal->SetOpacity(opacity);
}

// Turns off what reads the finger but not the pen, which is why PaintAt still works. Passing false
// gives the finger back its paint.
void PaintControl::SetManualPaintByScript(bool isManual) {
    if (_screenHitInput) _screenHitInput->SetEnabled(!isManual);
    if (_customPointer) _customPointer->SetEnabled(!isManual);
}

// Goes straight to the pen without asking whether it is switched on, so that is up to the caller.
// Each stamp draws a new seed.
void PaintControl::PaintAt(Vec3 worldPosition) {
    if (!_penDecal) return;
    const int seed =
        Service<StampChance>().Int(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    _penDecal->HandleHitPoint(false, 0, 1, seed, worldPosition, 0);
}

// Null is allowed and is how ClearPaintPoint takes the point away.
void PaintControl::SetPaintPoint(Object* point) {
    if (_customPointer) _customPointer->SetPaintPoint(point);
}

}  // namespace Qelta::Template::Organization
