#include "app/types/types.h"
#include "gameplay/boxes/bag_throw_item_controller.h"
#include "gameplay/boxes/box_chains.h"
#include "gameplay/boxes/box_controller.h"
#include "gameplay/boxes/box_deform_open_close_controller.h"
#include "gameplay/boxes/box_have_door_controller.h"
#include "gameplay/boxes/box_open_close_tween_position.h"
#include "gameplay/boxes/box_sort_by_position.h"
#include "gameplay/boxes/door_controller.h"
#include "gameplay/boxes/filled_looks.h"
#include "gameplay/fades/box_fade_other_when_drop_into_box.h"
#include "gameplay/fades/item_fade_all_other.h"
#include "gameplay/fades/item_fade_other.h"
#include "gameplay/fades/item_fade_other_when_collide.h"
#include "gameplay/fades/item_fade_self.h"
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
#include "gameplay/paint/custom_pointer.h"
#include "gameplay/paint/item_brush.h"
#include "gameplay/paint/item_brush_active_area.h"
#include "gameplay/paint/item_brush_only_paint_when_drop.h"
#include "gameplay/paint/item_paint_do_show_vfx.h"
#include "gameplay/paint/item_paintable_controller.h"
#include "gameplay/paint/paint_control.h"
#include "gameplay/paint/paint_drag_tools.h"
#include "gameplay/paint/paint_followers.h"
#include "gameplay/paint/sub_item_brush.h"
#include "gameplay/progress/item_drag_to_change_scale.h"
#include "gameplay/progress/item_drag_to_move_something.h"
#include "gameplay/progress/item_drag_to_split.h"
#include "gameplay/progress/item_hold_to_completed.h"
#include "gameplay/progress/working_tools.h"
#include "gameplay/rotation/drag_to_rotate_control.h"
#include "gameplay/rotation/item_drag_to_rotate.h"
#include "gameplay/rotation/item_rotate_to_angle.h"
#include "gameplay/rotation/item_rotate_to_mix.h"
#include "gameplay/steps/state.h"
#include "gameplay/steps/state_machine.h"
#include "gameplay/steps/step_drag_something_into_box.h"
#include "gameplay/steps/step_multiple_step.h"
#include "gameplay/steps/step_status_completed.h"
#include "gameplay/steps/step_wait_time.h"
#include "gameplay/tools/base_collider_item.h"
#include "gameplay/tools/can_active_effect.h"
#include "gameplay/tools/collect_reactions.h"
#include "gameplay/tools/drag_to_active_object_within_radius.h"
#include "gameplay/tools/drag_to_collect_item.h"
#include "gameplay/tools/drag_to_move_item.h"
#include "gameplay/tools/drag_to_pick_then_drop_item.h"
#include "gameplay/tools/drag_to_trigger.h"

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
    types.Add<BaseColliderItem>();
    types.Add<CanActiveEffectSetter>();
    types.Add<DragToCollectItem_DeformItem>();
    types.Add<DragToCollectItem_DisableItem>();
    types.Add<DragToCollectItem_RotateAnimation>();
    types.Add<DragToActiveObjectWithinRadius>();
    types.Add<DragToCollectItem>();
    types.Add<DragToMoveItem>();
    types.Add<DragToPickThenDropItem>();
    types.Add<DragToPickThenDropItemIntoMultiBox>();
    types.Add<DragToTrigger>();
    types.Add<Box::BoxFadeOtherWhenDropIntoBox>();
    types.Add<ItemFadeAllOtherWhenCollide>();
    types.Add<ItemFadeAllOtherWhenCollideNDragContinuos>();
    types.Add<ItemFadeAllOtherWhenDropIntoBox>();
    types.Add<ItemFadeOther>();
    types.Add<ItemFadeOtherWithMultiTaget>();
    types.Add<ItemFadeOtherWhenCollide>();
    types.Add<ItemFadeOtherWhenCollideWithMultiTaget>();
    types.Add<ItemFadeSelf>();
    types.Add<ItemDragToChangeScale>();
    types.Add<ItemDragToChangeScaleDeform>();
    types.Add<ItemDragToMoveSomething>();
    types.Add<ItemDragToSplit>();
    types.Add<ItemHoldToCompleted>();
    types.Add<ItemHoldToCompleted_FadeSprite>();
    types.Add<DragToChangeItemScaleTool>();
    types.Add<DragToSplitItemTool>();
    types.Add<DragToChangeItemScaleToolSetter>();
    types.Add<DragToRotateControl>();
    types.Add<ItemDragToRotate>();
    types.Add<ItemRotateToAngle>();
    types.Add<ItemRotateToMix>();
    types.Add<ItemRotateToMixSetter>();
    types.Add<PaintControl>();
    types.Add<CustomPointer>();
    types.Add<ItemPaintableController>();
    types.Add<ItemPaintableController_StatusComplete>();
    types.Add<ItemBrush>();
    types.Add<StaticItemBrush>();
    types.Add<SubItemBrush>();
    types.Add<ItemBrushOnlyPaintWhenDrop>();
    types.Add<ItemBrushActiveArea>();
    types.Add<ItemBrushSetter>();
    types.Add<ItemBrushActiveAreaSetter>();
    types.Add<SubItemBrushSetter>();
    types.Add<ItemUpdateAlphaWithBrush>();
    types.Add<ItemUpdatePositionWithBrush>();
    types.Add<ItemUpdateScaleWithBrush>();
    types.Add<ItemPaintDoShowVfx>();
    types.Add<DragToCompletePaintAfterDuration>();
    types.Add<DragToDeformAfterDuration>();
    types.Add<DragToDeformAfterDurationSetter>();
    types.Add<DragToManuallyHitNearby>();
    types.Add<BoxHaveDoorController>();
    types.Add<DoorController>();
    types.Add<BoxOpenCloseTweenPosition>();
    types.Add<BoxDeformOpenCloseController>();
    types.Add<BoxDeformController>();
    types.Add<Box::BoxController_DeformAfterDropInside>();
    types.Add<BoxSortByPosition>();
    types.Add<Box::BoxAutoOpenWithRequireBox>();
    types.Add<Box::BoxOpenBoxWhenDropIntoBox>();
    types.Add<BagThrowItemController>();
    types.Add<Qelta::Game::StateMachine>();
    types.Add<Qelta::Game::State>();
    types.Add<Step_DragSomethingIntoBox>();
    types.Add<Step_MultipleStep>();
    types.Add<Step_StatusCompleted>();
    types.Add<Step_StatusCompleted_DropAllItemDrag>();
    types.Add<Step_WaitTime>();
}

}  // namespace App
