#include "engine/text/text_layout.h"

#include <algorithm>
#include <limits>
#include <span>

#include <boost/locale/utf.hpp>

#include "engine/text/font.h"

namespace Engine {
namespace {

using Character = TextLayout::Character;

constexpr float Unlimited = std::numeric_limits<float>::infinity();
constexpr float Slack = 0.05f;  // pixels; a text fits the size that it asked for, whatever the rounding
constexpr char32_t Unreadable = U'?';

bool IsBlank(char32_t code) {
    return code == ' ' || code == '\n';
}

/// Fills in the codes, and the advances in font sizes.
void Decode(std::string_view text, Font& font, std::vector<Character>& characters) {
    namespace utf = boost::locale::utf;
    characters.clear();
    for (auto at = text.begin(); at != text.end();) {
        const utf::code_point read = utf::utf_traits<char>::decode(at, text.end());
        const char32_t code = read == utf::illegal || read == utf::incomplete ? Unreadable : read;
        if (!characters.empty() && !IsBlank(code) && !IsBlank(characters.back().code))
            characters.back().advance += font.Kerning(characters.back().code, code);
        characters.push_back({code, Vec2(0), code == '\n' ? 0 : font.Advance(code)});
    }
}

struct Line {
    size_t length = 0;
    float width = 0;  // without the blanks at its end
    bool cutsWord = false;
};

/// As much of the text's beginning as fits in one line; a character at least.
Line FirstLine(std::span<const Character> text, float limit) {
    Line line;
    Line toLastGap;
    float x = 0;
    for (const Character& character : text) {
        x += character.advance;
        if (!IsBlank(character.code)) {
            if (x > limit && line.length > 0)
                return toLastGap.length > 0 ? toLastGap : Line{line.length, line.width, true};
            line.width = x;
        }
        ++line.length;
        if (character.code == '\n') break;
        if (character.code == ' ' || character.code == '-') toLastGap = line;
    }
    return line;
}

/// Calls `visit` with each line and its characters. An empty text has one line, and so has what follows a
/// final line break.
void ForEachLine(std::span<Character> text, float limit, auto visit) {
    for (bool goesOn = true; goesOn;) {
        const Line line = FirstLine(text, limit);
        goesOn = line.length < text.size() || (!text.empty() && text.back().code == '\n');
        visit(line, text.first(line.length));
        text = text.subspan(line.length);
    }
}

/// The point of the box that the text holds on to, in fractions of the box.
Vec2 AnchorOf(TextAlign align) {
    const auto [row, column] = std::div(static_cast<int>(align), 3);
    return Vec2(column, 2 - row) / 2.f;
}

}  // namespace

void TextLayout::Set(std::string_view text, const TextStyle& style, const Rect& box) {
    Font& font = FontOf(style.weight);
    Decode(text, font, characters);

    const Vec2 size = box.Size();
    const Vec2 room = Vec2(size.x > 0 ? size.x : Unlimited, size.y > 0 ? size.y : Unlimited) + Slack;
    const auto lineLimit = [&] { return style.wraps ? room.x / fontSize : Unlimited; };

    for (fontSize = style.size;; fontSize = std::max(fontSize - 1, style.minSize)) {
        lineCount = 0;
        extent = Vec2(0);
        fits = true;
        ForEachLine(characters, lineLimit(), [&](const Line& line, auto) {
            ++lineCount;
            extent = {std::max(extent.x, line.width * fontSize), extent.y + style.lineSpacing * fontSize};
            fits &= !line.cutsWord;
        });
        fits = text.empty() || (fits && extent.x <= room.x && extent.y <= room.y);
        if (fits || fontSize <= style.minSize) break;
    }

    // The capitals stand in the middle of their line, so that a centred label looks centred.
    const Vec2 anchor = AnchorOf(style.align);
    const float pitch = style.lineSpacing * fontSize;
    const float top = box.At(anchor).y + extent.y * (1 - anchor.y);
    float baseline = top - (pitch + font.CapitalHeight() * fontSize) / 2;
    ForEachLine(characters, lineLimit(), [&](const Line& line, std::span<Character> inLine) {
        end = {box.At(anchor).x - line.width * fontSize * anchor.x, baseline};
        for (Character& character : inLine) {
            character.origin = end;
            character.advance *= fontSize;
            end.x += character.advance;
        }
        baseline -= pitch;
    });
}

}  // namespace Engine
