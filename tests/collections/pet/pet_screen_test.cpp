/*
 * Plays the pet's screen in the launched game by sending text commands that tap, wait and check,
 * and compares the outcome with the managers' state. OpenPetScreen brings most of the tests to the
 * screen, with the pet tutorial marked as seen or not. From there they cover buying and wearing,
 * locked items, the tutorials, the layout of the food counts and the fit of texts. The waits
 * between taps are part of the flow, since popups and scenes need time to open or close.
 */
#include <nlohmann/json.hpp>

#include "collections/pet/gift_popup.h"
#include "collections/pet/pet_item_cell_views.h"
#include "collections/pet/pet_manager.h"
#include "collections/pet/tutorial_manager.h"
#include "engine/scene/stage.h"
#include "engine/ui/clip_rect.h"
#include "engine/ui/toggle.h"
#include "framework/ui/ui_manager.h"
#include "shell/player/user_data.h"
#include "shell/settings/language_manager.h"
#include "tests/support/game_test.h"

namespace Testing {
namespace {

using namespace Qelta::Game;

constexpr int CapID = 107;  // for sale, 150 coins, the third piece of equipment

/// The pet's screen for a returning player, on its equipment list.
class PetScreenTest : public GameTest {
protected:
    void OpenPetScreen(bool hasSeenTutorial) {
        // The first launch gets as far as playing, and the second then opens on LevelSelection.
        // The tutorial flag has to be set before MainMenu is entered, because the popup is already
        // there on arrival when the flag is false.
        Launch();
        Play("until state Playing");
        Launch();
        Play("until scene LevelSelection 8");
        TutorialManager::I().SetIsShowedPetTutorial(hasSeenTutorial);
        Play("scene MainMenu");
        Play("wait 1");
    }

