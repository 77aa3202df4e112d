#pragma once

#include <string_view>
#include <vector>

#include <boost/describe/enum.hpp>

#include "engine/core/math.h"

namespace Engine {

BOOST_DEFINE_ENUM_CLASS(FontWeight, Bold, ExtraBold, Black)

/// Row by row from the top, as on a keypad.
BOOST_DEFINE_ENUM_CLASS(TextAlign, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom,
                        BottomRight)

/// All that decides where the characters of a text go. Lengths are logical pixels.
struct TextStyle {
    FontWeight weight = FontWeight::ExtraBold;
    float size = 48;
    float minSize = 34;        ///< how far it may shrink to fit its box
    float lineSpacing = 1.2f;  ///< in font sizes
    TextAlign align = TextAlign::Center;
    bool wraps = true;

    bool operator==(const TextStyle&) const = default;
};

/// A text set in a box. It comes from the font's design metrics alone, so it is the same in any window and
/// without one.
struct TextLayout {
    struct Character {
        char32_t code;
        Vec2 origin;  ///< on the baseline
        float advance;
    };

    /// Sets UTF-8 text, reusing this layout's memory. A box sets no limit along a side of length 0.
    void Set(std::string_view text, const TextStyle& style, const Rect& box);

    std::vector<Character> characters;  ///< spaces and line breaks too
    float fontSize = 0;                 ///< after shrinking
    int lineCount = 0;
    Vec2 extent{0};
    Vec2 end{0};       ///< where one more character would go
    bool fits = true;  ///< within the box, and without a word cut in two
};

}  // namespace Engine
