/*
 * Steps that switch a list of fades on, listen for their completions, and are met when all of them
 * report completed. One template serves every fade type, and `Allow` hides the difference in how
 * each is switched.
 */
#include "gameplay/steps/fade_steps.h"

#include "gameplay/fades/item_fade_other_when_collide.h"

namespace Qelta::Template::Organization {

namespace {

// A touching fade checks its contacts; any other only allows fading.
template <class Fade>
void Allow(Fade& fade, bool isAllowed) {
    // Chosen at compile time by whether the fade type has this method. A new fade type needs one
    // of the two methods, or its instantiation won't compile.
    if constexpr (requires { fade.SetEnableToCheckCollide(isAllowed); }) {
        fade.SetEnableToCheckCollide(isAllowed);
    } else {
        fade.SetEnableToFadeOther(isAllowed);
    }
}

}  // namespace

template <class Fade>
void FadeStep<Fade>::Describe(Type<FadeStep>& type) {
    type.template Base<State>();
    type.Field("_nextStateWhenCompleted", &FadeStep::_nextStateWhenCompleted);
    type.Field("_disableFadeOtherWhenExitState", &FadeStep::_disableFadeOtherWhenExitState);
    type.Field("_items", &FadeStep::_items).Required();
}

template <class Fade>
void FadeStep<Fade>::Open() {
    this->Each(_items, [this](Fade& fade) {
        Allow(fade, true);
        fade.OnCompleted.WhileEnabled(*this, &FadeStep::Check);
    });
}

template <class Fade>
void FadeStep<Fade>::Close() {
    // Off by default, so the fades stay allowed after the step unless the content asks otherwise.
    if (!_disableFadeOtherWhenExitState) return;
    this->Each(_items, [](Fade& fade) { Allow(fade, false); });
}

template <class Fade>
bool FadeStep<Fade>::IsMet() const {
    return this->All(_items, [](const Fade& fade) { return fade.IsCompleted(); });
}

// The member bodies are in this file and the header declares these instantiations `extern`, so
// another fade type needs a line in both places.
template class FadeStep<ItemFadeOtherWhenCollide>;
template class FadeStep<ItemFadeOtherWhenCollideWithMultiTaget>;
template class FadeStep<ItemFadeOther>;

}  // namespace Qelta::Template::Organization
