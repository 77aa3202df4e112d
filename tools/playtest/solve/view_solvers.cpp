/*
 * Taps a button of the front popup to get it out of the way, and enters that move in the table
 * behind `UncoverGame`, so it is asked only when that one made no move.
 */
#include <algorithm>

#include "engine/ui/button.h"
#include "framework/ui/ui_manager.h"
#include "tools/playtest/ads.h"
#include "tools/playtest/fingers.h"
#include "tools/playtest/frames.h"
#include "tools/playtest/solve/solver.h"
#include "tools/playtest/target.h"

namespace Playtest {

using namespace Orbkit;

bool ClosePopup() {
    constexpr double ClosingSeconds = 0.5;
    const BaseUIView* popup = UIManager::I().GetCurrentViewInLayer(EUILayer::Popup);
    if (!popup) return false;
    const std::vector<Button*> buttons = popup->Self().FindAllInChildren<Button>();
    if (buttons.empty()) return false;

    const auto close =
        std::ranges::find(buttons, "Close", [](const Button* button) { return button->Self().Name(); });
    Tap(ScreenPointOf((close != buttons.end() ? *close : buttons.front())->Self()));
    // Gives the tap time to take effect, so that the next look doesn't find the same popup still
    // closing.
    RunSeconds(ClosingSeconds);
    return true;
}

void AddViewSolvers(SolverTable& solvers) {
    solvers.push_back(UncoverGame);
    solvers.push_back(ClosePopup);
}

}  // namespace Playtest
