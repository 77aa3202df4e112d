/*
 * Reads the launch options, starts one session and feeds it commands from a script or standard
 * input, with one line of JSON for each answer. The option handlers only fill local variables, or
 * throw on a bad value, and the session is made from those variables in the function given to
 * `Run`. That function returns 1 after a failed script line and 0 otherwise.
 */
#include <charconv>
#include <fstream>
#include <iostream>

#include <nlohmann/json.hpp>

#include "app/command_line.h"
#include "platform/desktop/temp_folder.h"
#include "tools/playtest/frames.h"
#include "tools/playtest/session.h"

using namespace Engine;
using Playtest::Session;

namespace {

uint64_t ParseSeed(const std::string& text) {
    uint64_t seed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    // `from_chars` takes no sign or leading space and reports overflow; the second check turns
    // down a tail, as `12x` stops at `x` and not at the string's terminator.
    if (error != std::errc() || *end != '\0')
        throw std::invalid_argument("expected a whole number from 0 up");
    return seed;
}

float ParseScreenHeight(const std::string& text) {
    const Vec2 size(App::CommandLine::ParseSize(text));
    if (size.x != LogicalScreen::Width || size.y < LogicalScreen::MinHeight ||
        size.y > LogicalScreen::MaxHeight) {
        throw std::invalid_argument("the screen is from 1080x1920 to 1080x2400");
    }
    return size.y;
}

/// Blank lines and comments get no answer.
int AnswerAll(Session& session, std::istream& commands, bool isScript) {
    int lineNumber = 0;
    for (std::string line; std::getline(commands, line);) {
        ++lineNumber;
        const size_t start = line.find_first_not_of(" \t\r");
        if (start == std::string::npos || line[start] == '#') continue;

        Json answer = session.Answer(line);
        // Only a script ends at its first failure; standard input goes on to the next command.
        const bool stops = isScript && !answer["ok"].get<bool>();
        if (stops) answer["line"] = lineNumber;
        // Flushed so that a program at the other end can read the answer before it sends more.
        // Bytes that aren't UTF-8 are replaced, since `dump` would otherwise throw on them.
        std::cout << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n' << std::flush;
        if (stops) return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    App::LaunchOptions options;
    std::ifstream script;
    bool draws = false;

    App::CommandLine commandLine("playtest",
                                 "Plays the game by commands, without a window: see docs/playtest.md.");
    commandLine.AddOption("script", "FILE", "The commands, instead of standard input", [&](const auto& file) {
        script.open(file);
        script.peek();  // a folder only fails when it is read
        if (!script.is_open() || script.bad()) throw std::invalid_argument(file + " can't be read");
    });
    commandLine.AddLaunchOptions(options);
    commandLine.AddOption("--seed", "N", "The seed of all chance",
                          [&](const auto& text) { options.seed = ParseSeed(text); });
    commandLine.AddOption("--clock", "TIME", "The wall clock at launch, such as 2026-03-02T10:00:00Z",
                          [&](const auto& text) { options.wallStartMs = Playtest::ParseInstant(text); });
    commandLine.AddOption("--screen", "WxH", "The logical screen",
                          [&](const auto& text) { options.screenHeight = ParseScreenHeight(text); });
    commandLine.AddFlag("--draw", "Draw every frame", draws);

    return commandLine.Run(argc, argv, [&] {
        // Declared before the session so that it is destroyed after it: the game quits while its
        // data folder is still there.
        std::optional<Platform::Desktop::TempFolder> temporary;
        if (options.dataFolder.empty()) options.dataFolder = temporary.emplace().Path();
        Session session(options, draws ? Session::Drawing::EveryFrame : Session::Drawing::OnDemand);
        return AnswerAll(session, script.is_open() ? script : std::cin, script.is_open());
    });
}
