#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace Engine {

class PenDecal;

/// Paints one stamp of its pen where it stands, each time that it is asked.
class HitNearby final : public Component {
public:
    static void Describe(Type<HitNearby>& type);

    void HitNow();

private:
    Ref<PenDecal> _pen;
};

}  // namespace Engine
