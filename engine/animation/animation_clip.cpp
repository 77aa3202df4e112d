/*
 * Tests parameter values against conditions and finds a clip's track for a channel.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>

namespace Engine {

bool AnimatorTransition::Condition::Holds(int actual) const {
    if (test == Test::Less) return actual < value;
    if (test == Test::Greater) return actual > value;
    // For NotEqual the right side is false, so differing values make it hold.
    return (actual == value) == (test == Test::Equal);
}

const AnimationClip::Track* AnimationClip::TrackOf(size_t channel) const {
    const auto found = std::ranges::find(tracks, channel, &Track::channel);
    return found == tracks.end() ? nullptr : &*found;
}

}  // namespace Engine
