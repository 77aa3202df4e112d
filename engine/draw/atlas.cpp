#include "engine/draw/atlas.h"

#include <algorithm>
#include <chrono>
#include <iterator>
#include <utility>

#include "engine/core/log.h"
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

/// The whole picture as the atlas sends it, which a worker can make too.
Picture Padded(const Picture& picture) {
    return Texture::Staged(picture, {glm::ivec2(-Padding), picture.Size() + 2 * Padding});
}

/// How large a band may be, in pixels. Each band reads the whole drawing again, so what is made ahead comes
/// in large ones; what a picture waits for is cut finer, for the workers to share with the main thread.
constexpr int64_t PixelsABandAhead = 1 << 17;
constexpr int64_t PixelsABandAwaited = 1 << 14;

/// The work of rasterising a drawing at a size: in bands, to be made side by side, if it is large, since a
/// full-screen backdrop would take one thread several frames.
std::vector<Rasteriser::Work> Bands(const std::string& svg, PixelSize size, int64_t pixelsABand) {
    constexpr int64_t MostBands = 8;
    const int64_t pixels = static_cast<int64_t>(size.x) * size.y;
    const auto bands =
        static_cast<int>(std::clamp((pixels + pixelsABand - 1) / pixelsABand, int64_t{1}, MostBands));
    if (bands == 1) return {[svg, size] { return Picture::FromSvg(svg, size); }};

    const auto shared = std::make_shared<const std::string>(svg);
    std::vector<Rasteriser::Work> work;
    for (int band = 0; band < bands; ++band) {
        const int bottom = size.y * band / bands;
        const PixelRect rows{{0, bottom}, {size.x, size.y * (band + 1) / bands - bottom}};
        work.emplace_back([shared, size, rows] { return Picture::FromSvg(*shared, size, rows); });
    }
    return work;
}

/// The bands, from the bottom up, as the one picture that the atlas sends.
Picture JoinBands(std::vector<Picture> bands) {
    if (bands.size() == 1) return Padded(bands.front());
    PixelSize size(bands.front().Size().x, 0);
    for (const Picture& band : bands) size.y += band.Size().y;
    Picture whole(size);
    Pixel* next = whole.Pixels().data();
    for (const Picture& band : bands) next = std::ranges::copy(band.Pixels(), next).out;
    return Padded(whole);
}

/// The place of another detail that is ready: the nearest, and of two as near the sharper.
const AtlasPlace* NearestReady(const AtlasPlaces& places, size_t detail) {
    for (size_t step = 1; step < places.atDetail.size(); ++step) {
        for (const size_t other : {detail + step, detail - step}) {  // the second may wrap, to past the end
            if (other < places.atDetail.size() && places.atDetail[other].IsValid())
                return &places.atDetail[other];
        }
    }
    return nullptr;
}

}  // namespace

Atlas::Atlas()
    : _white(Sprite::FromPicture(Picture({1, 1}, Pixel::From(Color::White())))),
      _clear(Sprite::FromPicture(Picture({1, 1}))) {}

Atlas::~Atlas() = default;

std::vector<Texture> Atlas::FirstPages(float scale) {
    std::vector<Texture> pages;
    for (const Kind kind : {Kind::Drawing, Kind::Made})
        pages.emplace_back(PixelSize(PageSideFor(kind, scale)));
    return pages;
}

void Atlas::Stock(std::vector<Texture> pages) {
    std::ranges::move(pages, std::back_inserter(_stock));
}

void Atlas::SetScale(float scale) {
    if (std::exchange(_scale, scale) == scale) return;
    _pages.clear();
    _stock.clear();  // of a size for the old scale
    for (const Coming& coming : _coming) {
        if (const auto places = coming.places.lock()) places->coming[coming.detail] = nullptr;
    }
    _coming.clear();
}

void Atlas::Sweep() {
    LearnLongestSide();
    // A frame uploads for this long at most; what is needed sooner is uploaded when it is drawn. A new page
    // takes the software driver about as long as a frame, so a frame that makes one uploads no more.
    constexpr std::chrono::milliseconds UploadTime{4};
    const auto start = std::chrono::steady_clock::now();
    const size_t pages = _pages.size();
    UploadReady(
        [&] { return _pages.size() == pages && std::chrono::steady_clock::now() - start <= UploadTime; });

    for (Page& page : _pages) page.Tidy();
    _pages.remove_if([](const Page& page) { return page.shelves.empty(); });
    if (_coming.empty() && std::exchange(_hasUploaded, false)) _rasteriser.GiveBackFreedMemory();
}

