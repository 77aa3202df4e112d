/*
 * Adds the engine's own building blocks to the registry: drawing, animation, user interface,
 * particles, colliders and painting. The game's classes are added by the sibling functions in the
 * other files of this folder, which take the same kind of registry. Each line names a class at
 * compile time, so a wrong name stops the build, while a forgotten line goes unnoticed here.
 */
#include "app/types/types.h"
#include "engine/animation/animator.h"
#include "engine/draw/camera.h"
#include "engine/draw/material.h"
#include "engine/draw/sprite_mask.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/paint/change_counter.h"
#include "engine/paint/hit_nearby.h"
#include "engine/paint/paintable_sprite.h"
#include "engine/paint/paintable_texture.h"
#include "engine/paint/pen_decal.h"
#include "engine/paint/screen_hit_input.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/colliders.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/clip_rect.h"
#include "engine/ui/cutout.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/content_size_fitter.h"
#include "engine/ui/layout/grid_layout_group.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/linear_layout_group.h"
#include "engine/ui/layout/shrink_to_fit.h"
#include "engine/ui/lists/dropdown.h"
#include "engine/ui/lists/paged_grid.h"
#include "engine/ui/lists/scroll_list.h"
#include "engine/ui/lists/scroll_view.h"
#include "engine/ui/pointer_actions.h"
#include "engine/ui/safe_area.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"

namespace App {

using namespace Engine;

// The registry's type needs no prefix in this file because the directive above opens Engine, where
// the added classes are found too.
void AddEngineTypes(TypeRegistry& types) {
    types.Add<Camera>();
    types.Add<Material>();
    types.Add<SortingGroup>();
    types.Add<SpriteMask>();
    types.Add<SpriteRenderer>();
    types.Add<Animator>();
    // SharedStates has no header of its own name here, and the same goes for SortingGroup,
    // WorldCanvas and TouchArea. Look for them in the header of a related class.
    types.Add<SharedStates>();
    types.Add<Canvas>();
    types.Add<WorldCanvas>();
    types.Add<CanvasGroup>();
    types.Add<ClipRect>();
    types.Add<SafeArea>();
    types.Add<TouchArea>();
    types.Add<Image>();
    types.Add<Text>();
    types.Add<Button>();
    types.Add<Toggle>();
    types.Add<ToggleGroup>();
    types.Add<Slider>();
    types.Add<PointerActions>();
    // The horizontal and the vertical group are two classes without headers of their own names;
    // the include that fits both is linear_layout_group.h.
    types.Add<HorizontalLayoutGroup>();
    types.Add<VerticalLayoutGroup>();
    types.Add<GridLayoutGroup>();
    types.Add<LayoutElement>();
    types.Add<ContentSizeFitter>();
    types.Add<ShrinkToFit>();
    types.Add<ScrollView>();
    types.Add<ScrollList>();
    types.Add<PagedGrid>();
    types.Add<Dropdown>();
    // The item is added apart from its Dropdown, as ToggleGroup is from Toggle: naming one class
    // in a call doesn't name its companion.
    types.Add<DropdownItem>();
    types.Add<TextField>();
    types.Add<ParticleSystem>();
    types.Add<Cutout>();
    // The four colliders share colliders.h, the only physics header included here.
    types.Add<BoxCollider>();
    types.Add<CircleCollider>();
    types.Add<CapsuleCollider>();
    types.Add<PolygonCollider>();
    types.Add<PaintableSprite>();
    types.Add<PaintableTexture>();
    types.Add<ChangeCounter>();
    types.Add<PenDecal>();
    types.Add<ScreenHitInput>();
    types.Add<HitNearby>();
}

}  // namespace App
