/*
 * Multiplies its fade into the state handed down the tree, and separately answers whether the
 * groups on and above an object allow interaction.
 */
#include "engine/ui/canvas_group.h"

#include "engine/content/type.h"

namespace Engine {

void CanvasGroup::Describe(Type<CanvasGroup>& type) {
    type.Property("alpha", &CanvasGroup::Alpha, &CanvasGroup::SetAlpha);
    type.Field("interactable", &CanvasGroup::_isInteractable);
    type.Field("takesTouches", &CanvasGroup::_takesTouches);
    type.Operation("SetAlpha", &CanvasGroup::SetAlpha);
    type.Operation("SetInteractable", &CanvasGroup::SetInteractable);
}

bool CanvasGroup::AllowsInteraction(const Object& object) {
    const auto* group = object.Find<CanvasGroup>();
    // One enabled group that is switched off settles it, and no other group can overrule it.
    if (group && group->IsEnabled() && !group->_isInteractable) return false;
    return !object.Parent() || AllowsInteraction(*object.Parent());
}

void CanvasGroup::Affect(CanvasState& state) const {
    // Nested fades multiply: 0.5 within 0.5 shows 0.25. Touches, once off, stay off for all below.
    state.alpha *= _alpha;
    state.takesTouches &= _takesTouches;
}

}  // namespace Engine
