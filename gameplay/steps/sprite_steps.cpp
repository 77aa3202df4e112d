/*
 * Steps that tint sprites and move the script on when the tints are over. Three of them lay
 * everything out in `Compose` on one sequence, at times counted from the step's entry. What
 * `Compose` does directly, such as activating a sprite or setting its first colour, happens at the
 * entry, and only what is inserted or called at a time waits. `Step_FadeSprites` has no common
 * sequence: it starts one tween per entry and finishes when the last entry is complete.
 */
#include "gameplay/steps/sprite_steps.h"

#include <algorithm>

#include "engine/draw/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "framework/audio/sound_so.h"

namespace Qelta::Template::Organization {

namespace {

/// Ends what moves it, shows it in that colour, and tints it to the other.
Tween Crossfade(SpriteRenderer& sprite, Color from, Color to, float seconds) {
    // This goes first: a tween still running on the sprite would go on changing what the next
    // lines set.
    Tweens::Complete(sprite.Self());
    sprite.Self().SetActive(true);
    sprite.SetColor(from);
    return Tweens::Tint(sprite, to, seconds);
}

void SetActive(const std::vector<Ref<Object>>& objects, bool isActive) {
    for (const Ref<Object>& object : objects) {
        if (object) object->SetActive(isActive);
    }
}

}  // namespace

void Step_FadeItem::Describe(Type<Step_FadeItem>& type) {
    type.Base<State>();
    type.Field("_delay", &Step_FadeItem::_delay);
    type.Field("_fadeDuration", &Step_FadeItem::_fadeDuration);
    type.Field("_interval", &Step_FadeItem::_interval);
    type.Field("_disableOldItem", &Step_FadeItem::_disableOldItem);
    type.Field("_oldItems", &Step_FadeItem::_oldItems);
    type.Field("_newItems", &Step_FadeItem::_newItems);
    type.Field("_sfxBetweenOldAndNew", &Step_FadeItem::_sfxBetweenOldAndNew);
}

// With the default times the old sprites fade from 1 to 2.2 seconds, the sound plays at 2.2, and
// the new ones fade in from 2.6 to 3.8. `Crossfade` prepares its sprite when it is called, so the
// new sprites are active but fully transparent from the entry on.
void Step_FadeItem::Compose(const Sequence& sequence) {
    constexpr Color Shown = Color::White();
    constexpr Color Hidden = Color::White().WithAlpha(0);
    sequence.Wait(_delay);
    for (const Ref<SpriteRenderer>& old : _oldItems) {
        if (!old) continue;
        sequence.Insert(_delay, Crossfade(*old, Shown, Hidden, _fadeDuration));
        if (_disableOldItem) {
            sequence.CallAt(_delay + _fadeDuration, [old] {
                // Asked again because the sprite may have gone between laying out the sequence and
                // this call.
                if (old) old->Self().SetActive(false);
            });
        }
    }
    // With no old sprites there is no fade to wait for, so the sound plays at the entry. The new
    // ones keep their start time all the same.
    PlayAt(sequence, _oldItems.empty() ? 0 : _delay + _fadeDuration, _sfxBetweenOldAndNew);
    for (const Ref<SpriteRenderer>& sprite : _newItems) {
        if (sprite)
            sequence.Insert(_delay + _fadeDuration + _interval,
                            Crossfade(*sprite, Hidden, Shown, _fadeDuration));
    }
}

void Step_FadeSprite::Describe(Type<Step_FadeSprite>& type) {
    type.Base<State>();
    type.Field("_deactiveAfterFade", &Step_FadeSprite::_deactiveAfterFade);
    type.Field("_fromColor", &Step_FadeSprite::_fromColor);
    type.Field("_toColor", &Step_FadeSprite::_toColor);
    type.Field("_delay", &Step_FadeSprite::_delay);
    type.Field("_fadeDuration", &Step_FadeSprite::_fadeDuration);
    type.Field("_spriteRenderer", &Step_FadeSprite::_spriteRenderer).Required();
    type.Field("_sfxWhenStart", &Step_FadeSprite::_sfxWhenStart);
    type.Field("_sfxWhenEnd", &Step_FadeSprite::_sfxWhenEnd);
    type.Field("_isNextStepEnabled", &Step_FadeSprite::_isNextStepEnabled);
}

void Step_FadeSprite::Compose(const Sequence& sequence) {
    // Laid out before the sprite is looked at, so the sequence keeps its full length, 1.7 seconds
    // by default, and the step still ends at that time when there is no sprite.
    sequence.Wait(_delay + _fadeDuration);
    if (_sfxWhenStart) _sfxWhenStart->PlaySFX();
    if (!_spriteRenderer) return;
    SpriteRenderer& sprite = *_spriteRenderer;
    sprite.Self().SetActive(true);
    sprite.SetColor(_fromColor);
    sequence.Insert(_delay, Tweens::Tint(sprite, _toColor, _fadeDuration));
    // The sequence outlives the step, so this runs even if the step is left during the fade: the
    // sprite is still hidden if asked, and the end sound still plays.
    sequence.CallAt(_delay + _fadeDuration, [this, sprite = Ref(sprite)] {
        if (_deactiveAfterFade && sprite) sprite->Self().SetActive(false);
        if (_sfxWhenEnd) _sfxWhenEnd->PlaySFX();
    });
}

void Step_FadeSprites::Describe(Type<Step_FadeSprites>& type) {
    type.Base<State>();
    type.Field("_spriteRenderer", &Step_FadeSprites::_spriteRenderer).Required();  // with none it never ends
    type.Field("_sfxWhenStart", &Step_FadeSprites::_sfxWhenStart);
    type.Field("_activeTargetBeforeFade", &Step_FadeSprites::_activeTargetBeforeFade);
}

// Entries run side by side, so tweens of 1, 3 and 2 seconds end the step after 3. `ThisVisit`
// keeps a tween that outlasts the step from marking its entry in a later visit. The last check
// asks for an entry first, because `all_of` is true for an empty list and would finish a step that
// has none.
void Step_FadeSprites::OnEnable() {
    if (_sfxWhenStart) _sfxWhenStart->PlaySFX();
    _tweens.clear();
    for (size_t i = 0; i < _spriteRenderer.size(); ++i) {
        _tweens.push_back(
            FadeOne(_spriteRenderer[i], _activeTargetBeforeFade).OnComplete(*this, ThisVisit([this, i] {
                CompleteOne(i);
            })));
    }
    // Entries whose sprite is gone are complete already.
    if (!_spriteRenderer.empty() && std::ranges::all_of(_spriteRenderer, &SpriteFadeData::isComplete))
        Finish();
}

// Entries may complete in any order; the one that finds all the others marked ends the step.
void Step_FadeSprites::CompleteOne(size_t entry) {
    _spriteRenderer[entry].isComplete = true;
    if (std::ranges::all_of(_spriteRenderer, &SpriteFadeData::isComplete)) Finish();
}

void Step_FadeSpriteToChangeObject::Describe(Type<Step_FadeSpriteToChangeObject>& type) {
    using Step = Step_FadeSpriteToChangeObject;
    type.Base<State>();
    type.Field("_fromColor", &Step::_fromColor);
    type.Field("_toColor", &Step::_toColor);
    type.Field("_delay", &Step::_delay);
    type.Field("_fadeDuration", &Step::_fadeDuration);
    type.Field("_interval", &Step::_interval);
    type.Field("_spriteRenderer", &Step::_spriteRenderer).Required();
    type.Field("_oldObjects", &Step::_oldObjects);
    type.Field("_newObjects", &Step::_newObjects);
    type.Field("_sfxBetweenOldAndNew", &Step::_sfxBetweenOldAndNew);
}

// With the default times the curtain comes up from 0.5 to 1.7 seconds, the objects are swapped at
// 1.7, and it goes away until 2.9. An `_interval` of 0.5 would keep it up until 2.2 and end the
// step at 3.4.
void Step_FadeSpriteToChangeObject::Compose(const Sequence& sequence) {
    const float swap = _delay + _fadeDuration;
    const float back = swap + _interval;
    sequence.Wait(back + _fadeDuration);
    if (!_spriteRenderer) return;
    SpriteRenderer& curtain = *_spriteRenderer;
    curtain.Self().SetActive(true);
    curtain.SetColor(_fromColor);
    sequence.Insert(_delay, Tweens::Tint(curtain, _toColor, _fadeDuration)).CallAt(swap, [this] {
        // Old ones go off before new ones come on, so an object in both lists ends up active.
        SetActive(_oldObjects, false);
        SetActive(_newObjects, true);
    });
    PlayAt(sequence, back, _sfxBetweenOldAndNew);
    // Tints back to the starting colour, then deactivates the curtain, whatever that colour is.
    sequence.Insert(back, Tweens::Tint(curtain, _fromColor, _fadeDuration))
        .CallAt(back + _fadeDuration, [curtain = Ref(curtain)] {
            if (curtain) curtain->Self().SetActive(false);
        });
}

}  // namespace Qelta::Template::Organization
