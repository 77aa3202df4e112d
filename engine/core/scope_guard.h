#pragma once

#include <utility>

#include "engine/core/tracked.h"

namespace Engine {

/// Runs an action when its scope ends. In a coroutine that includes being cancelled: it is the "finally".
template <class F>
class [[nodiscard]] ScopeGuard {
public:
    explicit ScopeGuard(F action) : _action(std::move(action)) {}
    ScopeGuard(const ScopeGuard&) = delete;
    ScopeGuard& operator=(const ScopeGuard&) = delete;
    ~ScopeGuard() { Guarded({}, _action); }

private:
    F _action;
};

}  // namespace Engine
