/*
 * Drives the views through the UI manager as a player and a game would: opening and closing them,
 * tapping, pressing the back key and locking input. Small views written as JSON stand for each
 * layer, while the notice popup comes from its real template. The tests follow the order of the
 * opened views, the answers that a popup gives and the sounds that play. Frames have to run
 * between an action and whatever finishes later, such as a destruction or an asynchronous opening.
 */
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_voice.h"
#include "engine/draw/sprite.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/audio/sound_manager.h"
#include "framework/ui/notice_popup.h"
#include "framework/ui/ui_manager.h"
#include "tests/support/fingers.h"
#include "tests/support/world_test.h"

namespace Orbkit {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct NumberParam : BaseViewParam {
    int number = 0;
};

class ProbeView final : public BaseUIView {
public:
    // Without a parameter, or with one of another type, the number is -1. That shows whether a
    // reused view still holds the parameter of its last opening.
    int Number() const { return _param.As<NumberParam>() ? _param.As<NumberParam>()->number : -1; }
    // Counts without closing the view, so that one view can take several presses.
    void HandleOnKeyBack() override { ++backCount; }

    int backCount = 0;
};

// Box alone sets _canDestroy, which is what separates it from Top when views are destroyed in
// bulk.
class ViewsTest : public Testing::WorldTest {
protected:
    ViewsTest() {
        types.Add<ProbeView>();
        content.Write("UI/Menu.json", R"({"ProbeView": {"_uiLayer": "Menu"}})");
        content.Write("UI/Box.json", R"({"ProbeView": {"_uiLayer": "Popup", "_canDestroy": true}})");
        content.Write("UI/Top.json", R"({"ProbeView": {"_uiLayer": "AlwaysOnTop"}})");
        Spawn(R"({"template": "templates/managers/sound_manager"})");
    }

    // The order is that of the layers from back to front, not that of opening: a Top opened first
    // still comes last.
    std::vector<std::string> Opened() const {
        std::vector<std::string> identifiers;
        for (const BaseUIView* view : ui.GetAllOpenedViews()) identifiers.push_back(view->Identifier());
        return identifiers;
    }

    // The half second has to outlast the sound that the popup makes on opening, or Heard would
    // list it among the sounds of its closing.
    NoticePopup& Notice(NoticePopupModel model, std::string_view path = "Popup/NoticePopup") {
        NoticePopup& notice = *ui.Open<NoticePopup>(path);
        notice.Init(std::move(model));
        RunSeconds(0.5);
        return notice;
    }

    static void TapOn(std::string_view name) { Testing::Tap(Named(name).Position()); }

    /// After the pause that a held key needs between two presses.
    void PressBack() {
        RunSeconds(0.2);
        Input().FeedKey(Key::Back);
        RunFrames();
    }

    /// The clips that the effect voices play now, by name.
    static std::vector<std::string> Heard() {
        std::vector<std::string> clips;
        for (const AudioVoice* voice : SoundManager::I().Self().FindAll<AudioVoice>()) {
            if (voice->IsPlaying()) clips.push_back(voice->Clip()->AssetName());
        }
        return clips;
    }

