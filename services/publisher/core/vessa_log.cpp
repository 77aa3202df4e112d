/*
 * Writes a line to the log, wrapped in a 24-bit colour escape if stderr is a terminal.
 */
#include "services/publisher/core/vessa_log.h"

#include <unistd.h>

namespace Vessa {

void WriteColouredLine(Engine::Log::Level level, std::string_view colour, const std::string& line) {
    if (!isatty(STDERR_FILENO)) return Engine::Log::Write(level, line);
    // In "#ecbd77", `channel(1)` reads "ec" as 236.
    const auto channel = [&](size_t at) { return std::stoi(std::string(colour.substr(at, 2)), nullptr, 16); };
    Engine::Log::Write(level,
                       fmt::format("\x1b[38;2;{};{};{}m{}\x1b[0m", channel(1), channel(3), channel(5), line));
}

}  // namespace Vessa
