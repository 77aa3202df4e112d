/*
 * Runs the tutorial as coroutines that speak through a text bubble, a voice and a highlight mask.
 * StartRule turns the player's saved step into flags: step 0 plays the opening talk, and later
 * steps let play go on. After that the clicks, throws and drops drive it, as their handlers test
 * the flags, clear them and start the next part. `_talk` holds the first phase's current talk,
 * which is cancelled before another takes its place. Boosters hidden at the start are shown again
 * in OnDestroy.
 */
#include "levelplay/guide/guider.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/text/localisation.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/audio/sound_so.h"
#include "gameplay/boxes/bag_throw_item_controller.h"
#include "gameplay/boxes/box_controller.h"
#include "gameplay/input/sprite_button.h"
#include "gameplay/items/item_drag_hintable_controller.h"
#include "gameplay/items/item_drag_into_box_controller.h"
#include "gameplay/steps/state.h"
#include "levelplay/boosters/compass_item.h"
#include "levelplay/boosters/freeze_timer_item.h"
#include "levelplay/flow/level_analytics.h"
#include "levelplay/guide/guider_presentation.h"
#include "services/analytics/firebase_common_event.h"
#include "shell/player/time_manager.h"
#include "shell/player/user_data.h"

namespace Qelta::Game {

using namespace Template::Organization;
using namespace GuiderPresentation;

void Guider::Describe(Type<Guider>& type) {
    type.Field("_firstState", &Guider::_firstState).Required();
    type.Field("_animator", &Guider::_animator).Required();
    type.Field("_bubble", &Guider::_bubble).Required();
    type.Field("_tutText", &Guider::_tutText).Required();
    type.Field("_highlightMaskTransform", &Guider::_highlightMaskTransform).Required();
    type.Field("_packageBox", &Guider::_packageBox).Required();
    type.Field("_closedBox", &Guider::_closedBox).Required();
    type.Field("_fistItemDragIntoBox", &Guider::_fistItemDragIntoBox).Required();
    type.Field("_topCollider2D", &Guider::_topCollider2D).Required();
    type.Field("_topButton", &Guider::_topButton).Required();
    type.Field("_guideSfx", &Guider::_guideSfx).Required();
    type.Field("_dimSfx", &Guider::_dimSfx).Required();
    // PlayTypeEffect uses a voice's number as an index into this list and plays the entry without
    // a null test, so the count and the entries are both checked here.
    type.Rule("_guideSfx", "needs the four voices", [](const Guider& guide) {
        return guide._guideSfx.size() == VoiceCount &&
               std::ranges::all_of(guide._guideSfx, [](const auto& sound) { return bool(sound); });
    });
    type.Rule("_packageBox", "needs a collider to tap", [](const Guider& guide) {
        return guide._packageBox && guide._packageBox->Self().Find<Collider>();
    });
    type.Rule("_closedBox", "needs a collider to tap", [](const Guider& guide) {
        return guide._closedBox && guide._closedBox->Self().Find<Collider>();
    });
}

bool Guider::IsTutorialComplete() {
    return UserData::I().TutorialStep() >= StepComplete;
}

Object* Guider::TapToGoOn() const {
    // True only between the end of Step4, which sets the finish flag, and the tap in
    // OnTopButtonClick, which clears both flags.
    const bool isWaiting =
        _isEnableTutorialPhrase1 && _isFinishTutorialPhrase1 && _topCollider2D->IsEnabled();
    return isWaiting ? &_topButton->Self() : nullptr;
}

BaseItem* Guider::BoosterToUse() const {
    BaseItem* booster = _awaited.Get();
    return booster && !booster->IsLocked() && booster->Self().IsActiveInHierarchy() ? booster : nullptr;
}

// Presenting.

Task<> Guider::SlideIn() {
    // Ends a slide that is still under way, so that two tweens don't pull the guide's x in
    // different directions.
    Tweens::Kill(Self());
    co_await Tweens::MoveX(Self(), _originalPosition.x, SlideSeconds);
}

Task<> Guider::SlideOut() {
    Tweens::Kill(Self());
    co_await Tweens::MoveX(Self(), OffScreenX, SlideSeconds);
}

Task<> Guider::BubbleIn() {
    KillBubble();
    co_await Sequence(*_bubble)
        .Append(Tweens::Fade(*_bubble, 1, BubbleSeconds))
        .Join(Tweens::Fade(*_tutText, 1, BubbleSeconds));
}

Task<> Guider::BubbleOut(float seconds) {
    KillBubble();
    co_await Sequence(*_bubble)
        .Append(Tweens::Fade(*_bubble, 0, seconds))
        .Join(Tweens::Fade(*_tutText, 0, seconds));
}

void Guider::KillBubble() {
    Tweens::Kill(*_bubble);
    Tweens::Kill(*_tutText);
}

void Guider::ClearText() {
    // The typing tween runs on this object, and would write its letters back over the cleared
    // text.
    Tweens::Kill(_tutText->Self());
    _tutText->SetText("");
}

Task<> Guider::PlayTypeEffect(std::string_view key, GuideSfxKey voice) {
    ClearText();
    // `key` is only a view, so it is turned into a string of its own before the first wait.
    const std::string text = Localise(key);
    if (const auto index = static_cast<size_t>(voice); index < _guideSfx.size()) _guideSfx[index]->PlaySFX();

    // Runs however the coroutine ends, so that a talk cancelled in mid-sentence doesn't leave the
    // animator reading. It holds the animator and not the guide, and tests it, since the animator
    // may be gone by then.
    const ScopeGuard quiet([animator = _animator] {
        if (animator) animator->SetFlag(IsRead, false);
    });
    _animator->SetFlag(IsRead, true);
    const int letters = LetterCount(text);
    // The time grows with the length, so each text is typed at the same pace: 40 letters take
    // twice as long as 20. The reference to `text` holds because the string lives in this
    // coroutine until the wait is over.
    co_await Tweens::Value(_tutText->Self(), 0, letters, static_cast<float>(letters) * SecondsPerLetter,
                           [this, &text](int shown) { _tutText->SetText(FirstLetters(text, shown)); })
        .SetEase(Ease::Linear);
    _tutText->SetText(text);
}

Task<> Guider::Dim(float scale, float seconds, bool playSound) {
    if (playSound) _dimSfx->PlaySFX();
    co_await Tweens::Scale(*_highlightMaskTransform, scale, seconds).SetEase(Ease::Linear);
}

void Guider::SetEnablePackageBox(bool isEnabled) {
    _packageBox->Self().Get<Collider>().SetEnabled(isEnabled);
}

void Guider::SetToolEnable(bool isEnabled) {
    // Inverted: the top collider lies over the scene and takes the taps, so the tools are free
    // when it is off.
    _topCollider2D->SetEnabled(!isEnabled);
}

// Creation, the start and the clean-up.

void Guider::OnCreate() {
    ClearText();
    _closedBox->OnClick.Add(*this, [this](auto&) { OnClosedBoxClick(); });
    _packageBox->OnClick.Add(*this, [this](auto&) { OnPackageTapped(); });
    _packageBox->OnThrowItem.Add(*this, &Guider::OnItemThrown);
    _fistItemDragIntoBox->OnDropInsideTheBox.Add(*this, [this](auto&, auto&) { OnFirstItemDropped(); });
    _topButton->OnClick.Add(*this, [this](auto&) { OnTopButtonClick(); });
    // Read before the guide is moved off screen below, since SlideIn brings it back to this x.
    _originalPosition = Self().Position();
    _bubble->Self().SetActive(true);
    _bubble->SetAlpha(0);
    _tutText->SetAlpha(0);
    Self().SetPosition(Vec3(OffScreenX, _originalPosition.y, _originalPosition.z));
    SetToolEnable(true);
}

void Guider::OnStart() {
    Run(StartRule());
}

Task<> Guider::StartRule() {
    // By then the level has started: the menu is open and the script is in its first step.
    co_await NextFrame();
    const int step = UserData::I().TutorialStep();
    _isEnableTutorialPhrase1 = step == 0;
    _isEnableTutorialPhrase2 = step < 2;
    _isEnableTutorialPhrase3 = step < 3;
    _isEnableTutorialPhrase4 = step < StepComplete;
    if (step == 0) {
        _talk = Run(StartTutorialPhrase1());
        co_return;
    }
    if (step < StepComplete) {
        // The enable flags say which phases are still ahead, the start flags which one is armed
        // now. Step 1, for example, enables phases 2, 3 and 4 and arms only phase 2.
        _isStartTutorialPhrase2 = step == 1;
        _isStartTutorialPhrase3 = step == 2;
        _isStartTutorialPhrase4 = step == 3;
        CollectBoosters(Inactive::Include);
    }
    co_await ContinuePlay();
}

Task<> Guider::ContinuePlay() {
    SetToolEnable(true);
    SetEnablePackageBox(true);
    co_await Delay(ContinueDelay);
    _firstState->Next(false);
}

void Guider::CollectBoosters(Inactive inactive) {
    // Set even if no booster is found, because OnDestroy takes it as the sign that there may be
    // listeners to remove.
    _hasItems = true;
    for (BaseItem* booster : FindAllInWorld<BaseItem>(inactive)) {
        // Remembered before it is hidden: OnDestroy shows again only what is in this list.
        _items.emplace_back(*booster);
        booster->Self().SetActive(false);
    }
}

// The boosters belong to the menu, which outlives the level: they are left as the menu had them.
void Guider::OnDestroy() {
    if (!_hasItems) return;
    for (const Ref<BaseItem>& booster : _items) {
        if (!booster) continue;
        booster->Lock(false);
        booster->Self().SetActive(true);
        if (auto* group = GroupOf(*booster)) {
            // A fade still running would overwrite the alpha set next.
            Tweens::Kill(*group);
            group->SetAlpha(1);
        }
    }
    // Inactive ones are included, since a hidden booster can still hold a listener of this guide.
    for (auto* compass : FindAllInWorld<CompassItem>(Inactive::Include)) compass->OnUsed.Remove(*this);
    for (auto* freeze : FindAllInWorld<FreezeTimerItem>(Inactive::Include)) {
        freeze->OnUsed.Remove(*this);
        freeze->OnUseEnded.Remove(*this);
    }
}

// The controls.

Task<> Guider::StartTutorialPhrase1() {
    try {
        // Neither box takes taps during the opening talk. This one is enabled again after the
        // dimming below, the package in Step2.
        _closedBox->Self().Get<Collider>().SetEnabled(false);
        SetToolEnable(true);
        SetEnablePackageBox(false);
        CollectBoosters(Inactive::Skip);

        co_await Delay(1);
        co_await SlideIn();
        co_await BubbleIn();
        co_await PlayTypeEffect("STRING_TUTORIAL_PHASE_1_STEP_1_1", GuideSfxKey::Guide1);
        co_await Delay(1);
        co_await PlayTypeEffect("STRING_TUTORIAL_PHASE_1_STEP_1_2", GuideSfxKey::Guide2);

        _firstState->Next(false);
        // The level timer stands still from here until EndTutorialPhrase1 resumes it, so the
        // explanations cost the player no time.
        TimeManager::I().PauseTimer(true);
        co_await Delay(1);

        _highlightMaskTransform->SetPosition(Vec3(Vec2(_closedBox->Self().Position()), 0));
        co_await Dim(FramesPackage, DimSeconds, true);
        _closedBox->Self().Get<Collider>().SetEnabled(true);
    } catch (const std::exception& failure) {
        Log::Error("StartTutorialPhrase1 has error: {}", failure.what());
    }
}

void Guider::OnClosedBoxClick() {
    // Past the first phase a click starts no talk. The report below is still made, but goes out
    // only the first time.
    if (_isEnableTutorialPhrase1) {
        _talk.Cancel();
        _talk = Run(Step2());
    }
    // At once: a quick throw may cut the talk short.
    Report(Logistic::FirebaseCommonEvent::CHECK_POINT_1, 1);
}

Task<> Guider::Step2() {
    // The package may be tapped at once: the text only explains it.
    SetEnablePackageBox(true);
    co_await Dim(ClearScreen, DimSeconds, false);
    co_await PlayTypeEffect("STRING_TUTORIAL_PHASE_1_STEP_2", GuideSfxKey::Guide1);
}

// The first item is announced only once it has landed: the package closes as it leaves, so that a quick
// second tap doesn't throw out more before the drag is shown.
void Guider::OnPackageTapped() {
    if (!_isEnableTutorialPhrase1 || _fistItemDragIntoBox->IsInsideBox()) return;
    // An item missing from this list has already been thrown. As long as the awaited one is still
    // listed, the package stays open to taps.
    const std::vector<Object*> left = _packageBox->Items();
    if (std::ranges::find(left, &_fistItemDragIntoBox->Self()) == left.end()) SetEnablePackageBox(false);
}

void Guider::OnItemThrown(Item& item) {
    ++_throwItemCount;
    // Hooked before anything is awaited, so that no quick drop is missed.
    item.OnDropInsideTheBox.Add(*this, [this](Item& dropped, auto&) { OnItemDropped(dropped); });
    Hintable& hint = item.Self().GetOrAdd<Hintable>();
    // The hint may be one that the item already had, with this guide listening to it. Removing
    // first keeps it to a single listener.
    hint.OnHinted.Remove(*this);
    hint.OnHinted.Add(*this, &Guider::OnHinted);
    Run(AfterThrow(item));
}

Task<> Guider::AfterThrow(Ref<Item> item) {
    // The awaited first item takes precedence over the later phases, and ends the talk about the
    // package in favour of the one about dragging.
    if (_isEnableTutorialPhrase1 && item.Get() == _fistItemDragIntoBox.Get()) {
        SetEnablePackageBox(false);
        _talk.Cancel();
        _talk = Run(Step3());
        co_return;
    }
    // The second chance for phase 3: OnItemDropped sets the sub flag when a drop came without an
    // open box or without work for the compass, and a later throw tries again here.
    if (_isStartTutorialPhrase3 && _isEnableTutorialPhrase3 && _isSubStartTutorialPhrase3 &&
        FindBooster<CompassItem>().HasWork()) {
        // Cleared before the wait, because another throw or drop may come while the phase is still
        // talking and would start it again.
        _isStartTutorialPhrase3 = false;
        _isSubStartTutorialPhrase3 = false;
        SetToolEnable(false);
        co_await StartTutorialPhrase3();
        co_return;
    }
    if (IsDue2()) {
        _isStartTutorialPhrase2 = false;
        SetToolEnable(false);
        SetEnablePackageBox(false);
        co_await StartTutorialPhrase2();
    }
}

Task<> Guider::Step3() {
    co_await PlayTypeEffect("STRING_TUTORIAL_PHASE_1_STEP_3", GuideSfxKey::Guide2);
    co_await Delay(0.5);
    co_await BubbleOut();
    co_await SlideOut();
    // No hint is needed for an item that already lies in the box.
    if (!_fistItemDragIntoBox->IsInsideBox()) _fistItemDragIntoBox->Self().GetOrAdd<Hintable>().Show();
}

void Guider::OnFirstItemDropped() {
    if (!_isEnableTutorialPhrase1) return;
    // Whatever was still being said about the drag is said.
    _talk.Cancel();
    _talk = Run(Step4());
}

Task<> Guider::Step4() {
    // Moved on before the talk, so that a player who leaves during it goes on from step 1 the next
    // time and isn't led through the first phase again.
    UserData::I().SetTutorialStep(UserData::I().TutorialStep() + 1);
    ClearText();
    SetToolEnable(false);
    co_await SlideIn();
    co_await BubbleIn();
    co_await PlayTypeEffect("STRING_TUTORIAL_PHASE_1_STEP_4", GuideSfxKey::Guide1);
    SetEnablePackageBox(true);
    // Set last, because OnTopButtonClick ignores taps until then. The top collider is already on
    // during the talk, so an early tap reaches neither the scene nor the next part.
    _isFinishTutorialPhrase1 = true;
}

void Guider::OnTopButtonClick() {
    if (!_isEnableTutorialPhrase1 || !_isFinishTutorialPhrase1) return;
    // Cleared before the next part starts, so that a second tap stops at the test above.
    _isEnableTutorialPhrase1 = false;
    _isFinishTutorialPhrase1 = false;
    Report(Logistic::FirebaseCommonEvent::CHECK_POINT_2, 2);
    _talk.Cancel();
    _talk = Run(EndTutorialPhrase1());
}

Task<> Guider::EndTutorialPhrase1() {
    // The scene is free at once, and the guide leaves while the player goes on.
    SetToolEnable(true);
    TimeManager::I().PauseTimer(false);
    co_await BubbleOut(EndBubbleSeconds);
    co_await SlideOut();
}

void Guider::OnItemDropped(Item& item) {
    ++_itemDragCompleteCountPhrase1;
    // Equality lets just one drop arm phase 2 for a player who began at step 0; at step 1,
    // StartRule has armed it already. This only arms the phase, and AfterThrow starts it on a
    // later throw.
    if (_itemDragCompleteCountPhrase1 == DropsBeforeHint && !_isStartTutorialPhrase2 &&
        _isEnableTutorialPhrase2)
        _isStartTutorialPhrase2 = true;

    if (_isStartTutorialPhrase3 && _isEnableTutorialPhrase3) {
        // With an open box and work for the compass, phase 3 starts on this drop. Otherwise the
        // sub flag hands it over to the next throws, in AfterThrow.
        if (item.HasOpenBox() && FindBooster<CompassItem>().HasWork()) {
            _isStartTutorialPhrase3 = false;
            _isSubStartTutorialPhrase3 = false;
            SetToolEnable(false);
            Run(StartTutorialPhrase3());
        } else {
            _isSubStartTutorialPhrase3 = true;
        }
    }
    if (_isStartTutorialPhrase4 && _isEnableTutorialPhrase4) {
        // Phase 4 waits for nothing but a drop. The flag goes down before the phase runs, so that
        // the next drop doesn't start it twice.
        _isStartTutorialPhrase4 = false;
        SetToolEnable(false);
        SetEnablePackageBox(false);
        Run(StartTutorialPhrase4());
    }
}

void Guider::Report(const char* action, int priority) {
    LevelAnalytics::ReportProgress(action, priority);
}

}  // namespace Qelta::Game