const AtlasPlace& Atlas::Place(const Sprite& sprite, Vec2 shownSize) {
    LearnLongestSide();
    if (!sprite._places) sprite._places = std::make_shared<AtlasPlaces>();

    if (sprite._svg.empty()) {
        AtlasPlace& place = sprite._places->atDetail[AtlasPlaces::UsualDetail];
        const PixelRect edited = std::exchange(sprite._edited, {});
        if (!place.IsValid()) {
            place = Add(sprite._pixels, Kind::Made);
        } else if (!edited.IsEmpty()) {
            WritePadded(place, sprite._pixels, edited);
        }
        return place;
    }

    AtlasPlaces& places = *sprite._places;
    if (places.isBroken) return Place(*_clear, Vec2(1));
    const size_t detail = DetailFor(sprite, shownSize);
    if (places.atDetail[detail].IsValid()) return places.atDetail[detail];

    const bool isComing = places.coming[detail] != nullptr;
    if (isComing && _rasteriser.IsDone(*places.coming[detail])) return Arrive(sprite, detail);
    if (const AtlasPlace* standIn = NearestReady(places, detail)) {
        if (!isComing) Submit(sprite, detail, Rasteriser::Urgency::Soon, PixelsABandAhead);
        return *standIn;
    }
    if (isComing) return Arrive(sprite, detail);

    // Nothing can stand in for it, so the picture waits: for another detail if one is on its way already,
    // else for this one.
    for (size_t other = 0; other < places.coming.size(); ++other) {
        if (!places.coming[other]) continue;
        const AtlasPlace& standIn = Arrive(sprite, other);
        if (!places.isBroken) Submit(sprite, detail, Rasteriser::Urgency::Soon, PixelsABandAhead);
        return standIn;
    }
    // Submitted, so that idle workers can take some of its bands.
    Submit(sprite, detail, Rasteriser::Urgency::Soon, PixelsABandAwaited);
    return Arrive(sprite, detail);
}

void Atlas::RasteriseAhead(const Sprite& sprite, Rasteriser::Urgency urgency) {
    if (sprite._svg.empty()) return;  // its pixels are there already
    if (!sprite._places) sprite._places = std::make_shared<AtlasPlaces>();
    const AtlasPlaces& places = *sprite._places;
    constexpr size_t Detail = AtlasPlaces::UsualDetail;
    if (!places.isBroken && !places.atDetail[Detail].IsValid() && !places.coming[Detail])
        Submit(sprite, Detail, urgency, PixelsABandAhead);
}

void Atlas::Release(const Sprite& sprite) {
    if (!sprite._svg.empty()) sprite._places = nullptr;  // a made picture would be lost with its room
}

void Atlas::RasterisePixelsAhead(const Sprite& sprite) {
    if (sprite._svg.empty() || !sprite._pixels.Pixels().empty() || sprite._pixelsAhead) return;
    auto ahead = std::make_shared<Sprite::PixelsAhead>();
    // The worker holds neither the sprite nor what it hands over, so that either may go before it begins.
    ahead->job =
        _rasteriser.Submit([weakAhead = std::weak_ptr(ahead), svg = sprite._svg, size = sprite.Size()] {
            if (const auto ahead = weakAhead.lock())
                std::call_once(ahead->once, [&] { ahead->picture = Sprite::PixelsOf(svg, size); });
            return Picture();
        });
    sprite._pixelsAhead = std::move(ahead);
}

void Atlas::Submit(const Sprite& sprite, size_t detail, Rasteriser::Urgency urgency, int64_t pixelsABand) {
    const PixelSize size = SizeAt(sprite, detail);
    sprite._places->coming[detail] =
        _rasteriser.Submit(Bands(sprite._svg, size, pixelsABand), JoinBands, urgency);
    _coming.push_back({sprite._places, &sprite, detail, size, urgency});
}

