/*
 * Adds a sound, a dimmed screen and an animation to the plain opening and closing of a view, and
 * skips each one whose reference is empty. `CloseSelf` starts the closing effects, stops the sound
 * and ends in the base, which hands the popup to `UIManager`.
 */
#include "framework/ui/base_popup.h"

#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "framework/audio/sound_so.h"
#include "framework/ui/fade_background.h"
#include "framework/ui/ui_manager.h"

namespace Orbkit {
namespace {

constexpr std::string_view OpenState = "Open";
constexpr std::string_view CloseState = "Close";
constexpr double CloseSeconds = 0.15;

}  // namespace

void BasePopup::Describe(Type<BasePopup>& type) {
    type.Base<BaseUIView>();
    type.Field("_animator", &BasePopup::_animator);
    type.Field("_fadeBackground", &BasePopup::_fadeBackground);
    type.Field("_openSFX", &BasePopup::_openSFX);
    type.Field("_backButton", &BasePopup::_backButton);
}

void BasePopup::OnOpen(const ViewParam& param) {
    BaseUIView::OnOpen(param);
    if (_openSFX) _openAudio = _openSFX->PlaySFX();
    if (_fadeBackground) _fadeBackground->FadeUp();
    if (_animator) _animator->Play(OpenState);
}

void BasePopup::HandleOnKeyBack() {
    if (_backButton) _backButton->Click();
}

void BasePopup::CloseSelf(bool /*destroy*/) {
    if (_fadeBackground) _fadeBackground->FadeDown();
    if (_animator) _animator->Play(CloseState);
    _openAudio.Stop();
    // The argument is dropped on purpose of reuse: `false` sends the popup to the cache even if
    // the caller passed `true`.
    BaseUIView::CloseSelf(false);
}

// This goes to the manager directly and not through `CloseSelf`, so it starts no fade or animation
// and leaves the opening sound alone.
Task<> BasePopup::WaitThenClose() {
    co_await DelayRealtime(CloseSeconds);
    UIManager::I().Close(*this);
}

}  // namespace Orbkit
