#pragma once

#include "engine/content/action_list.h"
#include "engine/ui/selectable.h"

namespace Engine {

class Button final : public Selectable, public IClickHandler {
public:
    static void Describe(Type<Button>& type);

    /// Does what a tap does, if the button accepts input.
    void Click();
    void OnPointerClick(const PointerEvent&) override { Click(); }

    /// Raised after the designer's "onClick" actions.
    Event<> OnClick;

private:
    ActionList _onClick;
};

}  // namespace Engine
