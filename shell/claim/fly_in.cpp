/*
 * Launches copies of an icon one after another towards a counter's icon, each on its own random
 * path, and ties the reveal of a payout to the end of the first flight. `FlyCoins` wraps
 * `FlyIcons` and adds the swelling of the target. The payout belongs to the coroutine, so ending
 * the task early destroys and thereby reveals it, while the scope guards clear the icons and
 * restore the target's size.
 */
#include "shell/claim/fly_in.h"

#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "framework/ui/widgets/rect_transform_extensions.h"
#include "shell/claim/counters.h"

namespace Qelta::Game {
namespace {

constexpr double LaunchInterval = 0.08;
constexpr float MinFlightSeconds = 0.8f;
constexpr float MaxFlightSeconds = 1.2f;

constexpr int MinCoins = 5;
constexpr int MaxCoins = 7;
constexpr float CoinLandingSize = 140;
constexpr float ShrinkSeconds = 0.25f;

Object& NewIcon(const FlyIn& flyIn) {
    Object& icon = Instantiate(flyIn.icon->Self(), flyIn.parent.Get());
    icon.SetLocalAngle(0);
    icon.SetLocalScale(1);
    icon.GetRect().SetSize(flyIn.start->Self().GetRect().Size());
    icon.SetPosition(flyIn.start->Self().Position());
    // The copied icon is inactive, so the copy is shown only now that it has its size and place.
    icon.SetActive(true);
    return icon;
}

Sequence Launch(Object& icon, const FlyIn& flyIn, const FlyInStyle& style, float seconds) {
    std::vector<Vec3> path;
    for (const auto& area : flyIn.through)
        path.emplace_back(RectTransformExtensions::GetRandomPointInside(*area), 0);
    path.push_back(flyIn.target->Self().Position());

    const Sequence flight =
        Sequence(icon)
            .Append(Tweens::Path(icon, std::move(path), seconds))
            .Join(Tweens::Resize(icon.GetRect(), Vec2(style.landingSize), seconds).SetEase(Ease::Linear));
    if (style.hidesOnLanding) flight.Call([&icon] { icon.SetActive(false); });
    return flight;
}

}  // namespace

Task<> FlyIcons(FlyIn flyIn, FlyInStyle style, Payout payout) {
    std::vector<Ref<Object>> icons;
    std::vector<Tween> flights;
    // Declared after both lists, so it runs before they are gone, however the coroutine ends. The
    // flights are killed first because they move the icons that are destroyed next.
    const ScopeGuard clearAway([&] {
        for (const Tween& flight : flights) flight.Kill();
        for (const Ref<Object>& icon : icons) {
            if (icon) icon->Destroy();
        }
    });

    for (int i = 0; i < style.count; ++i) {
        // The first icon waits as well: five icons leave about 0.08 to 0.4 seconds after the
        // start.
        co_await Delay(LaunchInterval);
        Object& icon = NewIcon(flyIn);
        const float seconds = Random().Range(MinFlightSeconds, MaxFlightSeconds);
        const Sequence flight = Launch(icon, flyIn, style, seconds);
        if (i == 0) style.onFirstLaunched(flight, seconds);
        icons.emplace_back(icon);
        flights.push_back(flight);
    }
    if (flyIn.onAllLaunched) flyIn.onAllLaunched();

    // Needs a count of at least 1, as `at(0)` throws on an empty list. A later icon may land
    // sooner, since flights differ by up to 0.4 seconds, but the reveal waits for the first one
    // launched.
    co_await flights.at(0);
    payout.Reveal();
    for (const Tween& flight : flights) co_await flight;
    // The reveal has set the counter going, so its count is fetched only now.
    if (const auto* counter = flyIn.target->Self().FindInParents<CounterView>()) co_await counter->GetTween();
}

Task<> FlyCoins(FlyIn flyIn, Vec2 targetSize, Payout payout) {
    // Taken before `flyIn` is moved into `FlyIcons`; the guard and `swell` both use it afterwards.
    const Ref target(flyIn.target->Self().GetRect());
    const ScopeGuard shrink([&] {
        if (target) Tweens::Resize(*target, targetSize, ShrinkSeconds).SetEase(Ease::Linear);
    });
    const auto swell = [&](const Sequence& flight, float seconds) {
        flight.Join(Tweens::Resize(*target, Vec2(CoinLandingSize), seconds).SetEase(Ease::Linear));
    };
    // The random count leaves out its upper bound, hence the 1 added to `MaxCoins`.
    co_await FlyIcons(std::move(flyIn),
                      {.count = Random().Int(MinCoins, MaxCoins + 1),
                       .landingSize = CoinLandingSize,
                       .hidesOnLanding = false,
                       .onFirstLaunched = swell},
                      std::move(payout));
}

}  // namespace Qelta::Game
