/*
 * Fades a sprite out in timed steps while a looping sound plays, then hides the object and raises
 * an event. StartBlur runs the coroutine Blur and StopBlur cancels it; progress lives in the
 * renderer's own alpha, so a later start goes on from there. Once Vanish has set _isBlurAll,
 * StartBlur only stops the sound and the job.
 */
#include "gameplay/utilities/item_blur_controller.h"

#include "engine/draw/sprite_renderer.h"
#include "framework/audio/sound_manager.h"
#include "framework/audio/sound_so.h"
#include "framework/util/elements/renderer_extension.h"

namespace Qelta::Template::Organization {

void ItemBlurController::Describe(Type<ItemBlurController>& type) {
    type.Field("_blurAlphaByInterval", &ItemBlurController::_blurAlphaByInterval);
    type.Field("_intervalTime", &ItemBlurController::_intervalTime);
    type.Field("_vfxStar", &ItemBlurController::_vfxStar);
    type.Field("_sfxCleaning", &ItemBlurController::_sfxCleaning);
    type.Field("_defaultSfxCleaningID", &ItemBlurController::_defaultSfxCleaningID);
    type.Field("_sfxWhenBlured", &ItemBlurController::_sfxWhenBlured);
    type.Requires<SpriteRenderer>();
    type.Operation("StartBlur", &ItemBlurController::StartBlur);
    type.Operation("StopBlur", &ItemBlurController::StopBlur);
}

void ItemBlurController::OnCreate() {
    _spriteRenderer = Sibling<SpriteRenderer>();
}

void ItemBlurController::StartBlur() {
    // Ends the run before, since otherwise two fades would lower the alpha together and the first
    // loop's handle would be lost.
    StopBlur();
    if (_isBlurAll) return;
    _crBlurring = Run(Blur());
}

void ItemBlurController::StopBlur() {
    _audioSource.Stop();
    _audioSource = {};
    _crBlurring.Cancel();
}

void ItemBlurController::OnDestroy() {
    if (!World::Current().IsQuitting()) StopBlur();
}

Task<> ItemBlurController::Blur() {
    const SoundOptions loop{.loop = true};
    _audioSource =
        _sfxCleaning ? _sfxCleaning->PlaySFX(loop) : SoundManager::I().PlaySFX(_defaultSfxCleaningID, loop);
    // The wait comes before the first step, so a start that is stopped within this time leaves the
    // alpha as it was.
    co_await Delay(_intervalTime);
    while (_spriteRenderer) {
        // By default alpha 1 goes to 0.75, 0.5, 0.25 and 0, which takes four waits of 0.1 seconds.
        // From an alpha above zero, a step of zero or more would not bring the loop to its end.
        const float alpha = _spriteRenderer->GetColor().a + _blurAlphaByInterval;
        SetAlpha(*_spriteRenderer, std::max(alpha, 0.f));
        if (alpha <= 0) break;
        co_await Delay(_intervalTime);
    }
    // Also reached when the renderer is gone, which is why Vanish tests it again.
    Vanish();
}

void ItemBlurController::Vanish() {
    if (_spriteRenderer) _spriteRenderer->SetEnabled(false);
    if (_vfxStar) {
        _vfxStar->SetPosition(Self().Position());
        _vfxStar->SetActive(true);
    }
    Self().SetActive(false);
    if (_sfxWhenBlured) _sfxWhenBlured->PlaySFX();
    // Set before the event, so that a listener that asks IsBlurAll gets true.
    _isBlurAll = true;
    OnBlurAll.Raise();
    _audioSource.Stop();
    _audioSource = {};
}

}  // namespace Qelta::Template::Organization