    // Returns the record as it stands at the call, so it must be asked for again after each tap.
    Engine::Json Pet() { return Play("record PetManager")["record"]; }
};

TEST_F(PetScreenTest, BuyingPaysAndSaysSoAndATapPutsItOnOrTakesItOff) {
    OpenPetScreen(true);
    UserData::I().SetCoin(1000);
    Play("tap Toggle[1]");
    Play("tap PetItemCellView_Equipment[2]");
    // 1000 - 150 = 850. The purchase is added at the end of the owned items and is not put on by
    // itself.
    EXPECT_EQ(UserData::I().Coin(), 850);
    EXPECT_EQ(Pet()["ItemDatas"].back()["ID"], CapID);
    EXPECT_TRUE(Pet()["EquippedItemDataIDs"].empty()) << "bought, not yet worn";
    // The notice lies over the list, so it is confirmed before the cell is tapped again. Half a
    // second lets it finish opening.
    Play("expect status views has Popup/NoticePopup");
    Play("wait 0.5");
    Play("tap NoticePopup._confirmButton");

    // Now that the item is owned, the same tap switches between worn and not worn, and the coins
    // stay at 850.
    Play("tap PetItemCellView_Equipment[2]");
    EXPECT_EQ(Pet()["EquippedItemDataIDs"], Engine::Json::array({CapID}));
    Play("tap PetItemCellView_Equipment[2]");
    EXPECT_TRUE(Pet()["EquippedItemDataIDs"].empty());
    EXPECT_EQ(UserData::I().Coin(), 850);
}

TEST_F(PetScreenTest, ALockedItemSaysHowItIsWon) {
    const struct {
        int id;
        const char* says;
    } cases[] = {
        {104, "Win level 2 to get it for Capy."},  // the backpack of the level whose ID is 2
        {105, "This one comes with a holiday. Watch out for it!"},
    };
    OpenPetScreen(true);
    Play("tap Toggle[1]");
    for (const auto& item : cases) {
        // The first cell is filled again with the locked item, so the test does not depend on
        // where that item stands in the list.
        Engine::FindAllInWorld<PetItemCellView_Equipment>().front()->Init(
            *PetManager::I().GetBaseItemDataConfig(item.id));
        Play("tap PetItemCellView_Equipment");
        Play(std::string("expect texts texts.*.text has \"") + item.says + "\"");
        Play("wait 0.5");
        Play("tap ItemNoticePopup._closeButton");
        // The popup must be gone before the next case, or its text could satisfy or block the
        // following check.
        Play("expect status views.size == 0");
    }
    // Tapping a locked item explains it but must not add it.
    EXPECT_EQ(Pet()["ItemDatas"].size(), 2u) << "only the two that a new game owns";
}

TEST_F(PetScreenTest, TheTutorialEndsAtOnceWhenTheWardrobeIsOpenedFirst) {
    OpenPetScreen(false);
    Play("expect status views.0 == Popup/Tutorial/TutorialPetPopup");
    EXPECT_EQ(PetManager::I().FeedRatio(), 50);
    // Opening the wardrobe ends the tutorial and records it as shown, although the pet was never
    // fed.
    Play("tap Toggle[1]");
    Play("expect status views.size == 0");
    EXPECT_TRUE(TutorialManager::I().IsShowedPetTutorial());

    // Going back to the food and tapping it must not bring the tutorial up again.
    Play("tap Toggle[0]");
    Play("tap PetItemCellView_Consumable");
    Play("expect status views.size == 0");
}

TEST_F(PetScreenTest, LeavingThePetHalfwayThroughItsTutorialBringsTheTutorialBackNextTime) {
    OpenPetScreen(false);
    // Leaving the scene takes the popup down without marking the tutorial as shown, so the next
    // visit starts it again.
    Play("tap MainMenuScene._levelSelectionButton");
    Play("until scene LevelSelection 5");
    Play("expect status views lacks Popup/Tutorial/TutorialPetPopup");
    EXPECT_FALSE(TutorialManager::I().IsShowedPetTutorial());
    Play("scene MainMenu");
    Play("wait 0.5");
    Play("expect status views has Popup/Tutorial/TutorialPetPopup");
}

TEST_F(PetScreenTest, TheCountOfAFoodOwnedShowsWholeInsideTheList) {
    OpenPetScreen(true);
    PetManager::I().AddConsumableItemData(13, 3);  // carrots
    PetManager::I().AddConsumableItemData(1, 12);  // watermelons
    // The scene is entered again after the stock has changed, so that the list is built with the
    // new amounts.
    Play("scene MainMenu");
    Play("wait 1");
    // The list is the parent of the cells and carries the ClipRect, so its rectangle is the part
    // the player can see.
    const Engine::Object* list =
        Engine::FindAllInWorld<PetItemCellView_Consumable>().front()->Self().Parent();
    ASSERT_TRUE(list && list->Find<Engine::ClipRect>());
    const Engine::Rect shown = list->GetRect().WorldRect();
    int counts = 0;
    for (const PetItemCellView_Consumable* cell : Engine::FindAllInWorld<PetItemCellView_Consumable>()) {
        const Engine::Object* badge = cell->Self().FindChild("Owned");
        ASSERT_TRUE(badge);
        // The badge is hidden on a food the player has none of, and its place does not matter
        // then.
        if (!badge->IsActiveInHierarchy()) continue;
        ++counts;
        const Engine::Rect place = badge->GetRect().WorldRect();
        EXPECT_GE(place.min.y, shown.min.y);
        EXPECT_LE(place.max.y, shown.max.y) << "the list cuts off the top of the count";
    }
    // Guards the loop itself: with no badge visible, the checks above would pass without testing
    // anything.
    EXPECT_EQ(counts, 2);
}

TEST_F(PetScreenTest, TheSeasonalTutorialWaitsForItsTabAndClosesAtOnceWithoutOne) {
    OpenPetScreen(true);
    TutorialManager& tutorials = TutorialManager::I();

    // The pet's screen has no seasonal tab: nothing to point at, so it goes as soon as it has opened.
    tutorials.ShowHalloweenTutorial();
    Play("wait 0.5");
    Play("expect status views lacks Popup/Tutorial/TutorialHalloweenPopup");
    EXPECT_TRUE(tutorials.IsShowedHalloweenTutorial());

    // With a tab of that name it stays until the tab is switched on.
    tutorials.SetIsShowedHalloweenTutorial(false);
    // The first half left the flag true, so it was set back to let the later checks see it change.
    // The tab is found by name and renamed before the tutorial opens, since the tutorial looks for
    // a tab called HalloweenToggle.
    Engine::Toggle* tab = nullptr;
    for (Engine::Toggle* toggle : Engine::FindAllInWorld<Engine::Toggle>()) {
        if (toggle->Self().Name() == "EquipmentToggle") tab = toggle;
    }
    ASSERT_TRUE(tab);
    tab->Self().SetName("HalloweenToggle");
    tutorials.ShowHalloweenTutorial();
    Play("wait 0.5");
    Play("expect status views has Popup/Tutorial/TutorialHalloweenPopup");
    EXPECT_FALSE(tutorials.IsShowedHalloweenTutorial());
    Play("tap Toggle[1]");
    Play("wait 0.1");
    Play("expect status views lacks Popup/Tutorial/TutorialHalloweenPopup");
    EXPECT_TRUE(tutorials.IsShowedHalloweenTutorial());
}

TEST_F(PetScreenTest, TheEquipmentPopupTakesThePlayerToThePetToPutItOn) {
    Launch();
    Play("until state Playing");
    Play("wait 1");
    const PetItemDataConfig& scarf = *PetManager::I().GetBaseItemDataConfig(101);
    auto* popup = Orbkit::UIManager::I().Open<EquipItemPopup>("Popup/EquipItemPopup");
    ASSERT_TRUE(popup);
    // The callback runs only after the button has been tapped, while the commands below let the
    // game move on, so the config it refers to must live until then.
    popup->Init(scarf.Icon, [&scarf] { PetManager::I().EquipItem(scarf); });
    Play("wait 0.5");
    Play("tap EquipItemPopup._equipButton");
    // The button leads to MainMenu first, and the item is found on the pet a little later.
    Play("until scene MainMenu 5");
    Play("wait 1.5");
    EXPECT_EQ(Pet()["EquippedItemDataIDs"], Engine::Json::array({101}));

    // Without a callback there is nothing to put on, so the popup must not offer the button's
    // text.
    Orbkit::UIManager::I().Open<EquipItemPopup>("Popup/EquipItemPopup")->Init(scarf.Icon);
    Play("expect texts texts.*.text lacks \"Put it on\"");
    Play("wait 0.5");
    Play("tap EquipItemPopup._closeButton");
    Play("expect status views lacks Popup/EquipItemPopup");
}

TEST_F(PetScreenTest, EveryWordFitsInEveryLanguage) {
    // The tutorial is left unseen so that its popup is open and its words are measured too.
    OpenPetScreen(false);
    const auto expectFits = [&](const std::string& where) {
        const Engine::Json shown = Play("texts");
        for (const auto& text : shown["texts"]) {
            EXPECT_FALSE(text["clipped"].get<bool>()) << where << ": " << text["text"];
        }
    };
    for (int language = 0; language < 4; ++language) {
        LanguageManager::I().SetLanguage(language);
        // The texts get a moment to change to the new language before they are measured.
        Play("wait 0.1");
        expectFits("the pet's screen");
        for (const char* popup : {"Popup/StartLevelGiftPopup", "Popup/GiftPopup", "Popup/EquipItemPopup",
                                  "Popup/ItemNoticePopup"}) {
            Play(std::string("open ") + popup);
            Play("wait 0.5");
            expectFits(popup);
            // Closed before the next one opens; otherwise its texts would be counted again under
            // the wrong name.
            Orbkit::UIManager::I().Close(popup);
        }
    }
}

}  // namespace
}  // namespace Testing
