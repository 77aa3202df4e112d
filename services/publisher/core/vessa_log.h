#pragma once

#include <string>
#include <string_view>

#include "engine/core/log.h"

namespace Vessa {

/// Writes to the game's log; on a terminal in the colour "#rrggbb".
void WriteColouredLine(Engine::Log::Level level, std::string_view colour, const std::string& line);

/// The base of the SDK's loggers, each of which has a `Colour`. Any thread may log.
template <class Logger>
struct VessaLog {
    static void Info(const std::string& line) { WriteColouredLine(Level::Info, Logger::Colour, line); }
    static void Warning(const std::string& line) { WriteColouredLine(Level::Warning, Logger::Colour, line); }
    static void Error(const std::string& line) { WriteColouredLine(Level::Error, Logger::Colour, line); }

private:
    using Level = Engine::Log::Level;
};

struct CoreLogger : VessaLog<CoreLogger> {
    static constexpr std::string_view Colour = "#ecbd77";
};

struct AnalyticLogger : VessaLog<AnalyticLogger> {
    static constexpr std::string_view Colour = "#35adcf";
};

}  // namespace Vessa