    // Initialized before the constructor's body runs, so the manager exists before the view files
    // are written and must look them up on opening. The reference is good only as long as the
    // spawned object lives.
    UIManager& ui = Spawn(R"({"template": "templates/managers/ui_manager"})").Get<UIManager>();
};

// Two views share the identifier Box. The second is closed first, so the first is the newest of
// the closed ones and comes back before it.
TEST_F(ViewsTest, ClosedViewsAreReusedNewestFirst) {
    auto* first = ui.Open<ProbeView>("Box", NumberParam{.number = 1});
    auto* second = ui.Open<ProbeView>("Box");
    ASSERT_NE(first, second);
    EXPECT_EQ(second->Number(), -1);
    EXPECT_TRUE(ui.Close(*second));
    EXPECT_FALSE(ui.Close(*second));
    EXPECT_TRUE(ui.Close("Box"));
    EXPECT_FALSE(first->Self().IsActive());

    EXPECT_EQ(ui.Open("Box", NumberParam{.number = 2}), first);
    EXPECT_EQ(first->Number(), 2);
    // A reused view moves in front of its siblings, as a new one would.
    EXPECT_EQ(first->Self().SiblingIndex(), 1);
    EXPECT_EQ(ui.Open("Box"), second);
    // The true destroys the view instead of keeping it for reuse, so the next opening has to make
    // another.
    ui.Close(*second, true);
    EXPECT_NE(ui.Open("Box"), second);

    ui.CloseAll("Box", false, {first});
    ui.Open("Top");
    // Boxes go whether they are open or closed; Top doesn't allow it and stays open.
    ui.DestroyAllViewCanDestroy();
    RunFrames();
    EXPECT_EQ(Named("Popup").ChildCount(), 0);
    EXPECT_THAT(Opened(), ElementsAre("Top"));
}

// Both popups are reported closed before the menu is reported open, and the view on top of all is
// left alone. An identifier without content opens nothing and tells nothing.
TEST_F(ViewsTest, AMenuClosesThePopups) {
    std::vector<std::string> told;
    UIManager::OnOpenedView.Add(ui, [&](BaseUIView& view) { told.push_back("+" + view.Identifier()); });
    UIManager::OnClosedView.Add(ui, [&](BaseUIView& view) { told.push_back("-" + view.Identifier()); });
    for (const char* identifier : {"Top", "Box", "Box", "Absent", "Menu", "Box"}) ui.Open(identifier);
    EXPECT_THAT(told, ElementsAre("+Top", "+Box", "+Box", "-Box", "-Box", "+Menu", "+Box"));
    EXPECT_THAT(Opened(), ElementsAre("Menu", "Box", "Top"));
    EXPECT_EQ(ui.GetCurrentView(EUILayer::Popup)->Identifier(), "Box");
}

// The second press comes too soon after the first and is dropped. It doesn't start the pause
// again: 0.1 seconds later, about 0.2 after the first, a press counts. This works on real time, as
// the game's time stands still.
TEST_F(ViewsTest, TheBackKeyReachesTheFrontViewUnlessLockedOrRepeated) {
    auto* menu = ui.Open<ProbeView>("Menu");
    auto* box = ui.Open<ProbeView>("Box");
    Time().SetScale(0);
    const auto backAfter = [&](double seconds) {
        RunSeconds(seconds);
        Input().FeedKey(Key::Back);
        RunFrames();
        return box->backCount;
    };
    EXPECT_EQ(backAfter(0), 1);
    EXPECT_EQ(backAfter(0.1), 1);
    EXPECT_EQ(backAfter(0.1), 2);
    ui.DisableInteract();
    EXPECT_EQ(backAfter(1), 2);
    EXPECT_EQ(menu->backCount, 0);
}

// Locks are counted for each holder. The notice locked twice, so one release leaves it holding,
// and a release without a holder doesn't stand in for it; the first tap therefore does nothing.
TEST_F(ViewsTest, InputIsLockedUntilTheLastHolderLetsGo) {
    const NoticePopup& notice = Notice({"Hello"});
    ui.DisableInteract(&ui);
    ui.DisableInteract(&notice);
    ui.DisableInteract(&notice);
    ui.EnableInteract(&ui);
    ui.EnableInteract(&notice);
    ui.EnableInteract();
    TapOn("Confirm");
    EXPECT_TRUE(ui.IsPopupShown());
    ui.EnableInteract(&notice);
    TapOn("Confirm");
    EXPECT_FALSE(ui.IsPopupShown());

    ui.DisableInteract(&notice);
    // With true, the lock is lifted whoever still holds it.
    ui.EnableInteract(nullptr, true);
    EXPECT_TRUE(ui.CanInteract());
}

TEST_F(ViewsTest, AnAsynchronousOpenReleasesTheLockHoweverItEnds) {
    // The lock must be in place as soon as the task has started, before any frame runs. The
    // identifier is captured by copy because the task goes on after this function has returned.
    const auto open = [&](std::string identifier) {
        const Job job = ui.RunTask([this, identifier]() -> Task<> { co_await ui.OpenAsync(identifier); });
        EXPECT_FALSE(ui.CanInteract());
        return job;
    };
    content.Write("UI/Broken.json", "{");
    content.Write("UI/NoView.json", "{}");
    Testing::CapturedErrors errors;
    for (const char* identifier : {"Absent", "Broken", "NoView", "Box"}) {
        open(identifier);
        RunFrames();
        EXPECT_TRUE(ui.CanInteract()) << identifier;
    }
    // Cancelled before a frame has run, the task must release the lock at once, and the menu never
    // opens.
    open("Menu").Cancel();
    EXPECT_TRUE(ui.CanInteract());
    EXPECT_THAT(Opened(), ElementsAre("Box"));
    // A view that doesn't exist is no error here; a file that can't be parsed, or one without a
    // view, is.
    EXPECT_THAT(errors.lines, ElementsAre(HasSubstr("Broken"), HasSubstr("NoView")));
}

// The answer's own callback opens a menu, which closes the popups while this one is still closing.
// A confirmed notice must not add a NO to its YES on that second way out. When the menu itself is
// the ending, no button was pressed and nothing sounds.
TEST_F(ViewsTest, ANoticeAnswersOnceHoweverItCloses) {
    const struct {
        std::function<void()> end;
        int expected;
        std::vector<std::string> sounds;
    } endings[] = {
        {[] { TapOn("Confirm"); }, NoticePopup::YES, {"sounds/click"}},
        {[&] { ui.Open("Menu"); }, NoticePopup::NO, {}},
        {[] { TapOn("Close"); }, NoticePopup::NO, {"sounds/click_close"}},
        {[&] { PressBack(); }, NoticePopup::NO, {"sounds/click_close"}},  // as its close button
    };
    for (const auto& [end, expected, sounds] : endings) {
        std::vector<int> answers;
        Notice({.NoticeText = "Leave?", .OnClosePopup = [&](int answer) {
                    answers.push_back(answer);
                    ui.Open("Menu");  // which closes all popups, this one among them
                }});
        end();
        EXPECT_EQ(Heard(), sounds);
        EXPECT_THAT(answers, ElementsAre(expected));
        EXPECT_THAT(ui.GetOpenedViewsInLayer(EUILayer::Popup), IsEmpty());
    }
    // One object has served all the rounds, as the closed notice is reused.
    EXPECT_EQ(Named("Popup").ChildCount(), 1);
}

// A front popup that can't be left still takes the key: neither it nor the one below closes.
TEST_F(ViewsTest, TheBackKeyLeavesTheFrontPopupOnlyWhereItsBackButtonTakesATap) {
    Notice({"Below"});
    Notice({.NoticeText = "Wait", .IsEnableCloseButton = false});
    PressBack();
    EXPECT_EQ(ui.GetOpenedViewsInLayer(EUILayer::Popup).size(), 2);

    ui.CloseCurrentInLayer(EUILayer::Popup);
    auto& close =
        ui.GetCurrentViewInLayer(EUILayer::Popup)->Self().FindChild("Frame/Panel/Close")->Get<Button>();
    close.SetInteractable(false);
    PressBack();
    EXPECT_TRUE(ui.IsPopupShown());
    close.SetInteractable(true);
    PressBack();
    EXPECT_FALSE(ui.IsPopupShown());
}

// No frame runs between the closing and the next opening, so the old popup may not have gone yet.
// Only after some frames must there be a single one, with its dimming at full strength.
TEST_F(ViewsTest, APopupReopenedAtOnceIsDimmedAndHeard) {
    const AudioVoice& voice = *SoundManager::I().TryGetAudioSource();
    ui.Open("Popup/NoticePopup")->CloseSelf(true);
    EXPECT_FALSE(voice.IsPlaying());
    ui.Open("Popup/NoticePopup");
    EXPECT_TRUE(voice.IsPlaying());
    RunSeconds(0.5);
    EXPECT_EQ(Named("Popup").ChildCount(), 1);
    EXPECT_FLOAT_EQ(Named("Dim").Get<Image>().Alpha(), 0.6f);
}

// The picture keeps its shape of 2 to 1 while it grows threefold from 200 by 100. Heights count
// upwards, and the panel has to stay above 980.
TEST_F(ViewsTest, TheTwinMakesRoomForItsPictureAboveTheAdWhileTheGameStandsStill) {
    Time().SetScale(0);
    Notice({"Yours!", Sprite::FromPicture(Picture({200, 100})), false}, "Popup/NoticePopup_MRec");
    EXPECT_EQ(Named("Picture").GetRect().Size(), Vec2(600, 300));
    EXPECT_FALSE(Named("Close").IsActive());
    EXPECT_GE(Named("Panel").GetRect().WorldRect().min.y, 980 - 0.1);  // the rectangle's top

    // From 980 to 1920 there are 940 units, and a message of 900 leaves too little for a picture
    // of 300. The panel must still stand on 980 and keep its title on the screen.
    Named("Message").GetRect().SetSize({720, 900});
    RunFrames();
    EXPECT_NEAR(Named("Panel").GetRect().WorldRect().min.y, 980, 0.1);
    EXPECT_LE(Named("Title").GetRect().WorldRect().max.y, 1920);
}

}  // namespace
}  // namespace Orbkit
