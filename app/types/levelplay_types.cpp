/*
 * Adds the classes around a level to the registry: its menu, boosters, popups, hearts and
 * managers, and the scripts that belong to single levels. The level scripts come from namespaces
 * of their own and are passed several to a call, which Add allows; the effect on the list is the
 * same as naming them one by one.
 */
#include "app/types/types.h"
#include "levelplay/boosters/compass_item.h"
#include "levelplay/boosters/freeze_timer_item.h"
#include "levelplay/boosters/hint_item.h"
#include "levelplay/effects/vfx_manager.h"
#include "levelplay/flow/emotion_manager.h"
#include "levelplay/flow/game_manager.h"
#include "levelplay/flow/game_rw_action_manager.h"
#include "levelplay/guide/guider.h"
#include "levelplay/levels/animals.h"
#include "levelplay/levels/capys.h"
#include "levelplay/levels/cruiser_sound.h"
#include "levelplay/levels/decorations.h"
#include "levelplay/menu/gameplay_menu.h"
#include "levelplay/popups/hearts.h"
#include "levelplay/popups/hint_picture_button.h"
#include "levelplay/popups/hint_popup.h"
#include "levelplay/popups/lose_popup.h"
#include "levelplay/popups/pause_popup.h"
#include "levelplay/popups/revive_popup.h"
#include "levelplay/popups/watch_ad_popups.h"
#include "levelplay/popups/win_popup.h"

namespace App {

using namespace Qelta::Game;

void AddLevelplayTypes(Engine::TypeRegistry& types) {
    types.Add<GameplayMenu>();
    types.Add<HintItem>();
    types.Add<CompassItem>();
    types.Add<FreezeTimerItem>();
    types.Add<VFXManager>();
    types.Add<WinPopup>();
    types.Add<RevivePopup>();
    types.Add<LosePopup>();
    types.Add<PausePopup>();
    // PauseFreeModePopup is a class beside PausePopup and has no header of its own name above.
    types.Add<PauseFreeModePopup>();
    types.Add<HintPopup>();
    types.Add<HintPictureButton>();
    types.Add<Guider>();
    types.Add<WatchAdToAddTime>();
    types.Add<WatchAdToReward>();
    types.Add<WatchAdToSkipLevelPopup>();
    types.Add<WatchAdToUnlockLevelPopup>();
    types.Add<Heart>();
    types.Add<HeartManager>();

    using namespace Assets::Game::Levels;
    // The directive above holds from its line to the end of the function, so names below it are
    // looked up in Assets::Game::Levels as well as in Qelta::Game. A class added there under a
    // name used further down, such as GameManager, would make that line ambiguous.
    types.Add<Common::Scripts::TransitionEffect, Common::Scripts::SelfFade, Common::Scripts::SelfMove,
              Common::Scripts::SelfPlayFx, Common::Scripts::Frog, Common::Scripts::Dolphin,
              Common::Scripts::Planet>();
    // Four different classes are called Capy, one for each level's namespace, so the level's name
    // has to stay in front. PlaySound likewise needs its prefix, as framework_types.cpp adds a
    // class of that name too.
    types.Add<FlyingMachine::Scripts::Capy, CroissantAndDonut::Scripts::Capy, IceRoom::Scripts::Capy,
              SkyGarden::Scripts::Capy, LoveRoom::Scripts::Capy, CruiserandInsland::Scripts::PlaySound>();
    types.Add<BaseGameManager>();
    types.Add<BaseGameManager_StepActionRW>();
    types.Add<GameManager>();
    types.Add<EmotionManager>();
    // The header that matches this class is game_rw_action_manager.h, although the class name has
    // no Manager in it.
    types.Add<GameRWAction>();
}

}  // namespace App
