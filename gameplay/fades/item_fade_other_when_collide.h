#pragma once

#include "gameplay/fades/item_fade_other.h"

namespace Engine {
class Collider;
}

namespace Qelta::Template::Organization {

/// A status whose item fades the targets that it touches, one by one. Each target needs a collider.
template <class Status>
class TouchedTargetFader : public Status {
public:
    static void Describe(Type<TouchedTargetFader>& type);

    bool IsCheckCollide() const { return _isCheckCollide; }
    /// Either way it allows fading.
    void SetEnableToCheckCollide(bool isChecking) {
        this->SetEnableToFadeOther(true);
        _isCheckCollide = isChecking;
    }

    /// At any contact while it checks, be it with a target or not.
    Event<Collider&> OnEnter;

private:
    virtual void Touch(Collider& other) = 0;

    void OnCreate() final;

    bool _isCheckCollide = false;
};

extern template class TouchedTargetFader<ItemFadeOther>;
extern template class TouchedTargetFader<ItemFadeOtherWithMultiTaget>;

class ItemFadeOtherWhenCollide final : public TouchedTargetFader<ItemFadeOther> {
private:
    void Touch(Collider& other) override;
};

/// It can wait between the contact and the fade, for an animation that `OnEnter` starts.
class ItemFadeOtherWhenCollideWithMultiTaget final : public TouchedTargetFader<ItemFadeOtherWithMultiTaget> {
public:
    static void Describe(Type<ItemFadeOtherWhenCollideWithMultiTaget>& type);

private:
    void Touch(Collider& other) override;

    Task<> FadeWhenDue(Ref<Object> touched);

    bool _enableDelayWaitingAnimation = false;
    float _timeDelay = 0;  // seconds of real time
};

}  // namespace Qelta::Template::Organization
