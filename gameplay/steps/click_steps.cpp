/*
 * Waits for taps on a list of targets, each with its own count to reach. OnCreate gathers the
 * tappable components, Open enables them and routes their clicks to Count, and Count updates a
 * target before asking the base class to check IsMet. One template serves both variants, which
 * differ only in needing all targets or any one.
 */
#include "gameplay/steps/click_steps.h"

#include <algorithm>

#include "gameplay/input/item_roles.h"

namespace Qelta::Template::Organization {

template <bool AnyOne>
void ClickStep<AnyOne>::TargetClick::Describe(Type<TargetClick>& type) {
    type.Field("Goj", &TargetClick::Goj).Required();
    type.Field("NumClickToCompleted", &TargetClick::NumClickToCompleted);
    type.Field("CountClick", &TargetClick::CountClick);
}

template <bool AnyOne>
void ClickStep<AnyOne>::Describe(Type<ClickStep>& type) {
    type.template Base<State>();
    type.Field("_nextStateWhenCompleted", &ClickStep::_nextStateWhenCompleted);
    type.Field("_disableClickWhenExitState", &ClickStep::_disableClickWhenExitState);
    type.Field("_items", &ClickStep::_items).Required();
    // A target without an object passes this rule, as the Required mark on Goj covers that case.
    type.Rule("_items", "names an object that can't be tapped", [](const ClickStep& step) {
        return std::ranges::all_of(step._items, [](const TargetClick& target) {
            return !target.Goj || target.Goj->template Find<IItemFingerTap>();
        });
    });
}

template <bool AnyOne>
void ClickStep<AnyOne>::OnCreate() {
    for (const TargetClick& target : _items) {
        IItemFingerTap* tappable = target.Goj ? target.Goj->template Find<IItemFingerTap>() : nullptr;
        // Kept unique because Open subscribes once per entry; a component listed twice would count
        // each tap twice.
        if (tappable && std::ranges::find(_fingerDowns, Ref(*tappable)) == _fingerDowns.end()) {
            _fingerDowns.emplace_back(*tappable);
        }
    }
}

// Counts aren't reset here, so a later visit carries on from the taps already made.
template <bool AnyOne>
void ClickStep<AnyOne>::Open() {
    this->Each(_fingerDowns, [this](IItemFingerTap& tappable) {
        tappable.SetIsEnable(true);
        tappable.OnClick.WhileEnabled(*this, &ClickStep::Count);
    });
}

template <bool AnyOne>
void ClickStep<AnyOne>::Close() {
    if (!_disableClickWhenExitState) return;
    this->Each(_fingerDowns, [](IItemFingerTap& tappable) { tappable.SetIsEnable(false); });
}

template <bool AnyOne>
void ClickStep<AnyOne>::Count(IItemFingerTap& tapped) {
    const auto first = std::ranges::find_if(
        _items, [&](const TargetClick& target) { return target.Goj.Get() == &tapped.ThisGameObject(); });
    if (first != _items.end()) ++first->CountClick;
    this->Check();
}

template <bool AnyOne>
bool ClickStep<AnyOne>::IsMet() const {
    // A target that asks for 3 and begins at 1 is done after two taps. With an empty list, any_of
    // is false and all_of is true.
    if constexpr (AnyOne) {
        return std::ranges::any_of(_items, &TargetClick::IsDone);
    } else {
        return std::ranges::all_of(_items, &TargetClick::IsDone);
    }
}

// The member bodies live in this source file, so both variants are instantiated here to match the
// extern declarations in the header.
template class ClickStep<false>;
template class ClickStep<true>;

}  // namespace Qelta::Template::Organization
