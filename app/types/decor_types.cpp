#include "app/types/types.h"
#include "collections/decor/free_mode_manager.h"
#include "collections/decor/free_mode_selection_cell.h"
#include "collections/decor/free_mode_selection_scene.h"
#include "collections/decor/free_mode_selection_scroller.h"
#include "shell/config/free_mode_config.h"

namespace App {

using namespace Qelta::Game;

void AddDecorTypes(Engine::TypeRegistry& types) {
    types.Add<FreeModeConfig>();
    types.Add<FreeModeManager>();
    types.Add<FreeModeSelectionCell>();
    types.Add<FreeModeSelectionPageCellView>();
    types.Add<FreeModeSelectionScroller>();
    types.Add<FreeModeSelectionScene>();
}

}  // namespace App
