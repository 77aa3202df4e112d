/*
 * Keeps an event's listeners and lets them change while it is being raised. Removal only clears a
 * listener's span; `Sweep` frees it later, when no raise is in progress.
 */
#include "engine/core/event.h"

#include <algorithm>
#include <vector>

namespace Engine {

struct EventBase::List {
    /// Frees the silenced listeners, unless one of them may be running.
    void Sweep() {
        if (raises == 0) std::erase_if(listeners, [](const auto& listener) { return !listener->span; });
    }

    std::vector<std::unique_ptr<Listener>> listeners;
    int raises = 0;  // in progress
    uint32_t lastId = 0;
};

void EventBase::Remove(const Tracked& owner) {
    Silence([&](const Listener& listener) { return listener.owner == owner.GetHandle(); });
}

void EventBase::Remove(ListenerId id) {
    Silence([&](const Listener& listener) { return listener.id == id; });
}

void EventBase::Clear() {
    Silence([](const Listener&) { return true; });
}

bool EventBase::HasListeners() const {
    // Looks at the spans, because listeners whose span has ended stay in the list until the next
    // sweep.
    return _list &&
           std::ranges::any_of(_list->listeners, [](const auto& listener) { return !!listener->span; });
}

ListenerId EventBase::Append(std::unique_ptr<Listener> listener, Handle owner, Handle span) {
    if (!_list) _list = std::make_shared<List>();
    _list->Sweep();
    listener->owner = owner;
    listener->span = span;
    // Counts from 1, as 0 is `ListenerId::None`.
    listener->id = ListenerId{++_list->lastId};
    return _list->listeners.emplace_back(std::move(listener))->id;
}

void EventBase::CallEach(FunctionRef<void(Listener&)> call) const {
    // This copy keeps the list alive if a listener destroys the event.
    const std::shared_ptr<List> list = _list;
    if (!list) return;
    ++list->raises;
    // The count is fixed up front: with 3 listeners, a fourth added by the first isn't called in
    // this raise.
    for (size_t i = 0, count = list->listeners.size(); i < count; ++i) {
        // The reference survives growth of the vector, which moves only the pointers.
        Listener& listener = *list->listeners[i];
        if (listener.span) Guarded(listener.owner, [&] { call(listener); });
    }
    --list->raises;
    list->Sweep();
}

void EventBase::Silence(FunctionRef<bool(const Listener&)> matches) {
    if (!_list) return;
    for (const auto& listener : _list->listeners) {
        if (matches(*listener)) listener->span = {};
    }
    _list->Sweep();
}

}  // namespace Engine
