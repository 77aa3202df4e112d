#pragma once

#include "engine/audio/playback.h"
#include "framework/ui/base_ui_view.h"

namespace Engine {
class Animator;
class Button;
}  // namespace Engine

namespace Orbkit {

class FadeBackground;
class SoundSO;

/// A view that opens with a sound, a dimmed screen and an animation, each of them optional.
class BasePopup : public BaseUIView {
public:
    static void Describe(Type<BasePopup>& type);

    void OnOpen(const ViewParam& param) override;
    /// Presses the back button, where the popup has one and it takes a tap now: the back key leaves a
    /// popup just as that button does, with its sound and all that follows.
    void HandleOnKeyBack() override;
    /// A popup always goes back into the cache, and at once.
    void CloseSelf(bool destroy = false) override;
    /// A routine that closes the popup once its closing animation has had its time.
    Task<> WaitThenClose();

protected:
    Asset<SoundSO> _openSFX;
    Playback _openAudio;

private:
    Ref<Animator> _animator;
    Ref<FadeBackground> _fadeBackground;
    Ref<Button> _backButton;
};

}  // namespace Orbkit
