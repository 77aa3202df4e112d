#include "engine/ui/text.h"

#include <algorithm>

#include "engine/content/type.h"
#include "engine/text/font.h"
#include "engine/ui/canvas_painter.h"

namespace Engine {
namespace {

constexpr Color Ink{74 / 255.f, 52 / 255.f, 40 / 255.f};

/// How wide, in glyph pixels, the band is that an outline's glyphs are made of.
int BandOf(float outline, float density) {
    return outline > 0 ? std::max(1, static_cast<int>(std::lround(outline * density))) : 0;
}

/// Draws the glyphs of a text, once for each of its coats.
class GlyphBrush {
public:
    GlyphBrush(const CanvasPainter& painter, Font& font, float fontSize)
        : _painter(painter), _font(font), _fontSize(fontSize) {
        constexpr float Tolerance = 1e-3f;
        const Vec2 across = painter.place.x / painter.restingScale;
        const Vec2 up = painter.place.y / painter.restingScale;
        _snaps = glm::distance(across, Vec2(1, 0)) < Tolerance && glm::distance(up, Vec2(0, 1)) < Tolerance;

        // A text that is being scaled or turned would want new glyphs in every frame. It gets them by the
        // octave instead, and keeps those of its resting size until it is shown a good deal larger: a popup
        // that opens from smaller and overshoots a little makes no glyphs in its opening but those that it
        // shows at rest, and glyphs of twice the size, shrunk by half, would look no sharper.
        constexpr float Stretch = 1.25f;  // how much larger than its glyphs a text may be shown
        const float scale = std::max(glm::length(across), glm::length(up)) / Stretch;
        const float octave = _snaps ? 1 : std::exp2(std::ceil(std::log2(std::clamp(scale, 0.5f, 4.f))));
        _density = painter.list.PixelScale() * painter.restingScale * octave;
    }

    void Coat(std::span<const TextLayout::Character> characters, Color color, Vec2 offset = Vec2(0),
              float outline = 0) const {
        const int band = BandOf(outline, _density);
        const Paint paint{_painter.Shade(color)};
        Affine place{_painter.place.x / _density, _painter.place.y / _density};
        for (const TextLayout::Character& character : characters) {
            const Font::Glyph& glyph = _font.GlyphOf(character.code, _fontSize * _density, band);
            if (!glyph.sprite) continue;
            place.origin = _painter.place.Point(character.origin + offset);
            if (_snaps) place.origin = _painter.list.SnapToPixel(place.origin);
            _painter.list.Quad(*glyph.sprite, place, glyph.rect, paint);
        }
    }

private:
    const CanvasPainter& _painter;
    Font& _font;
    float _fontSize;
    float _density;  // glyph pixels to one of the text's own
    bool _snaps;
};

}  // namespace

Text::Text() : Graphic(false, Ink), _outlineColor(Ink), _shadowColor(Ink.WithAlpha(0.3f)) {}

void Text::Describe(Type<Text>& type) {
    const auto styleField = [&]<class V>(std::string name, V TextStyle::* member) -> FieldInfo& {
        return type.Property(
            std::move(name), [member](const Text& text) { return text._style.*member; },
            [member](Text& text, V value) { text._style.*member = value; });
    };
    type.Base<Graphic>();
    type.Field("text", &Text::_text);
    type.Field("key", &Text::_key);
    styleField("weight", &TextStyle::weight);
    styleField("size", &TextStyle::size).Positive();
    styleField("minSize", &TextStyle::minSize).Positive();
    styleField("lineSpacing", &TextStyle::lineSpacing);
    styleField("align", &TextStyle::align);
    styleField("wrap", &TextStyle::wraps);
    type.Field("outline", &Text::_outline);
    type.Field("outlineColor", &Text::_outlineColor);
    type.Field("shadow", &Text::_shadow);
    type.Field("shadowColor", &Text::_shadowColor);
}

void Text::SetText(std::string_view text) {
    _text = text;
    _key = {};
}

void Text::SetKey(std::string_view key) {
    _text = Texts().Get(key);  // an unknown key is logged this once
    _key.key = Texts().Has(key) ? key : "";
}

float Text::PreferredWidth() const {
    return _unwrapped.For(GetText(), _style, {}).extent.x;
}

float Text::PreferredHeight(float width) const {
    return _wrapped.For(GetText(), _style, {Vec2(0), {width, 0}}).extent.y;
}

void Text::Paint(const CanvasPainter& painter) const {
    const TextLayout& layout = Layout();
    const Rect rect = GetRect().LocalRect();
    const Rect reach{rect.min - layout.extent, rect.max + layout.extent};
    if (painter.place.Determinant() == 0 || !painter.list.VisibleArea().Overlaps(painter.place.Bounds(reach)))
        return;

    const std::span shown(layout.characters);
    const GlyphBrush brush(painter, FontOf(_style.weight), layout.fontSize);
    // The lower coats would show through a fading text and muddy it, so they fade ahead of it.
    const float opacity = Alpha() * painter.alpha;
    const auto faded = [&](Color color) { return color.WithAlpha(color.a * Alpha() * opacity * opacity); };
    if (_shadow != Vec2(0)) brush.Coat(shown, faded(_shadowColor), _shadow, _outline);
    if (_outline > 0) brush.Coat(shown, faded(_outlineColor), Vec2(0), _outline);
    brush.Coat(shown, GetColor());
}

std::vector<const Sprite*> Text::MakeGlyphsAhead(float pixelScale, std::string_view shown) const {
    // A text left empty is mostly given a number in play, and one digit brings all ten.
    TextLayout layout;
    layout.Set(shown.empty() ? "0" : shown, _style, {});  // at its own size, as it shows when it fits
    Font& font = FontOf(_style.weight);
    std::vector<const Sprite*> made;
    // A text at rest on a screen has one glyph pixel to a window pixel; its shadow is of its outline's band.
    for (const int band : {0, BandOf(_outline, pixelScale)}) {
        for (const TextLayout::Character& character : layout.characters) {
            const Font::Glyph& glyph = font.GlyphOf(character.code, layout.fontSize * pixelScale, band);
            if (glyph.sprite) made.push_back(glyph.sprite.Get());
        }
        if (_outline <= 0) break;
    }
    return made;
}

const TextLayout& Text::CachedLayout::For(std::string_view text, const TextStyle& style, const Rect& box) {
    if (text != _text || style != _style || box != _box) {
        _text = text;
        _style = style;
        _box = box;
        _layout.Set(text, style, box);
    }
    return _layout;
}

}  // namespace Engine
