#pragma once

#include <string>
#include <string_view>

#include "gameplay/boxes/box_controller.h"
#include "gameplay/items/item_drag_into_box_controller.h"
#include "tests/support/fingers.h"
#include "tests/support/world_test.h"

namespace Testing {

using namespace Qelta::Template::Organization;

/// A test that plays a small level by touches. Its points are world points, and its things go by name.
///
/// Its content has the sprites "square" and "other", each one unit wide, and the templates "thing" (the
/// square with a collider) and "box" (a `BoxController` three units wide).
class ItemTest : public WorldTest {
protected:
    ItemTest();

    /// Begins a new world with a "Camera", the "Controls" and these objects, separated by commas.
    /// The boxes are given their items, and a frame is run.
    void Build(std::string_view objects);

    template <class T>
    static T& The(std::string_view name) {
        return Named(name).Get<T>();
    }
    static ItemDragIntoBoxController& Item(std::string_view name) {
        return The<ItemDragIntoBoxController>(name);
    }
    static BoxController& Box(std::string_view name) { return The<BoxController>(name); }
    static Engine::Vec2 PlaceOf(std::string_view name) { return Named(name).Position(); }
    static int OrderOf(std::string_view name);
    static std::string SpriteOf(std::string_view name);
    static testing::AssertionResult IsAt(std::string_view name, Engine::Vec2 place);
    /// The effects that can be heard now.
    static int SoundsPlaying();

    static Engine::Vec2 OnScreen(Engine::Vec2 place);
    /// Presses on a thing's origin.
    static void Grab(std::string_view name) { FingerDown(OnScreen(PlaceOf(name))); }
    static void DragTo(std::string_view name, Engine::Vec2 place) {
        Drag(OnScreen(PlaceOf(name)), OnScreen(place));
    }
    /// The same, and waits until what the drop began has ended.
    void Put(std::string_view name, Engine::Vec2 place);
};

}  // namespace Testing
