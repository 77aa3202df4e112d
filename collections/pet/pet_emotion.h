#pragma once

#include "engine/tween/tween.h"
#include "framework/prelude.h"

namespace Engine {
class Sprite;
class SpriteRenderer;
}  // namespace Engine

namespace Qelta::Game {

/// The icon that pops up over the pet for a moment: hungry, or happy after a full meal.
class PetEmotion final : public Component {
public:
    static void Describe(Type<PetEmotion>& type);

    void Hungry() { Show(_hungrySprite); }
    void Happy() { Show(_happySprite); }

private:
    void OnCreate() override;
    void Show(const Asset<Sprite>& sprite);

    float _showDuration = 1.5f;  // seconds
    Ref<SpriteRenderer> _iconRenderer;
    Asset<Sprite> _hungrySprite;
    Asset<Sprite> _happySprite;
    Tween _sequence;
};

}  // namespace Qelta::Game
