/*
 * Puts an object over the game, takes over input and holds game time while it is enabled.
 * `ShowOverGame` makes such an object and `Dismiss` ends it.
 */
#include "platform/desktop/screen_cover.h"

#include "engine/ui/button.h"
#include "engine/ui/event_system.h"

namespace Platform::Desktop {

using namespace Engine;

void ScreenCover::OnEnable() {
    Input().SetOverlay(*this);
    _hold.emplace();
}

void ScreenCover::OnDisable() {
    Input().SetOverlay(nullptr);
    _hold.reset();
}

void ScreenCover::OnTouch(Vec2 position) {
    const Object* touched = Service<EventSystem>().Raycast(position);
    // The ray may hit an object of the game beneath, which mustn't react.
    if (!touched || !touched->IsWithin(Self())) return;
    // Searches upwards, since a tap may land on a button's label.
    if (auto* button = touched->FindInParents<Button>()) button->Click();
}

Object& ShowOverGame(const std::string& templateName) {
    Object& object =
        Instantiate(Service<Assets>().Get<ObjectTemplate>("templates/desktop/" + templateName)->Root());
    object.KeepAcrossScenes();
    return object;
}

void Dismiss(Object& object) {
    object.SetActive(false);
    object.Destroy();
}

}  // namespace Platform::Desktop
