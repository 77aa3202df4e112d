#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/tween/ease.h"

namespace Engine {

/// What a transition can ask about. A trigger is used up by the transition that it sets off.
struct AnimatorParameter {
    enum class Kind { Trigger, Flag, Integer };

    std::string name;
    Kind kind;
};

/// Leads to another state when all its conditions hold.
struct AnimatorTransition {
    struct Condition {
        enum class Test { Equal, NotEqual, Less, Greater };

        bool Holds(int actual) const;

        size_t parameter;
        Test test = Test::Equal;
        int value = 1;
    };

    std::vector<Condition> conditions;
    size_t to;
};

/// One state of an animator: what it shows, and where it leads. Times are seconds from its start.
struct AnimationClip {
    struct Key {
        float time;
        std::shared_ptr<void> value;
        Ease ease;  ///< on the way to this key
    };
    struct Track {
        size_t channel;
        std::vector<Key> keys;  ///< by time; never empty
    };
    struct Cue {
        float time;
        size_t actions;
    };

    const Track* TrackOf(size_t channel) const;

    std::string name;
    float length = 0;
    bool loops = false;
    float blend = 0;     ///< how long the pose before it takes to fade out
    bool stays = false;  ///< what it has changed isn't put back when it is left
    std::vector<Track> tracks;
    std::vector<Cue> cues;  ///< by time
    std::vector<AnimatorTransition> transitions;
    std::optional<size_t> next;  ///< follows at its end
};

}  // namespace Engine
