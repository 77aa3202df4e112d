/*
 * Passes each resize of its own rectangle on as an event.
 */
#include "framework/ui/widgets/setting_layout_size_fitter.h"

namespace Qelta::Game {

void SettingLayoutSizeFitter::OnCreate() {
    Self().GetRect().OnResized.Add(*this, [this](Vec2 size) { OnSizeChanged.Raise(size); });
}

}  // namespace Qelta::Game
