#include "app/types/types.h"
#include "gameplay/boxes/box_controller.h"
#include "gameplay/input/camera_dragable.h"
#include "gameplay/input/drag_control.h"
#include "gameplay/input/finger_control.h"
#include "gameplay/input/sorting_order_manager.h"
#include "gameplay/input/sprite_button.h"
#include "gameplay/items/held_sorting.h"
#include "gameplay/items/item_drag_hintable_controller.h"
#include "gameplay/items/item_drag_hover_animation.h"
#include "gameplay/items/item_drag_into_box_controller.h"
#include "gameplay/items/item_setters.h"
#include "gameplay/items/item_show_hide_when_drag.h"
#include "gameplay/items/item_throw_when_drop_outside_the_box.h"

namespace App {

using namespace Qelta::Template::Organization;

void AddGameplayTypes(Engine::TypeRegistry& types) {
    types.Add<DragControl>();
    types.Add<FingerControl>();
    types.Add<CameraDragable>();
    types.Add<SortingOrderManager>();
    types.Add<SpriteButton>();
    types.Add<SpriteButtonSetter>();
    types.Add<ItemDrag>();
    types.Add<ItemDragSortingOrder>();
    types.Add<ItemDragIntoBoxController>();
    types.Add<ItemDragSetter>();
    types.Add<ItemDragIntoBoxControllerSetter>();
    types.Add<DragToChangeSortingOrder>();
    types.Add<ItemDisableSortingGroupWhenDropped>();
    types.Add<ItemDragHoverAnimation>();
    types.Add<ItemShowHideWhenDrag>();
    types.Add<ItemDragHintableController>();
    types.Add<ItemThrowWhenDropOutsideTheBox>();
    types.Add<BoxController>();
}

}  // namespace App
