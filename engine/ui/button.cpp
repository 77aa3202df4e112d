/*
 * Runs the described actions and then raises the event when a click comes while input is accepted.
 */
#include "engine/ui/button.h"

namespace Engine {

void Button::Describe(Type<Button>& type) {
    type.Base<Selectable>();
    type.Field("onClick", &Button::_onClick);
    type.Operation("Click", &Button::Click);
}

void Button::Click() {
    if (!AcceptsInput()) return;
    _onClick.Invoke();
    OnClick.Raise();
}

}  // namespace Engine
