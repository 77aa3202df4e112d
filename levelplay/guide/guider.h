#pragma once

#include <string_view>
#include <vector>

#include "framework/prelude.h"

namespace Engine {
class Animator;
class Collider;
class Image;
class Text;
}  // namespace Engine

namespace Orbkit {
class SoundSO;
}

namespace Qelta::Template::Organization {
class BagThrowItemController;
class BoxController;
class ItemDragHintableController;
class ItemDragIntoBoxController;
class SpriteButton;
}  // namespace Qelta::Template::Organization

namespace Qelta::Game {

class BaseItem;
class CompassItem;
class FreezeTimerItem;
class HintItem;
class State;

/// The first level's guide: a capybara that teaches the controls, and then each booster in turn. The player's
/// record keeps how far it has got (`UserData::TutorialStep`), so a lesson that is left resumes with the next
/// part; the flags of this class are those of one visit of the level.
///
/// It only speaks, dims the scene around what is to be touched, and blocks the scene or lets it go; the level
/// runs as any other. Whatever the player does, each part of the lesson waits for something that can be done.
class Guider final : public Component {
public:
    /// The voices, by their place in `_guideSfx`.
    enum class GuideSfxKey { Guide1 = 0, Guide2 = 1, Guide5 = 2, Guide6 = 3 };

    /// The parameter of the guide's talking look.
    static constexpr std::string_view IsRead = "isRead";
    static constexpr int StepComplete = 4;

    static void Describe(Type<Guider>& type);

    static bool IsTutorialComplete();

    // For a player who follows the lesson, or a script that plays it.

    /// The end of the controls' part waits for a tap anywhere: on this.
    Object* TapToGoOn() const;
    /// The booster whose part waits for its use, or null.
    BaseItem* BoosterToUse() const;

private:
    using Bag = Template::Organization::BagThrowItemController;
    using Item = Template::Organization::ItemDragIntoBoxController;
    using Hintable = Template::Organization::ItemDragHintableController;

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    // Presenting.

    Task<> SlideIn();
    Task<> SlideOut();
    Task<> BubbleIn();
    Task<> BubbleOut(float seconds = 0.5f);
    Task<> PlayTypeEffect(std::string_view key, GuideSfxKey voice);
    void ClearText();
    void KillBubble();
    Task<> Dim(float scale, float seconds, bool playSound);
    Task<> Spotlight(const BaseItem& booster);
    void SetEnablePackageBox(bool isEnabled);
    /// True frees the scene; false lays the blocker over it.
    void SetToolEnable(bool isEnabled);

    // The start, and the controls.

    Task<> StartRule();
    Task<> ContinuePlay();
    void CollectBoosters(Inactive inactive);
    Task<> StartTutorialPhrase1();
    Task<> Step2();
    Task<> Step3();
    Task<> Step4();
    Task<> EndTutorialPhrase1();

    void OnClosedBoxClick();
    void OnPackageTapped();
    void OnItemThrown(Item& item);
    Task<> AfterThrow(Ref<Item> item);
    void OnFirstItemDropped();
    void OnTopButtonClick();
    void OnItemDropped(Item& item);
    /// The funnel's record of a part of the lesson, once for each player.
    static void Report(const char* action, int priority);

    // The boosters.

    template <class T>
    T& FindBooster() const;
    bool IsDue2() const;
    Task<> StartTutorialPhrase2();
    void OnHinted(Hintable& item);
    Task<> EndHinted();
    Task<> EndTutorialPhrase2();
    Task<> StartTutorialPhrase3();
    void OnCompassUsed(Item& item);
    Task<> EndCompassUsed();
    Task<> EndTutorialPhrase3();
    Task<> StartTutorialPhrase4();
    void OnFreezeTimerUsed();
    Task<> EndFreezeTimerUsed();
    Task<> EndTutorialPhrase4();
    void EndTutorial();
    Task<> SayGoodbye();
    /// Shows a booster at opacity 0, ready to fade in, and makes sure that the player has one to use.
    void Reveal(BaseItem& booster);
    Task<> FadeBooster(BaseItem& booster, float alpha, bool wait);
    /// Lets the scene and the countdown go.
    void Release();

    Ref<State> _firstState;
    Ref<Animator> _animator;
    Ref<Image> _bubble;
    Ref<Text> _tutText;
    Ref<Object> _highlightMaskTransform;
    Ref<Bag> _packageBox;
    Ref<Template::Organization::SpriteButton> _closedBox;
    Ref<Item> _fistItemDragIntoBox;
    Ref<Collider> _topCollider2D;
    Ref<Template::Organization::SpriteButton> _topButton;
    std::vector<Asset<SoundSO>> _guideSfx;
    Asset<SoundSO> _dimSfx;

    Vec3 _originalPosition{0};
    bool _isFinishTutorialPhrase1 = false;
    bool _isFinishTutorialPhrase2 = false;
    bool _isFinishTutorialPhrase3 = false;
    bool _isFinishTutorialPhrase4 = false;
    bool _isEnableTutorialPhrase1 = false;
    bool _isEnableTutorialPhrase2 = false;
    bool _isEnableTutorialPhrase3 = false;
    bool _isEnableTutorialPhrase4 = false;
    bool _isStartTutorialPhrase2 = false;
    bool _isStartTutorialPhrase3 = false;
    bool _isSubStartTutorialPhrase3 = false;
    bool _isStartTutorialPhrase4 = false;
    int _itemDragCompleteCountPhrase1 = 0;
    int _throwItemCount = 0;
    std::vector<Ref<BaseItem>> _items;
    bool _hasItems = false;  // `_items` was collected: there was something to teach

    Ref<BaseItem> _awaited;  // the booster whose use a part of the lesson waits for
    Job _talk;               // the presentation of the controls' part that is under way
};

}  // namespace Qelta::Game
