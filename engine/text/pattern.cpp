/*
 * Expands a pattern in one pass from left to right. FormatList copies plain characters, turns
 * doubled braces into single ones, and hands what stands between a pair to FillPlace, which picks
 * and formats an argument. Failures come back as an empty optional, so FormatList alone logs and
 * recovers.
 */
#include "engine/text/pattern.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <span>

#include "engine/core/log.h"

namespace Engine {
namespace {

std::optional<size_t> ReadCount(std::string_view text) {
    // One byte caps indexes and digit counts at 255: "256" is out of range and, like empty text or
    // "1x", gives nothing.
    uint8_t count = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), count);
    if (error != std::errc() || end != text.end()) return std::nullopt;
    return count;
}

/// The least number of digits that "D2" or "00" asks for.
std::optional<size_t> ReadDigits(std::string_view style) {
    if (style.starts_with('D')) return ReadCount(style.substr(1));
    if (style.find_first_not_of('0') == std::string_view::npos) return style.size();
    return std::nullopt;
}

// The width counts the minus sign, so -5 at two digits needs a width of 3 to become "-05".
std::string Padded(int64_t number, size_t digits) {
    return fmt::format("{:0{}}", number, number < 0 ? digits + 1 : digits);
}

/// The text for what stands between a pair of braces.
std::optional<std::string> FillPlace(std::string_view place, std::span<const PatternArgument> arguments) {
    const size_t colon = place.find(':');
    const std::optional<size_t> index = ReadCount(place.substr(0, colon));
    if (!index || *index >= arguments.size()) return std::nullopt;
    const auto& value = arguments[*index].value;
    if (const auto* text = std::get_if<std::string_view>(&value)) return std::string(*text);

    const auto* whole = std::get_if<int64_t>(&value);
    if (colon == std::string_view::npos) {
        // Seven significant digits hide the noise of a widened float: 0.1f shows as 0.1.
        return whole ? std::to_string(*whole) : fmt::format("{:.7g}", std::get<double>(value));
    }
    const std::optional<size_t> digits = ReadDigits(place.substr(colon + 1));
    if (!digits) return std::nullopt;
    return Padded(whole ? *whole : std::llround(std::get<double>(value)), *digits);
}

}  // namespace

std::string FormatList(std::string_view pattern, std::initializer_list<PatternArgument> arguments) {
    std::string result;
    for (size_t at = 0; at < pattern.size(); ++at) {
        const std::string_view rest = pattern.substr(at);
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            ++at;
        } else if (rest.starts_with('{')) {
            const size_t close = rest.find('}');
            if (const auto filled = close == std::string_view::npos
                                        ? std::nullopt
                                        : FillPlace(rest.substr(1, close - 1), arguments)) {
                result += *filled;
                // Lands on the closing brace, which the loop's own increment then passes.
                at += close;
                continue;
            }
            Log::Error("a place in the pattern \"{}\" can't be filled", pattern);
        }
        // After a failed place only its opening brace is copied and the scan goes on inside, so
        // the "{0}" in "{x{0}" is still filled.
        result += rest.front();
    }
    return result;
}

}  // namespace Engine
