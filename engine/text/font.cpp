#include "engine/text/font.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include <SDL_ttf.h>
#include <boost/locale/utf.hpp>

#include "engine/content/assets.h"
#include "engine/core/shared_library.h"
#include "engine/draw/sprite.h"

namespace Engine {
namespace {

constexpr int DesignSize = 1000;  // the typeface's units to an em: at this size nothing is rounded
constexpr int StepsPerPixel = 4;
constexpr size_t MostGlyphs = 4000;     // resizing the window leaves many behind
constexpr size_t KerningsAhead = 8192;  // pairs that fit before the table has to grow

/// Loaded ahead while the window is being made (`Font::LoadLibrary`), or by the first font.
struct TypeLibrary {
    SharedLibrary library{"libSDL2_ttf-2.0.so.0"};
    SNUG_LIBRARY_FUNCTION(library, TTF_Init);
    SNUG_LIBRARY_FUNCTION(library, TTF_Quit);
    SNUG_LIBRARY_FUNCTION(library, TTF_OpenFontRW);
    SNUG_LIBRARY_FUNCTION(library, TTF_CloseFont);
    SNUG_LIBRARY_FUNCTION(library, TTF_SetFontHinting);
    SNUG_LIBRARY_FUNCTION(library, TTF_SetFontOutline);
    SNUG_LIBRARY_FUNCTION(library, TTF_SetFontSizeDPI);
    SNUG_LIBRARY_FUNCTION(library, TTF_FontAscent);
    SNUG_LIBRARY_FUNCTION(library, TTF_GlyphMetrics32);
    SNUG_LIBRARY_FUNCTION(library, TTF_SizeUTF8);
    SNUG_LIBRARY_FUNCTION(library, TTF_RenderGlyph32_Blended);

    static const TypeLibrary& Get() {
        static const TypeLibrary type;
        return type;
    }
};

/// A number that changes in play, a clock or a count, meets new digits: the first brings all ten, so that
/// the later ones cost nothing.
bool IsDigit(char32_t code) {
    return code >= '0' && code <= '9';
}

std::string FileOf(FontWeight weight) {
    return fmt::format("fonts/Nunito-{}.ttf", EnumeratorsOf<FontWeight>()[static_cast<size_t>(weight)].name);
}

/// Cuts what was drawn out of a surface, with a clear pixel all around. `origin` counts from its top left.
Font::Glyph CutOut(const SDL_Surface& surface, glm::ivec2 origin) {
    const auto alphaAt = [&](int x, int y) {
        const auto* pixels = static_cast<const uint32_t*>(surface.pixels);
        return static_cast<uint8_t>(pixels[y * surface.pitch / 4 + x] >> surface.format->Ashift);
    };
    glm::ivec2 min(surface.w, surface.h);
    glm::ivec2 max(-1);
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (alphaAt(x, y) == 0) continue;
            min = glm::min(min, {x, y});
            max = glm::max(max, {x, y});
        }
    }
    if (max.x < 0) return {};

    Picture picture(max - min + 3, {255, 255, 255, 0});
    for (int y = min.y; y <= max.y; ++y) {
        for (int x = min.x; x <= max.x; ++x) picture.At(x - min.x + 1, max.y - y + 1).a = alphaAt(x, y);
    }
    const Vec2 corner(min.x - 1 - origin.x, origin.y - max.y - 2);
    const Rect rect{corner, corner + Vec2(picture.Size())};
    return {Sprite::FromPicture(std::move(picture)), rect};
}

}  // namespace

/// An open font, read from its file's bytes in memory: read from the file, each new glyph would cost a
/// dozen seeks and reads.
class Font::Face {
public:
    /// `bytes` must outlive the face; empty, or without the library, the face is not open.
    explicit Face(const std::string& bytes)
        : _type(TypeLibrary::Get().library.IsLoaded() ? &TypeLibrary::Get() : nullptr) {
        if (!_type) return;
        _type->TTF_Init();
        SDL_RWops* stream =
            bytes.empty() ? nullptr : SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        _font = stream ? _type->TTF_OpenFontRW(stream, 1, DesignSize) : nullptr;
        if (_font) _type->TTF_SetFontHinting(_font, TTF_HINTING_NONE);
    }
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;
    ~Face() {
        if (!_type) return;
        _type->TTF_CloseFont(_font);
        _type->TTF_Quit();
    }

    bool IsOpen() const { return _font != nullptr; }

    struct Metrics {
        int left = 0, top = 0, advance = 0;
    };

    Metrics MetricsOf(char32_t code) const {
        Metrics metrics;
        if (_font)
            _type->TTF_GlyphMetrics32(_font, code, &metrics.left, nullptr, nullptr, &metrics.top,
                                      &metrics.advance);
        return metrics;
    }

