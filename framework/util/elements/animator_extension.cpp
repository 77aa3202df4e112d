/*
 * Answers questions about an animator's parameters and clips by searching its lists from the
 * start. Clip names are compared without regard to case, while parameter names must match exactly.
 */
#include "framework/util/elements/animator_extension.h"

#include <algorithm>

#include "framework/util/string_extension.h"

namespace Orbkit {
inline namespace AnimatorExtension {

bool HasParameterOfType(const Animator& animator, std::string_view paramName,
                        AnimatorParameter::Kind paramType) {
    // An empty name is turned down before the search, so it finds nothing even if a parameter has
    // no name.
    return !paramName.empty() &&
           std::ranges::any_of(animator.Parameters(), [&](const AnimatorParameter& parameter) {
               return parameter.kind == paramType && parameter.name == paramName;
           });
}

const AnimationClip* TryGetAnimation(const Animator& animator, std::string_view animationName) {
    for (const AnimationClip& clip : animator.Clips()) {
        if (IsMatchWith(clip.name, animationName, EStringMatchType::Exactly_IgnoreCase)) return &clip;
    }
    return nullptr;
}

bool ContainsAnimation(const Animator& animator, std::string_view animationName) {
    return TryGetAnimation(animator, animationName) != nullptr;
}

bool ContainsAnimation(const Animator& animator, const AnimationClip& animationClip) {
    // Compares addresses, so a copy of a clip doesn't count, even if it is equal in all its
    // fields.
    return std::ranges::any_of(animator.Clips(),
                               [&](const AnimationClip& clip) { return &clip == &animationClip; });
}

}  // namespace AnimatorExtension
}  // namespace Orbkit
