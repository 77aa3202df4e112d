#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/function_ref.h"
#include "engine/core/tracked.h"

namespace Engine {

/// Tells one listener of an event from the others of its owner.
enum class ListenerId : uint32_t { None };

/// The part of an event that doesn't depend on its arguments.
class EventBase {
public:
    EventBase() = default;
    EventBase(const EventBase&) = delete;
    EventBase& operator=(const EventBase&) = delete;
    ~EventBase() { Clear(); }

    /// Removes all the listeners of one owner.
    void Remove(const Tracked& owner);
    void Remove(ListenerId id);
    void Clear();
    bool HasListeners() const;

protected:
    struct Listener {
        virtual ~Listener() = default;

        Handle owner;
        Handle span;  // the listener is heard while this is alive
        ListenerId id = ListenerId::None;
    };

    ListenerId Append(std::unique_ptr<Listener> listener, Handle owner, Handle span);
    void CallEach(FunctionRef<void(Listener&)> call) const;

private:
    struct List;

    void Silence(FunctionRef<bool(const Listener&)> matches);

    std::shared_ptr<List> _list;  // shared with a raise in progress, which may outlive the event
};

/// Calls its listeners in the order in which they subscribed. Each listener has an owner and goes when
/// the owner does, which also makes a `static` event forget everything when the `World` ends.
///
/// A listener is a callable or a member function of the owner, taking either all the arguments or none.
/// It may do anything while the event is raised: one added meanwhile waits for the next raise, one
/// removed meanwhile is skipped, and one that throws is logged.
template <class... Args>
class Event : public EventBase {
public:
    /// Listens until `owner` is destroyed.
    template <class Owner, class F>
    ListenerId Add(Owner& owner, F listener) {
        return Append(Wrap(owner, std::move(listener)), owner.GetHandle(), owner.GetHandle());
    }

    /// Listens until the component `owner` is next disabled. Call it from `OnEnable`.
    template <class Owner, class F>
    ListenerId WhileEnabled(Owner& owner, F listener) {
        return Append(Wrap(owner, std::move(listener)), owner.GetHandle(), owner.EnabledSpan());
    }

    void Raise(Args... args) const {
        CallEach([&](Listener& listener) { static_cast<Callee&>(listener).Call(args...); });
    }

private:
    struct Callee : Listener {
        virtual void Call(Args... args) = 0;
    };

    template <class F>
    struct CalleeOf final : Callee {
        explicit CalleeOf(F f) : callable(std::move(f)) {}

        void Call([[maybe_unused]] Args... args) override {
            if constexpr (std::is_invocable_v<F&, Args&...>) {
                callable(args...);
            } else {
                callable();
            }
        }

        F callable;
    };

    template <class Owner, class F>
    static std::unique_ptr<Listener> Wrap(Owner& owner, F listener) {
        if constexpr (std::is_member_function_pointer_v<F>) {
            return Wrap(owner, std::bind_front(listener, &owner));
        } else {
            return std::unique_ptr<Listener>(new CalleeOf<F>(std::move(listener)));
        }
    }
};

}  // namespace Engine
