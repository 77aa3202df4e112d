/*
 * Gathers the gated tools of the listed objects once, at creation, and later switches all their
 * gates together.
 */
#include "gameplay/tools/can_active_effect.h"

#include <algorithm>

namespace Qelta::Template::Organization {

void CanActiveEffectSetter::Describe(Type<CanActiveEffectSetter>& type) {
    type.Field("_items", &CanActiveEffectSetter::_items).Required();
    type.Rule("_items", "names an object without a gated tool", [](const CanActiveEffectSetter& setter) {
        return std::ranges::all_of(
            setter._items, [](const Ref<Object>& item) { return item && item->Find<ICanActiveEffect>(); });
    });
}

void CanActiveEffectSetter::OnCreate() {
    for (const Ref<Object>& item : _items) {
        if (!item) continue;
        for (ICanActiveEffect* gate : item->FindAll<ICanActiveEffect>()) _itemsInterface.emplace_back(gate);
    }
}

// A gate is a plain flag and counts no openers: if two setters share a tool, the first to be
// disabled closes it for both.
void CanActiveEffectSetter::SetGates(bool areOpen) {
    for (const Ref<ICanActiveEffect>& gate : _itemsInterface) {
        if (gate) gate->SetCanActiveEffect(areOpen);
    }
}

}  // namespace Qelta::Template::Organization
