#pragma once

#include "engine/ui/layout/content_size_fitter.h"
#include "framework/prelude.h"

namespace Qelta::Game {

/// A size fitter that tells when its rectangle's size changes.
class SettingLayoutSizeFitter final : public ContentSizeFitter {
public:
    Event<Vec2> OnSizeChanged;

private:
    void OnCreate() override;
};

}  // namespace Qelta::Game
