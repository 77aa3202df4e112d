/*
 * Turns commands into touches, text and keys: each entry pairs a name and its arguments with a
 * function that locates the targets, then calls the finger helpers, or feeds the input itself and
 * runs a frame.
 */
#include <fmt/format.h>

#include "engine/input/input.h"
#include "tools/playtest/command.h"
#include "tools/playtest/fingers.h"
#include "tools/playtest/frames.h"
#include "tools/playtest/target.h"

namespace Playtest {

using namespace Engine;

namespace {

constexpr double UsualMoveSeconds = 0.3;

void DragBetween(const Call& call) {
    // Both ends are located before the finger goes down, so what the drag itself moves can't shift
    // the second.
    const Vec2 from = Locate(call.arguments[0]);
    const Vec2 to = Locate(call.arguments[1]);
    Drag(from, to, call.Number(2, UsualMoveSeconds));
}

void MoveTo(const Call& call) {
    FingerMove(Locate(call.arguments[0]), call.Number(1, UsualMoveSeconds));
}

void TypeText(const Call& call) {
    Input().FeedText(fmt::to_string(fmt::join(call.arguments, " ")));
    RunFrames();
}

template <Key Which>
void Press(const Call&) {
    Input().FeedKey(Which);
    RunFrames();
}

}  // namespace

void AddTouchCommands(CommandTable& commands) {
    commands.push_back({"tap", "TARGET", [](const Call& call) { Tap(Locate(call.arguments[0])); }});
    commands.push_back({"drag", "TARGET TARGET [SECONDS]", DragBetween});
    // The touch stays down after the command, so `down`, some `move` lines and `up` make one
    // gesture.
    commands.push_back({"down", "TARGET", [](const Call& call) { FingerDown(Locate(call.arguments[0])); }});
    commands.push_back({"move", "TARGET [SECONDS]", MoveTo});
    commands.push_back({"up", "", [](const Call&) { FingerUp(); }});
    commands.push_back({"type", "TEXT...", TypeText});
    commands.push_back({"back", "", Press<Key::Back>});
    commands.push_back({"backspace", "", Press<Key::Backspace>});
    commands.push_back({"enter", "", Press<Key::Enter>});
}

}  // namespace Playtest
