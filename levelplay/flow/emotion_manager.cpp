/*
 * Shows one shared icon with either of two sprites, lets it pop, stay and fade, then hides it. A
 * new call replaces the pop that is still running.
 */
#include "levelplay/flow/emotion_manager.h"

#include "engine/draw/sprite.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/tween/tweens.h"

namespace Qelta::Game {
namespace {

constexpr float StartScale = 0.5f;
constexpr float PeakScale = 1.2f;
constexpr float PopSeconds = 0.1f;
constexpr float FadeSeconds = 0.4f;

}  // namespace

void EmotionManager::Describe(Type<EmotionManager>& type) {
    type.Field("_showDuration", &EmotionManager::_showDuration);
    type.Field("_iconRenderer", &EmotionManager::_iconRenderer);
    type.Field("_rightSprite", &EmotionManager::_rightSprite);
    type.Field("_wrongSprite", &EmotionManager::_wrongSprite);
    type.Operation("Right", &EmotionManager::Right);
    type.Operation("Wrong", &EmotionManager::Wrong);
}

void EmotionManager::OnCreate() {
    if (_iconRenderer) _iconRenderer->Self().SetActive(false);
}

void EmotionManager::Show(const Asset<Sprite>& sprite) {
    // Finishing the old sequence hides the icon, so this must come before the icon is switched on,
    // or the new pop would vanish.
    _sequence.Complete();
    if (!_iconRenderer) return;

    Object& icon = _iconRenderer->Self();
    _iconRenderer->SetSprite(sprite);
    // The previous pop ended with the icon faded out, so its colour is set anew.
    _iconRenderer->SetColor({});
    icon.SetActive(true);
    icon.SetLocalScale(StartScale);
    // With the default duration this takes 0.1 + 0.1 + 1.5 + 0.4 = 2.1 seconds.
    _sequence = Sequence(*this)
                    .Append(Tweens::Scale(icon, PeakScale, PopSeconds))
                    .Append(Tweens::Scale(icon, 1, PopSeconds))
                    .Wait(_showDuration)
                    .Append(Tweens::Fade(*_iconRenderer, 0, FadeSeconds))
                    .OnComplete(icon, [&icon] { icon.SetActive(false); });
}

}  // namespace Qelta::Game
