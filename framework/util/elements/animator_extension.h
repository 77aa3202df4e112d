#pragma once

#include <string_view>

#include "engine/animation/animator.h"
#include "framework/prelude.h"

namespace Orbkit {
inline namespace AnimatorExtension {

bool HasParameterOfType(const Animator& animator, std::string_view paramName,
                        AnimatorParameter::Kind paramType);

/// The first clip of that name, whatever its case; null if there is none.
const AnimationClip* TryGetAnimation(const Animator& animator, std::string_view animationName);
bool ContainsAnimation(const Animator& animator, std::string_view animationName);
/// That very clip, and not just one of the same name.
bool ContainsAnimation(const Animator& animator, const AnimationClip& animationClip);

}  // namespace AnimatorExtension
}  // namespace Orbkit
