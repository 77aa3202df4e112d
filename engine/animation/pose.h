#pragma once

#include <memory>
#include <vector>

#include "engine/animation/animation_states.h"

namespace Engine {

/// Writes clips into the fields that they animate, and puts a field back once no clip wants it.
class Pose {
public:
    /// `states` outlives the pose, and doesn't change.
    explicit Pose(const AnimationStates& states);

    /// Takes the fields as they are now as what `clip` fades in from. The clip must outlive the pose.
    void Begin(const AnimationClip& clip);
    /// Shows the clip at a time; `weight` is how far it has faded in, from 0 to 1.
    void Show(float time, float weight);

private:
    struct Slot {
        AnimationStates::Channel channel;
        std::shared_ptr<void> rest;    // what the field held before a clip took it
        std::shared_ptr<void> before;  // what it held when the current clip began
        std::shared_ptr<void> between;
        const AnimationClip::Track* track = nullptr;
        const void* shown = nullptr;  // a value that is held is written once, not in every frame
        bool isTaken = false;
    };

    static const void* Sample(Slot& slot, float time);

    std::vector<Slot> _slots;
    const AnimationClip* _clip = nullptr;
};

}  // namespace Engine
