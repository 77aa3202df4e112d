/*
 * Watches one paintable texture, hands it the rule for counting and tells listeners when its
 * counts may have moved. News comes in two ways, from the texture's own event and from a look at
 * its revision in each late update, and both end in `Notify`.
 */
#include "engine/paint/change_counter.h"

#include "engine/content/type.h"
#include "engine/paint/paintable_texture.h"

namespace Engine {

void ChangeCounter::Describe(Type<ChangeCounter>& type) {
    type.Field("texture", &ChangeCounter::_texture);
    type.Field("visibleAlpha", &ChangeCounter::_visibleAlpha);
    type.Field("tolerance", &ChangeCounter::_tolerance);
    type.Rule("texture", "is needed on an object without a PaintableTexture",
              [](const ChangeCounter& counter) {
                  return counter._texture || counter.Self().Find<PaintableTexture>();
              });
    type.Rule("visibleAlpha", "must lie above 0 and at most 1", [](const ChangeCounter& counter) {
        return counter._visibleAlpha > 0 && counter._visibleAlpha <= 1;
    });
    type.Rule("tolerance", "must lie from 0 to 1", [](const ChangeCounter& counter) {
        return counter._tolerance >= 0 && counter._tolerance <= 1;
    });
}

void ChangeCounter::SetTexture(PaintableTexture& texture) {
    // Returning early keeps the same texture from being subscribed to twice.
    if (_texture.Get() == &texture) return;
    if (_texture) _texture->OnExecuted.Remove(*this);
    _texture = texture;
    texture.SetCountRule(_visibleAlpha, _tolerance);
    if (IsActiveAndEnabled()) texture.OnExecuted.WhileEnabled(*this, &ChangeCounter::Notify);
}

int ChangeCounter::TotalCount() const {
    return _texture ? _texture->VisibleCount() : 0;
}

int ChangeCounter::ChangedCount() const {
    return _texture ? _texture->ChangedCount() : 0;
}

float ChangeCounter::Ratio() const {
    const int total = TotalCount();
    return total < 1 ? 0 : static_cast<float>(ChangedCount()) / static_cast<float>(total);
}

void ChangeCounter::OnCreate() {
    if (auto* texture = _texture ? _texture.Get() : Self().Find<PaintableTexture>()) {
        // Cleared first, or `SetTexture` would take a texture named in the field for one already
        // set up, and never send it the count rule.
        _texture = nullptr;
        SetTexture(*texture);
    }
}

void ChangeCounter::OnEnable() {
    if (_texture) _texture->OnExecuted.WhileEnabled(*this, &ChangeCounter::Notify);
}

void ChangeCounter::OnLateUpdate() {
    if (_texture && _texture->Revision() != _seenRevision) Notify();
}

void ChangeCounter::Notify() {
    // Remembering the revision here keeps the late update from announcing the same paint again.
    if (_texture) _seenRevision = _texture->Revision();
    OnUpdated.Raise();
}

}  // namespace Engine
