/*
 * Spawns layout groups from JSON, lets a frame or an explicit rebuild place their children, and
 * compares the resulting boxes with numbers worked out by hand. Boxes are relative to the parent,
 * so the place of the group on the screen doesn't matter.
 */
#include "engine/ui/layout/layout.h"

#include "engine/ui/text.h"
#include "tests/support/world_test.h"

namespace Engine {
namespace {

class LayoutTest : public Testing::WorldTest {
protected:
    /// The distance of an object's top left corner from its parent's, then its size.
    static std::vector<float> BoxOf(const Object& object) {
        const Rect outer = object.Parent()->GetRect().WorldRect();
        const Rect own = object.GetRect().WorldRect();
        // World y grows upwards, so the parent's top comes first to give a distance that grows
        // downwards.
        return {own.min.x - outer.min.x, outer.max.y - own.max.y, own.Size().x, own.Size().y};
    }

    static auto IsBox(const std::vector<float>& box) {
        return testing::Pointwise(testing::FloatNear(0.01f), box);
    }
};

TEST_F(LayoutTest, GroupsPlaceTheirChildren) {
    // The first case needs 100 + 50 + 150 + 2 * 10 = 320 of 400, so it starts at 40. In the third,
    // preferred widths leave 140, which B and C share 0.4 to 1, giving 10 + 40 and 50 + 100. In
    // the fourth, 180 is halfway between the minimum sum of 100 and the preferred sum of 260, so
    // each width is halfway too: 150, 5 and 25.
    const struct {
        std::string group;
        std::vector<std::vector<float>> boxes;
    } cases[] = {
        {R"("HorizontalLayoutGroup": {"spacing": 10})",
         {{40, 80, 100, 40}, {150, 70, 50, 60}, {210, 90, 150, 20}}},
        {R"("VerticalLayoutGroup": {"align": [0, 1], "padding": [5, 0, 0, 7]})",
         {{5, 7, 100, 40}, {5, 47, 50, 60}, {5, 107, 150, 20}}},
        {R"("HorizontalLayoutGroup": {"control": "Both", "expand": "Height"})",
         {{0, 0, 200, 200}, {200, 0, 50, 200}, {250, 0, 150, 200}}},
        {R"("HorizontalLayoutGroup": {"control": "Width", "padding": [0, 0, 220, 0]})",
         {{0, 80, 150, 40}, {150, 70, 5, 60}, {155, 90, 25, 20}}},
        {R"("HorizontalLayoutGroup": {"expand": "Width", "spacing": 5, "align": 0})",
         {{15, 160, 100, 40}, {150, 140, 50, 60}, {235, 180, 150, 20}}},
        {R"("GridLayoutGroup": {"cellSize": [150, 50], "spacing": 20})",
         {{40, 40, 150, 50}, {210, 40, 150, 50}, {125, 110, 150, 50}}},
    };
    for (const auto& [group, boxes] : cases) {
        SCOPED_TRACE(group);
        // B and C have opposite pivots, which must not shift their boxes. Hidden and Ignored would
        // push the others aside if they were given room.
        const Object& parent =
            Spawn(R"({"name": "Group", "rect": {"size": [400, 200]}, )" + group + R"(, "children": [
            {"name": "A", "rect": {"size": [100, 40]}, "LayoutElement": {"min": [100, -1], "preferred": [200, -1]}},
            {"name": "B", "rect": {"size": [50, 60], "pivot": 0}, "LayoutElement": {"preferred": [10, -1], "flexible": [0.4, -1]}},
            {"name": "C", "rect": {"size": [150, 20], "pivot": 1}, "LayoutElement": {"preferred": [50, -1], "flexible": [1, -1]}},
            {"name": "Hidden", "active": false, "rect": {"size": 500}},
            {"name": "Ignored", "rect": {"size": 500}, "LayoutElement": {"ignore": true}}]})");
        RunFrames();
        for (int i = 0; i < 3; ++i)
            EXPECT_THAT(BoxOf(parent.Child(i)), IsBox(boxes[static_cast<size_t>(i)])) << i;
    }
}

TEST_F(LayoutTest, NestedGroupsFollowAWrappedTextWithinTheFrame) {
    const Object& panel =
        Spawn(R"({"name": "Panel", "rect": {"size": [420, 0]}, "ContentSizeFitter": {"fit": "Height"},
        "VerticalLayoutGroup": {"padding": 10, "control": "Both", "expand": "Width"}, "children": [
            {"name": "Message", "rect": {}, "Text": {"text": "Hi"}},
            {"name": "Row", "rect": {}, "HorizontalLayoutGroup": {}, "children": [{"name": "Ok", "rect": {"size": 100}}]}]})");
    auto& message = Named("Message").Get<Text>();
    message.SetText("A message that is much too long for a single line");
    RunFrames();

    // The padding of 10 on both sides leaves 400 of the 420. The panel is then 10 + text + 100 +
    // 10 high.
    const float height = message.PreferredHeight(400);
    EXPECT_GT(message.Layout().lineCount, 1);
    EXPECT_FALSE(message.IsClipped());
    EXPECT_NEAR(panel.GetRect().Size().y, height + 120, 0.01);
    EXPECT_THAT(BoxOf(Named("Row")), IsBox({10, height + 10, 400, 100}));
    EXPECT_THAT(BoxOf(Named("Ok")), IsBox({150, 0, 100, 100}));
}

TEST_F(LayoutTest, AMovedChildIsLeftAloneUntilItsPlaceChangesOrARebuild) {
    const Object& row =
        Spawn(R"({"name": "Row", "rect": {"size": [300, 100]}, "HorizontalLayoutGroup": {"align": 0},
        "children": [{"name": "A", "rect": {"size": 100}}, {"name": "B", "rect": {"size": 100}}]})");
    RunFrames();
    RectTransform& b = Named("B").GetRect();
    // The group doesn't put B back, because the place it works out for B is still 100.
    b.SetAnchoredPosition(b.AnchoredPosition() + Vec2(30, 0));
    RunFrames();
    EXPECT_THAT(BoxOf(b.Self()), IsBox({130, 0, 100, 100}));

    // Takes effect at once, without a frame in between.
    RebuildLayout(row);
    EXPECT_THAT(BoxOf(b.Self()), IsBox({100, 0, 100, 100}));

    // Without A, the place of B changes from 100 to 0, so B is moved again.
    Named("A").Destroy();
    RunFrames();
    EXPECT_THAT(BoxOf(b.Self()), IsBox({0, 0, 100, 100}));
}

}  // namespace
}  // namespace Engine
