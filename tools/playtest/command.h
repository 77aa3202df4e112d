#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/json.h"

namespace Playtest {

class Session;

/// A command that can't be done. The message becomes the answer's "error".
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

using Words = std::vector<std::string>;

/// A command as it was given.
struct Call {
    /// An argument as a number that isn't negative; `fallback` if it was left out.
    double Number(size_t index, double fallback = 0) const;

    Session& session;
    Words arguments;  ///< as many as the command's usage allows
    Engine::Json& answer;
};

struct Command {
    std::string_view name;  ///< one word or two
    /// A word for each argument: "[SECONDS]" may be left out, and "TEXT..." stands for one or more.
    std::string_view usage;
    void (*run)(const Call&);
};

using CommandTable = std::vector<Command>;

// One file of commands/ each.
void AddAdCommands(CommandTable& commands);
void AddAppCommands(CommandTable& commands);
void AddExpectCommand(CommandTable& commands);
void AddLevelCommands(CommandTable& commands);
void AddLookCommands(CommandTable& commands);
void AddMonkeyCommand(CommandTable& commands);
void AddSceneCommands(CommandTable& commands);
void AddSolveCommand(CommandTable& commands);
void AddStatusCommand(CommandTable& commands);
void AddTouchCommands(CommandTable& commands);
void AddViewCommands(CommandTable& commands);

/// Double quotes keep a word with spaces together.
Words SplitWords(std::string_view line);
/// Adds the command's members to `answer`, or throws.
void RunCommand(Session& session, const Words& words, Engine::Json& answer);

}  // namespace Playtest
