/*
 * Defines the draggable Toy and a registry that adds it to the game's own types. The toy remembers
 * where it was created, follows the pointer during a drag, and on release starts one tween, to its
 * basket or back home.
 */
#include "tests/workbench/workbench.h"

#include "app/types/types.h"
#include "engine/draw/camera.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/tween/tweens.h"
#include "engine/ui/pointer_events.h"

namespace Testing {

using namespace Engine;

namespace {

/// Follows the finger. Let go over its basket it hops in; anywhere else it goes home.
class Toy final : public Component, public IDragHandler {
public:
    static void Describe(Type<Toy>& type) {
        type.Field("_basket", &Toy::_basket).Required();
        type.Field("_onPacked", &Toy::_onPacked);
    }

private:
    static constexpr float HopSeconds = 0.4f;

    void OnCreate() override { _home = Self().Position(); }
    // A hop still under way would go on pulling the toy from the finger.
    void OnBeginDrag(const PointerEvent&) override { _hop.Kill(); }
    void OnDrag(const PointerEvent& event) override {
        Self().SetPosition(Vec2(Camera::Main()->ScreenToWorldPoint(event.position)));
    }
    void OnEndDrag(const PointerEvent&) override {
        // The toy's own position decides, not the pointer's.
        const bool isPacked = _basket->Contains(Self().Position());
        _hop = Tweens::Move(Self(), isPacked ? _basket->Self().Position() : _home, HopSeconds)
                   .SetEase(Ease::OutBack);
        if (isPacked) _hop.OnComplete(*this, [this] { _onPacked.Invoke(); });
    }

    Ref<Collider> _basket;
    ActionList _onPacked;
    Vec3 _home{0};
    Tween _hop;
};

}  // namespace

const TypeRegistry& WorkbenchTypes() {
    // Built once, at the first call, so the returned reference stays valid for later callers.
    static const TypeRegistry Types = [] {
        TypeRegistry types = App::AllTypes();
        types.Add<Toy>();
        return types;
    }();
    return Types;
}

}  // namespace Testing
