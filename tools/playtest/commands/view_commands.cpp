/*
 * Opens views by identifier and waits for them to show; opening runs a single frame and doesn't
 * check that the view is shown, which is what waiting is for.
 */
#include "framework/ui/ui_manager.h"
#include "tools/playtest/command.h"
#include "tools/playtest/frames.h"

namespace Playtest {

using namespace Orbkit;

namespace {

void AwaitView(const Call& call) {
    const std::string& identifier = call.arguments[0];
    const std::string twin = identifier + "_MRec";
    const auto isOpen = [&] {
        // Asked afresh each time, since the manager may not exist yet; until it does, the view
        // counts as not open.
        const UIManager* ui = UIManager::Existing();
        return ui && (ui->IsSpecificViewShown(identifier) || ui->IsSpecificViewShown(twin));
    };
    if (!RunUntil(isOpen, call.Number(1, UsualPatience)))
        throw Failure("the view " + identifier + " isn't open");
}

void OpenView(const Call& call) {
    const std::string& identifier = call.arguments[0];
    if (!UIManager::I().Open(identifier)) throw Failure("there is no view " + identifier);
    RunFrames();  // its components start, and its layout settles
}

}  // namespace

void AddViewCommands(CommandTable& commands) {
    commands.push_back({"open", "ID", OpenView});
    commands.push_back({"until view", "ID [SECONDS]", AwaitView});
}

}  // namespace Playtest
