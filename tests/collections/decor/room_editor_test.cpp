/*
 * Plays the room editor as a user would, with taps and drags on the screen, and checks the scene,
 * the save file, the snapshot and the analytics events. OpenRoom launches the game and enters the
 * first room, and Place puts a thing in it without buying it. Positions are often set directly to
 * give a tap a known target, and the waits let a thing settle before it is touched. Several tests
 * leave by a pause, a quit or another scene, because the room has to be saved on each of these
 * ways out.
 */
#include <nlohmann/json.hpp>

#include "collections/decor/free_item.h"
#include "collections/decor/free_mode_manager.h"
#include "collections/decor/free_mode_scene.h"
#include "engine/draw/camera.h"
#include "engine/draw/picture.h"
#include "engine/draw/sprite_renderer.h"
#include "framework/save/path_utils.h"
#include "framework/save/save_manager.h"
#include "platform/files.h"
#include "shell/player/user_data.h"
#include "tests/support/analytics_events.h"
#include "tests/support/game_test.h"

namespace Qelta::Game {
namespace {

class RoomEditorTest : public Testing::GameTest {
protected:
    /// Opens the first room, with the coins for anything.
    FreeModeScene& OpenRoom() {
        Launch();
        Play("wait 4");
        UserData::I().SetCoin(1000);
        // The room has to be chosen before the scene that shows it is loaded.
        FreeModeManager::I().SetCurrentRoom(1);
        Play("scene FreeMode");
        return *FindInWorld<FreeModeScene>();
    }

    /// The first room as the save file has it.
    static Json SavedRoom() {
        std::string saved =
            Service<Platform::Files>()
                .Read(std::string(PathUtils::SAVE_FOLDER_NAME) + "/" + std::string(SaveManager::SAVE_NAME))
                .value();
        // The same call that hides the text also brings it back, so it serves here to read the
        // file.
        SaveManager::SimpleEncrypt(saved);
        const Json file = Json::parse(saved);
        // The file holds two parallel lists, and the place of a key in one is the place of its
        // value in the other. The value is itself JSON in a string, hence the second parse. The
        // key must be there, or the index would be past the end.
        const auto keys = file["_keys"].get<std::vector<std::string>>();
        const auto user = std::ranges::find(keys, "UserData") - keys.begin();
        return Json::parse(file["_values"][user].get<std::string>())["Freemode"]["rooms"][0];
    }

