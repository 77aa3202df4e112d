#include <limits>

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/scene/stage.h"
#include "engine/ui/event_system.h"
#include "engine/ui/pointer_events.h"
#include "engine/world/random.h"
#include "engine/world/screen.h"
#include "tools/playtest/command.h"
#include "tools/playtest/fingers.h"
#include "tools/playtest/frames.h"
#include "tools/playtest/target.h"

namespace Playtest {

using namespace Engine;

namespace {

/// A player without a plan. The world's seed decides what it does.
class Monkey {
public:
    void Act() {
        const int roll = Percent();
        if (roll < 45) {
            Tap(Aim());
        } else if (roll < 78) {
            const Vec2 from = Aim();
            const Vec2 to = Aim();
            Drag(from, to, _random.Range(0, 0.4f));
        } else if (roll < 90) {
            RunSeconds(_random.Range(0, 2));
        } else if (roll < 94) {
            Hold();
        } else if (roll < 98) {
            Input().FeedKey(Key::Back);
            RunFrames();
        } else {
            LeaveTheApp();
        }
    }

private:
    int Percent() { return _random.Int(0, 100); }

    /// A long press, which sometimes the app's pause cuts short.
    void Hold() {
        FingerDown(Aim());
        RunSeconds(_random.Range(0, 1.5f));
        if (Percent() < 25) LeaveTheApp();
        FingerUp();
    }

    void LeaveTheApp() {
        StayInBackground(_random.Range(1, 600));
        RunFrames();
    }

    Vec2 Aim() {
        const std::vector<Vec2> points = PointsThatReact();
        if (!points.empty() && Percent() < 85) return _random.Pick(points);
        const float x = _random.Range(0, Screen().Size().x);
        return {x, _random.Range(0, Screen().Size().y)};
    }

    /// The middles of the controls and colliders that nothing covers.
    static std::vector<Vec2> PointsThatReact() {
        std::vector<Vec2> points;
        for (const Component* component : FindAllInWorld<Component>()) {
            if (!component->IsActiveAndEnabled() || !Reacts(*component)) continue;
            const Vec2 point = ScreenPointOf(component->Self());
            if (!Rect{.max = Screen().Size()}.Contains(point)) continue;
            const Object* front = Service<EventSystem>().Raycast(point);
            if (!front || front->IsWithin(component->Self())) points.push_back(point);
        }
        return points;
    }

    static bool Reacts(const Component& component) {
        return dynamic_cast<const Collider*>(&component) || dynamic_cast<const IPressHandler*>(&component) ||
               dynamic_cast<const IClickHandler*>(&component) ||
               dynamic_cast<const IDragHandler*>(&component);
    }

    RandomSource _random{static_cast<uint64_t>(Random().Int(0, std::numeric_limits<int>::max()))};
};

void LetLoose(const Call& call) {
    Monkey monkey;
    for (auto left = static_cast<int>(call.Number(0)); left > 0; --left) monkey.Act();
}

}  // namespace

void AddMonkeyCommand(CommandTable& commands) {
    commands.push_back({"monkey", "N", LetLoose});
}

}  // namespace Playtest
