/*
 * Adds the classes that make up the play inside a level to the registry: dragging, boxes, fades,
 * painting, rotation, steps and the reactions to them. Each call names a single class, and its
 * result is not used, so no line relies on an earlier one. Most names are found through the one
 * namespace opened below; the others carry a prefix that can't be guessed from the class name.
 * Many names differ by a word or a suffix only, and taking one for the other still compiles, so
 * compare a new line with its class declaration.
 */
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
#include "gameplay/items/drag_effects.h"
#include "gameplay/items/drag_item_out_of_area.h"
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
#include "gameplay/reactions/action_reactions.h"
#include "gameplay/reactions/contact_reactions.h"
#include "gameplay/reactions/eye_interaction.h"
#include "gameplay/reactions/item_sort_position_when_dropped_into_box.h"
#include "gameplay/reactions/sprite_reactions.h"
#include "gameplay/reactions/timed_reactions.h"
#include "gameplay/rotation/drag_to_rotate_control.h"
#include "gameplay/rotation/item_drag_to_rotate.h"
#include "gameplay/rotation/item_rotate_to_angle.h"
#include "gameplay/rotation/item_rotate_to_mix.h"
#include "gameplay/steps/action_steps.h"
#include "gameplay/steps/box_steps.h"
#include "gameplay/steps/click_steps.h"
#include "gameplay/steps/complete_steps.h"
#include "gameplay/steps/fade_steps.h"
#include "gameplay/steps/sprite_steps.h"
#include "gameplay/steps/state.h"
#include "gameplay/steps/state_machine.h"
#include "gameplay/steps/step_drag_something_into_box.h"
#include "gameplay/steps/step_modifiers.h"
#include "gameplay/steps/step_multiple_step.h"
#include "gameplay/steps/step_paint_something.h"
#include "gameplay/steps/step_status_completed.h"
#include "gameplay/steps/step_wait_time.h"
#include "gameplay/steps/tool_steps.h"
#include "gameplay/steps/tween_steps.h"
#include "gameplay/tools/base_collider_item.h"
#include "gameplay/tools/can_active_effect.h"
#include "gameplay/tools/collect_reactions.h"
#include "gameplay/tools/drag_to_active_object_within_radius.h"
#include "gameplay/tools/drag_to_collect_item.h"
#include "gameplay/tools/drag_to_move_item.h"
#include "gameplay/tools/drag_to_pick_then_drop_item.h"
#include "gameplay/tools/drag_to_trigger.h"
#include "gameplay/utilities/item_animation_base.h"
#include "gameplay/utilities/item_blur_controller.h"
#include "gameplay/utilities/item_cached.h"
#include "gameplay/utilities/one_shot_setters.h"
#include "gameplay/utilities/pooled_object_general_effect.h"

