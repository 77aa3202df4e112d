#pragma once

#include <functional>
#include <string>

#include <fmt/core.h>

/// The log, on standard error. Any thread may write to it.
namespace Engine::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, const std::string& line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

/// For trouble that comes from outside and is handled: no network, a full disk.
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

/// For faults of the code or the content. An error that a test didn't expect fails it.
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Error lines since the process began.
int ErrorCount();

using ErrorHandler = std::function<void(const std::string&)>;

/// Hands error lines to `handler` instead of printing them. Returns the handler that it replaces.
ErrorHandler DivertErrors(ErrorHandler handler);

}  // namespace Engine::Log
