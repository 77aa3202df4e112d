#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/input/finger.h"

namespace Engine {

enum class Key { Back, Backspace, Enter };

/// Something of the platform's that covers the whole game, such as a full-screen ad or a dialog.
/// A `Tracked` implements it.
class InputOverlay {
public:
    virtual ~InputOverlay() = default;

    /// A finger that went down on the overlay has lifted here.
    virtual void OnTouch(Vec2 position) = 0;
    virtual void OnBack() {}
};

/// Turns the platform's raw touches and keys into the game's events. There is one finger at most.
///
/// What is fed waits for `Phase::Input`, and is then delivered whole and in order. A touch is one down, an
/// update in every frame from its first to its last, perhaps a tap, and one up. Moves are gathered into the
/// next update, so the deltas always add up to the way that the finger went, however short the touch.
class InputLayer final : public Tracked {
public:
    static constexpr double LongestTap = 0.5;  // seconds of real time
    static constexpr float TapSlop = 40;       // how far a tap may stray, in pixels

    InputLayer();

    // For the platform. Positions are logical pixels, y up.

    /// A press while a finger is down cancels that finger first.
    void FeedDown(Vec2 position);
    /// Without a finger down, this only moves the pointer.
    void FeedMove(Vec2 position);
    void FeedUp(Vec2 position);
    /// The touch is lost, as when the window loses the focus: it ends where it is, without a tap.
    void FeedCancel();
    void FeedKey(Key key);
    /// Typed characters, in UTF-8.
    void FeedText(std::string text);

    /// Until it is destroyed or replaced, the overlay takes all touches and keys. A finger that the game
    /// holds is cancelled.
    void SetOverlay(Ref<InputOverlay> overlay) { _overlay = overlay; }
    bool HasOverlay() const { return static_cast<bool>(_overlay); }

    // For the interface toolkit.

    /// Tells whether an interface element lies at a screen point, for as long as `owner` lives.
    void SetInterfaceTest(const Tracked& owner, std::function<bool(Vec2)> isOverInterface);

    // For the game.

    /// The fingers that are down.
    std::span<const Finger> Fingers() const { return {_finger ? &*_finger : nullptr, _finger ? 1u : 0u}; }
    /// Where the finger or the mouse was last seen.
    Vec2 PointerPosition() const { return _pointer; }
    bool IsOverInterface(Vec2 position) const;

    Event<const Finger&> OnFingerDown;
    /// Just before an update whose delta isn't zero.
    Event<const Finger&> OnFingerMove;
    Event<const Finger&> OnFingerUpdate;
    /// Comes before the up, so that it can't reach what a button's click uncovers.
    Event<const Finger&> OnFingerTap;
    /// The finger is no longer among `Fingers`.
    Event<const Finger&> OnFingerUp;
    Event<Key> OnKey;
    Event<const std::string&> OnText;

private:
    struct RawEvent {
        enum class Kind { Down, Move, Up, Cancel, Key, Text };

        Kind kind;
        Vec2 position{0};
        Key key = Key::Back;
        std::string text{};
    };

    void Deliver();
    void Apply(const RawEvent& event);
    void Press();
    void MoveTo(Vec2 position);
    void Update();
    void Lift();
    void Cancel();
    void End();
    void PressKey(Key key);

    std::vector<RawEvent> _waiting;
    std::vector<RawEvent> _delivering;  // apart, because a listener may feed more

    std::optional<Finger> _finger;
    double _pressTime = 0;
    bool _hasStrayed = false;
    Vec2 _pointer{0};

    Ref<InputOverlay> _overlay;
    Ref<InputOverlay> _touchedOverlay;

    Handle _interfaceOwner;
    std::function<bool(Vec2)> _isOverInterface;
};

/// The world's input.
InputLayer& Input();

}  // namespace Engine
