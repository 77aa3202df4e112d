#pragma once

#include "framework/prelude.h"

namespace Qelta::Template::Organization {

/// Throws its item off the nearer side of the screen when it is dropped outside a box.
class ItemThrowWhenDropOutsideTheBox final : public Component {
public:
    static void Describe(Type<ItemThrowWhenDropOutsideTheBox>& type);

    /// True from the drop on.
    bool IsComplete() const { return _isComplete; }
    void SetIsComplete(bool isComplete) { _isComplete = isComplete; }

    /// When the item is gone.
    Event<> OnComplete;

private:
    void OnCreate() override;

    void Throw();

    bool _isComplete = false;
};

}  // namespace Qelta::Template::Organization
