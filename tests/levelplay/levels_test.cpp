/*
 * The package levels are played with random touches and then solved, after which each item must be
 * in its box or tossed away. A second test holds an item and counts the vibration pulses the game
 * writes to its journal. Both find things in the running world and touch them at their points on
 * the screen, so the level must be playing and its gift notice closed before the first touch.
 */
#include <algorithm>
#include <fstream>
#include <iterator>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/physics/collider.h"
#include "framework/audio/vibration_manager.h"
#include "gameplay/boxes/bag_throw_item_controller.h"
#include "gameplay/items/item_drag_into_box_controller.h"
#include "gameplay/items/item_throw_when_drop_outside_the_box.h"
#include "platform/desktop/journal.h"
#include "tests/support/fingers.h"
#include "tests/support/game_test.h"
#include "tools/playtest/target.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Qelta::Template::Organization;

class PackageLevelTest : public GameTest, public testing::WithParamInterface<int> {};

TEST_P(PackageLevelTest, AfterAnyFumblingItIsWonWithEveryItemInItsPlace) {
    Launch();
    Play("level " + std::to_string(GetParam()));
    Play("wait 1");
    CloseGiftNotice();
    Play("until state Playing");
    Play("wait 2");
    // What the bags hold is noted before the first touch, to tell these items from the others at
    // the end.
    std::vector<Object*> packed;
    for (auto* bag : FindAllInWorld<BagThrowItemController>(Inactive::Include))
        std::ranges::copy(bag->Items(), std::back_inserter(packed));

    // The fixed seed makes the random choices repeat from run to run.
    RandomSource chance(1);
    for (int touch = 0; touch < 300; ++touch) {
        // The list is made anew for each touch, since a touch can bring out things or take them
        // away.
        auto things = FindAllInWorld<Collider>();
        std::erase_if(things, [](const Collider* thing) { return thing->Self().GetLayer() != Layer::Item; });
        const Vec2 grip = Playtest::ScreenPointOf(chance.Pick(things)->Self());
        if (touch % 2 == 0) {
            Tap(grip);
        } else {
            // The drop point may have negative coordinates, so some drags end off the screen.
            Drag(grip, {chance.Range(-200, 1280), chance.Range(-200, 2100)}, chance.Range(0, 0.1f));
        }
    }
    Play("solve");

    for (const auto* item : FindAllInWorld<ItemDragIntoBoxController>(Inactive::Include)) {
        // Litter belongs in no box, so it is judged by whether its tossing is complete and skips
        // the checks below.
        if (const auto* litter = item->Self().Find<ItemThrowWhenDropOutsideTheBox>()) {
            EXPECT_TRUE(litter->IsComplete()) << item->Path() << " is tossed away";
            continue;
        }
        EXPECT_TRUE(item->IsInsideBox()) << item->Path();
        if (std::ranges::find(packed, &item->Self()) != packed.end())
            EXPECT_EQ(item->DragStyle(), ItemDragModeStyle::FreeInside) << "kept out from under the menu";
        // Being in the box is not enough: the item must also sit at its parent's origin, within
        // 0.01.
        EXPECT_LT(glm::length(item->Self().LocalPosition()), 0.01f) << item->Path();
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, PackageLevelTest, testing::Values(1, 2));

class HeldThingTest : public GameTest {
protected:
    // Counts the journal lines that mention haptics, one for each line. The journal covers the
    // whole run, so a caller has to compare the counts from before and after.
    size_t Pulses() const {
        size_t pulses = 0;
        std::ifstream journal(data.Path() + "/" + Platform::Desktop::Journal::FileName);
        for (std::string line; std::getline(journal, line);)
            pulses += line.find(R"("haptics")") != std::string::npos;
        return pulses;
    }
};

TEST_F(HeldThingTest, PulsesWhileItIsHeldOnlyWithVibrationOn) {
    Launch();
    Play("level 2");
    Play("wait 1");
    CloseGiftNotice();
    Play("until state Playing");
    Play("wait 2");
    Play("tap BagThrowItemController");
    Play("tap BagThrowItemController");
    Play("wait 2");
    const auto hold = [&] {
        auto things = FindAllInWorld<ItemDragIntoBoxController>();
        // Items that cannot be dragged yet are left out. If none remains, at(0) throws and the
        // test fails.
        std::erase_if(things, [](const auto* thing) { return !thing->CanDrag(); });
        const size_t before = Pulses();
        const Vec2 grip = Playtest::ScreenPointOf(things.at(0)->Self());
        FingerDown(grip);
        FingerMove(grip + Vec2(30, 30), 0.1f);
        Play("wait 3");
        FingerUp();
        Play("wait 2");
        return Pulses() - before;
    };

    // At one pulse in 0.9 seconds, a hold of 3 seconds gives 3 / 0.9, or three whole pulses.
    EXPECT_GE(hold(), 3U) << "about one pulse in 0.9 s";
    Orbkit::VibrationManager::I().SetStatus(false);
    EXPECT_EQ(hold(), 0U);
}

}  // namespace
}  // namespace Testing
