/*
 * Builds JSON text directly, with a stack of closing brackets and two flags in place of a tree.
 * Every value passes through `BeginValue`, which adds the comma that `_hasSibling` calls for and
 * clears `_isDue`; afterwards the value marks itself as a sibling. `Key` and `Slot` set `_isDue`,
 * and whatever comes next without a value fills the gap with null. `Finish` closes what is still
 * open, and `Clear` must come before the next value.
 */
#include "engine/content/json_writer.h"

#include <array>
#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/content/json.h"

namespace Engine {

namespace {

/// Whether the bytes are well-formed UTF-8, as the serializer's own decoder accepts them: no overlong forms,
/// no surrogates, nothing beyond U+10FFFF, no sequence cut short.
bool IsUtf8(std::string_view text) {
    // `char` may be signed, so bytes are compared as unsigned; otherwise those from 0x80 up could
    // turn negative.
    const auto at = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const auto isTail = [&](size_t i, unsigned char low = 0x80, unsigned char high = 0xBF) {
        return i < text.size() && at(i) >= low && at(i) <= high;
    };
    for (size_t i = 0; i < text.size();) {
        const unsigned char lead = at(i);
        if (lead < 0x80) {
            ++i;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            if (!isTail(i + 1)) return false;
            i += 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            // After 0xE0, a second byte below 0xA0 would be an overlong form. After 0xED, one
            // above 0x9F would encode a surrogate, U+D800 to U+DFFF.
            const unsigned char low = lead == 0xE0 ? 0xA0 : 0x80;
            const unsigned char high = lead == 0xED ? 0x9F : 0xBF;
            if (!isTail(i + 1, low, high) || !isTail(i + 2)) return false;
            i += 3;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            // After 0xF0, a second byte below 0x90 would be overlong; after 0xF4, one above 0x8F
            // would pass U+10FFFF.
            const unsigned char low = lead == 0xF0 ? 0x90 : 0x80;
            const unsigned char high = lead == 0xF4 ? 0x8F : 0xBF;
            if (!isTail(i + 1, low, high) || !isTail(i + 2) || !isTail(i + 3)) return false;
            i += 4;
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace

void JsonWriter::Clear() {
    _text.clear();
    _open.clear();
    _hasSibling = false;
    _isDue = false;
}

const std::string& JsonWriter::Finish() {
    CloseTo(0);
    // Only when nothing at all was written; a value is never empty text.
    if (_text.empty()) Null();
    return _text;
}

void JsonWriter::BeginObject() {
    BeginValue();
    _text += '{';
    _open.push_back('}');
    _hasSibling = false;
}

void JsonWriter::BeginArray() {
    BeginValue();
    _text += '[';
    _open.push_back(']');
    _hasSibling = false;
}

// Fills a waiting key before closing, so an object left after `Key("a")` ends as {"a":null}. A
// bracket that doesn't match the innermost open one is ignored.
void JsonWriter::End(char bracket) {
    if (_isDue) Null();
    if (_open.empty() || _open.back() != bracket) return;
    _open.pop_back();
    _text += bracket;
    // The closed object or array is itself a value of the level around it, so what follows there
    // needs a comma.
    _hasSibling = true;
}

// Passes the innermost bracket itself, so `End` always finds a match and each pass shortens the
// stack.
void JsonWriter::CloseTo(size_t depth) {
    while (_open.size() > depth) End(_open.back());
}

void JsonWriter::Key(std::string_view key) {
    if (_isDue) Null();
    if (_hasSibling) _text += ',';
    AppendString(_text, key);
    _text += ':';
    // The comma went before the key; without this reset `BeginValue` would put another after the
    // colon.
    _hasSibling = false;
    _isDue = true;
}

// Writes no text of its own: the comma is left to `BeginValue`, once the element arrives.
void JsonWriter::Slot() {
    if (_isDue) Null();
    _isDue = true;
}

void JsonWriter::BeginValue() {
    if (_hasSibling) _text += ',';
    _isDue = false;
}

void JsonWriter::Null() {
    BeginValue();
    _text += "null";
    _hasSibling = true;
}

void JsonWriter::Bool(bool value) {
    BeginValue();
    _text += value ? "true" : "false";
    _hasSibling = true;
}

void JsonWriter::Integer(int64_t value) {
    BeginValue();
    // Enough for the longest value, -9223372036854775808, which takes 20 characters.
    std::array<char, 24> digits{};
    const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    _text.append(digits.data(), static_cast<size_t>(end - digits.data()));
    _hasSibling = true;
}

void JsonWriter::Number(double value) {
    BeginValue();
    AppendNumber(_text, value);
    _hasSibling = true;
}

void JsonWriter::String(std::string_view value) {
    BeginValue();
    AppendString(_text, value);
    _hasSibling = true;
}

void JsonWriter::AppendNumber(std::string& text, double value) {
    if (!std::isfinite(value)) {
        text += "null";
        return;
    }
    // The serializer's own shortest digits, so that a number reads the same whichever way it was written.
    std::array<char, 64> digits{};
    const char* end = nlohmann::detail::to_chars(digits.data(), digits.data() + digits.size(), value);
    text.append(digits.data(), static_cast<size_t>(end - digits.data()));
}

void JsonWriter::AppendString(std::string& text, std::string_view value) {
    if (!IsUtf8(value)) {
        // How the serializer mends a broken sequence is its own affair; text from outside is rarely broken.
        text += Json(value).dump(-1, ' ', false, Json::error_handler_t::replace);
        return;
    }
    text += '"';
    for (const char byte : value) {
        switch (byte) {
            case '"': text += "\\\""; break;
            case '\\': text += "\\\\"; break;
            case '\b': text += "\\b"; break;
            case '\f': text += "\\f"; break;
            case '\n': text += "\\n"; break;
            case '\r': text += "\\r"; break;
            case '\t': text += "\\t"; break;
            default:
                if (static_cast<unsigned char>(byte) < 0x20) {
                    constexpr std::string_view Hex = "0123456789abcdef";
                    const auto code = static_cast<unsigned char>(byte);
                    text += "\\u00";
                    text += Hex[code >> 4];
                    text += Hex[code & 0xF];
                } else {
                    // Bytes of multibyte characters are copied as they are, since the text was
                    // found to be valid UTF-8.
                    text += byte;
                }
        }
    }
    text += '"';
}

}  // namespace Engine
