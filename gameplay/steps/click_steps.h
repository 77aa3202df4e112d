#pragma once

#include <vector>

#include "gameplay/steps/waiting_step.h"

namespace Qelta::Template::Organization {

class IItemFingerTap;

/// Waits for taps: on all its targets, or on any one, as often as each asks. A target without a tappable
/// component is never counted.
template <bool AnyOne>
class ClickStep : public WaitingStep {
public:
    struct TargetClick {
        static void Describe(Type<TargetClick>& type);

        bool IsDone() const { return CountClick >= NumClickToCompleted; }

        Ref<Object> Goj;
        int NumClickToCompleted = 1;
        int CountClick = 0;  ///< counts on from where the content begins it
    };

    static void Describe(Type<ClickStep>& type);

    const std::vector<TargetClick>& Targets() const { return _items; }

private:
    void OnCreate() override;
    void Open() override;
    void Close() override;
    bool IsMet() const override;
    void Count(IItemFingerTap& tapped);

    bool _disableClickWhenExitState = false;
    std::vector<TargetClick> _items;
    std::vector<Ref<IItemFingerTap>> _fingerDowns;  // each once, even if several targets share it
};

extern template class ClickStep<false>;
extern template class ClickStep<true>;

class Step_ClickSomething final : public ClickStep<false> {};
class Step_ClickOneItemInGroup final : public ClickStep<true> {};

}  // namespace Qelta::Template::Organization
