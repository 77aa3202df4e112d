/*
 * Names the stages of a one-off job, and lets it start when it is new or has failed, but not while
 * it runs or after it has succeeded.
 */
#pragma once

namespace Vessa {

enum class ExecState { NotStarted, Processing, Succeed, Failed };

inline namespace ExecStates {

constexpr bool CanStart(ExecState state) {
    return state == ExecState::NotStarted || state == ExecState::Failed;
}

}  // namespace ExecStates
}  // namespace Vessa
