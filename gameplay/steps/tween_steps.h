#pragma once

#include <vector>

#include "engine/tween/ease.h"
#include "engine/tween/tweens.h"
#include "gameplay/steps/scripted_step.h"

namespace Engine {
class SpriteRenderer;
}

namespace Qelta::Template::Organization {

/// Shows sprites in one colour, and after a delay tints each to another.
class Step_ChangeColor final : public ScriptedStep {
public:
    struct Data {
        static void Describe(Type<Data>& type);

        Ref<SpriteRenderer> Target;
        Color FromColor{1, 1, 1, 0};
        Color ToColor{1, 1, 1, 1};
        float Duration = 1;  // seconds
    };

    static void Describe(Type<Step_ChangeColor>& type);

private:
    void Compose(const Sequence& sequence) override;

    float _delay = 0;  // seconds of game time, as all its times
    Asset<SoundSO> _sfx;
    std::vector<Data> _datas;
};

/// Characters that pop up: they grow past their size while they appear, and settle.
class Step_CharacterScaryAppear final : public ScriptedStep {
public:
    struct Data {
        static void Describe(Type<Data>& type);

        Ref<SpriteRenderer> Target;
        Vec3 FromScale{0};
        Vec3 MaxScale{3};
        Vec3 FinalScale{1};
        Color FromColor{1, 1, 1, 0};
        Color ToColor{1, 1, 1, 1};
        float ScaleUpDuration = 0.3f;
        float ScaleDownDuration = 0.15f;
    };

    static void Describe(Type<Step_CharacterScaryAppear>& type);

private:
    void Compose(const Sequence& sequence) override;

    float _delay = 0;
    Asset<SoundSO> _sfx;
    std::vector<Data> _datas;
};

/// Moves objects from one place to another, all together after a delay: in their parents' space, or in the
/// world's.
template <bool IsLocal>
class MoveStep : public ScriptedStep {
public:
    struct Data {
        static void Describe(Type<Data>& type);

        Ref<Object> Target;
        Vec3 From{0};
        Vec3 To{0};
        float Duration = 1;
    };

    static void Describe(Type<MoveStep>& type);

private:
    void Compose(const Sequence& sequence) override;
    bool MovesOn() const override { return _isNextStepEnabled; }

    float _delay = 0;
    Asset<SoundSO> _sfx;
    std::vector<Data> _datas;
    bool _isInitPosition = true;
    Ease _ease = Ease::OutQuad;
    bool _isNextStepEnabled = true;
};

extern template class MoveStep<true>;
extern template class MoveStep<false>;

class Step_LocalMoveItem final : public MoveStep<true> {};
class Step_MoveItem final : public MoveStep<false> {};

/// Turns objects, perhaps again and again.
class Step_RotateItem final : public ScriptedStep {
public:
    struct Data {
        static void Describe(Type<Data>& type);

        Ref<Object> Target;
        Vec3 FromPosition{0};  ///< world angles, in degrees
        Vec3 ToPosition{0};
        float Duration = 1;
        int loop = 0;  ///< plays in all; 0 counts as once
        Ease ease = Ease::Linear;
        LoopType loopType = LoopType::Restart;
        RotateMode rotateMode = RotateMode::Shortest;
    };

    static void Describe(Type<Step_RotateItem>& type);

private:
    void Compose(const Sequence& sequence) override;
    bool MovesOn() const override { return _isNextStepEnabled; }

    float _delay = 0;
    Asset<SoundSO> _sfx;
    std::vector<Data> _datas;
    bool _isInitPosition = true;
    bool _isNextStepEnabled = true;
};

/// Scales one object.
class Step_ScaleItem final : public ScriptedStep {
public:
    static void Describe(Type<Step_ScaleItem>& type);

private:
    void Compose(const Sequence& sequence) override;
    bool MovesOn() const override { return _isNextStepEnabled; }

    float _delay = 1;
    float _duration = 1.2f;
    Ref<Object> _item;
    Vec3 _target{1};
    Asset<SoundSO> _sfxStart;
    bool _isNextStepEnabled = true;
};

}  // namespace Qelta::Template::Organization
