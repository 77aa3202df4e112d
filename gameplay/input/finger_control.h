#pragma once

#include <string>

#include "engine/input/finger.h"
#include "gameplay/input/item_roles.h"

namespace Qelta::Template::Organization {

class SortingOrderManager;

/// The tap input: lifts the front-most thing under a tap or a press, tells it, and plays its sound.
class FingerControl final : public Component {
public:
    static void Describe(Type<FingerControl>& type);

private:
    void OnCreate() override;
    void OnEnable() override;

    template <class Thing>
    void Route(Event<const Finger&>& event, void (Thing::*tell)());

    LayerMask _layers = LayerMask::All();
    std::string _defaultSfxID = "Sfx-Tap";
    Ref<SortingOrderManager> _sortingOrderManager;
};

}  // namespace Qelta::Template::Organization