    /// Shaped, and between two bars, so that what overhangs at the ends doesn't count. Made without
    /// allocating, as a text that changes in play, a clock, meets new pairs.
    int WidthBetweenBars(std::u32string_view text) const {
        constexpr size_t MostCharacters = 2;
        constexpr size_t MostBytes = 4;  // a character's in UTF-8
        if (text.size() > MostCharacters) throw std::logic_error("only a pair is measured");
        std::array<char, (MostCharacters + 2) * MostBytes + 1> barred{};
        using Utf8 = boost::locale::utf::utf_traits<char>;
        char* end = Utf8::encode(U'|', barred.data());
        for (const char32_t code : text) end = Utf8::encode(code, end);
        Utf8::encode(U'|', end);
        int width = 0;
        if (_font) _type->TTF_SizeUTF8(_font, barred.data(), &width, nullptr);
        return width;
    }

    Glyph Rasterise(char32_t code, int steps, int outline) {
        if (!_font) return {};
        Use(steps, 0);  // the origin is of the glyph without its outline
        const Metrics metrics = MetricsOf(code);
        const glm::ivec2 origin(std::max(0, -metrics.left),
                                std::max(_type->TTF_FontAscent(_font), metrics.top));

        Use(steps, outline);
        const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
            _type->TTF_RenderGlyph32_Blended(_font, code, {255, 255, 255, 255}), SDL_FreeSurface);
        return surface ? CutOut(*surface, origin + outline) : Glyph{};
    }

private:
    /// Each change of size or outline resets the face and forgets the glyphs that it has loaded, so that a
    /// text's glyphs, which mostly come one after another at one size, are cheaper without needless ones.
    void Use(int steps, int outline) {
        constexpr unsigned DotsPerInch = 72 / StepsPerPixel;
        if (steps != _steps) _type->TTF_SetFontSizeDPI(_font, steps, DotsPerInch, DotsPerInch);
        if (outline != _outline) _type->TTF_SetFontOutline(_font, outline);
        _steps = steps;
        _outline = outline;
    }

    const TypeLibrary* _type;  // null without the library
    TTF_Font* _font = nullptr;
    int _steps = 0;  // of the size now set: none yet
    int _outline = 0;
};

Font::Font(FontWeight weight) {
    try {
        _bytes = Service<Assets>().ReadFile(FileOf(weight));
    } catch (const ContentError&) {
        // Left empty, the faces aren't open, which is logged below.
    }
    _measuring = std::make_unique<Face>(_bytes);
    _drawing = std::make_unique<Face>(_bytes);
    if (const SharedLibrary& type = TypeLibrary::Get().library; !type.IsLoaded()) {
        Log::Error("{}: the font can't be read: {}", FileOf(weight), type.Problem());
    } else if (!_measuring->IsOpen()) {
        Log::Error("{}: the font can't be read", FileOf(weight));
    }
    _capitalHeight = static_cast<float>(_measuring->MetricsOf('H').top) / DesignSize;
    World::Current().On(Phase::FrameEnd).Add(*this, &Font::ForgetGlyphsIfMany);
    _kernings.reserve(KerningsAhead);
}

Font::~Font() = default;

void Font::LoadLibrary() {
    TypeLibrary::Get();
}

float Font::Advance(char32_t code) {
    if (IsDigit(code) && !_advances.contains(code)) {
        for (char32_t digit = '0'; digit <= '9'; ++digit)
            _advances[digit] = static_cast<float>(_measuring->MetricsOf(digit).advance) / DesignSize;
    }
    const auto [entry, isNew] = _advances.try_emplace(code);
    if (isNew) entry->second = static_cast<float>(_measuring->MetricsOf(code).advance) / DesignSize;
    return entry->second;
}

float Font::Kerning(char32_t left, char32_t right) {
    const Pair pair{left, right};
    const auto found = std::ranges::lower_bound(_kernings, pair, {}, &KerningOfPair::pair);
    if (found != _kernings.end() && found->pair == pair) return found->kerning;

    // The typeface's kerning is only applied by shaping, so it has to be measured.
    const std::array<char32_t, 2> both{left, right};
    const int together =
        _measuring->WidthBetweenBars({both.data(), both.size()}) - _measuring->WidthBetweenBars({});
    const float kerning = static_cast<float>(together) / DesignSize - Advance(left) - Advance(right);
    _kernings.insert(found, {pair, kerning});
    return kerning;
}

const Font::Glyph& Font::GlyphOf(char32_t code, float pixelSize, int outline) {
    const int steps = std::max(static_cast<int>(std::lround(pixelSize * StepsPerPixel)), StepsPerPixel);
    if (IsDigit(code) && !_glyphs.contains({code, steps, outline})) {
        for (char32_t digit = '0'; digit <= '9'; ++digit) Rasterised(digit, steps, outline);
    }
    return Rasterised(code, steps, outline);
}

const Font::Glyph& Font::Rasterised(char32_t code, int steps, int outline) {
    const auto [entry, isNew] = _glyphs.try_emplace({code, steps, outline});
    if (isNew && code >= ' ') entry->second = _drawing->Rasterise(code, steps, outline);
    return entry->second;
}

void Font::ForgetGlyphsIfMany() {
    if (_glyphs.size() > MostGlyphs) _glyphs.clear();
}

Font& FontOf(FontWeight weight) {
    return Service<std::map<FontWeight, Font>>().try_emplace(weight, weight).first->second;
}

}  // namespace Engine