const AtlasPlace& Atlas::Arrive(const Sprite& sprite, size_t detail) {
    AtlasPlaces& places = *sprite._places;
    const std::shared_ptr<Rasteriser::Job> job = std::exchange(places.coming[detail], nullptr);
    AtlasPlace& place = places.atDetail[detail];
    if (place.IsValid()) return place;
    Picture padded;
    try {
        // A new page takes the driver a while, so what is ready goes up while the workers finish this one.
        padded = _rasteriser.Take(*job, [&] { UploadReady([&] { return !_rasteriser.IsDone(*job); }); });
    } catch (const std::exception& error) {
        // Thrown on, it would be thrown again in every picture, and a throw from `Sweep` would cost the
        // whole picture.
        Log::Error("{}: {}", sprite.AssetName(), error.what());
        places.isBroken = true;
        return Place(*_clear, Vec2(1));
    }
    place = AddPadded(padded, Kind::Drawing);
    PageOf(*place.shelf).placed.push_back({sprite._places, {place.origin - Padding, padded.Size()}});
    _hasUploaded = true;
    return place;
}

// In the order asked for, as the workers take them, and not as they finish: a drawing that is ready waits for
// those of its urgency asked for before it. So a scene's drawings lie together on few pages, and how many
// pages a run fills doesn't follow which worker was quicker.
void Atlas::UploadReady(FunctionRef<bool()> mayGoOn) {
    std::array<bool, 2> isHeldUp{};  // by one that isn't ready, at each urgency
    std::erase_if(_coming, [&](const Coming& coming) {
        const std::shared_ptr<AtlasPlaces> places = coming.places.lock();
        if (!places || !places->coming[coming.detail]) return true;
        bool& heldUp = isHeldUp[static_cast<size_t>(coming.urgency)];
        heldUp = heldUp || !_rasteriser.IsDone(*places->coming[coming.detail]) || !mayGoOn();
        if (heldUp) return false;
        Arrive(*coming.sprite, coming.detail);
        return true;
    });
}

PixelSize Atlas::SizeAt(const Sprite& sprite, size_t detail) const {
    const PixelSize size =
        glm::max(PixelSize(glm::round(sprite.Size() * _scale * AtlasPlaces::Details[detail])), 1);
    return _longestSide > 0 ? glm::min(size, _longestSide) : size;
}

