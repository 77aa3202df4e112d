/*
 * Pops an icon up, holds it, fades it out and hides it again. Hungry and Happy both go through
 * Show and share one renderer and one tween, so a new icon takes the place of the old.
 */
#include "collections/pet/pet_emotion.h"

#include "engine/draw/sprite.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/tween/tweens.h"

namespace Qelta::Game {
namespace {

constexpr float PopScale = 1.2f;
constexpr float PopSeconds = 0.1f;
constexpr float FadeSeconds = 0.4f;

}  // namespace

void PetEmotion::Describe(Type<PetEmotion>& type) {
    type.Field("_showDuration", &PetEmotion::_showDuration);
    type.Field("_iconRenderer", &PetEmotion::_iconRenderer).Required();
    type.Field("_hungrySprite", &PetEmotion::_hungrySprite).Required();
    type.Field("_happySprite", &PetEmotion::_happySprite).Required();
}

void PetEmotion::OnCreate() {
    if (_iconRenderer) _iconRenderer->Self().SetActive(false);
}

void PetEmotion::Show(const Asset<Sprite>& sprite) {
    // The old sequence ends with hiding the icon, so it must be over before the icon is switched
    // on below, or it could hide the new one.
    _sequence.Complete();
    _sequence.Kill();
    if (!_iconRenderer) return;
    SpriteRenderer& icon = *_iconRenderer;
    icon.SetSprite(sprite);
    icon.Self().SetActive(true);
    icon.Self().SetLocalScale(0.5f);
    // Brings back the alpha that the last fade took to 0.
    icon.SetColor(Color::White());
    // With the default hold this lasts 0.1 + 0.1 + 1.5 + 0.4 = 2.1 seconds.
    _sequence = Sequence(*this)
                    .Append(Tweens::Scale(icon.Self(), PopScale, PopSeconds))
                    .Append(Tweens::Scale(icon.Self(), 1, PopSeconds))
                    .Wait(_showDuration)
                    .Append(Tweens::Fade(icon, 0, FadeSeconds))
                    .Call([this] { _iconRenderer->Self().SetActive(false); });
}

}  // namespace Qelta::Game
