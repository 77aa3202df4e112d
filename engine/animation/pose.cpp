/*
 * Keeps one slot for each animated channel, holding copies of the field's value from different
 * moments. `Begin` snapshots the fields and points each slot at its track in the new clip; `Show`
 * then samples the tracks and writes the results through `field.Edit`. A field that the new clip
 * leaves alone fades back to its rest value and is then let go.
 */
#include "engine/animation/pose.h"

#include <algorithm>

namespace Engine {
namespace {

void Assign(const FieldInfo& field, void* to, const void* from) {
    field.type->copy(to, from, [](Tracked* same) { return same; });
}

}  // namespace

Pose::Pose(const AnimationStates& states) {
    for (const AnimationStates::Channel& channel : states.channels) {
        const auto make = channel.field->type->make;
        _slots.push_back({channel, make(), make(), make()});
    }
}

void Pose::Begin(const AnimationClip& clip) {
    // Leaving a clip that stays lets go of its fields, so that what they hold now counts as their
    // new rest value. This reads the old track, so it must come before the slot gets the new one.
    const bool stays = _clip && _clip != &clip && _clip->stays;
    _clip = &clip;
    for (size_t i = 0; i < _slots.size(); ++i) {
        Slot& slot = _slots[i];
        if (stays && slot.track) slot.isTaken = false;
        slot.track = clip.TrackOf(i);
        slot.shown = nullptr;

        Tracked* target = slot.channel.target.Resolve();
        if (!target || !(slot.track || slot.isTaken)) continue;
        const FieldInfo& field = *slot.channel.field;
        field.View(Described(*target).instance,
                   [&](const void* now) { Assign(field, slot.before.get(), now); });
        // The rest value is taken only by the first clip in a row. If a field holds 1 and clip A
        // has moved it to 5, clip B starts with `before` 5 and `rest` 1.
        if (!std::exchange(slot.isTaken, true)) Assign(field, slot.rest.get(), slot.before.get());
    }
}

void Pose::Show(float time, float weight) {
    // A setter can do anything, such as activate an object that starts another clip.
    const AnimationClip* clip = _clip;
    for (size_t i = 0; i < _slots.size() && _clip == clip; ++i) {
        Slot& slot = _slots[i];
        Tracked* target = slot.channel.target.Resolve();
        if (!slot.isTaken || !target) continue;

        const FieldInfo& field = *slot.channel.field;
        const void* value = Sample(slot, time);
        if (weight < 1 && field.type->blend) {
            field.type->blend(slot.between.get(), slot.before.get(), value, weight);
            value = slot.between.get();
        } else if (!slot.track) {
            // The fade is over or impossible, so the rest value is written one last time below.
            slot.isTaken = false;
        }
        // The address tells whether a held value is new, but `between` changes its content in
        // place and must be written each time.
        if (std::exchange(slot.shown, value) == value && value != slot.between.get()) continue;
        field.Edit(Described(*target).instance, [&](void* own) { Assign(field, own, value); });
    }
}

// Before the first key, the value moves from rest, starting at time 0. With keys at 1 s and 3 s,
// time 2 gives (2 - 1) / (3 - 1) = 0.5 before easing, and the later key's ease applies.
const void* Pose::Sample(Slot& slot, float time) {
    if (!slot.track) return slot.rest.get();
    const auto& keys = slot.track->keys;
    const auto next = std::ranges::upper_bound(keys, time, {}, &AnimationClip::Key::time);
    const bool isFirst = next == keys.begin();
    const void* held = isFirst ? slot.rest.get() : next[-1].value.get();
    const auto blend = slot.channel.field->type->blend;
    if (next == keys.end() || !blend) return held;

    const float since = isFirst ? 0 : next[-1].time;
    const double progress = Eased(next->ease, (time - since) / (next->time - since));
    blend(slot.between.get(), held, next->value.get(), static_cast<float>(progress));
    return slot.between.get();
}

}  // namespace Engine
