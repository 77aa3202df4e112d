/*
 * Turns the ratio that a ChangeCounter reports into a status, and completes a picture that is
 * close to either end. Init finds the paint components and the scene's PaintControl; from then on
 * Evaluate runs when painting ends, or when the counter updates while the pen is off. Evaluate
 * plays the sounds and raises OnStatusChanged, whereas Erase sets `_status` directly and stays
 * silent. OnLateUpdate watches the ratio separately, so it can report a wipe while painting still
 * goes on. The second component turns a reached status into a completed item.
 */
#include "gameplay/paint/item_paintable_controller.h"

#include <algorithm>

#include "engine/paint/change_counter.h"
#include "engine/paint/paintable_sprite.h"
#include "engine/paint/paintable_texture.h"
#include "framework/audio/sound_manager.h"
#include "framework/audio/sound_so.h"
#include "framework/util/delayed_invoke.h"
#include "gameplay/paint/paint_control.h"

namespace Qelta::Template::Organization {
namespace {

constexpr Color Whole = Color::White();
constexpr Color Blank = Color::White().WithAlpha(0);
constexpr auto NoTint = "#FFF";

}  // namespace

void ItemPaintableController::SoundWhenStatusChanged::Describe(Type<SoundWhenStatusChanged>& type) {
    type.Field("SoundFx", &SoundWhenStatusChanged::SoundFx);
    type.Field("Status", &SoundWhenStatusChanged::Status);
}

void ItemPaintableController::Describe(Type<ItemPaintableController>& type) {
    type.Field("_erasedWhenAwake", &ItemPaintableController::_erasedWhenAwake);
    type.Field("_erasedWhenEnable", &ItemPaintableController::_erasedWhenEnable);
    type.Field("_disablePaintableWhenAwake", &ItemPaintableController::_disablePaintableWhenAwake);
    type.Field("_deactiveGameObjectWhenErased", &ItemPaintableController::_deactiveGameObjectWhenErased);
    type.Field("_vfxStar", &ItemPaintableController::_vfxStar);
    type.Field("_paintRatio", &ItemPaintableController::_paintRatio);
    type.Field("_soundWhenStatusChangeds", &ItemPaintableController::_soundWhenStatusChangeds);
    type.Rule(
        "_paintRatio", "must lie from 0 to below 1 (0 stands for 0.95), or neither end could be reached",
        [](const ItemPaintableController& item) { return item._paintRatio >= 0 && item._paintRatio < 1; });
    type.Requires<PaintableSprite>();
    type.Requires<PaintableTexture>();
    type.Requires<ChangeCounter>();
    type.Operation("SetErased", &ItemPaintableController::SetErased);
    type.Operation("SetPaintEnable", &ItemPaintableController::SetPaintEnable);
    type.Operation("Reset", &ItemPaintableController::Reset);
}

float ItemPaintableController::Ratio() const {
    return _changeCounter ? _changeCounter->Ratio() : 0;
}

// With a `_paintRatio` of 0.95, a ratio of 0.03 is Original, 0.97 is Erased and 0.5 is Painting.
// Original is tested first, which matters for a `_paintRatio` below one half: with 0.3, a ratio of
// 0.5 lies below 0.7 and so counts as Original.
ItemPaintableController::PaintStatus ItemPaintableController::MeasuredStatus() const {
    const float ratio = Ratio();
    if (ratio < 1 - _paintRatio) return PaintStatus::Original;
    return ratio > _paintRatio ? PaintStatus::Erased : PaintStatus::Painting;
}

bool ItemPaintableController::IsPaintEnable() const {
    return _paintableSprite && _paintableTexture && _changeCounter && _paintableSprite->IsEnabled() &&
           _paintableTexture->IsEnabled() && _changeCounter->IsEnabled();
}

// Calls Init first, so that it also works on an item whose OnCreate has not run yet. References
// that Init left null are skipped.
void ItemPaintableController::SetPaintEnable(bool isEnable) {
    Init();
    if (_paintableSprite) _paintableSprite->SetEnabled(isEnable);
    if (_paintableTexture) _paintableTexture->SetEnabled(isEnable);
    if (_changeCounter) _changeCounter->SetEnabled(isEnable);
}

void ItemPaintableController::SetErased() {
    Init();
    // One check is enough for all three components, because Init keeps either all of them or none.
    if (!_paintableTexture) return;
    if (!IsPaintEnable()) {
        SetPaintEnable(true);
        // The components were off, so they are switched on for one frame only and then go back to
        // how they were found.
        InvokeDelayFrame(*this, 1, [this] { SetPaintEnable(false); });
    }
    if (_paintableSprite->IsActivated()) {
        Erase();
    } else if (!std::exchange(_isEraseDue, true)) {
        // The picture is not built yet, so the wipe waits for it. `_isEraseDue` keeps a second
        // call from adding a second handler, and a later activation finds it false and wipes
        // nothing.
        _paintableSprite->OnActivated.Add(*this, [this] {
            _isPaintableSpriteActivated = true;
            if (std::exchange(_isEraseDue, false)) Erase();
        });
    }
}

// Shows the opposite of `mode`, so that the player can work towards `mode` again. Painting has no
// opposite and changes nothing.
void ItemPaintableController::Reset(PaintStatus mode) {
    Init();
    if (mode == PaintStatus::Erased) {
        ShowAs(PaintStatus::Original);
    } else if (mode == PaintStatus::Original) {
        ShowAs(PaintStatus::Erased);
        // An item that starts out erased gets its starting status back at once, so the next
        // judgement sees no change if the picture still measures as Erased.
        if (_erasedWhenAwake) _status = PaintStatus::Erased;
    }
}

void ItemPaintableController::ShowAs(PaintStatus status) {
    // Painting lies between the two looks, so there is no single fill for it.
    if (!_paintableTexture || status == PaintStatus::Painting) return;
    _paintableTexture->SetFillColor(status == PaintStatus::Erased ? Blank : Whole);
    _paintableTexture->Replace();
    _paintableTexture->SetColorFromText(NoTint);
}

void ItemPaintableController::OnCreate() {
    Init();
    if (_erasedWhenAwake) {
        // When both flags are set, the disabling is left to Erase, since the wipe may still have
        // to wait for the picture.
        SetErased();
    } else if (_disablePaintableWhenAwake) {
        SetPaintEnable(false);
    }
}

void ItemPaintableController::OnEnable() {
    if (_erasedWhenEnable) SetErased();
}

void ItemPaintableController::OnLateUpdate() {
    const float ratio = Ratio();
    // Raised on the upward crossing only. With 0.95, going from 0.93 to 0.96 raises it and going
    // on to 0.98 does not; the ratio has to fall below 0.95 before it can be raised again.
    if (ratio >= _paintRatio && _oldRatio < _paintRatio) OnStatusChangedInUpdate.Raise(PaintStatus::Erased);
    _oldRatio = ratio;
}

void ItemPaintableController::Init() {
    // Public methods may get here before OnCreate does. The flag is set before the work, so the
    // handlers below are added once however many callers there are.
    if (std::exchange(_isInit, true)) return;
    if (_paintRatio == 0) _paintRatio = DefaultPaintRatio;

    _paintControl = FindInWorld<PaintControl>(Inactive::Include);
    if (_paintControl) {
        _paintControl->OnEndPaint.Add(*this, &ItemPaintableController::Evaluate);
    } else {
        Log::Error("{}: finds no PaintControl in the scene, so it never judges its paint", Path());
    }

    _paintableSprite = Self().Find<PaintableSprite>();
    _paintableTexture = Self().Find<PaintableTexture>();
    _changeCounter = Self().Find<ChangeCounter>();
    if (!_paintableSprite || !_paintableTexture || !_changeCounter) {
        Log::Error("{}: needs a PaintableSprite, a PaintableTexture and a ChangeCounter beside it", Path());
        // All three are cleared together, even those that were found, because other methods test
        // one of them and then use another.
        _paintableSprite = nullptr;
        _paintableTexture = nullptr;
        _changeCounter = nullptr;
        return;
    }
    _isPaintableSpriteActivated = _paintableSprite->IsActivated();
    _changeCounter->SetTexture(*_paintableTexture);
    _changeCounter->OnUpdated.Add(*this, &ItemPaintableController::OnCounterUpdated);
}

void ItemPaintableController::Erase() {
    ShowAs(PaintStatus::Erased);
    // Set here rather than by Evaluate, so a later judgement that also measures Erased finds
    // nothing new and gives no sound or event.
    _status = PaintStatus::Erased;
    if (_disablePaintableWhenAwake) SetPaintEnable(false);
}

void ItemPaintableController::OnCounterUpdated() {
    // A missing PaintControl counts as a pen that is off.
    const bool isPenOff = !_paintControl || !_paintControl->IsPaintEnable();
    // Updates during painting wait for its end. The time test drops an update that comes at the
    // same moment as a judgement already made, so one moment is not judged twice this way.
    if (isPenOff && Time().Now() > _lastEndPaintTime) Evaluate();
}

void ItemPaintableController::Evaluate() {
    _lastEndPaintTime = Time().Now();
    // With nothing counted yet the ratio says nothing about the picture, so the status stays as it
    // is.
    if (!_changeCounter || _changeCounter->TotalCount() == 0) return;

    const PaintStatus old = _status;
    _status = MeasuredStatus();
    // Sounds, effects and the event belong to a change of status, not to each judgement.
    if (_status == old) return;
    if (_status == PaintStatus::Original) {
        ShowAs(PaintStatus::Original);
        PlayStatusSound();
    } else if (_status == PaintStatus::Erased) {
        // Clears what the brush missed: at a ratio of 0.97 the remaining 0.03 goes too.
        ShowAs(PaintStatus::Erased);
        if (_vfxStar) {
            _vfxStar->SetPosition(Self().Position());
            _vfxStar->SetActive(true);
        }
        if (_deactiveGameObjectWhenErased) Self().SetActive(false);
        PlayStatusSound();
    }
    // Raised last, so listeners find the picture finished and, where that is asked for, the object
    // already inactive. A change to Painting gets this event but no sound.
    OnStatusChanged.Raise(_status);
}

void ItemPaintableController::PlayStatusSound() const {
    // The first entry for the status decides. Further entries for the same status are not reached,
    // even if the first has no sound.
    const auto entry = std::ranges::find(_soundWhenStatusChangeds, _status, &SoundWhenStatusChanged::Status);
    if (entry != _soundWhenStatusChangeds.end() && entry->SoundFx) SoundManager::I().PlaySFX(*entry->SoundFx);
}

void ItemPaintableController_StatusComplete::Describe(Type<ItemPaintableController_StatusComplete>& type) {
    type.Field("_paintStatus", &ItemPaintableController_StatusComplete::_paintStatus);
    type.Requires<ItemPaintableController>();
}

bool ItemPaintableController_StatusComplete::IsCompleted() const {
    // Reads the present status, so it also holds after a silent wipe, for which the handler in
    // OnStart is not called.
    return _itemPaintable && _itemPaintable->Status() == _paintStatus;
}

void ItemPaintableController_StatusComplete::OnCreate() {
    _itemPaintable = Self().Find<ItemPaintableController>();
    if (!_itemPaintable) Log::Error("{}: needs an ItemPaintableController beside it", Path());
}

void ItemPaintableController_StatusComplete::OnStart() {
    if (!_itemPaintable) return;
    _itemPaintable->OnStatusChanged.Add(*this, [this](ItemPaintableController::PaintStatus status) {
        if (status == _paintStatus) MarkCompleted();
    });
}

}  // namespace Qelta::Template::Organization
