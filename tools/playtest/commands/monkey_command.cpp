#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "engine/scene/stage.h"
#include "engine/ui/event_system.h"
#include "engine/ui/pointer_events.h"
#include "engine/world/random.h"
#include "engine/world/screen.h"
#include "framework/save/save_manager.h"
#include "shell/player/user_data.h"
#include "tools/playtest/ads.h"
#include "tools/playtest/command.h"
#include "tools/playtest/fingers.h"
#include "tools/playtest/frames.h"
#include "tools/playtest/session.h"
#include "tools/playtest/target.h"

namespace Playtest {

using namespace Engine;

namespace {

/// The counts that a player holds, wherever they stand in the saved records.
constexpr std::string_view Balances[] = {"Coin",      "Hint",   "Compass", "FreezeTimer", "RemoveTimer",
                                         "BonusTime", "amount", "Amount",  "FeedRatio"};
constexpr std::string_view RecordsWithBalances[] = {"UserData", "PetManager"};

/// The first balance below zero in a record, as its path.
std::optional<std::string> NegativeBalance(const Json& json, const std::string& path) {
    if (json.is_object()) {
        for (const auto& [name, value] : json.items()) {
            if (value.is_number() && value.get<double>() < 0 && std::ranges::count(Balances, name) > 0)
                return path + "." + name;
            if (auto found = NegativeBalance(value, path + "." + name)) return found;
        }
    } else if (json.is_array()) {
        for (size_t i = 0; i < json.size(); ++i) {
            if (auto found = NegativeBalance(json[i], fmt::format("{}.{}", path, i))) return found;
        }
    }
    return {};
}

/// A player without a plan. The world's seed decides what it does.
class Monkey {
public:
    explicit Monkey(Session& session) : _session(session) {}

    /// Acts once, and throws if the game came to harm: an error in the log, a negative balance, or a
    /// screen that nothing on it leads away from.
    void ActAndCheck(int action) {
        Act();
        if (_session.IsQuitRequested()) _session.Relaunch(_random.Range(0, 3600));
        const auto fail = [&](const std::string& harm) {
            throw Failure(
                fmt::format("after {} actions in {}: {}", action, Service<Scenes>().ActiveName(), harm));
        };
        if (Log::ErrorCount() > _errorsBefore) fail("an error was logged");
        if (const auto balance = NegativeBalance()) fail("the balance " + *balance + " is below zero");
        if (!HasWayOut()) fail("nothing on the screen reacts, and the back key changes nothing");
    }

private:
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

    static std::optional<std::string> NegativeBalance() {
        const auto* saves = Orbkit::SaveManager::Existing();
        for (const std::string_view key : RecordsWithBalances) {
            const Orbkit::ISaveable* saveable = saves ? saves->FindSaveable(key) : nullptr;
            if (!saveable) continue;
            const Json record = Json::parse(Qelta::Game::GeneralJsonHandler().ToJson(saveable->GetData()));
            if (auto found = Playtest::NegativeBalance(record, std::string(key))) return found;
        }
        return {};
    }

    /// A loading screen or a transition may take a while; an ad closes by itself, and the back key is a
    /// way out too.
    static bool HasWayOut() {
        const auto hasOne = [] { return IsAdShowing() || !PointsThatReact().empty(); };
        if (hasOne() || RunUntil(hasOne, 30)) return true;
        Input().FeedKey(Key::Back);
        return RunUntil(hasOne, 5);
    }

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

    Session& _session;
    int _errorsBefore = Log::ErrorCount();
    RandomSource _random{static_cast<uint64_t>(Random().Int(0, std::numeric_limits<int>::max()))};
};

void LetLoose(const Call& call) {
    Monkey monkey(call.session);
    const auto count = static_cast<int>(call.Number(0));
    for (int action = 1; action <= count; ++action) monkey.ActAndCheck(action);
}

}  // namespace

void AddMonkeyCommand(CommandTable& commands) {
    commands.push_back({"monkey", "N", LetLoose});
}

}  // namespace Playtest
