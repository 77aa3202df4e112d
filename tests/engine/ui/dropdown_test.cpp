/*
 * Drives a dropdown built from the kit template with taps, and checks its caption, its open state
 * and the indexes it announces. The test keeps one world, so each block starts from the value that
 * the block before it left.
 */
#include "engine/ui/lists/dropdown.h"

#include "engine/ui/text.h"
#include "tests/support/fingers.h"
#include "tests/support/world_test.h"

namespace Engine {
namespace {

using DropdownTest = Testing::WorldTest;
using Testing::Tap;

TEST_F(DropdownTest, OnlyAnotherRowChangesTheValueAndAnyTapClosesTheList) {
    Spawn(R"({"name": "Canvas", "rect": {}, "Canvas": {}, "children": [
        {"template": "templates/kit/dropdown"},
        {"name": "Cover", "rect": {"position": [0, -400], "size": 600}, "TouchArea": {}}]})");
    auto& dropdown = Named("Dropdown").Get<Dropdown>();
    const auto& caption = dropdown.Self().FindChild("Label")->Get<Text>();
    std::vector<int> announced;
    dropdown.OnValueChanged.Add(dropdown, [&](int index) { announced.push_back(index); });
    const auto rows = [] { return Named("Rows").FindAllInChildren<DropdownItem>(); };
    const auto open = [&] {
        Tap(dropdown.Self().Position());
        EXPECT_TRUE(dropdown.IsOpen());
    };

    dropdown.SetOptions({{"Red"}, {"Green"}, {"Blue"}});
    // An index below the range shows the first option.
    dropdown.SetValueWithoutNotify(-1);
    EXPECT_EQ(caption.GetText(), "Red");

    // The second round taps the row that is already chosen. The list closes again, but 2 is
    // announced once only.
    for (int twice = 0; twice < 2; ++twice) {
        open();
        Tap(rows().at(2)->Self().Position());
        EXPECT_FALSE(dropdown.IsOpen());
    }
    EXPECT_EQ(caption.GetText(), "Blue");

    // Index 2 doesn't exist among two options, so the value falls back to the last one,
    // unannounced.
    dropdown.SetOptions({{"One"}, {"Two"}});
    EXPECT_EQ(caption.GetText(), "Two");
    open();
    EXPECT_EQ(rows().size(), 2);
    Tap({20, 1900});
    EXPECT_FALSE(dropdown.IsOpen());
    EXPECT_THAT(announced, testing::ElementsAre(2));
}

}  // namespace
}  // namespace Engine
