#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace Engine {

/// A number or a borrowed text that goes into a pattern.
struct PatternArgument {
    PatternArgument(std::integral auto number) : value(static_cast<int64_t>(number)) {}
    PatternArgument(std::floating_point auto number) : value(static_cast<double>(number)) {}
    PatternArgument(const std::convertible_to<std::string_view> auto& text) : value(std::string_view(text)) {}

    std::variant<int64_t, double, std::string_view> value;
};

std::string FormatList(std::string_view pattern, std::initializer_list<PatternArgument> arguments);

/// Fills a pattern that is only known at run time. "{0}" is the first argument; "{0:D2}" and "{0:00}" show
/// it as a whole number of at least two digits; "{{" and "}}" are braces. A place that can't be filled is
/// logged and left as it stands.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... arguments) {
    return FormatList(pattern, {PatternArgument(arguments)...});
}

}  // namespace Engine
