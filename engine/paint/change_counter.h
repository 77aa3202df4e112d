#pragma once

#include <cstdint>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace Engine {

class PaintableTexture;

/// Tells how much of a `PaintableTexture` no longer matches its own picture. Only pixels that can be seen
/// count, so a picture that looks wiped away is.
class ChangeCounter final : public Component {
public:
    static void Describe(Type<ChangeCounter>& type);

    /// Left out, it watches the texture beside it.
    void SetTexture(PaintableTexture& texture);
    PaintableTexture* Texture() const { return _texture.Get(); }

    /// The pixels that can be seen: those of at least `_visibleAlpha` in the picture. 0 before it is built.
    int TotalCount() const;
    /// The seen pixels whose alpha moved by more than `_tolerance` of their own.
    int ChangedCount() const;
    /// From 0 to 1; 0 without pixels.
    float Ratio() const;

    /// After painting: in the frame's late update, or when the paint is flushed.
    Event<> OnUpdated;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnLateUpdate() override;

    void Notify();

    Ref<PaintableTexture> _texture;
    float _visibleAlpha = 0.5f;
    float _tolerance = 0.5f;
    uint64_t _seenRevision = 0;
};

}  // namespace Engine
