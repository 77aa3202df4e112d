#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/content/asset.h"
#include "engine/text/text_layout.h"

namespace Engine {

class Sprite;

/// One weight of the game's typeface. A font whose file can't be read is logged, and is blank.
class Font final : public Tracked {
public:
    /// A character as white pixels. `rect` is where they go, in pixels from its origin on the baseline.
    struct Glyph {
        Asset<Sprite> sprite;  ///< empty for a blank
        Rect rect;
    };

    explicit Font(FontWeight weight);
    /// Loads the library that opens fonts, which the first font would otherwise wait for.
    static void LoadLibrary();
    ~Font() override;

    // In font sizes.

    float Advance(char32_t code);
    float Kerning(char32_t left, char32_t right);
    float CapitalHeight() const { return _capitalHeight; }

    /// With an `outline`, only the band of that many pixels on either side of the character's edge.
    /// Valid until the frame ends.
    const Glyph& GlyphOf(char32_t code, float pixelSize, int outline);
    /// How many it holds, of any size: a picture that needs none new leaves this as it is.
    size_t GlyphCount() const { return _glyphs.size(); }

private:
    class Face;

    const Glyph& Rasterised(char32_t code, int steps, int outline);
    void ForgetGlyphsIfMany();

    std::string _bytes;  // the file, which both faces read
    std::unique_ptr<Face> _measuring;
    std::unique_ptr<Face> _drawing;
    float _capitalHeight = 0;
    std::map<char32_t, float> _advances;
    using Pair = std::pair<char32_t, char32_t>;
    struct KerningOfPair {
        Pair pair;
        float kerning = 0;
    };
    std::vector<KerningOfPair>
        _kernings;  // by pair; room is made at the start, so a new pair doesn't allocate
    std::map<std::tuple<char32_t, int, int>, Glyph> _glyphs;  // by code, size in steps, and outline
};

/// The world's font of that weight.
Font& FontOf(FontWeight weight);

}  // namespace Engine
