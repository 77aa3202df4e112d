#pragma once

#include "framework/prelude.h"

namespace Engine {
class Canvas;
}  // namespace Engine

namespace Qelta::Game {

/// Makes its rectangle taller, or shorter, by the strip above the safe area: once, at its first frame.
class AnchorHeightWithSafeArea final : public Component {
public:
    static void Describe(Type<AnchorHeightWithSafeArea>& type);

private:
    void OnCreate() override;
    void OnStart() override;

    Ref<Canvas> _canvas;
    Ref<RectTransform> safeAreaRectTransform;
    bool _isIncludeSafeArea = true;
    Vec2 _sizeDelta{0};
};

}  // namespace Qelta::Game
