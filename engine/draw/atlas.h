#pragma once

#include <array>
#include <list>
#include <memory>
#include <optional>
#include <vector>

#include "engine/content/asset.h"
#include "engine/draw/rasteriser.h"
#include "engine/draw/texture.h"

namespace Engine {

class Sprite;

/// A row of an atlas page, filled from the left. It is free again when only its page holds it.
struct AtlasShelf {
    Texture* texture = nullptr;  ///< null once the page is gone
    int bottom = 0;
    int height = 0;
    int usedWidth = 0;
};

struct AtlasPlace {
    bool IsValid() const { return shelf && shelf->texture; }

    std::shared_ptr<AtlasShelf> shelf;
    glm::ivec2 origin{0};
    Rect uv;
};

/// Where one sprite is, at each level of detail in which it has been drawn. The sprite owns this, and so
/// gives up its room when it goes.
struct AtlasPlaces {
    /// Of the size that suits the window. A drawing that is shown much larger or smaller than it was meant
    /// to be gets a picture of its own, so that it neither blurs nor shimmers.
    static constexpr std::array Details{0.25f, 0.5f, 1.f, 2.f, 4.f};
    static constexpr size_t UsualDetail = 2;

    std::array<AtlasPlace, Details.size()> atDetail;
    /// What is being rasterised, off the main thread, for the details that have no place yet.
    std::array<std::shared_ptr<Rasteriser::Job>, Details.size()> coming;
    /// It couldn't be rasterised, which has been logged: it shows nothing, and isn't tried again.
    bool isBroken = false;
};

/// Packs sprites into a few large textures when they are first drawn, or ahead of that. It may be made, and
/// rasterise ahead, before there is a GL context; `Place` and `Sweep` need one.
class Atlas {
public:
    Atlas();
    ~Atlas();

    /// The blank pages that the first drawings and glyphs at this scale go on. Making one takes a software
    /// driver longer than anything else in a first picture, so another thread with a context that shares
    /// this one's objects may make them, while this one does other work, and hand them over (`Stock`).
    static std::vector<Texture> FirstPages(float scale);
    /// Blank pages, taken by the next new pages of their size. A change of scale drops them.
    void Stock(std::vector<Texture> pages);

    /// The window's real pixels to a logical one. After a change, all is rasterised anew.
    void SetScale(float scale);
    float Scale() const { return _scale; }
    /// Frees the room of the sprites that are gone, and uploads some of the drawings that have been
    /// rasterised ahead. Not while a picture is being made.
    void Sweep();

    /// Has a drawing rasterised off the main thread, at the usual detail, unless it has been already.
    void RasteriseAhead(const Sprite& sprite, Rasteriser::Urgency urgency = Rasteriser::Urgency::Soon);
    /// Gives up the room of a drawing's pictures, and drops what is on its way. If it is shown again, it is
    /// rasterised anew.
    void Release(const Sprite& sprite);
    /// Has a worker rasterise what `Sprite::Pixels` will give, unless that has been done or begun.
    void RasterisePixelsAhead(const Sprite& sprite);
    /// Whether anything that was rasterised ahead is still to be uploaded.
    bool IsRasterisingAhead() const { return !_coming.empty(); }

    /// The sprite, fit to be shown this many real pixels large. A drawing that isn't ready at that detail
    /// is shown at another one for the frame or two that a worker takes to rasterise it, if there is one;
    /// else the picture waits for it, so nothing is ever drawn without all of its parts. One that can't be
    /// rasterised is logged once, and shows nothing.
    const AtlasPlace& Place(const Sprite& sprite, Vec2 shownSize);

    const Sprite& White() const { return *_white; }
    int PageCount() const { return static_cast<int>(_pages.size()); }

private:
    /// Pictures that the game makes, glyphs above all, come one by one over many frames, and a text's would
    /// scatter over the pages that the drawings leave room in: they keep to pages of their own, so that a
    /// text is one draw call.
    enum class Kind { Drawing, Made };

    /// The room of a drawing's picture on a page, which is free again once the sprite has given up its
    /// places.
    struct Placed {
        std::weak_ptr<const AtlasPlaces> places;
        PixelRect padded;
    };

    /// Where on a shelf a picture may go.
    struct Room {
        explicit operator bool() const { return shelf != nullptr; }

        std::shared_ptr<AtlasShelf> shelf;
        int x = 0;
    };

    struct Page {
        Page(Texture texture, Kind kind) : texture(std::move(texture)), kind(kind) {}
        ~Page();

        /// Frees the shelves and the room that no sprite holds any more, and joins free neighbours into one.
        void Tidy();
        Room FindRoom(PixelSize size);
        /// The leftmost room for this width on a shelf, if there is any.
        std::optional<int> RoomOn(const AtlasShelf& shelf, int width) const;

        Texture texture;
        Kind kind;
        std::vector<std::shared_ptr<AtlasShelf>> shelves;  // from the bottom up
        std::vector<Placed> placed;                        // drawings only
    };

    /// A drawing on its way, for `Sweep` to upload.
    struct Coming {
        std::weak_ptr<AtlasPlaces> places;
        const Sprite* sprite;  // there while `places` is, since the sprite alone holds them
        size_t detail;
        PixelSize size;
        Rasteriser::Urgency urgency;
    };

    size_t DetailFor(const Sprite& sprite, Vec2 shownSize) const;
    PixelSize SizeAt(const Sprite& sprite, size_t detail) const;
    /// Learns the driver's limit at the first picture, and drops what was rasterised ahead beyond it.
    void LearnLongestSide();
    /// In bands of at most `pixelsABand` pixels.
    void Submit(const Sprite& sprite, size_t detail, Rasteriser::Urgency urgency, int64_t pixelsABand);
    /// Uploads what was rasterised for this detail, or a clear texel if that failed.
    const AtlasPlace& Arrive(const Sprite& sprite, size_t detail);
    /// Uploads the drawings that are ready, one by one, for as long as `mayGoOn` says.
    void UploadReady(FunctionRef<bool()> mayGoOn);
    AtlasPlace Add(const Picture& picture, Kind kind);
    /// For a picture from `Texture::Staged` with the padding around it.
    AtlasPlace AddPadded(const Picture& padded, Kind kind);
    /// Room for a picture of this size with its padding, not yet written.
    AtlasPlace Reserve(PixelSize padded, Kind kind);
    static AtlasPlace Reserve(Room room, PixelSize padded);
    Page& PageOf(const AtlasShelf& shelf);
    static int PageSideFor(Kind kind, float scale);
    Page& AddPage(PixelSize size, Kind kind);
    Room FindRoom(PixelSize size, Kind kind);

    std::list<Page> _pages;
    std::vector<Texture> _stock;  // blank
    Rasteriser _rasteriser;
    std::vector<Coming> _coming;
    bool _hasUploaded = false;  // since the rasteriser last gave back what the pictures left free
    Asset<Sprite> _white;
    Asset<Sprite> _clear;  // what a broken drawing shows
    float _scale = 1;
    int _longestSide = 0;  // of a picture with its padding; until it is known, none is too large
};

}  // namespace Engine
