#include "framework/ui/fade_background.h"

#include "engine/tween/tweens.h"
#include "engine/ui/image.h"

namespace Orbkit {
namespace {

constexpr float FadeDownSeconds = 0.15f;

}  // namespace

void FadeBackground::Describe(Type<FadeBackground>& type) {
    type.Field("_blackBG", &FadeBackground::_blackBG).Required();
    type.Field("_alpha", &FadeBackground::_alpha);
}

void FadeBackground::FadeUp() {
    Tweens::Kill(*_blackBG);  // a popup may be opened again while its last fade still runs
    _blackBG->SetColor(Color::Black().WithAlpha(_alpha));
}

void FadeBackground::FadeDown() {
    Tweens::Fade(*_blackBG, 0, FadeDownSeconds).SetEase(Ease::OutBack);
}

}  // namespace Orbkit
