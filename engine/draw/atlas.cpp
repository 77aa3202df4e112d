#include "engine/draw/atlas.h"

#include <algorithm>
#include <utility>

#include "engine/draw/sprite.h"

namespace Engine {
namespace {

constexpr int PageSide = 2048;
constexpr int LongestSharedSide = PageSide / 2;  // what is larger gets a page of its own size
constexpr int Padding = 1;                       // the repeated edge keeps filtering off the neighbours
constexpr int ShelfStep = 8;

void WritePadded(const AtlasPlace& place, const Picture& picture, PixelRect region) {
    place.shelf->texture->Write(place.origin, picture, {region.origin - Padding, region.size + 2 * Padding});
}

}  // namespace

Atlas::Atlas()
    : _white(Sprite::FromPicture(Picture({1, 1}, Pixel::From(Color::White())))),
      _longestSide(Texture::LongestSide() - 2 * Padding) {}

Atlas::~Atlas() = default;

void Atlas::SetScale(float scale) {
    if (std::exchange(_scale, scale) != scale) _pages.clear();
}

void Atlas::Sweep() {
    for (Page& page : _pages) {
        for (const auto& shelf : page.shelves) {
            if (shelf.use_count() == 1) shelf->usedWidth = 0;
        }
        while (!page.shelves.empty() && page.shelves.back()->usedWidth == 0) page.shelves.pop_back();
    }
    _pages.remove_if([](const Page& page) { return page.shelves.empty(); });
}

const AtlasPlace& Atlas::Place(const Sprite& sprite, Vec2 shownSize) {
    if (!sprite._places) sprite._places = std::make_shared<AtlasPlaces>();

    if (sprite._svg.empty()) {
        AtlasPlace& place = sprite._places->atDetail[AtlasPlaces::UsualDetail];
        const PixelRect edited = std::exchange(sprite._edited, {});
        if (!place.IsValid()) {
            place = Add(sprite._pixels);
        } else if (!edited.IsEmpty()) {
            WritePadded(place, sprite._pixels, edited);
        }
        return place;
    }

    const size_t detail = DetailFor(sprite, shownSize);
    AtlasPlace& place = sprite._places->atDetail[detail];
    if (!place.IsValid()) {
        const PixelSize size = glm::round(sprite.Size() * _scale * AtlasPlaces::Details[detail]);
        place = Add(Picture::FromSvg(sprite._svg, glm::clamp(size, 1, _longestSide)));
    }
    return place;
}

size_t Atlas::DetailFor(const Sprite& sprite, Vec2 shownSize) const {
    constexpr float TolerableEnlargement = 1.2f;
    const Vec2 usualSize = sprite.Size() * _scale;
    const Vec2 zoom = shownSize / usualSize;
    const float wanted = std::max(zoom.x, zoom.y) / TolerableEnlargement;
    const float affordable = std::max(1.f, PageSide / std::max(usualSize.x, usualSize.y));

    const auto& details = AtlasPlaces::Details;
    size_t detail = 0;
    while (detail + 1 < details.size() && details[detail] < wanted && details[detail + 1] <= affordable)
        ++detail;
    return detail;
}

AtlasPlace Atlas::Add(const Picture& picture) {
    const PixelSize padded = picture.Size() + 2 * Padding;
    AtlasPlace place{.shelf = FindRoom(padded)};
    place.origin = glm::ivec2(place.shelf->usedWidth, place.shelf->bottom) + Padding;
    place.shelf->usedWidth += padded.x;

    const Vec2 pageSize = place.shelf->texture->Size();
    place.uv = {Vec2(place.origin) / pageSize, Vec2(place.origin + picture.Size()) / pageSize};
    WritePadded(place, picture, {.size = picture.Size()});
    return place;
}

std::shared_ptr<AtlasShelf> Atlas::FindRoom(PixelSize size) {
    if (std::max(size.x, size.y) > LongestSharedSide) return _pages.emplace_back(size).FindRoom(size);
    for (Page& page : _pages) {
        if (auto shelf = page.FindRoom(size)) return shelf;
    }
    return _pages.emplace_back(PixelSize(PageSide)).FindRoom(size);
}

Atlas::Page::~Page() {
    for (const auto& shelf : shelves) shelf->texture = nullptr;
}

std::shared_ptr<AtlasShelf> Atlas::Page::FindRoom(PixelSize size) {
    const int tallestFitting = size.y * 3 / 2 + ShelfStep;  // a taller shelf would waste too much
    for (const auto& shelf : shelves) {
        if (size.y <= shelf->height && shelf->height <= tallestFitting &&
            shelf->usedWidth + size.x <= texture.Size().x)
            return shelf;
    }
    const int bottom = shelves.empty() ? 0 : shelves.back()->bottom + shelves.back()->height;
    const int height = std::min((size.y + ShelfStep - 1) / ShelfStep * ShelfStep, texture.Size().y - bottom);
    if (height < size.y) return nullptr;
    return shelves.emplace_back(std::make_shared<AtlasShelf>(AtlasShelf{&texture, bottom, height}));
}

}  // namespace Engine
