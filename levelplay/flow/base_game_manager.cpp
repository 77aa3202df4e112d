/*
 * Sets up a level's scene on creation, starts the level afterwards, and from then on only reacts
 * to events. A change of the game state switches the finger's tools, and a filled box or a
 * completed status asks whether the level is won. A win passes through two states in turn, with a
 * delay between them. The virtual conditions and the two hooks let derived managers change what
 * counts as a win without repeating the set-up.
 */
#include "levelplay/flow/base_game_manager.h"

#include <algorithm>

#include "framework/audio/sound_manager.h"
#include "framework/util/delayed_invoke.h"
#include "gameplay/boxes/box_controller.h"
#include "gameplay/input/drag_control.h"
#include "gameplay/input/finger_control.h"
#include "gameplay/items/item_drag_into_box_controller.h"
#include "gameplay/items/item_status.h"
#include "levelplay/flow/general_game_manager.h"

namespace Qelta::Game {

using namespace Template::Organization;

namespace {

template <class T>
std::vector<Ref<T>> AllOfTheScene() {
    const std::vector<T*> found = FindAllInWorld<T>(Inactive::Include);
    return {found.begin(), found.end()};
}

}  // namespace

void BaseGameManager::Describe(Type<BaseGameManager>& type) {
    type.Field("_secondsToDelayShowPopupWin", &BaseGameManager::_secondsToDelayShowPopupWin);
}

void BaseGameManager::OnCreate() {
    if (const std::string music = MusicIdentifier(); !music.empty()) SoundManager::I().PlayMusic(music);

    _dragControl = FindInWorld<DragControl>();
    _fingerDownControl = FindInWorld<FingerControl>();
    _boxes = AllOfTheScene<BoxController>();
    _itemStatuses = AllOfTheScene<IItemStatus>();
    _itemDragIntoBoxControllers = AllOfTheScene<ItemDragIntoBoxController>();

    for (const Ref<BoxController>& box : _boxes) {
        // Each box starts from a copy of the full list and keeps the items that name it, so an
        // item that accepts two boxes is handed to both.
        BoxController::ItemList items = _itemDragIntoBoxControllers;
        std::erase_if(items, [&](const auto& item) { return !item->HasBox(*box); });
        box->InitItems(std::move(items));
        // `CheckWin` tests the same virtual condition, so a manager that turns it off neither
        // listens to the boxes nor waits for them.
        if (CheckAllItemInTheBoxToWin()) box->OnAllItemsDropIntoSelf.Add(*this, &BaseGameManager::CheckWin);
    }
    if (CheckAllItemStatusToWin()) {
        for (const auto& status : _itemStatuses) status->OnCompleted.Add(*this, &BaseGameManager::CheckWin);
    }
    // The hook must be set before this method runs, and finds the boxes already holding their
    // items.
    if (_hookAwake) _hookAwake();
    GeneralGameManager::I().CurGameState.OnValueChanged.Add(*this, &BaseGameManager::SwitchTools);
}

void BaseGameManager::OnStart() {
    GeneralGameManager::I().StartLevel();
}

void BaseGameManager::SwitchTools() {
    // Not the event's value, which an earlier listener may have overtaken.
    const EGameState state = GeneralGameManager::I().CurGameState.Value();
    // Idle leaves the tools as they were; every other state but Playing turns them off.
    if (state == EGameState::Idle) return;
    const bool isPlaying = state == EGameState::Playing;
    if (_dragControl) _dragControl->Self().SetActive(isPlaying);
    if (_fingerDownControl) _fingerDownControl->Self().SetActive(isPlaying);
}

void BaseGameManager::CheckWin() {
    // A box that no longer exists doesn't hold back the win.
    const auto isWaiting = [](const Ref<BoxController>& box) { return box && !box->IsAllItemInBox(); };
    const auto isOpen = [](const Ref<IItemStatus>& status) { return status && !status->IsCompleted(); };
    // With several boxes, each full one calls this method, and the calls before the last stop
    // here. A level without boxes passes.
    if (CheckAllItemInTheBoxToWin() && std::ranges::any_of(_boxes, isWaiting)) return;
    if (CheckAllItemStatusToWin() && std::ranges::any_of(_itemStatuses, isOpen)) return;
    if (_hookCheckWin && !_hookCheckWin()) return;
    Win();
}

void BaseGameManager::Win() {
    // Leaving Playing makes `SwitchTools` turn the tools off, so nothing can be dragged during the
    // delay.
    Enter(EGameState::FreeTimeBeforeWin);
    InvokeDelay(*this, _secondsToDelayShowPopupWin, [] { Enter(EGameState::Win); });
}

void BaseGameManager::Enter(EGameState state) {
    auto& current = GeneralGameManager::I().CurGameState;
    if (current.Value() != EGameState::Idle) current.SetValue(state);
}

}  // namespace Qelta::Game
