/*
 * Exercises small helpers for collections, the object tree, transforms, images, animators, type
 * descriptions and timing. Most cases spawn objects from JSON or build them by hand, call one
 * group of helpers and compare the outcome with literal values. The tests share only the world
 * fixture. Lift and GoodsLift serve the two tests on reflection and component copying.
 */
#include "framework/pool/pool.h"
#include "framework/util/device_info.h"
#include "framework/util/dictionary_extension.h"
#include "framework/util/elements/animator_extension.h"
#include "framework/util/elements/color_extension.h"
#include "framework/util/elements/image_extension.h"
#include "framework/util/elements/renderer_extension.h"
#include "framework/util/invoker.h"
#include "framework/util/math/rect_extension.h"
#include "framework/util/objects/tranform_extension.h"
#include "framework/util/reflection/annotations.h"
#include "framework/util/reflection/component_extension.h"
#include "framework/util/reflection/enum_helper.h"
#include "framework/util/reflection/type_extensions.h"
#include "framework/util/time/speed_tester.h"
#include "tests/support/world_test.h"

namespace Orbkit {
namespace {

using testing::ElementsAre;
using ExtensionsTest = Testing::WorldTest;

TEST_F(ExtensionsTest, ListsAndDictionaries) {
    std::vector<int> list{1, 2, 3, 4, 5, 6, 7, 8};
    const std::vector<int> sorted = list;
    Shuffle(list);
    EXPECT_NE(list, sorted);
    // Drawing until the list is empty must give back every element exactly once, whatever the
    // order.
    std::vector<int> drawn;
    while (!IsNullOrEmpty(&list)) drawn.push_back(RemoveRandom(list));
    EXPECT_THAT(drawn, testing::UnorderedElementsAreArray(sorted));
    EXPECT_THROW(RandomItem(list), std::out_of_range);
    EXPECT_THROW(RemoveRandom(list), std::out_of_range);

    const std::map<char, int> sizes{{'a', 1}, {'b', 2}, {'c', 2}};
    // Both 'b' and 'c' hold 2, and the first in key order wins. A value that is absent gives an
    // empty optional instead of an exception.
    EXPECT_EQ(TryGetKeyByValue(sizes, 2), 'b');
    EXPECT_EQ(TryGetKeyByValue(sizes, 3), std::nullopt);
    EXPECT_THAT(GetKeysByValue(sizes, 2), ElementsAre('b', 'c'));
}

TEST_F(ExtensionsTest, ScreenShapesAtTheirLimits) {
    // The ratios of long to short side are 2160 / 1080 = 2 and 1775 / 1000 = 1.775. The calls
    // without a size use the test world's own screen, which is neither shape.
    EXPECT_TRUE(DeviceInfo::IsTallPhone({2160, 1080}));
    EXPECT_TRUE(DeviceInfo::IsIpad({1000, 1775}));
    EXPECT_FALSE(DeviceInfo::IsTallPhone() || DeviceInfo::IsIpad());
}

TEST_F(ExtensionsTest, SearchesAndDestroysChildren) {
    Object& root = Spawn(R"({"name": "Cup", "children": [
        {"name": "Shelf", "children": [{"name": "Cup"}, {"name": "Большая Ваза"}]},
        {"name": "Cup", "active": false}, {"name": "Tray", "PooledObject": {}}]})");
    // Breadth first meets the inactive "Cup" directly under the root before the one inside
    // "Shelf", while depth first enters "Shelf" first. The root bears the same name but is not a
    // candidate itself.
    EXPECT_EQ(FindDeepChildBFS(root, "Cup"), &root.Child(1));
    EXPECT_EQ(FindDeepChildDFS(root, "cUP", EStringMatchType::Exactly_IgnoreCase), &root.Child(0).Child(0));
    EXPECT_EQ(FindDeepChildBFS(root, "ваза", EStringMatchType::Contains), nullptr);
    // Ignoring case has to work beyond ASCII, since only the capital Cyrillic letter differs here.
    EXPECT_EQ(FindDeepChildBFS(root, "ваза", EStringMatchType::Contains_IgnoreCase), &root.Child(0).Child(1));
    EXPECT_EQ(GetChildCount(root, false), 2);

    // The type and the name describe what is spared: "Tray" has the component and "Cup" contains
    // "Cu", so only "Shelf" goes.
    DestroyAllChildren(root, &TypeOf<PooledObject>(), "Cu", EStringMatchType::Contains);
    RunFrames();
    EXPECT_THAT(root.Children(), ElementsAre(root.FindChild("Cup"), root.FindChild("Tray")));
}

TEST_F(ExtensionsTest, ChangesOneAxis) {
    Object& child =
        Spawn(R"({"name": "Parent", "position": [10, 20], "children": [{"name": "Child"}]})").Child(0);
    // This sets the world position: with the parent at x = 10, a world x of 11 leaves a local x of
    // 1. The other two calls add to local values, so the scale becomes 1 + 2 = 3.
    SetPosX(child, 11);
    AddLocalPosY(child, 2);
    AddLocalScaleZ(child, 2);
    EXPECT_EQ(child.LocalPosition(), Vec3(1, 2, 0));
    EXPECT_EQ(child.LocalScale(), Vec3(1, 1, 3));
}

