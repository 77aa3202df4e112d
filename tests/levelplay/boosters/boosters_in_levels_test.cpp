/*
 * Plays real levels through the game's own commands and uses the compass in place of a finger. The
 * parameterised test gives the player one compass for each item and checks that every press is
 * spent, then lets the solver finish. The other test watches a single level in which the parts
 * must go on in a fixed order. Both launch the game, wait for play to begin and set the tutorial
 * step before they change level.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "collections/city/claim_special_item_popup.h"
#include "gameplay/boxes/bag_throw_item_controller.h"
#include "gameplay/boxes/box_controller.h"
#include "gameplay/items/item_drag_into_box_controller.h"
#include "gameplay/items/item_throw_when_drop_outside_the_box.h"
#include "shell/player/user_data.h"
#include "tests/support/game_test.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Qelta::Template::Organization;
using Qelta::Game::UserData;

// The parameter is the number of the level to play.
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
    // The stock matches the number of items exactly, so a press that is wasted shows up as a wrong
    // count.
    UserData::I().SetHint(itemCount);
    UserData::I().SetCompass(itemCount);
    // The compass passes over items whose box is closed, so the boxes are opened beforehand.
    for (auto* box : FindAllInWorld<BoxController>()) box->SetIsOpen(true);

    // Here left is also the stock before the press: with 5 items the first round must leave 4 and
    // the last 0. The assertion ends the test at the first press that costs nothing.
    for (int left = itemCount; left > 0; --left) {
        if (FindInWorld<BagThrowItemController>()) Play("tap BagThrowItemController");
        Play("wait 1");
        // Hints are mixed in on even rounds only, so the compass has to work both with and without
        // a fresh hint. A hint press may cost nothing, which is why the check after the loop asks
        // only that fewer are left than at the start.
        if (left % 2 == 0) Play("tap HintItem");
        Play("tap CompassItem");
        ASSERT_EQ(UserData::I().Compass(), left - 1);
        if (FindInWorld<Qelta::Game::ClaimSpecialItemPopup>()) {  // a piece of a city was found
            // The popup is given time before its close button is tapped, and it has to be gone
            // before the next round's taps.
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

// The flying machine's places open one after another: the compass may only ever carry the next part.
TEST_F(GameTest, TheCompassPutsTheFlyingMachinesPartsOnInTheirOrder) {
    Launch();
    Play("until state Playing");
    UserData::I().SetTutorialStep(4);
    Play("level 8");
    Play("wait 2");
    const std::vector<std::string> order = {"Machine/Wheels/Item", "Machine/WingHinge/Wing/Item",
                                            "Machine/TailHinge/Tail/Item", "Machine/Propeller/Item"};
    // Gives the paths of the parts now in place. They are sorted because the order of the search
    // says nothing about the order of placing.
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
        // The expected set is the first few entries of the order: after two presses it is the
        // wheels and the wing. Since it is checked after each press, a part that goes on too early
        // fails at once, although both lists are sorted.
        std::vector<std::string> expected(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(done));
        std::ranges::sort(expected);
        EXPECT_EQ(placed(), expected) << "after compass " << done;
    }
    Play("solve");
    Play("until state Win");
}

}  // namespace
}  // namespace Testing
