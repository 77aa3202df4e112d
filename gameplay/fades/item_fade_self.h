#pragma once

#include <functional>
#include <vector>

#include "framework/prelude.h"
#include "gameplay/fades/fade_mode.h"

namespace Engine {
class SpriteRenderer;
}

namespace Qelta::Template::Organization {

/// Fades, on request, the sprites that were active on and below its object when it was created.
class ItemFadeSelf final : public Component {
public:
    static void Describe(Type<ItemFadeSelf>& type);

    /// Does nothing before the object has first been active. `onCompleted` is called once, unless something
    /// else has changed the alphas by then; it may outlive its caller, so it should hold a `Ref`.
    void FadeSelf(EFadeMode fadeMode, float duration, float delay = 0,
                  std::function<void()> onCompleted = {});
    void ForceFadeOut();

private:
    void OnCreate() override;

    bool AreAllAt(float alpha) const;

    bool _setDeactiveWhenFadeout = true;
    std::vector<Ref<SpriteRenderer>> _exceptSprite;
    bool _fadeOutAwake = false;
    std::vector<Ref<SpriteRenderer>> _spriteRenderers;
    bool _isCreated = false;
};

}  // namespace Qelta::Template::Organization
