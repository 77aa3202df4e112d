#pragma once

#include "engine/scene/component.h"

namespace Engine {

/// Anchors its rectangle to the part of the screen that no notch or system bar covers. Its parent must
/// fill the screen.
class SafeArea final : public Component {
public:
    static void Describe(Type<SafeArea>& type);

private:
    void OnCreate() override;
    void Fit();
};

}  // namespace Engine
