/*
 * Turns the words of a command line into a call of the matching entry in the command table.
 * RunCommand finds the entry by the words of its name, takes the remaining words as arguments,
 * checks their number against the usage text and runs it. Whatever goes wrong on the way is thrown
 * as a Failure.
 */
#include "tools/playtest/command.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iomanip>
#include <sstream>

#include <fmt/format.h>

namespace Playtest {
namespace {

CommandTable AllCommands() {
    CommandTable commands;
    AddAdCommands(commands);
    AddAppCommands(commands);
    AddExpectCommand(commands);
    AddLevelCommands(commands);
    AddLookCommands(commands);
    AddMonkeyCommand(commands);
    AddSceneCommands(commands);
    AddSolveCommand(commands);
    AddStatusCommand(commands);
    AddTouchCommands(commands);
    AddViewCommands(commands);
    return commands;
}

// Reads the limits from the usage text: "NAME [SECONDS]" takes one or two arguments, and
// "COMMAND... PATH RELATION VALUE" takes four or more.
bool Fits(const Words& arguments, std::string_view usage) {
    const Words parameters = SplitWords(usage);
    const auto required = std::ranges::count_if(parameters, [](const auto& word) { return word[0] != '['; });
    const bool takesMore = usage.find("...") != std::string_view::npos;
    return std::ssize(arguments) >= required && (takesMore || arguments.size() <= parameters.size());
}

}  // namespace

double Call::Number(size_t index, double fallback) const {
    if (index >= arguments.size()) return fallback;
    constexpr double Largest = 1e9;  // decades of seconds, and still an `int`
    const std::string& word = arguments[index];
    double number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // The whole word must be a number, so "12x" fails at the 'x'. The range is tested in the
    // negative so that "nan", which from_chars accepts, is refused as well.
    if (error != std::errc() || *end != '\0' || !(number >= 0 && number <= Largest)) {
        throw Failure(fmt::format("\"{}\" is not a number from 0 to {}", word, Largest));
    }
    return number;
}

Words SplitWords(std::string_view line) {
    Words words;
    std::istringstream stream{std::string(line)};
    for (std::string word; stream >> std::quoted(word);) words.push_back(word);
    return words;
}

void RunCommand(Session& session, const Words& words, Engine::Json& answer) {
    static const CommandTable Commands = AllCommands();
    for (const Command& command : Commands) {
        const Words name = SplitWords(command.name);
        // Compares word by word up to the shorter end. For "until ad 5" the name "until ad" is
        // used up, and `firstArgument` points at "5". The first entry that matches wins, so no
        // name may be the beginning of a later one.
        const auto [unmatched, firstArgument] = std::ranges::mismatch(name, words);
        if (unmatched != name.end()) continue;
        const Call call{session, {firstArgument, words.end()}, answer};
        if (!Fits(call.arguments, command.usage)) {
            throw Failure(fmt::format("usage: {} {}", command.name, command.usage));
        }
        command.run(call);
        return;
    }
    throw Failure(fmt::format("unknown command: {}", fmt::join(words, " ")));
}

}  // namespace Playtest
