/*
 * Registers the panel's button reference as a field under its own name.
 */
#include "framework/ui/widgets/cheat_panel.h"

#include "engine/ui/button.h"

namespace Qelta::Game {

void CheatPanel::Describe(Type<CheatPanel>& type) {
    type.Field("_cheatButton", &CheatPanel::_cheatButton);
}

}  // namespace Qelta::Game
