#pragma once

#include <vector>

#include "gameplay/steps/waiting_step.h"

namespace Qelta::Template::Organization {

class ItemFadeOther;
class ItemFadeOtherWhenCollide;
class ItemFadeOtherWhenCollideWithMultiTaget;

/// Allows its fades, and waits until every one of them has completed.
template <class Fade>
class FadeStep : public WaitingStep {
public:
    static void Describe(Type<FadeStep>& type);

private:
    void Open() override;
    void Close() override;
    bool IsMet() const override;

    bool _disableFadeOtherWhenExitState = false;
    std::vector<Ref<Fade>> _items;
};

extern template class FadeStep<ItemFadeOtherWhenCollide>;
extern template class FadeStep<ItemFadeOtherWhenCollideWithMultiTaget>;
extern template class FadeStep<ItemFadeOther>;

/// Its items fade what they touch.
class Step_FadeOtherWhenCollide final : public FadeStep<ItemFadeOtherWhenCollide> {};
class Step_FadeOtherWhenCollideWithMultiTarget final
    : public FadeStep<ItemFadeOtherWhenCollideWithMultiTaget> {};
/// Its items fade when an action list calls them.
class Step_ItemFadeOther final : public FadeStep<ItemFadeOther> {};

}  // namespace Qelta::Template::Organization
