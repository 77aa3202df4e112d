/*
 * Adds the classes of the free decorating mode to the registry: its settings, manager and scenes
 * first, then the items and the shop's lists. Everything comes from the decor folder except
 * FreeModeConfig, whose header belongs to the shell's configuration.
 */
#include "app/types/types.h"
#include "collections/decor/free_item.h"
#include "collections/decor/free_mode_manager.h"
#include "collections/decor/free_mode_scene.h"
#include "collections/decor/free_mode_selection_cell.h"
#include "collections/decor/free_mode_selection_scene.h"
#include "collections/decor/free_mode_selection_scroller.h"
#include "collections/decor/recycle_bin.h"
#include "collections/decor/resize_bar.h"
#include "collections/decor/shop_buttons.h"
#include "collections/decor/shop_lists.h"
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
    types.Add<FreeItem>();
    types.Add<FreeModeScene>();
    types.Add<RecycleBin>();
    types.Add<ResizeBar>();
    // From here on the classes have no header of their own name; shop_buttons.h and shop_lists.h
    // are each named for a group. FreeItemCell is a different class from the FreeItem added above.
    types.Add<ButtonTab>();
    types.Add<ButtonCategory>();
    types.Add<AdsItem>();
    types.Add<FreeItemCell>();
    types.Add<StorageItemCell>();
    types.Add<ItemScrollView>();
    types.Add<StorageScrollView>();
}

}  // namespace App
