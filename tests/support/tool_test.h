#pragma once

#include <string>
#include <vector>

#include "engine/draw/sprite_renderer.h"
#include "tests/support/item_test.h"

namespace Testing {

/// A test of a tool that is dragged over other things.
class ToolTest : public ItemTest {
protected:
    /// A "Tool" at 0, -6 with these components and a "Tip" one unit above it, in front of the other objects.
    void BuildTool(std::string_view components, std::string_view objects, std::string_view dragFields = "") {
        Build(fmt::format(R"({}, {{"template": "thing", "name": "Tool", "position": [0, -6],
            "SpriteRenderer": {{"order": 50}}, "ItemDrag": {{{}}}, {},
            "children": [{{"name": "Tip", "position": [0, 1]}}]}})",
                          objects, dragFields, components));
    }

    /// Brings the held tool's tip to a place within one frame, and keeps it there for a while.
    void TipTo(Engine::Vec2 place, double staySeconds = 0) {
        FingerMove(OnScreen(place - Engine::Vec2(0, 1)));
        if (staySeconds > 0) RunSeconds(staySeconds);
    }

    /// Adds the word to `heard` each time that the event is raised.
    template <class Event>
    void Note(Event& event, const char* word) {
        event.Add(Named("Camera"), [this, word] { heard.emplace_back(word); });
    }

    static float AlphaOf(std::string_view name) { return The<Engine::SpriteRenderer>(name).GetColor().a; }

    std::vector<std::string> heard;
};

}  // namespace Testing
