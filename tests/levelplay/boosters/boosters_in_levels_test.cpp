#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "collections/city/claim_special_item_popup.h"
#include "gameplay/boxes/bag_throw_item_controller.h"
#include "gameplay/boxes/box_controller.h"
#include "gameplay/items/item_drag_into_box_controller.h"
#include "gameplay/items/item_throw_when_drop_outside_the_box.h"
#include "gameplay/steps/state.h"
#include "levelplay/boosters/hint_item.h"
#include "levelplay/flow/general_game_manager.h"
#include "shell/player/user_data.h"
#include "tests/support/game_test.h"
#include "tools/playtest/frames.h"
#include "tools/playtest/solve/solver.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Qelta::Template::Organization;
using Qelta::Game::UserData;

class BoostersInLevelsTest : public GameTest, public testing::WithParamInterface<int> {};

TEST_P(BoostersInLevelsTest, OneCompassForEachItemWinsTheLevel) {
    Launch();
    Play("until state Playing");
    UserData::I().SetTutorialStep(4);  // past the guided lesson
    Play("level " + std::to_string(GetParam()));
    Play("wait 3");
    CloseGiftNotice();
    // Litter is tossed away, not put away.
    const auto itemCount = static_cast<int>(
        std::ranges::count_if(FindAllInWorld<ItemDragIntoBoxController>(Inactive::Include),
                              [](const ItemDragIntoBoxController* item) {
                                  return !item->Self().Find<ItemThrowWhenDropOutsideTheBox>();
                              }));
    UserData::I().SetHint(itemCount);
    UserData::I().SetCompass(itemCount);
    for (auto* box : FindAllInWorld<BoxController>()) box->SetIsOpen(true);

    for (int left = itemCount; left > 0; --left) {
        if (FindInWorld<BagThrowItemController>()) Play("tap BagThrowItemController");
        Play("wait 1");
        if (left % 2 == 0) Play("tap HintItem");
        Play("tap CompassItem");
        ASSERT_EQ(UserData::I().Compass(), left - 1);
        if (FindInWorld<Qelta::Game::ClaimSpecialItemPopup>()) {  // a piece of a city was found
            Play("wait 2.1");
            Play("tap ClaimSpecialItemPopup._btnClose");
        }
    }
    EXPECT_LT(UserData::I().Hint(), itemCount);
    // What is left is no work for the compass: the boy's packing paper, the bar's ice.
    Play("solve");
    Play("until state Win");
}

INSTANTIATE_TEST_SUITE_P(Levels, BoostersInLevelsTest, testing::Values(1, 2));

class HintInLevelsTest : public GameTest, public testing::WithParamInterface<int> {};

// Whatever the step, a tap, a tool, a door or a thing for its box: whenever there is a move to make, the hint
// has something to show.
TEST_P(HintInLevelsTest, WheneverAMoveCanBeMadeTheHintCanShowOne) {
    Launch();
    Play("until state Playing");
    UserData::I().SetTutorialStep(4);
    Play("level " + std::to_string(GetParam()));
    Play("wait 2");
    CloseGiftNotice();

    // What the player does; moves that only clear the way to the level count for nothing.
    Playtest::SolverTable chores;
    Playtest::AddViewSolvers(chores);
    Playtest::AddCameraSolvers(chores);
    Playtest::SolverTable moves;
    Playtest::AddOrderSolvers(moves);
    Playtest::AddBoxSolvers(moves);
    Playtest::AddToolSolvers(moves);
    Playtest::AddFadeSolvers(moves);
    Playtest::AddRotationSolvers(moves);
    Playtest::AddPaintSolvers(moves);
    Playtest::AddStepSolvers(moves);

    // A tool that flies in, a door that swings: the hint may look for a moment longer than the solver.
    constexpr double Patience = 2;
    constexpr double Glance = 0.1;
    int made = 0;
    double waited = 0;
    for (int glance = 0; glance < 5000; ++glance) {
        if (Qelta::Game::GeneralGameManager::I().CurGameState.Value() == Qelta::Game::EGameState::Win) break;
        if (std::ranges::any_of(chores, [](Playtest::Solver chore) { return chore(); })) continue;
        auto* hint = FindInWorld<Qelta::Game::HintItem>();
        const bool hasWork = hint && hint->HasWork();
        waited = hasWork ? 0 : waited + Glance;
        if (!hasWork && waited < Patience) {
            Playtest::RunSeconds(Glance);
            continue;
        }
        std::vector<std::string> steps;
        for (const auto* step : FindAllInWorld<Qelta::Game::State>()) steps.push_back(step->Path());
        const auto move = std::ranges::find_if(moves, [](Playtest::Solver solver) { return solver(); });
        if (move == moves.end()) {
            Playtest::RunSeconds(Glance);
            continue;
        }
        ++made;
        EXPECT_TRUE(hasWork) << "at the steps " << testing::PrintToString(steps) << ", where solver "
                             << move - moves.begin() << " made a move";
        if (!hasWork) break;
    }
    EXPECT_GT(made, 0);
    Play("until state Win");
}

INSTANTIATE_TEST_SUITE_P(Levels, HintInLevelsTest, testing::Range(1, 13));

// The flying machine's places open one after another: the compass may only ever carry the next part.
TEST_F(GameTest, TheCompassPutsTheFlyingMachinesPartsOnInTheirOrder) {
    Launch();
    Play("until state Playing");
    UserData::I().SetTutorialStep(4);
    Play("level 8");
    Play("wait 2");
    const std::vector<std::string> order = {"Machine/Wheels/Item", "Machine/WingHinge/Wing/Item",
                                            "Machine/TailHinge/Tail/Item", "Machine/Propeller/Item"};
    const auto placed = [] {
        std::vector<std::string> paths;
        for (auto* item : FindAllInWorld<ItemDragIntoBoxController>()) {
            if (item->IsInsideBox()) paths.push_back(item->Self().Path());
        }
        std::ranges::sort(paths);
        return paths;
    };
    UserData::I().SetCompass(static_cast<int>(order.size()));
    for (size_t done = 1; done <= order.size(); ++done) {
        Play("tap CompassItem");
        Play("wait 2.5");
        std::vector<std::string> expected(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(done));
        std::ranges::sort(expected);
        EXPECT_EQ(placed(), expected) << "after compass " << done;
    }
    Play("solve");
    Play("until state Win");
}

}  // namespace
}  // namespace Testing