// A drawing that was rasterised ahead larger than the driver takes is rasterised again, smaller, when it is
// placed. Every driver takes the size of a screen, so this is rare.
void Atlas::LearnLongestSide() {
    if (_longestSide > 0) return;
    _longestSide = Texture::LongestSide() - 2 * Padding;
    std::erase_if(_coming, [&](const Coming& coming) {
        if (coming.size == glm::min(coming.size, _longestSide)) return false;
        if (const auto places = coming.places.lock()) places->coming[coming.detail] = nullptr;
        return true;
    });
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

AtlasPlace Atlas::Add(const Picture& picture, Kind kind) {
    const PixelRect padded{glm::ivec2(-Padding), picture.Size() + 2 * Padding};
    const AtlasPlace place = Reserve(padded.size, kind);
    place.shelf->texture->Write(place.origin, picture, padded);
    return place;
}

AtlasPlace Atlas::AddPadded(const Picture& padded, Kind kind) {
    const AtlasPlace place = Reserve(padded.Size(), kind);
    place.shelf->texture->WriteStaged(place.origin - Padding, padded);
    return place;
}

AtlasPlace Atlas::Reserve(PixelSize padded, Kind kind) {
    return Reserve(FindRoom(padded, kind), padded);
}

AtlasPlace Atlas::Reserve(Room room, PixelSize padded) {
    AtlasPlace place{.shelf = std::move(room.shelf)};
    const glm::ivec2 corner(room.x, place.shelf->bottom);
    place.origin = corner + Padding;
    place.shelf->usedWidth = std::max(place.shelf->usedWidth, room.x + padded.x);

    const Vec2 pageSize = place.shelf->texture->Size();
    place.uv = {Vec2(place.origin) / pageSize, Vec2(corner + padded - Padding) / pageSize};
    return place;
}

Atlas::Page& Atlas::PageOf(const AtlasShelf& shelf) {
    return *std::ranges::find(_pages, shelf.texture, [](const Page& page) { return &page.texture; });
}

// Glyphs, most of what the game makes, are rasterised for the window and shrink with it. In a window of
// half the logical size or less, a page as large as the drawings' would stay more than three quarters
// empty, and the driver holds all of it.
int Atlas::PageSideFor(Kind kind, float scale) {
    constexpr float SmallWindow = 0.5f;
    return kind == Kind::Made && scale <= SmallWindow ? LongestSharedSide : PageSide;
}

Atlas::Page& Atlas::AddPage(PixelSize size, Kind kind) {
    const auto blank = std::ranges::find(_stock, size, &Texture::Size);
    if (blank == _stock.end()) return _pages.emplace_back(Texture(size), kind);
    Page& page = _pages.emplace_back(std::move(*blank), kind);
    _stock.erase(blank);
    return page;
}

Atlas::Room Atlas::FindRoom(PixelSize size, Kind kind) {
    if (std::max(size.x, size.y) > LongestSharedSide) return AddPage(size, kind).FindRoom(size);
    for (Page& page : _pages) {
        if (page.kind != kind) continue;
        if (Room room = page.FindRoom(size)) return room;
    }
    return AddPage(PixelSize(PageSideFor(kind, _scale)), kind).FindRoom(size);
}

Atlas::Page::~Page() {
    for (const auto& shelf : shelves) shelf->texture = nullptr;
}

// Without this, the room of a level's drawings, once it has gone, would only take drawings of their heights
// again, and each new level would need a page more.
void Atlas::Page::Tidy() {
    std::erase_if(placed, [](const Placed& one) { return one.places.expired(); });
    const auto isFree = [](const std::shared_ptr<AtlasShelf>& shelf) { return shelf.use_count() == 1; };
    size_t kept = 0;
    for (std::shared_ptr<AtlasShelf>& shelf : shelves) {
        if (isFree(shelf)) shelf->usedWidth = 0;
        if (kept > 0 && isFree(shelf) && isFree(shelves[kept - 1])) {
            shelves[kept - 1]->height += shelf->height;
            shelf = nullptr;
        } else {
            std::swap(shelves[kept++], shelf);
        }
    }
    shelves.resize(kept);
    while (!shelves.empty() && isFree(shelves.back())) shelves.pop_back();
}

Atlas::Room Atlas::Page::FindRoom(PixelSize size) {
    const int tallestFitting = size.y * 3 / 2 + ShelfStep;  // a taller shelf would waste too much
    for (const auto& shelf : shelves) {
        if (size.y > shelf->height || shelf->height > tallestFitting) continue;
        if (const std::optional<int> x = RoomOn(*shelf, size.x)) return {shelf, *x};
    }
    const int wanted = (size.y + ShelfStep - 1) / ShelfStep * ShelfStep;
    for (auto free = shelves.begin(); free != shelves.end(); ++free) {
        if (free->use_count() != 1 || (*free)->height < wanted) continue;
        // The bottom of a taller free shelf becomes a shelf of its own.
        const auto made = std::make_shared<AtlasShelf>(AtlasShelf{&texture, (*free)->bottom, wanted});
        (*free)->bottom += wanted;
        (*free)->height -= wanted;
        return {*shelves.insert(free, made)};
    }
    const int bottom = shelves.empty() ? 0 : shelves.back()->bottom + shelves.back()->height;
    const int height = std::min(wanted, texture.Size().y - bottom);
    if (height < size.y) return {};
    return {shelves.emplace_back(std::make_shared<AtlasShelf>(AtlasShelf{&texture, bottom, height}))};
}

// Drawings of a level that has gone leave gaps among those that stay on a shelf, which the next level's
// take. Made pictures aren't followed one by one: a shelf of them takes more only at its end.
std::optional<int> Atlas::Page::RoomOn(const AtlasShelf& shelf, int width) const {
    const int side = texture.Size().x;
    if (kind == Kind::Made)
        return shelf.usedWidth + width <= side ? std::optional(shelf.usedWidth) : std::nullopt;
    thread_local std::vector<std::pair<int, int>> taken;  // from the left, as first and last column + 1
    taken.clear();
    for (const Placed& one : placed) {
        if (one.padded.origin.y == shelf.bottom && !one.places.expired())
            taken.emplace_back(one.padded.origin.x, one.padded.origin.x + one.padded.size.x);
    }
    std::ranges::sort(taken);
    int left = 0;
    for (const auto& [first, end] : taken) {
        if (first - left >= width) return left;
        left = std::max(left, end);
    }
    return side - left >= width ? std::optional(left) : std::nullopt;
}

}  // namespace Engine
