#pragma once

#include <vector>

#include "gameplay/steps/state.h"

namespace Qelta::Template::Organization {

/// The base of the steps that hand the player something to do and wait until it is done.
///
///     entering   `Open` frees what the player needs, and listens (`WhileEnabled`) with `Check`
///     an event   `Check` asks `IsMet`, and once it holds moves the script on, perhaps after a delay
///     leaving    `Close` shuts what the step's exit flags ask for; not when the scene or the game ends
///
/// Nothing is asked on entering: a step whose work is all done already waits for the next event. A step
/// with a latch completes once in its life, even if it is entered again; one without asks at every event.
class WaitingStep : public Game::State {
protected:
    enum class Latch { None, Once };

    explicit WaitingStep(Latch latch = Latch::Once) : _latch(latch) {}

    virtual void Open() = 0;
    virtual void Close() {}
    virtual bool IsMet() const = 0;
    virtual float DelayToNextStep() const { return 0; }

    void Check();

    /// Of those that still exist.
    template <class T, class F>
    static void Each(const std::vector<Ref<T>>& list, F f) {
        for (const Ref<T>& entry : list) {
            if (entry) f(*entry);
        }
    }
    /// Those that no longer exist count as done.
    template <class T, class F>
    static bool All(const std::vector<Ref<T>>& list, F holds) {
        for (const Ref<T>& entry : list) {
            if (entry && !holds(*entry)) return false;
        }
        return true;
    }

    bool _nextStateWhenCompleted = true;  ///< only the steps that list it may be told otherwise
    bool _isCompleted = false;

private:
    void OnEnable() final { Open(); }
    void OnDisable() final;

    Latch _latch;
};

}  // namespace Qelta::Template::Organization
