/*
 * Keeps a table of slots that turns handles into live objects or null, and logs exceptions under
 * their owner's path. A released slot is used again with a higher generation, which tells old
 * handles from new.
 */
#include "engine/core/tracked.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/core/type_name.h"

namespace Engine {

// Never destroyed: static events still look at their listeners when the process ends.
[[clang::no_destroy]] constinit std::vector<Handle::Slot> Handle::_slots;
[[clang::no_destroy]] constinit std::vector<uint32_t> Handle::_freeSlots;

Handle Handle::Acquire(Tracked& target) {
    if (_freeSlots.empty()) {
        _freeSlots.push_back(static_cast<uint32_t>(_slots.size()));
        _slots.push_back({nullptr, 1});
    }
    Handle handle;
    handle._slot = _freeSlots.back();
    handle._generation = _slots[handle._slot].generation;
    _freeSlots.pop_back();
    _slots[handle._slot].target = &target;
    return handle;
}

void Handle::Release() {
    // A second release does nothing, so a slot can't enter the free list twice.
    if (!Resolve()) return;
    _slots[_slot] = {nullptr, _generation + 1};
    _freeSlots.push_back(_slot);
}

std::string Tracked::Path() const {
    return TypeName(typeid(*this));
}

void LogCurrentException(Handle owner) noexcept {
    const std::string prefix = owner ? owner.Resolve()->Path() + ": " : "";
    try {
        // Rethrown to learn its type. With no exception being handled, this would end the process.
        throw;
    } catch (const std::exception& exception) {
        Log::Error("{}{}", prefix, exception.what());
    } catch (...) {
        Log::Error("{}unknown exception", prefix);
    }
}

}  // namespace Engine