TEST_F(ExtensionsTest, SizesAndColoursElements) {
    Object& parent = Object::Create("Parent");
    parent.Add<RectTransform>().SetSize({300, 200});
    Object& child = Object::Create("Child", &parent);
    RectTransform& rect = child.Add<RectTransform>();
    Image& image = child.Add<Image>();
    image.SetSprite(Sprite::FromPicture(Picture({4, 2})));
    // The picture is 4 by 2, so a height of 50 gives a width of 100. Without a sprite there is no
    // ratio to keep, and the later call with 70 leaves the size alone.
    SetSizeByHeight(image, 50);
    image.SetSprite(nullptr);
    SetSizeByHeight(image, 70);
    EXPECT_EQ(rect.Size(), Vec2(100, 50));

    // An off-centre pivot and a scale of 2 would both shift or enlarge the rectangle, so
    // stretching has to make up for them.
    rect.SetPivot({0, 1});
    child.SetLocalScale(2);
    StretchFullParent(rect);
    EXPECT_EQ(rect.WorldRect(), parent.GetRect().WorldRect());
    // Channels are rounded: 0.5 * 255 = 127.5 becomes 80 in hex and 0.02 * 255 = 5.1 becomes 05.
    // Alpha is left out.
    EXPECT_EQ(ToHtmlStringRGB({1, 0.5f, 0.02f, 0}), "FF8005");
}

TEST_F(ExtensionsTest, AsksAnAnimatorForItsClipsAndParameters) {
    constexpr std::string_view Door =
        R"({"name": "Door", "Animator": {"states": {"Shut": {"on": {"Knock": "Open"}}, "Open": {}}}})";
    const Animator& animator = Spawn(Door).Get<Animator>();
    EXPECT_TRUE(HasParameterOfType(animator, "Knock", AnimatorParameter::Kind::Trigger));
    EXPECT_FALSE(HasParameterOfType(animator, "Knock", AnimatorParameter::Kind::Flag));
    EXPECT_FALSE(ContainsAnimation(animator, "Ope"));

    const AnimationClip* open = TryGetAnimation(animator, "OPEN");
    ASSERT_TRUE(open);
    EXPECT_TRUE(ContainsAnimation(animator, *open));
    // A second door spawned from the same text has an "Open" clip of its own, so clips are
    // compared by identity and not by name.
    EXPECT_FALSE(ContainsAnimation(Spawn(Door).Get<Animator>(), *open));
}

enum class Floor { Cellar = -1, Roof = 2, Ground = 0 };
BOOST_DESCRIBE_ENUM(Floor, Cellar, Roof, Ground)

struct Lift : Component {
    static void Describe(Type<Lift>& type) {
        type.Field("floors", &Lift::floors).Annotate(MinMaxRangeAttribute{-1, 2});
        type.Field("door", &Lift::door);
    }

    RangedInt floors;
    Ref<Object> door;
};
// Adds nothing to its base, which makes it possible to tell an exact class match from an inherited
// one.
struct GoodsLift final : Lift {};

TEST_F(ExtensionsTest, AsksAboutTypes) {
    // The order is neither that of declaration nor signed order: -1 comes last, as it would if
    // compared as unsigned.
    EXPECT_THAT(EnumHelper::ConvertToListInt<Floor>(), ElementsAre(0, 2, -1));
    EXPECT_EQ(EnumHelper::ConvertToDictionaryKeyInt<Floor>().rbegin()->second, "Cellar");
    EXPECT_EQ(EnumHelper::ConvertToDictionaryKeyString<Floor>().at("Roof"), 2);

    const TypeInfo& type = TypeOf<GoodsLift>();
    EXPECT_THAT(GetSerializedFields(type), ElementsAre(type.FindField("floors"), type.FindField("door")));
    EXPECT_TRUE(InheritsFrom(type, TypeOf<Component>()));
    static_assert(InheritsFrom<Invoker, SingletonMono>() && !InheritsFrom<Pool, SingletonMono>());
    EXPECT_TRUE(IsEngineSerializable<RangedFloat>() && IsEngineSerializable<Floor>() &&
                IsEngineSerializable<Color>());
    EXPECT_FALSE(IsEngineSerializable<Drawable>() || IsEngineSerializable<Job>());
}

TEST_F(ExtensionsTest, CopiesAComponentOntoItsExactClass) {
    Lift& source = Object::Create("From").Add<Lift>();
    source.floors.max = 7;
    source.door = source.Self();
    Object& destination = Object::Create("To");
    destination.Add<GoodsLift>();

    // The GoodsLift already present does not count as a Lift here, so a separate Lift is added.
    // The second copy reuses that one, which leaves two components.
    const Lift& copy = CopyComponent(source, destination);
    EXPECT_EQ(&CopyComponent(source, destination), &copy);
    EXPECT_EQ(destination.ComponentCount(), 2);
    EXPECT_EQ(copy.floors.max, 7);
    // The reference is copied as it is and still points at the source's object, not at the
    // destination.
    EXPECT_EQ(copy.door, source.door);
}

TEST_F(ExtensionsTest, AStopwatchEndsOnce) {
    SpeedTester::StartTest("load");
    SpeedTester::StartTest("load");
    EXPECT_TRUE(SpeedTester::EndTest("load"));
    EXPECT_FALSE(SpeedTester::EndTest("load"));
}

}  // namespace
}  // namespace Orbkit
