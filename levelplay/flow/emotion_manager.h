#pragma once

#include "engine/tween/tween.h"
#include "framework/prelude.h"
#include "gameplay/steps/emotion_reaction.h"

namespace Engine {
class Sprite;
class SpriteRenderer;
}  // namespace Engine

namespace Qelta::Game {

/// A small icon that pops up to say that a move was right or wrong.
class EmotionManager final : public Component, public Template::Organization::IEmotionReaction {
public:
    static void Describe(Type<EmotionManager>& type);

    void Right() override { Show(_rightSprite); }
    void Wrong() { Show(_wrongSprite); }

private:
    void OnCreate() override;
    void Show(const Asset<Sprite>& sprite);

    float _showDuration = 1.5f;  // seconds of game time
    Ref<SpriteRenderer> _iconRenderer;
    Asset<Sprite> _rightSprite;
    Asset<Sprite> _wrongSprite;
    Tween _sequence;
};

}  // namespace Qelta::Game
