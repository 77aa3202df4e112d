#pragma once

#include <memory>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/content/action_list.h"
#include "engine/content/asset.h"

namespace Engine {

/// An animator's states, bound to the objects of its tree. docs/content.md has their written form.
struct AnimationStates {
    /// What all copies of a template share.
    struct Graph {
        std::vector<AnimationClip> clips;
        std::vector<AnimatorParameter> parameters;
        std::vector<AnimatorTransition> fromAnyState;
    };

    /// A field that some clip animates.
    struct Channel {
        Handle target;  ///< an object or a component
        const FieldInfo* field;

        bool operator==(const Channel&) const = default;
    };

    bool empty() const { return graph->clips.empty(); }

    std::shared_ptr<const Graph> graph = std::make_shared<Graph>();
    std::vector<Channel> channels;
    std::vector<ActionList> actions;
};

template <>
struct Codec<AnimationStates> {
    static void Read(const Source& source, AnimationStates& states);
    /// Only their names.
    static void Write(const Sink& sink, const AnimationStates& states);
    static void Copy(AnimationStates& to, const AnimationStates& from, Remap remap);
};

/// States in a file of their own, for several animators. They name objects, so they are read, and checked,
/// by each animator that uses them.
struct SharedStates : AssetBase {
    struct Written {
        explicit operator bool() const { return json != nullptr; }

        std::shared_ptr<const Json> json;
    };

    static void Describe(Type<SharedStates>& type);

    Written states;
};

}  // namespace Engine