    // The id must exist in the furniture tab, as the result is dereferenced unchecked.
    static FreeItem& Place(FreeModeScene& scene, int id) {
        return scene.CreateItem(
            *FreeModeManager::I().Config().FindItem(id, FreeModeConfig::ItemTab::Furniture));
    }
};

TEST_F(RoomEditorTest, LayersMoveInStepsOfTwoBetweenTheBottomAndTheTop) {
    FreeModeScene& scene = OpenRoom();
    std::vector<FreeItem*> chairs;
    for (int i = 0; i < 4; ++i) chairs.push_back(&Place(scene, 7));
    Play("wait 1");
    // Spreads them out at x = -3, -1, 1 and 3, so that a tap can pick one of them.
    for (int i = 0; i < 4; ++i) chairs[i]->Self().SetLocalPosition(Vec3(-3.f + 2.f * i, 0, 0));
    const auto orders = [&] {
        std::vector<int> found;
        for (const FreeItem* chair : chairs) found.push_back(chair->SortingOrder());
        return found;
    };
    using Orders = std::vector<int>;
    // Each new thing goes 2 above the last, beginning at 2. Renumbering, below, begins at 0.
    EXPECT_EQ(orders(), Orders({2, 4, 6, 8}));
    Play("tap 540,1500");  // the bare wall ends the selection, and renumbers
    EXPECT_EQ(orders(), Orders({0, 2, 4, 6}));

    // Selecting lifts the second out of the stack; the up button brings it to the top and no further.
    Play("tap 440,960");
    Play("wait 1");
    EXPECT_EQ(scene.CurrentItem(), chairs[1]);
    // The other three close up to 0, 2 and 4, while the selected one keeps its 2 and for now
    // shares it with the third.
    EXPECT_EQ(orders(), Orders({0, 2, 2, 4}));
    for (int i = 0; i < 3; ++i) Play("tap FreeModeScene._pnlController.btnUp");
    // Goes 2, 4, 6 and ignores the third tap, since 6 is already one step above the highest of the
    // others.
    EXPECT_EQ(orders(), Orders({0, 6, 2, 4}));
    for (int i = 0; i < 6; ++i) Play("tap FreeModeScene._pnlController.btnDown");
    // From 6 four steps lead to -2, one step below the lowest of the others, and the last two taps
    // do nothing.
    EXPECT_EQ(orders(), Orders({0, -2, 2, 4}));
    Play("tap 540,1500");
    // Ending the selection renumbers by the order reached: -2, 0, 2, 4 become 0, 2, 4, 6, so the
    // second chair is now at the bottom.
    EXPECT_EQ(orders(), Orders({2, 0, 4, 6}));
    EXPECT_EQ(scene.CurrentItem(), nullptr);
}

TEST_F(RoomEditorTest, AThingIsTakenByItsOutlineAndNotByItsBox) {
    FreeModeScene& scene = OpenRoom();
    // A floor lamp: a shade over a thin pole, with nothing beside the pole.
    FreeItem& lamp =
        scene.CreateItem(*FreeModeManager::I().Config().FindItem(4, FreeModeConfig::ItemTab::Deco));
    Play("wait 1");
    const Rect box = lamp.Self().Find<SpriteRenderer>()->Bounds();
    const auto tap = [&](float across) {
        // A spot at 0.4 of the box's height, where the lamp is just its pole. 0.2 of the width is
        // inside the box but beside the pole, and 0.5 is on it.
        const Vec2 world(box.min.x + box.Size().x * across, box.min.y + box.Size().y * 0.4f);
        const Vec3 spot = Camera::Main()->WorldToScreenPoint(Vec3(world, 0));
        Play(fmt::format("tap {},{}", spot.x, spot.y));
    };
    tap(0.2f);
    EXPECT_EQ(scene.CurrentItem(), nullptr) << "beside the pole";
    tap(0.5f);
    EXPECT_EQ(scene.CurrentItem(), &lamp) << "on the pole";
}

// The parameter is the height of the screen.
class ControllerPanelTest : public RoomEditorTest, public testing::WithParamInterface<float> {};

TEST_P(ControllerPanelTest, StaysWhollyOnTheScreen) {
    // Has to be set before OpenRoom, which launches the game.
    options.screenHeight = GetParam();
    FreeModeScene& scene = OpenRoom();
    Place(scene, 5);
    Play("wait 1");
    // Up under the top bar, and to the left edge: the panel would stand above the screen and off its side.
    Play(fmt::format("drag FreeItem 60,{}", GetParam() - 260));
    Play("wait 1");
    const Json found = Play("find ResizeBar")["found"];
    // The resize bar shows that the thing is selected. Without a selection the panel's place would
    // prove nothing.
    ASSERT_EQ(found.size(), 1u) << Play("find FreeItem").dump() << Play("status").dump();
    const Json images = Play("find Image")["found"];
    const auto panel =
        std::ranges::find(images, "Screen/Controller", [](const Json& image) { return image["path"]; });
    ASSERT_NE(panel, images.end());
    const float x = (*panel)["x"], y = (*panel)["y"];
    // The position found is the panel's middle, and y counts from the bottom. On a screen 1920
    // high, x must lie between 310 and 770, and y between 320 and 1550.
    constexpr float HalfWidth = 310, HalfHeight = 150;
    EXPECT_GE(x - HalfWidth, 0);
    EXPECT_LE(x + HalfWidth, 1080);
    EXPECT_GE(y - HalfHeight, 170);               // clear of the banner
    EXPECT_LE(y + HalfHeight, GetParam() - 220);  // and of the top bar
}

INSTANTIATE_TEST_SUITE_P(Screens, ControllerPanelTest, testing::Values(1920.f, 2400.f));

TEST_F(RoomEditorTest, AThingBoughtEndsTheSelectionSoThatThePanelHidesNothing) {
    FreeModeScene& scene = OpenRoom();
    Place(scene, 5);
    Play("wait 1");
    Play("tap FreeItem");
    Play("wait 1");
    // Makes sure that there is a selection for the purchase to end.
    ASSERT_EQ(Play("find ResizeBar")["found"].size(), 1u);

    Play("tap FreeItemCell");
    EXPECT_EQ(scene.CurrentItem(), nullptr);
    EXPECT_TRUE(Play("find ResizeBar")["found"].empty());
    Play("wait 1");
    // The new one is on top, and can be taken at once where it landed.
    const FreeItem& bought = *scene.ItemPool().back();
    EXPECT_EQ(bought.ID(), 1);
    // Taken from the thing itself, so the test doesn't depend on where it lands.
    const Vec3 spot = Camera::Main()->WorldToScreenPoint(bought.Self().Position());
    Play(fmt::format("tap {},{}", spot.x, spot.y));
    EXPECT_EQ(scene.CurrentItem(), &bought);
}

TEST_F(RoomEditorTest, TheSnapshotIsTheRoomAloneWhateverTheScreensShape) {
    const auto snapshot = [](FreeModeScene& scene) {
        // Saving with true writes the picture, which is then read back from the room's path.
        scene.Save(true);
        return Picture::FromPng(Service<Platform::Files>().Read(FreeModeManager::GetPath(1)).value());
    };
    FreeModeScene& scene = OpenRoom();
    FreeItem& sofa = Place(scene, 1);
    Play("wait 1");
    sofa.Self().SetLocalPosition(Vec3(1, 0.5f, 0));
    Play("tap FreeItem");
    Play("wait 1");
    // The controls must be up for the first snapshot, or the comparison couldn't show that they
    // are left out.
    ASSERT_NE(scene.CurrentItem(), nullptr);
    const Picture selected = snapshot(scene);

    // The same room on a taller screen, with nothing selected.
    options.screenHeight = 2400;
    // OpenRoom launches the game again, so the sofa comes back from the save. The first picture is
    // a copy in memory and isn't touched by that.
    const Picture tall = snapshot(OpenRoom());
    ASSERT_EQ(tall.Size(), selected.Size());
    EXPECT_TRUE(std::ranges::equal(tall.Pixels(), selected.Pixels()));
}

TEST_F(RoomEditorTest, APauseWritesTheRoomToTheFileAtOnce) {
    FreeModeScene& scene = OpenRoom();
    FreeItem& item = Place(scene, 3);
    Play("wait 1");
    // Moved directly and with no call to Save, so the pause alone has to bring the new place to
    // the file.
    item.Self().SetLocalPosition(Vec3(1.25f, -0.5f, 0));
    Play("background 1");

    const Json placed = SavedRoom()["items"];
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_FLOAT_EQ(placed[0]["positionX"].get<float>(), 1.25f);
    EXPECT_TRUE(Service<Platform::Files>().Exists(FreeModeManager::GetPath(1)));
}

TEST_F(RoomEditorTest, AQuitKeepsTheRoomAndItsPictureAsTheyWereLeft) {
    FreeModeScene& scene = OpenRoom();
    FreeItem& item = Place(scene, 3);
    Play("wait 1");
    // Writes a first picture, so that the one from the quit has something to differ from.
    scene.Save(true);
    const auto picture = [] { return Service<Platform::Files>().Read(FreeModeManager::GetPath(1)).value(); };
    const std::string before = picture();
    item.Self().SetLocalPosition(Vec3(-2, 1, 0));
    Play("relaunch");  // the app is paused on its way out, as a phone does

    EXPECT_FLOAT_EQ(SavedRoom()["items"][0]["positionX"].get<float>(), -2);
    EXPECT_NE(picture(), before);
}

TEST_F(RoomEditorTest, AThingBoughtIsSavedWhereItLandsEvenIfTheRoomIsLeftOnTheWay) {
    OpenRoom();
    Play("tap FreeItemCell");
    Play("scene FreeModeSelection");  // before the pop-in has ended
    const Json placed = SavedRoom()["items"];
    ASSERT_EQ(placed.size(), 1u);
    // The thing was still popping in when the scene changed. Full scale and an x other than 0 show
    // that its final state was saved and not one on the way.
    EXPECT_FLOAT_EQ(placed[0]["scale"].get<float>(), 1);
    EXPECT_NE(placed[0]["positionX"].get<float>(), 0);
}

TEST_F(RoomEditorTest, TheRoomAndEachThingBoughtOrThrownOutAreReported) {
    OpenRoom();
    Play("tap FreeItemCell");  // the coral sofa
    Play("wait 1");
    Play("drag FreeItem 120,930 1");  // into the bin
    Play("wait 1");
    Play("scene FreeModeSelection");
    Play("wait 1");

    const auto events = [this](std::string_view name) { return Testing::AnalyticsEvents(data.Path(), name); };
    using Texts = std::vector<std::string>;
    // Each list is compared whole, so an event that is missing or sent twice fails too. The room's
    // number goes out as `level_id`.
    EXPECT_EQ(events("free_mode_room_select"), Texts({R"({"level_id":1})"}));
    EXPECT_EQ(events("free_mode_item_apply"),
              Texts({R"({"level_id":1,"item_id":1,"item_category":1,"coins":60})"}));
    EXPECT_EQ(events("free_mode_item_remove"), Texts({R"({"level_id":1,"item_id":1})"}));
    EXPECT_EQ(events("free_mode_open"), Texts({"{}"}));
}

}  // namespace
}  // namespace Qelta::Game