namespace App {

using namespace Qelta::Template::Organization;

// Engine:: is written out because this file doesn't open that namespace. Keep it so: Assets is a
// namespace further down, whereas launch.cpp, which opens Engine, uses the same name as a type,
// and having both in reach could make it ambiguous.
void AddGameplayTypes(Engine::TypeRegistry& types) {
    types.Add<DragControl>();
    types.Add<FingerControl>();
    types.Add<CameraDragable>();
    types.Add<SortingOrderManager>();
    types.Add<SpriteButton>();
    // A name ending in Setter is a class of its own beside the one it is named after, and adding
    // one doesn't add the other. Such pairs recur through the list, not always on neighbouring
    // lines.
    types.Add<SpriteButtonSetter>();
    // ItemDrag has no header of its own name among the includes, nor has ItemDragSortingOrder.
    // They come in through a header named for something else, so check for them before dropping an
    // include.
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
    // Unlike the setters above, this one has no partner in the list: there is no line for a
    // CanActiveEffect.
    types.Add<CanActiveEffectSetter>();
    // The underscore is part of an ordinary class name. The three classes with this beginning are
    // separate from DragToCollectItem, which has its own line a little further down.
    types.Add<DragToCollectItem_DeformItem>();
    types.Add<DragToCollectItem_DisableItem>();
    types.Add<DragToCollectItem_RotateAnimation>();
    types.Add<DragToActiveObjectWithinRadius>();
    types.Add<DragToCollectItem>();
    types.Add<DragToMoveItem>();
    types.Add<DragToPickThenDropItem>();
    types.Add<DragToPickThenDropItemIntoMultiBox>();
    types.Add<DragToTrigger>();
    // A using directive doesn't open the namespaces nested in the one it names, so a class inside
    // Box has to say so. BoxController above needs no such prefix, which shows that a name
    // starting with Box is no sign of where the class lives.
    types.Add<Box::BoxFadeOtherWhenDropIntoBox>();
    types.Add<ItemFadeAllOtherWhenCollide>();
    // Names are given exactly as the classes declare them, since any other spelling fails to
    // compile. Note MultiTaget in the two classes below, but MultiTarget in the step that is added
    // later for fading on contact.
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
    // Three classes are built from nearly the same words: ItemDragToChangeScale above, this tool,
    // and Step_DragToChangeItemScale below. The split and rotate families follow the same pattern,
    // so search for the whole name.
    types.Add<DragToChangeItemScaleTool>();
    types.Add<DragToSplitItemTool>();
    // Of the two tools above, only the one for scale has a setter in this list.
    types.Add<DragToChangeItemScaleToolSetter>();
    types.Add<DragToRotateControl>();
    types.Add<ItemDragToRotate>();
    types.Add<ItemRotateToAngle>();
    types.Add<ItemRotateToMix>();
    types.Add<ItemRotateToMixSetter>();
    types.Add<PaintControl>();
    types.Add<CustomPointer>();
    types.Add<ItemPaintableController>();
    // StatusComplete here, but StatusCompleted in the steps below: the two endings aren't
    // interchangeable.
    types.Add<ItemPaintableController_StatusComplete>();
    types.Add<ItemBrush>();
    types.Add<StaticItemBrush>();
    types.Add<SubItemBrush>();
    types.Add<ItemBrushOnlyPaintWhenDrop>();
    types.Add<ItemBrushActiveArea>();
    types.Add<ItemBrushSetter>();
    types.Add<ItemBrushActiveAreaSetter>();
    types.Add<SubItemBrushSetter>();
    // The three classes that update something with the brush have no headers of their own names.
    // Among the paint headers, several are named for a group, such as paint_followers.h and
    // paint_drag_tools.h.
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
    // BoxController itself is found without a prefix, yet this class, whose name extends it, sits
    // inside Box. The next line goes back to a class outside Box, so the prefix has to be settled
    // line by line.
    types.Add<Box::BoxController_DeformAfterDropInside>();
    types.Add<BoxSortByPosition>();
    types.Add<Box::BoxAutoOpenWithRequireBox>();
    types.Add<Box::BoxOpenBoxWhenDropIntoBox>();
    types.Add<BagThrowItemController>();
    // StateMachine and State belong to Qelta::Game, which this file doesn't open. The step classes
    // that follow are found without a prefix, although their headers share the steps folder with
    // these two.
    types.Add<Qelta::Game::StateMachine>();
    types.Add<Qelta::Game::State>();
    // Only some steps have a header named after them, such as step_wait_time.h. The others have to
    // come from headers named for a theme, like box_steps.h or tween_steps.h, so one include can
    // serve many of the lines below.
    types.Add<Step_DragSomethingIntoBox>();
    types.Add<Step_MultipleStep>();
    types.Add<Step_StatusCompleted>();
    types.Add<Step_StatusCompleted_DropAllItemDrag>();
    types.Add<Step_WaitTime>();
    types.Add<Step_BoxControllerCollectItem>();
    types.Add<Step_DragSomethingOutOfBox>();
    types.Add<Step_ThrowAllItemWhenDropOutsideBox>();
    types.Add<Step_DragToRemoveSomething>();
    types.Add<Step_ClickSomething>();
    types.Add<Step_ClickOneItemInGroup>();
    types.Add<Step_CompleteAllItem>();
    types.Add<Step_CompleteOneItem>();
    types.Add<Step_DragToChangeItemScale>();
    types.Add<Step_DragToSplitItem>();
    types.Add<Step_DragToPickTheDropSomething>();
    types.Add<Step_RotateItemToAngle>();
    types.Add<Step_RotateToMixItem>();
    types.Add<Step_FadeOtherWhenCollide>();
    types.Add<Step_FadeOtherWhenCollideWithMultiTarget>();
    types.Add<Step_ItemFadeOther>();
    types.Add<Step_PaintSomething>();
    // These three stand among the steps without being named as such, and the header of the first
    // lies in the items folder. The third turns the words around, ItemDragOutArea against
    // DragItemOutOfArea, so a search for one form misses the other.
    types.Add<DragItemOutOfArea>();
    types.Add<DragItemOutOfArea_ItemStatus>();
    types.Add<ItemDragOutArea_StatusComplete>();
    types.Add<Step_ChangeColor>();
    types.Add<Step_CharacterScaryAppear>();
    types.Add<Step_LocalMoveItem>();
    types.Add<Step_MoveItem>();
    types.Add<Step_RotateItem>();
    types.Add<Step_ScaleItem>();
    types.Add<Step_FadeItem>();
    // Step_FadeSprite and Step_FadeSprites differ by a single letter and are two classes; both
    // lines are needed.
    types.Add<Step_FadeSprite>();
    types.Add<Step_FadeSprites>();
    types.Add<Step_FadeSpriteToChangeObject>();
    types.Add<Step_ChangeTool>();
    types.Add<Step_AutoDragSomethingOutOfBox>();
    types.Add<Step_BoxHaveDoor_AutoToggleOpenClose>();
    types.Add<Step_DoAction>();
    types.Add<Step_TransformSetter>();
    types.Add<Step_PlayAnimation>();
    types.Add<Step_PlayFrameByFrameAnimation>();
    types.Add<Step_ItemActive>();
    types.Add<Step_ItemEnable>();
    // A step and a plain class often share the rest of their name. ItemFadeSelf is added further
    // up and this step here, and neither line stands in for the other.
    types.Add<Step_ItemFadeSelf>();
    types.Add<Step_ItemsCheckFailWhenCollide>();
    types.Add<Step_Emotion>();
    types.Add<BoxDragToActiveObject>();
    types.Add<DropInsideToActiveObject>();
    types.Add<ClickToActiveObject>();
    types.Add<ItemDragToActiveObject>();
    // This class lives in a namespace of its own outside the one opened above, hence the full
    // path. Its name begins like the BoxController classes, but neither the directive nor the Box
    // prefix would find it.
    types.Add<Assets::Game::Main::Gameplay::Boxes::BoxController_SetActiveOtherWhenDrag>();
    types.Add<DropInsideToDeform>();
    types.Add<DropInsideToFadeSprite>();
    // Item is a scope here and not a class, and this is the only line that uses it.
    // ClickToActiveObject and ClickToDoAction, named in the same way, need no prefix.
    types.Add<Item::ClickToFadeSprites>();
    types.Add<Box::BoxCollectItemToFadeSprite>();
    types.Add<DropInsideToSpawnPooledObject>();
    types.Add<ItemDragIntoBoxDoAction>();
    types.Add<ClickToDoAction>();
    types.Add<Box::BoxChangeParentWhenDropIntoBox>();
    types.Add<ItemClickToShowOther>();
    types.Add<EyeInteraction>();
    types.Add<ItemPlaySfxWhenEnterCollide>();
    types.Add<ItemPlayVibrationWhenEnterCollide>();
    // ItemCheckFailWhenCollide is singular, while the step with a similar name above says Items;
    // they are two classes.
    types.Add<ItemCheckFailWhenCollide>();
    types.Add<ItemSortPositionWhenDroppedIntoBox>();
    types.Add<DragToPlaySfxLoop>();
    types.Add<DragToPlaySfxLoopSetter>();
    types.Add<DragToSpawnPooledObject>();
    types.Add<DragToRotateObject>();
    types.Add<DragToDeformAfterBackInitPosition>();
    types.Add<DragToResizeBoxCollider>();
    types.Add<DragToDoActionWhenCollider>();
    types.Add<ItemAnimationBase>();
    types.Add<ItemCached>();
    types.Add<ItemBlurController>();
    types.Add<PooledObject_GeneralEffect>();
    // The SpriteRenderer that this setter is named after belongs to the engine and is added in
    // engine_types.cpp.
    types.Add<SpriteRendererSetter>();
    // RemoveComponent is the name of a class like the rest: the call adds it to the registry and
    // removes nothing.
    types.Add<RemoveComponent>();
}

}  // namespace App
