#pragma once

#include <array>
#include <list>
#include <memory>
#include <vector>

#include "engine/content/asset.h"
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
};

/// Packs sprites into a few large textures when they are first drawn.
class Atlas {
public:
    Atlas();
    ~Atlas();

    /// The window's real pixels to a logical one. After a change, all is rasterised anew.
    void SetScale(float scale);
    /// Frees the room of the sprites that are gone. Not while a picture is being made.
    void Sweep();

    /// The sprite, fit to be shown this many real pixels large.
    const AtlasPlace& Place(const Sprite& sprite, Vec2 shownSize);

    const Sprite& White() const { return *_white; }
    int PageCount() const { return static_cast<int>(_pages.size()); }

private:
    struct Page {
        explicit Page(PixelSize size) : texture(size) {}
        ~Page();

        std::shared_ptr<AtlasShelf> FindRoom(PixelSize size);

        Texture texture;
        std::vector<std::shared_ptr<AtlasShelf>> shelves;  // from the bottom up
    };

    size_t DetailFor(const Sprite& sprite, Vec2 shownSize) const;
    AtlasPlace Add(const Picture& picture);
    std::shared_ptr<AtlasShelf> FindRoom(PixelSize size);

    std::list<Page> _pages;
    Asset<Sprite> _white;
    float _scale = 1;
    int _longestSide;
};

}  // namespace Engine
