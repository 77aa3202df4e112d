#pragma once

#include "framework/prelude.h"

namespace Engine {
class Image;
}

namespace Orbkit {

/// Dims the screen behind a popup.
class FadeBackground final : public Component {
public:
    static void Describe(Type<FadeBackground>& type);

    void FadeUp();
    void FadeDown();

private:
    Ref<Image> _blackBG;
    float _alpha = 0.4f;
};

}  // namespace Orbkit
