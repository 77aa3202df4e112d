#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace Engine {

/// Makes the picture of the `SpriteRenderer` beside it paintable, by building the `PaintableTexture` beside
/// it when it is created. While it is disabled, pens leave the picture alone.
class PaintableSprite final : public Component {
public:
    static void Describe(Type<PaintableSprite>& type);

    /// The texture has been built.
    bool IsActivated() const { return _isActivated; }
    /// Raised once, when the texture has been built.
    Event<> OnActivated;

private:
    void OnCreate() override;

    bool _isActivated = false;
};

}  // namespace Engine
