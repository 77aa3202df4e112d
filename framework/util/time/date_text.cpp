#include "framework/util/time/date_text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

namespace Orbkit::DateText {
namespace {

constexpr int NoonHour = 12;

/// The runs of digits, and what separates the first three.
struct Pieces {
    std::vector<int> numbers;
    std::string separators;
    bool isAfternoon = false;
    bool isMorning = false;
};

std::optional<Pieces> Split(std::string_view text) {
    Pieces pieces;
    size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (std::isdigit(static_cast<unsigned char>(c))) {
            int value = 0;
            size_t digits = 0;
            for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i, ++digits) {
                if (digits >= 4) return std::nullopt;
                value = value * 10 + (text[i] - '0');
            }
            pieces.numbers.push_back(value);
            continue;
        }
        if (std::isalpha(static_cast<unsigned char>(c))) {
            std::string word;
            for (; i < text.size() && std::isalpha(static_cast<unsigned char>(text[i])); ++i) {
                word += static_cast<char>(std::toupper(static_cast<unsigned char>(text[i])));
            }
            if (word == "PM") {
                pieces.isAfternoon = true;
            } else if (word == "AM") {
                pieces.isMorning = true;
            } else if (word != "T" && word != "Z") {
                return std::nullopt;
            }
            continue;
        }
        if (pieces.numbers.size() <= 2) pieces.separators += c;
        ++i;
    }
    return pieces;
}

}  // namespace

std::string Write(DateTime time) {
    std::string text;
    WriteOver(text, time);
    return text;
}

void WriteOver(std::string& text, DateTime time) {
    const DateTime::Parts p = time.GetParts();
    std::array<char, 32> written{};
    const auto end = fmt::format_to_n(written.data(), written.size(), "{:04}-{:02}-{:02} {:02}:{:02}:{:02}",
                                      p.year, p.month, p.day, p.hour, p.minute, p.second);
    text.assign(written.data(), std::min(end.size, written.size()));
}

std::optional<DateTime> Read(std::string_view text, DateTimeKind kind) {
    const std::optional<Pieces> pieces = Split(text);
    if (!pieces || pieces->numbers.size() < 3 || pieces->numbers.size() > 7) return std::nullopt;
    const std::vector<int>& n = pieces->numbers;
    DateTime::Parts parts;
    const char dateMark = pieces->separators.empty() ? '\0' : pieces->separators.front();
    if (dateMark == '-') {
        parts.year = n[0], parts.month = n[1], parts.day = n[2];
    } else if (dateMark == '/') {
        parts.month = n[0], parts.day = n[1], parts.year = n[2];
    } else if (dateMark == '.') {
        parts.day = n[0], parts.month = n[1], parts.year = n[2];
    } else {
        return std::nullopt;
    }
    if (n.size() > 3) parts.hour = n[3];
    if (n.size() > 4) parts.minute = n[4];
    if (n.size() > 5) parts.second = n[5];
    if (pieces->isAfternoon || pieces->isMorning) {
        if (parts.hour < 1 || parts.hour > NoonHour) return std::nullopt;
        parts.hour %= NoonHour;
        if (pieces->isAfternoon) parts.hour += NoonHour;
    }
    try {
        return DateTime::FromParts(parts, kind);
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

}  // namespace Orbkit::DateText
