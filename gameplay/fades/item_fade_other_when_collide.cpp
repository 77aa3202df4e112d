/*
 * Turns contacts of the item's collider into fades of the target on the touched object. The shared
 * template subscribes to the collider, drops contacts while checking is off or the status is
 * complete, and hands the rest to `Touch`. One class fades at once and then raises `OnEnter`; the
 * other raises it first and may wait before it fades.
 */
#include "gameplay/fades/item_fade_other_when_collide.h"

#include <algorithm>

#include "engine/draw/sprite_renderer.h"
#include "engine/physics/collider.h"

namespace Qelta::Template::Organization {

namespace {

bool CanBeTouched(const TargetFader::FadeTarget& target) {
    return !target.SpriteRenderer || target.SpriteRenderer->Self().Find<Collider>();
}

}  // namespace

template <class Status>
void TouchedTargetFader<Status>::Describe(Type<TouchedTargetFader>& type) {
    type.template Base<Status>();
    type.Field("_isCheckCollide", &TouchedTargetFader::_isCheckCollide);
    type.template Requires<Collider>();
    type.Rule("Targets", "has a sprite without a collider", [](const TouchedTargetFader& fader) {
        return std::ranges::all_of(fader.Targets(), CanBeTouched);
    });
    type.Operation("SetEnableToCheckCollide", &TouchedTargetFader::SetEnableToCheckCollide);
}

template <class Status>
void TouchedTargetFader<Status>::OnCreate() {
    Status::OnCreate();
    this->template Sibling<Collider>().OnEnter.Add(*this, [this](Collider& other) {
        if (_isCheckCollide && !this->IsCompleted()) Touch(other);
    });
}

// The template's bodies are visible in this file only, so the header's `extern` declarations need
// these two instantiations to link.
template class TouchedTargetFader<ItemFadeOther>;
template class TouchedTargetFader<ItemFadeOtherWithMultiTaget>;

void ItemFadeOtherWhenCollide::Touch(Collider& other) {
    DoFadeTarget(&other.Self());
    OnEnter.Raise(other);
}

void ItemFadeOtherWhenCollideWithMultiTaget::Describe(Type<ItemFadeOtherWhenCollideWithMultiTaget>& type) {
    type.Base<TouchedTargetFader>();
    type.Field("_enableDelayWaitingAnimation",
               &ItemFadeOtherWhenCollideWithMultiTaget::_enableDelayWaitingAnimation);
    type.Field("_timeDelay", &ItemFadeOtherWhenCollideWithMultiTaget::_timeDelay);
}

void ItemFadeOtherWhenCollideWithMultiTaget::Touch(Collider& other) {
    OnEnter.Raise(other);
    RunTask(FadeWhenDue(other.Self()));
}

Task<> ItemFadeOtherWhenCollideWithMultiTaget::FadeWhenDue(Ref<Object> touched) {
    if (_enableDelayWaitingAnimation) co_await DelayRealtime(_timeDelay);
    // The object may be gone after the wait. Its null pointer must not reach `DoFadeTarget`, where
    // null means all targets.
    if (touched) DoFadeTarget(touched.Get());
}

}  // namespace Qelta::Template::Organization
