#pragma once

#include <vector>

#include "gameplay/fades/sprite_fade_data.h"
#include "gameplay/steps/scripted_step.h"

namespace Engine {
class SpriteRenderer;
}

namespace Qelta::Template::Organization {

/// Old sprites fade out, then new ones fade in.
class Step_FadeItem final : public ScriptedStep {
public:
    static void Describe(Type<Step_FadeItem>& type);

private:
    void Compose(const Sequence& sequence) override;

    float _delay = 1;  // seconds of game time, as all its times
    float _fadeDuration = 1.2f;
    float _interval = 0.4f;  // between the old ones' end and the new ones' start
    bool _disableOldItem = true;
    std::vector<Ref<SpriteRenderer>> _oldItems;
    std::vector<Ref<SpriteRenderer>> _newItems;
    Asset<SoundSO> _sfxBetweenOldAndNew;
};

/// One sprite shown in a colour and tinted to another.
class Step_FadeSprite final : public ScriptedStep {
public:
    static void Describe(Type<Step_FadeSprite>& type);

private:
    void Compose(const Sequence& sequence) override;
    bool MovesOn() const override { return _isNextStepEnabled; }

    bool _deactiveAfterFade = false;
    Color _fromColor{0, 0, 0, 0};
    Color _toColor{0, 0, 0, 1};
    float _delay = 0.5f;
    float _fadeDuration = 1.2f;
    Ref<SpriteRenderer> _spriteRenderer;
    Asset<SoundSO> _sfxWhenStart;  // at the entry, before the delay
    Asset<SoundSO> _sfxWhenEnd;
    bool _isNextStepEnabled = true;
};

/// Sprites tinted each on its own time. With none it never moves on.
class Step_FadeSprites final : public Game::State {
public:
    static void Describe(Type<Step_FadeSprites>& type);

private:
    void OnEnable() override;
    void CompleteOne(size_t entry);

    std::vector<SpriteFadeData> _spriteRenderer;
    Asset<SoundSO> _sfxWhenStart;
    bool _activeTargetBeforeFade = true;
    std::vector<Tween> _tweens;
};

/// A curtain: a sprite comes up, objects are swapped behind it, and it goes away again.
class Step_FadeSpriteToChangeObject final : public ScriptedStep {
public:
    static void Describe(Type<Step_FadeSpriteToChangeObject>& type);

private:
    void Compose(const Sequence& sequence) override;

    Color _fromColor{0, 0, 0, 0};
    Color _toColor{0, 0, 0, 1};
    float _delay = 0.5f;
    float _fadeDuration = 1.2f;
    float _interval = 0;  // with the sprite at its full colour
    Ref<SpriteRenderer> _spriteRenderer;
    std::vector<Ref<Object>> _oldObjects;
    std::vector<Ref<Object>> _newObjects;
    Asset<SoundSO> _sfxBetweenOldAndNew;
};

}  // namespace Qelta::Template::Organization
