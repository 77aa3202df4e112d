#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/task/waits.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_value.h"

namespace Engine {

class TweenState;

/// Where a loop begins: at the start again, at the end and going back, or at the end and going on.
BOOST_DEFINE_ENUM_CLASS(LoopType, Restart, BackAndForth, Incremental)

/// A weak handle to a change over time; "engine/tween/tweens.h" makes them. Dropping it changes nothing,
/// and every call on one that is empty or has ended does nothing, so `_tween.Kill()` needs no test.
///
///     _tween = Tweens::Scale(Self(), 1, 0.5f).From(0).SetEase(Ease::OutBack).OnComplete(*this, &Gift::Open);
///     co_await Tweens::Fade(*_image, 0, 0.25f);
///
/// A tween runs by itself, on inactive objects too, and ends when its target is destroyed. It reads its
/// start value when it begins: after its delay, or at its place in a sequence. Its callbacks may do
/// anything, also to the tween.
class Tween {
public:
    static constexpr int Endless = -1;

    Tween() = default;
    explicit Tween(TweenState& state);

    // Settings. Make them before it begins, and before it is put into a sequence.

    /// Without one, a tween eases out-quad and a sequence is linear.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    /// How often it plays in all, or `Endless`; 0 counts as 1. A sequence takes `Incremental` as `Restart`.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// A tag for `Tweens::KillTagged`; any number of tweens can share one.
    Tween SetId(std::string id) const;
    /// Starts from this value, and applies it at once.
    Tween From(TweenValue start) const;
    /// The end value is an amount to add to the start value.
    Tween Relative() const;

    // Callbacks: a callable or a member function of the owner. Each goes when its owner does.

    template <class Owner, class F>
    Tween OnStart(Owner& owner, F callback) const {
        return On(Moment::Start, owner, std::move(callback));
    }
    /// After each change of the value.
    template <class Owner, class F>
    Tween OnUpdate(Owner& owner, F callback) const {
        return On(Moment::Update, owner, std::move(callback));
    }
    /// After the last loop; not if it is killed.
    template <class Owner, class F>
    Tween OnComplete(Owner& owner, F callback) const {
        return On(Moment::Complete, owner, std::move(callback));
    }

    /// True until it completes, is killed or loses its target; also while it waits.
    bool IsActive() const;
    /// Ends it where it is.
    void Kill() const;
    /// Ends it at its end, with the callbacks that are still due. An endless one is killed.
    void Complete() const;

    /// Waits until it has ended, in whatever way. Cancelling the waiter leaves the tween running.
    auto operator co_await() const {
        return Until([tween = *this] { return !tween.IsActive(); });
    }

private:
    friend class Sequence;

    enum class Moment { Start, Update, Complete };

    Event<>* EventAt(Moment moment) const;

    template <class Owner, class F>
    Tween On(Moment moment, Owner& owner, F callback) const {
        if (Event<>* event = EventAt(moment)) event->Add(owner, std::move(callback));
        return *this;
    }

    Ref<TweenState> _state;
};

/// Tweens and calls on one time line, which is itself a tween. Lay out the steps first, then the settings:
///
///     _tween = Sequence(*this)
///                  .Wait(_delay)
///                  .Call([this] { _sfx->PlaySFX(); })
///                  .Append(Tweens::Move(*_item, _end, 0.5f))
///                  .Join(Tweens::Fade(*_sprite, 0, 0.5f))
///                  .OnComplete(*this, &Step::Next);
///
/// From then on a step belongs to the sequence: it follows its time, and `Tweens::Kill` doesn't see it.
/// A step whose target is destroyed drops out, and the rest goes on.
class Sequence : public Tween {
public:
    Sequence() = default;
    /// The owner is the sequence's target, and owns what is passed to `Call`.
    explicit Sequence(const Tracked& owner);

    /// After all that is there.
    Sequence Append(Tween step) const;
    /// Together with what was last appended; if that was a wait, at its end.
    Sequence Join(Tween step) const;
    /// At a time counted from the sequence's start.
    Sequence Insert(float at, Tween step) const;
    Sequence Wait(float seconds) const;
    /// Once in each forward pass, even if an ease takes the time back and forth.
    Sequence Call(std::function<void()> callback) const;
    Sequence CallAt(float at, std::function<void()> callback) const;

private:
    Tween CallStep(std::function<void()> callback) const;
};

}  // namespace Engine
