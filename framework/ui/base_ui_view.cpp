/*
 * Passes closing on to `UIManager`, which keeps the lists of open and cached views.
 */
#include "framework/ui/base_ui_view.h"

#include "engine/ui/canvas_group.h"
#include "framework/ui/ui_manager.h"

namespace Orbkit {

void BaseUIView::Describe(Type<BaseUIView>& type) {
    type.Field("_uiLayer", &BaseUIView::_uiLayer);
    type.Field("_isUnique", &BaseUIView::_isUnique);
    type.Field("_canDestroy", &BaseUIView::_canDestroy);
    // Bound to the wrapper without parameters, which calls the virtual `CloseSelf` and so still
    // reaches an override.
    type.Operation("CloseSelf", &BaseUIView::CloseIntoCache);
}

CanvasGroup& BaseUIView::GetCanvasGroup() {
    return Self().GetOrAdd<CanvasGroup>();
}

void BaseUIView::CloseSelf(bool destroy) {
    UIManager::I().Close(*this, destroy);
}

}  // namespace Orbkit
