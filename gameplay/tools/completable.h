#pragma once

#include <algorithm>

#include "framework/prelude.h"

namespace Qelta::Template::Organization {

/// Completes for the step that waits for it. Unlike an `IItemStatus`, it is no goal of the level itself.
class Completable {
public:
    bool IsCompleted() const { return _isCompleted; }

    Event<> OnCompleted;

protected:
    void MarkCompleted() {
        _isCompleted = true;
        OnCompleted.Raise();
    }
    /// Changes the flag and tells nobody.
    void SetIsCompleted(bool isCompleted) { _isCompleted = isCompleted; }

private:
    bool _isCompleted = false;
};

/// From 0 to 1. Work that takes no effort is done.
inline float ProgressRatio(float done, float total) {
    return total > 0 ? std::clamp(done / total, 0.f, 1.f) : 1;
}

}  // namespace Qelta::Template::Organization
