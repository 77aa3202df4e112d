/*
 * Sends log lines to standard error, or error lines to a handler if one is set. The shared state
 * is made on first use, so logging works during static initialization too.
 */
#include "engine/core/log.h"

#include <atomic>
#include <mutex>
#include <utility>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace Engine::Log {
namespace {

struct Output {
    Output() { logger.set_pattern("[%l] %v"); }

    spdlog::logger logger{"snug", std::make_shared<spdlog::sinks::stderr_sink_mt>()};
    std::atomic<int> errorCount = 0;
    std::mutex mutex;  // guards the handler
    ErrorHandler errorHandler;
};

Output& TheOutput() {
    static Output output;
    return output;
}

}  // namespace

void Write(Level level, const std::string& line) {
    Output& output = TheOutput();
    if (level != Level::Error) {
        output.logger.log(level == Level::Info ? spdlog::level::info : spdlog::level::warn, line);
        return;
    }
    // Counts diverted errors as well.
    ++output.errorCount;
    // Held while the handler runs, so a handler must not log an error or call `DivertErrors`.
    const std::scoped_lock lock(output.mutex);
    if (output.errorHandler) {
        output.errorHandler(line);
    } else {
        output.logger.log(spdlog::level::err, line);
    }
}

int ErrorCount() {
    return TheOutput().errorCount;
}

ErrorHandler DivertErrors(ErrorHandler handler) {
    const std::scoped_lock lock(TheOutput().mutex);
    // An empty `handler` brings back printing.
    return std::exchange(TheOutput().errorHandler, std::move(handler));
}

}  // namespace Engine::Log
