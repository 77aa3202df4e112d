#pragma once

#include "collections/pet/pet_types.h"
#include "engine/tween/tween.h"
#include "framework/prelude.h"

namespace Engine {
class Image;
class Sprite;
}  // namespace Engine

namespace Qelta::Game {

/// How full the pet is, in the colour of its status; it glows as it fills after a meal.
class PetFeedRatioProgressBar final : public Component {
public:
    static void Describe(Type<PetFeedRatioProgressBar>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Follow();

    struct Look {
        Asset<Sprite> glow;
        Color color;
        Color highlight;
    };
    Look LookOf(EPetStatusType status) const;
    void SetFill(float ratio);

    Ref<Image> _glowingImage;
    Ref<Image> _progressBarImage;
    float _tweenDuration = 0.5f;  // seconds
    Asset<Sprite> _normalGlowingSprite;
    Color _normalColor{0.36f, 0.73f, 0.39f, 1};
    Color _normalHighlightColor{0.36f, 0.73f, 0.39f, 1};
    Asset<Sprite> _hungryGlowingSprite;
    Color _hungryColor{0.36f, 0.73f, 0.39f, 1};
    Color _hungryHighlightColor{0.36f, 0.73f, 0.39f, 1};
    Asset<Sprite> _veryHungryGlowingSprite;
    Color _veryHungryColor{0.95f, 0.42f, 0.36f, 1};
    Color _veryHungryHighlightColor{0.95f, 0.42f, 0.36f, 1};
    Tween _sequence;
    float _displayFillAmount = 0;  // the feed ratio shown, 0 to 100
};

}  // namespace Qelta::Game
