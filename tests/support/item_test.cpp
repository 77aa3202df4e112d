/*
 * Builds small scenes of items and boxes, drags items in them and reports where they are and how
 * they look. The constructor writes the content that scenes can refer to, `Build` makes the world
 * and connects boxes with items, and `Put` moves an item and waits for it to settle.
 */
#include "tests/support/item_test.h"

#include <algorithm>

#include "engine/audio/audio_voice.h"
#include "engine/draw/camera.h"
#include "engine/draw/sprite.h"
#include "engine/draw/sprite_renderer.h"

namespace Testing {

using namespace Engine;

ItemTest::ItemTest() {
    constexpr auto Square =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100"><rect width="100" height="100"/></svg>)";
    // Both pictures look the same, so tests tell them apart by asset name, with `SpriteOf`.
    content.Write("art/square.svg", Square);
    content.Write("art/other.svg", Square);
    content.Write("thing.json",
                  R"({"layer": "Item", "SpriteRenderer": {"sprite": "square"}, "BoxCollider": {}})");
    content.Write("box.json", R"({"layer": "Box", "BoxCollider": {"size": 3}, "BoxController": {}})");
}

// `objects` is a list of JSON objects separated by commas, without brackets. It needs at least
// one, since a comma stands before it.
void ItemTest::Build(std::string_view objects) {
    NewWorld();
    Spawn(R"({"children": [
        {"name": "Camera", "position": [0, 0, -10], "Camera": {}, "CameraDragable": {}},
        {"name": "Controls", "DragControl": {}, "FingerControl": {}, "SortingOrderManager": {}},)" +
          std::string(objects) + "]}");
    for (BoxController* box : FindAllInWorld<BoxController>(Inactive::Include)) {
        auto items = FindAllInWorld<ItemDragIntoBoxController>(Inactive::Include);
        // Leaves the items that accept this box, so an item with several boxes is given to each of
        // them. Inactive ones take part too.
        std::erase_if(items, [&](const auto* item) { return !item->HasBox(*box); });
        box->InitItems({items.begin(), items.end()});
    }
    RunFrames();
}

int ItemTest::OrderOf(std::string_view name) {
    return The<SpriteRenderer>(name).SortingOrder();
}

std::string ItemTest::SpriteOf(std::string_view name) {
    return The<SpriteRenderer>(name).GetSprite()->AssetName();
}

testing::AssertionResult ItemTest::IsAt(std::string_view name, Vec2 place) {
    const Vec2 actual = PlaceOf(name);
    return testing::AssertionResult(glm::distance(actual, place) < 0.01f)
           << name << " is at " << actual.x << ", " << actual.y;
}

int ItemTest::SoundsPlaying() {
    return static_cast<int>(std::ranges::count_if(FindAllInWorld<AudioVoice>(), &AudioVoice::IsPlaying));
}

Vec2 ItemTest::OnScreen(Vec2 place) {
    return Camera::Main()->WorldToScreenPoint(Vec3(place, 0));
}

void ItemTest::Put(std::string_view name, Vec2 place) {
    DragTo(name, place);
    // Waits out the tween and two frames more, as a check made earlier would find the item still
    // on its way.
    RunSeconds(ItemDrag::TWEEN_DURATION + 2 * FrameSeconds);
}

}  // namespace Testing
