/*
 * Gathers the sprites on and below its object at creation, without the excepted ones, and fades
 * them together on request.
 */
#include "gameplay/fades/item_fade_self.h"

#include <algorithm>

#include "engine/tween/tweens.h"
#include "gameplay/fades/sprite_alphas.h"

namespace Qelta::Template::Organization {

void ItemFadeSelf::Describe(Type<ItemFadeSelf>& type) {
    type.Field("_setDeactiveWhenFadeout", &ItemFadeSelf::_setDeactiveWhenFadeout);
    type.Field("_exceptSprite", &ItemFadeSelf::_exceptSprite);
    type.Field("_fadeOutAwake", &ItemFadeSelf::_fadeOutAwake);
    type.Operation("ForceFadeOut", &ItemFadeSelf::ForceFadeOut);
}

void ItemFadeSelf::OnCreate() {
    _isCreated = true;
    for (const Ref renderer : Self().FindAllInChildren<SpriteRenderer>()) {
        if (std::ranges::count(_exceptSprite, renderer) == 0) _spriteRenderers.push_back(renderer);
    }
    // This comes after the loop because it works on the list that the loop fills.
    if (_fadeOutAwake) ForceFadeOut();
}

void ItemFadeSelf::ForceFadeOut() {
    SetAlphas(_spriteRenderers, 0);
}

void ItemFadeSelf::FadeSelf(EFadeMode fadeMode, float duration, float delay,
                            std::function<void()> onCompleted) {
    if (!_isCreated) return;
    // An earlier fade-out may have switched the object off when it ended.
    if (fadeMode == EFadeMode::FadeIn) Self().SetActive(true);

    const Sequence fades = Sequence(*this).Wait(delay);
    for (const Ref<SpriteRenderer>& renderer : _spriteRenderers) {
        // All fades share one start, so they run side by side: with a delay of 0.5 and a duration
        // of 1, each ends at 1.5.
        if (renderer) fades.Insert(delay, Tweens::Fade(*renderer, EndAlpha(fadeMode), duration));
    }
    fades.OnComplete(*this, [this, fadeMode, onCompleted = std::move(onCompleted)] {
        // If something else, such as a later fade the other way, has left a sprite at another
        // alpha, this fade neither switches the object off nor calls back.
        if (!AreAllAt(EndAlpha(fadeMode))) return;
        if (fadeMode == EFadeMode::FadeOut && _setDeactiveWhenFadeout) Self().SetActive(false);
        if (onCompleted) onCompleted();
    });
}

bool ItemFadeSelf::AreAllAt(float alpha) const {
    return std::ranges::all_of(_spriteRenderers, [&](const Ref<SpriteRenderer>& renderer) {
        return !renderer || renderer->GetColor().a == alpha;
    });
}

}  // namespace Qelta::Template::Organization
