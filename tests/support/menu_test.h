#pragma once

#include "engine/draw/material.h"
#include "engine/draw/sprite_renderer.h"
#include "framework/ui/ui_manager.h"
#include "gameplay/boxes/bag_throw_item_controller.h"
#include "levelplay/boosters/base_item.h"
#include "levelplay/effects/vfx_manager.h"
#include "levelplay/flow/general_game_manager.h"
#include "shell/config/define.h"
#include "shell/player/time_manager.h"
#include "shell/player/user_data.h"
#include "shell/startup/start_up.h"
#include "tests/support/item_test.h"

namespace Testing {

using namespace Qelta::Game;
using namespace Engine;

/// A small level under the real in-level menu, played by someone with three of each booster.
///
/// Its content has the template "item", a thing that snaps to the origin of its box.
class MenuTest : public ItemTest {
protected:
    static constexpr int Stock = 3;

    MenuTest() {
        content.Write("item.json", R"({"template": "thing", "ItemDragIntoBoxController": {
            "_autoSetPositionWhenInBox": true, "_attachToTheBoxWhenDropInside": true,
            "_isRelativePosition": true, "_possiblePositionsInBox": [[0, 0]]}})");
    }

    void StartLevel(std::string_view objects, float seconds = 270) {
        Build(objects);
        for (const std::string manager : {"ui", "sound", "vfx"}) {
            Spawn(R"({"template": "templates/managers/)" + manager + R"(_manager"})");
        }
        UserData::I().SetHint(Stock);
        UserData::I().SetCompass(Stock);
        UserData::I().SetFreezeTimer(Stock);
        StartUp::RegisterBoosters();
        VFXManager::I().Init();
        for (auto* bag : FindAllInWorld<BagThrowItemController>()) bag->Init();

        Orbkit::UIManager::I().Open(Define::UIName::GAMEPLAY_MENU);
        TimeManager::I().InitTimer(seconds);
        SetState(EGameState::Playing);
        GeneralGameManager::I().OnGameStart.Raise();
        RunFrames();
    }

    static void SetState(EGameState state) { GeneralGameManager::I().CurGameState.SetValue(state); }

    /// Taps a button of the menu: "Hint", "Compass", "FreezeTimer" or "Pause".
    void Press(std::string_view name) {
        Tap(Named(name).Position());
        RunSeconds(0.3);
    }

    /// Taps the level's bag, and waits for what it throws to land.
    void Unpack() {
        Tap(OnScreen(FindInWorld<BagThrowItemController>()->Self().Position()));
        RunSeconds(1);
    }

    static Shader ShaderOf(std::string_view name) {
        const Asset<Material>& material = The<SpriteRenderer>(name).GetMaterial();
        return material ? material->shader : Shader::Plain;
    }
};

}  // namespace Testing
