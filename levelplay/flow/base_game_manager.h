#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/prelude.h"
#include "levelplay/flow/game_state.h"

namespace Qelta::Template::Organization {
class BoxController;
class DragControl;
class FingerControl;
class IItemStatus;
class ItemDragIntoBoxController;
}  // namespace Qelta::Template::Organization

namespace Qelta::Game {

/// The manager of one level's scene. It hands the boxes their items, starts the level, switches the
/// finger's tools with the game state, and wins when all boxes are full and all statuses complete.
class BaseGameManager : public Component {
public:
    static void Describe(Type<BaseGameManager>& type);

protected:
    /// Empty for no music.
    virtual std::string MusicIdentifier() const { return {}; }
    virtual bool CheckAllItemInTheBoxToWin() const { return true; }
    virtual bool CheckAllItemStatusToWin() const { return true; }

    void OnCreate() override;
    void OnStart() override;
    virtual void CheckWin();
    /// Ends the play at once, and shows the win a moment later.
    virtual void Win();
    /// Does nothing once the level has been left: its script may run on behind the transition.
    static void Enter(EGameState state);

    float _secondsToDelayShowPopupWin = 1;
    std::vector<Ref<Template::Organization::ItemDragIntoBoxController>> _itemDragIntoBoxControllers;
    std::function<bool()> _hookCheckWin;  // a further condition of `CheckWin`
    std::function<void()> _hookAwake;     // runs at the end of the set-up

private:
    void SwitchTools();

    Ref<Template::Organization::DragControl> _dragControl;
    Ref<Template::Organization::FingerControl> _fingerDownControl;
    std::vector<Ref<Template::Organization::BoxController>> _boxes;
    std::vector<Ref<Template::Organization::IItemStatus>> _itemStatuses;
};

}  // namespace Qelta::Game
