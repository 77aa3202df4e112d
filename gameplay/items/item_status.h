#pragma once

#include "gameplay/input/role.h"

namespace Qelta::Template::Organization {

/// Something that completes, and that steps and the level flow wait for.
class IItemStatus : public virtual Role {
public:
    virtual bool IsCompleted() const { return _isCompleted; }

    Event<> OnCompleted;
    Event<IItemStatus&> OnCompleted1;

protected:
    void MarkCompleted() {
        _isCompleted = true;
        OnCompleted.Raise();
        OnCompleted1.Raise(*this);
    }
    /// Changes the flag and tells nobody.
    void SetIsCompleted(bool isCompleted) { _isCompleted = isCompleted; }

private:
    bool _isCompleted = false;
};

}  // namespace Qelta::Template::Organization
