/*
 * Builds the timed sequences of the steps that animate colour, scale, position and rotation. Each
 * Compose first waits for _delay, then places its sound and tweens at absolute times counted from
 * the sequence's start, so the entries of a list run side by side instead of one after another.
 * Starting values are set directly on the targets while composing, not by the sequence. They
 * therefore show during the delay already.
 */
#include "gameplay/steps/tween_steps.h"

#include "engine/draw/sprite_renderer.h"
#include "framework/audio/sound_so.h"

namespace Qelta::Template::Organization {

void Step_ChangeColor::Data::Describe(Type<Data>& type) {
    type.Field("Target", &Data::Target).Required();
    type.Field("FromColor", &Data::FromColor);
    type.Field("ToColor", &Data::ToColor);
    type.Field("Duration", &Data::Duration);
}

void Step_ChangeColor::Describe(Type<Step_ChangeColor>& type) {
    type.Base<State>();
    type.Field("_delay", &Step_ChangeColor::_delay);
    type.Field("_sfx", &Step_ChangeColor::_sfx);
    type.Field("_datas", &Step_ChangeColor::_datas);
}

void Step_ChangeColor::Compose(const Sequence& sequence) {
    // Gives the sequence its length even when no tween follows, so a step with an empty list still
    // lasts for the delay.
    sequence.Wait(_delay);
    PlayAt(sequence, _delay, _sfx);
    for (const Data& data : _datas) {
        if (!data.Target) continue;
        data.Target->Self().SetActive(true);
        data.Target->SetColor(data.FromColor);
        // With _delay 0.5 and two entries of 1 and 2 seconds, both tints start at 0.5 and the
        // sequence ends at 2.5.
        sequence.Insert(_delay, Tweens::Tint(*data.Target, data.ToColor, data.Duration));
    }
}

void Step_CharacterScaryAppear::Data::Describe(Type<Data>& type) {
    type.Field("Target", &Data::Target).Required();
    type.Field("FromScale", &Data::FromScale);
    type.Field("MaxScale", &Data::MaxScale);
    type.Field("FinalScale", &Data::FinalScale);
    type.Field("FromColor", &Data::FromColor);
    type.Field("ToColor", &Data::ToColor);
    type.Field("ScaleUpDuration", &Data::ScaleUpDuration);
    type.Field("ScaleDownDuration", &Data::ScaleDownDuration);
}

void Step_CharacterScaryAppear::Describe(Type<Step_CharacterScaryAppear>& type) {
    type.Base<State>();
    type.Field("_delay", &Step_CharacterScaryAppear::_delay);
    type.Field("_sfx", &Step_CharacterScaryAppear::_sfx);
    type.Field("_datas", &Step_CharacterScaryAppear::_datas);
}

// Each character grows to MaxScale while its colour changes, then settles to FinalScale. With
// _delay 0.5, ScaleUpDuration 0.3 and ScaleDownDuration 0.2, growth and tint run from 0.5 to 0.8,
// and the settling from 0.8 to 1.0.
void Step_CharacterScaryAppear::Compose(const Sequence& sequence) {
    sequence.Wait(_delay);
    PlayAt(sequence, _delay, _sfx);
    for (const Data& data : _datas) {
        if (!data.Target) continue;
        Object& character = data.Target->Self();
        character.SetActive(true);
        character.SetLocalScale(data.FromScale);
        data.Target->SetColor(data.FromColor);
        sequence.Insert(_delay, Tweens::Scale(character, data.MaxScale, data.ScaleUpDuration))
            .Insert(_delay, Tweens::Tint(*data.Target, data.ToColor, data.ScaleUpDuration))
            .Insert(_delay + data.ScaleUpDuration,
                    Tweens::Scale(character, data.FinalScale, data.ScaleDownDuration));
    }
}

template <bool IsLocal>
void MoveStep<IsLocal>::Data::Describe(Type<Data>& type) {
    type.Field("Target", &Data::Target).Required();
    // The member is the same for both variants, but its registered name tells local from world
    // positions. Data has to be written under the name that fits the variant.
    type.Field(IsLocal ? "FromLocalPosition" : "FromPosition", &Data::From);
    type.Field(IsLocal ? "ToLocalPosition" : "ToPosition", &Data::To);
    type.Field("Duration", &Data::Duration);
}

template <bool IsLocal>
void MoveStep<IsLocal>::Describe(Type<MoveStep>& type) {
    type.template Base<State>();
    type.Field("_delay", &MoveStep::_delay);
    type.Field("_sfx", &MoveStep::_sfx);
    type.Field("_datas", &MoveStep::_datas);
    type.Field("_isInitPosition", &MoveStep::_isInitPosition);
    type.Field("_ease", &MoveStep::_ease);
    type.Field("_isNextStepEnabled", &MoveStep::_isNextStepEnabled);
}

template <bool IsLocal>
void MoveStep<IsLocal>::Compose(const Sequence& sequence) {
    sequence.Wait(_delay);
    this->PlayAt(sequence, _delay, _sfx);
    for (const Data& data : _datas) {
        if (!data.Target) continue;
        Object& target = *data.Target;
        target.SetActive(true);
        // Without _isInitPosition the target moves from wherever it stands, and the From value
        // isn't used.
        if (_isInitPosition) IsLocal ? target.SetLocalPosition(data.From) : target.SetPosition(data.From);
        const Tween move = IsLocal ? Tweens::LocalMove(target, data.To, data.Duration)
                                   : Tweens::Move(target, data.To, data.Duration);
        // One ease serves all entries here, while Step_RotateItem has one for each entry.
        sequence.Insert(_delay, move.SetEase(_ease));
    }
}

// Both variants are generated here: true works in the parent's space, false in the world's.
template class MoveStep<true>;
template class MoveStep<false>;

void Step_RotateItem::Data::Describe(Type<Data>& type) {
    type.Field("Target", &Data::Target).Required();
    type.Field("FromPosition", &Data::FromPosition);
    type.Field("ToPosition", &Data::ToPosition);
    type.Field("Duration", &Data::Duration);
    type.Field("loop", &Data::loop);
    type.Field("ease", &Data::ease);
    type.Field("loopType", &Data::loopType);
    type.Field("rotateMode", &Data::rotateMode);
    // An endless turn would keep the sequence from ending, and the step with it.
    type.Rule("loop", "can't be endless inside a step, which ends with its turns",
              [](const Data& data) { return data.loop >= 0; });
}

void Step_RotateItem::Describe(Type<Step_RotateItem>& type) {
    type.Base<State>();
    type.Field("_delay", &Step_RotateItem::_delay);
    type.Field("_sfx", &Step_RotateItem::_sfx);
    type.Field("_datas", &Step_RotateItem::_datas);
    type.Field("_isInitPosition", &Step_RotateItem::_isInitPosition);
    type.Field("_isNextStepEnabled", &Step_RotateItem::_isNextStepEnabled);
}

void Step_RotateItem::Compose(const Sequence& sequence) {
    sequence.Wait(_delay);
    PlayAt(sequence, _delay, _sfx);
    for (const Data& data : _datas) {
        if (!data.Target) continue;
        Object& target = *data.Target;
        target.SetActive(true);
        // FromPosition and ToPosition hold Euler angles here, not places.
        if (_isInitPosition) target.SetEulerAngles(data.FromPosition);
        const Tween turn = Tweens::Rotate(target, data.ToPosition, data.Duration, data.rotateMode)
                               .SetLoops(std::max(data.loop, 1), data.loopType)
                               .SetEase(data.ease);
        sequence.Insert(_delay, turn);
    }
}

void Step_ScaleItem::Describe(Type<Step_ScaleItem>& type) {
    type.Base<State>();
    type.Field("_delay", &Step_ScaleItem::_delay);
    type.Field("_duration", &Step_ScaleItem::_duration);
    type.Field("_item", &Step_ScaleItem::_item).Required();
    type.Field("_target", &Step_ScaleItem::_target);
    type.Field("_sfxStart", &Step_ScaleItem::_sfxStart);
    type.Field("_isNextStepEnabled", &Step_ScaleItem::_isNextStepEnabled);
}

// Scales from whatever size the item has, as no starting scale is set, and doesn't activate it,
// unlike the other steps here. With no item the delay and the sound remain.
void Step_ScaleItem::Compose(const Sequence& sequence) {
    sequence.Wait(_delay);
    PlayAt(sequence, _delay, _sfxStart);
    if (_item) sequence.Insert(_delay, Tweens::Scale(*_item, _target, _duration));
}

}  // namespace Qelta::Template::Organization
