/*
 * Writes a tiny two-level game as JSON content, then steers it with `Play` commands. The
 * constructor lays down the catalogue, an item template and both levels, and `Begin` launches on
 * top of them. `Pack` and `Win` need the level that `Begin` waits for.
 */
#include "tests/support/level_flow_test.h"

#include <fmt/format.h>

#include "framework/ui/ui_manager.h"
#include "tests/support/analytics_events.h"

namespace Testing {

LevelFlowTest::LevelFlowTest() {
    // Doubled braces come out of `fmt` as single ones, and `{2}` puts the same two icon fields
    // into both entries. The first entry has the higher ID, 107 before 103, so place in the
    // catalogue and order of IDs differ.
    content.Write("templates/managers/level_manager.json",
                  fmt::format(R"({{"LevelManager": {{"_configs": [
        {{"ID": {0}, "SceneReference": "levels/first", {2}}},
        {{"ID": {1}, "SceneReference": "levels/second", {2}}}]}}}})",
                              FirstID, SecondID, R"("Icon": "kit/circle", "CompleteIcon": "kit/circle")"));
    content.Write("scenes/LevelSelection.json", "{}");
    content.Write("item.json", R"({"layer": "Item", "SpriteRenderer": {"sprite": "kit/circle"},
        "BoxCollider": {}, "ItemDragIntoBoxController": {"_box": "Box"}})");
    content.Write("levels/second.json", R"({"children": [
        {"name": "Camera", "position": [0, 0, -10], "Camera": {}},
        {"name": "Controls", "DragControl": {}, "FingerControl": {}},
        {"name": "Manager", "SortingOrderManager": {}, "GameManager": {"_stateMachine": "Script"}},
        {"name": "Box", "layer": "Box", "position": [0, 3], "BoxCollider": {"size": 3}, "BoxController": {}},
        {"template": "item", "name": "A", "position": [-2, -1]},
        {"template": "item", "name": "B", "position": [2, -1]},
        {"name": "Script", "StateMachine": {"_defaultState": "Pack"}, "children": [
            {"name": "Pack", "active": false, "Step_DragSomethingIntoBox": {"_items": ["A", "B"]}},
            {"name": "Rest", "active": false, "Step_WaitTime": {"_waitingTime": 2}}]}]})");
    SetManager("");
}

// Replaces the whole file, so of several calls the last one counts. The first level is the second
// one as a template, with only its "Manager" overridden.
void LevelFlowTest::SetManager(std::string_view components) const {
    content.Write(
        "levels/first.json",
        fmt::format(R"({{"template": "levels/second", "overrides": {{"Manager": {{{}}}}}}})", components));
}

void LevelFlowTest::Begin() {
    Launch();
    Play("until state Playing");
}

// The number becomes an index into the drag command: `Pack(1)` plays "drag
// ItemDragIntoBoxController[1] BoxController 0.1".
void LevelFlowTest::Pack(int item) {
    Play(fmt::format("drag ItemDragIntoBoxController[{}] BoxController 0.1", item));
}

// Both items are packed because the script's "Pack" step lists both A and B.
void LevelFlowTest::Win() {
    Pack(0);
    Pack(1);
    Play("until state Win");
}

bool LevelFlowTest::IsOpen(const std::string& view) {
    return Orbkit::UIManager::I().IsSpecificViewShown(view) != nullptr;
}

std::vector<std::string> LevelFlowTest::Events(std::string_view name) const {
    return AnalyticsEvents(data.Path(), name);
}

}  // namespace Testing
