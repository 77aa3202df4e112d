/*
 * Turns the screen's safe area into anchors, as fractions of the screen's size, once at creation
 * and again whenever the screen is resized.
 */
#include "engine/ui/safe_area.h"

#include "engine/content/type.h"
#include "engine/scene/rect_transform.h"
#include "engine/world/screen.h"

namespace Engine {

void SafeArea::Describe(Type<SafeArea>& type) {
    type.Requires<RectTransform>();
}

void SafeArea::OnCreate() {
    Fit();
    Screen().OnResized.Add(*this, &SafeArea::Fit);
}

void SafeArea::Fit() {
    const Rect area = Screen().SafeArea();
    Self().GetRect().SetAnchors({area.min / Screen().Size(), area.max / Screen().Size()});
}

}  // namespace Engine
