#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "gameplay/fades/sprite_fade_data.h"

namespace Engine {
class Sprite;
}

namespace Qelta::Template::Organization {

class BoxController;
class SpriteButton;

/// At each drop into a box, shows the sprite whose point lies nearest the item.
class DropInsideToDeform final : public Component {
public:
    struct DeformData {
        static void Describe(Type<DeformData>& type);

        Asset<Sprite> Sprite;
        Vec3 Position{0};  ///< in the world
    };

    static void Describe(Type<DropInsideToDeform>& type);

private:
    void OnEnable() override;
    void Deform();

    std::vector<DeformData> _deformDatas;
};

/// Tints sprites a moment after its item has gone into a box; a pick-up sets them back.
class DropInsideToFadeSprite final : public Component {
public:
    struct Data {
        static void Describe(Type<Data>& type);

        Ref<SpriteRenderer> Target;
        Color FromColor{1, 1, 1, 0};
        Color ToColor{1, 1, 1, 1};
        float Duration = 1;  // seconds of game time
    };

    static void Describe(Type<DropInsideToFadeSprite>& type);

private:
    static constexpr float SecondsBeforeFade = 0.25f;

    void OnEnable() override;
    void Reset();
    void Fade();

    Asset<SoundSO> _sfx;
    std::vector<Data> _datas;
    Tween _sequence;
};

namespace Item {

/// Tints its sprites at each tap on the button beside it.
class ClickToFadeSprites final : public Component {
public:
    static void Describe(Type<ClickToFadeSprites>& type);

private:
    void OnEnable() override;

    std::vector<SpriteFadeData> _spriteRenderer;
    Asset<SoundSO> _sfxWhenStart;
    Ref<SpriteButton> _button;
    std::vector<Tween> _tweens;
};

}  // namespace Item

namespace Box {

/// Tints its sprites at each item dropped into the box beside it.
class BoxCollectItemToFadeSprite final : public Component {
public:
    static void Describe(Type<BoxCollectItemToFadeSprite>& type);

private:
    void OnEnable() override;

    std::vector<SpriteFadeData> _spriteRenderer;
    Asset<SoundSO> _sfxWhenStart;
    Ref<BoxController> _box;
    std::vector<Tween> _tweens;
};

}  // namespace Box

}  // namespace Qelta::Template::Organization
