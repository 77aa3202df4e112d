#pragma once

#include <functional>
#include <vector>

#include "framework/prelude.h"

namespace Qelta::Template::Organization {

class ItemDragIntoBoxController;

/// Checks that may keep an item from taking a place in a box. Each goes when its owner does. They are also
/// asked about drops that never happen, so they should change nothing.
class DropChecks {
public:
    using Check = std::function<bool(ItemDragIntoBoxController& item, Vec3 place)>;

    void Add(const Tracked& owner, Check check) { _checks.push_back({owner.GetHandle(), std::move(check)}); }
    void Remove(const Tracked& owner) {
        std::erase_if(_checks, [&](const OwnedCheck& owned) { return owned.owner == owner.GetHandle(); });
    }

    /// Runs them all, in the order in which they were added. The last one decides.
    bool Allow(ItemDragIntoBoxController& item, Vec3 place) const {
        bool isAllowed = true;
        for (const auto& [owner, check] : _checks) {
            if (owner) isAllowed = check(item, place);
        }
        return isAllowed;
    }

private:
    struct OwnedCheck {
        Handle owner;
        Check check;
    };

    std::vector<OwnedCheck> _checks;
};

}  // namespace Qelta::Template::Organization
