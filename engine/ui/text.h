#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/text/localisation.h"
#include "engine/text/text_layout.h"
#include "engine/ui/graphic.h"

namespace Engine {

class Sprite;

/// Words in a rectangle: wrapped, and shrunk if they don't fit. By default ink-coloured and no touch target.
class Text final : public Graphic {
public:
    static void Describe(Type<Text>& type);
    Text();

    /// Valid until the text is next set.
    std::string_view GetText() const { return _key.empty() ? std::string_view(_text) : Texts().Get(_key); }
    void SetText(std::string_view text);
    /// Shows a text of the table, in whatever language is current, until `SetText`.
    void SetKey(std::string_view key);

    const TextStyle& Style() const { return _style; }
    float FontSize() const { return _style.size; }
    void SetFontSize(float size) { _style.size = size; }

    /// Where the characters are now, in the object's own space.
    const TextLayout& Layout() const { return _shown.For(GetText(), _style, GetRect().LocalRect()); }
    /// It doesn't fit its rectangle even at its smallest size.
    bool IsClipped() const { return !Layout().fits; }

    float PreferredWidth() const override;
    float PreferredHeight(float width) const override;
    void Paint(const CanvasPainter& painter) const override;
    /// Makes the glyphs that it would show for `shown` at rest on a screen, `pixelScale` window pixels to a
    /// logical one, at its own size, or its digits if that is empty: a view's first picture then needn't make
    /// them. Shrunk to fit, it may need others. Valid until the frame ends.
    std::vector<const Sprite*> MakeGlyphsAhead(float pixelScale, std::string_view shown) const;

private:
    /// A layout that is only set again when something has changed.
    class CachedLayout {
    public:
        const TextLayout& For(std::string_view text, const TextStyle& style, const Rect& box);

    private:
        std::string _text;
        TextStyle _style{.size = -1};
        Rect _box;
        TextLayout _layout;
    };

    std::string _text;
    TextKey _key;
    TextStyle _style;
    float _outline = 0;  // logical pixels
    Color _outlineColor;
    Vec2 _shadow{0};  // its offset
    Color _shadowColor;

    mutable CachedLayout _shown;
    mutable CachedLayout _unwrapped;
    mutable CachedLayout _wrapped;
};

}  // namespace Engine
