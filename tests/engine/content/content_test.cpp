/*
 * Tests how objects, components and assets are read from JSON, and how stored records are read and
 * written. Small types declare their fields through Describe, and that one description serves the
 * reading, the checks, the actions callable from data and the writing. ContentTest registers these
 * types and writes two files, then spawns scenes that use them as templates and assets. The
 * StoredRecordTest cases need no world and work directly on text.
 */
#include <nlohmann/json.hpp>

#include "engine/content/stored_record.h"
#include "tests/support/world_test.h"

namespace Engine {
namespace {

// Records hold a mood as its number, so the order of the names is part of the stored form: 1 is
// Cross.
BOOST_DEFINE_ENUM_CLASS(Mood, Calm, Cross)

struct Recipe : AssetBase {
    static void Describe(Type<Recipe>& type) {
        type.Field("minutes", &Recipe::minutes);
        type.Field("mood", &Recipe::mood);
        type.Field("weights", &Recipe::weights);
    }

    int minutes = 1;
    Mood mood = Mood::Calm;
    std::vector<float> weights;
};

struct Bell : Component {
    static void Describe(Type<Bell>& type) {
        // Positive refuses zero as well; the table of faults below checks that.
        type.Field("volume", &Bell::volume).Positive();
        type.Field("tint", &Bell::tint);
        type.Field("partner", &Bell::partner);
        type.Field("recipe", &Bell::recipe);
        type.Field("spare", &Bell::spare);
        type.Field("onRing", &Bell::onRing);
        // Lets an action list name the method as "Bell.SetVolume".
        type.Operation("SetVolume", &Bell::SetVolume);
    }
    void SetVolume(float value) { volume = value; }

    float volume = 1;
    Color tint;
    // Written in JSON as the name of an object, which must lead to exactly one Bell.
    Ref<Bell> partner;
    // Takes either the name of a file or a recipe written in place.
    Asset<Recipe> recipe;
    TemplateOf<Bell> spare;
    ActionList onRing;
};

struct DoorBell final : Bell {
    static void Describe(Type<DoorBell>& type) {
        // Brings in the fields of Bell, so "volume" is valid in a DoorBell; only the required door
        // can be missing.
        type.Base<Bell>();
        type.Field("door", &DoorBell::door).Required();
    }

    Ref<Object> door;
};

class ContentTest : public Testing::WorldTest {
protected:
    ContentTest() {
        // The types must be known before a test spawns anything that names them. In porch, the
        // outer bell points to Inner, whose action list acts on its parent without a value of its
        // own and on itself with a fixed false.
        types.Add<Bell, DoorBell, Recipe>();
        content.Write("bun.json", R"({"type": "Recipe", "minutes": 20})");
        content.Write("porch.json",
                      R"({"Bell": {"volume": 2, "tint": "#FF000080", "partner": "Inner"}, "children": [
            {"name": "Inner", "Bell": {"recipe": "bun", "onRing": [
                {"target": "..", "call": "Bell.SetVolume"}, {"target": ".", "call": "SetActive", "value": false}]}}]})");
    }
};

TEST_F(ContentTest, OverridesLieOverTheTemplateAndEachUseKeepsItsOwnReferences) {
    Spawn(R"({"children": [
        {"name": "Front", "template": "porch"},
        {"name": "Back", "template": "porch", "Bell": {"volume": 3},
         "overrides": {"Inner": {"Bell": {"partner": "Front"}}}, "children": [{"name": "Mat"}]}]})");
    const auto& back = Named("Back").Get<Bell>();

    // The use of the template wins where it sets a field, and the tint still comes from the file:
    // 0x80 is 128 of 255.
    EXPECT_EQ(back.volume, 3);
    EXPECT_EQ(back.tint, (Color{1, 0, 0, 128.f / 255}));
    // "Inner" is found within each use, so Back does not end up with Front's child. An override
    // may still point outside the template, as it does here to Front.
    EXPECT_EQ(back.partner->Self().Parent(), &Named("Back"));
    EXPECT_EQ(&back.partner->partner->Self(), &Named("Front"));
    EXPECT_EQ(back.partner->recipe->minutes, 20);
    // Inner from the template and Mat from the use: children are added, not replaced.
    EXPECT_EQ(back.Self().ChildCount(), 2);
}

TEST_F(ContentTest, ParametersReachThroughTemplatesAndAreChecked) {
    content.Write("bell.json", R"({"parameters": {"volume": 5}, "Bell": {"volume": "$volume"}})");
    // A null parameter has no default and must be given. The 9 passes from `with` through tower
    // into bell, while Plain falls back on 5.
    content.Write("tower.json", R"({"parameters": {"loud": null}, "children": [
        {"template": "bell", "name": "Plain"}, {"template": "bell", "name": "Loud", "with": {"volume": "$loud"}}]})");
    Spawn(R"({"template": "tower", "with": {"loud": 9}})");
    EXPECT_EQ(Named("Plain").Get<Bell>().volume, 5);
    EXPECT_EQ(Named("Loud").Get<Bell>().volume, 9);

    // A value that is not given, a parameter the template does not know, and `with` on an object
    // that has no template.
    for (const auto& [use, problem] :
         {std::pair(R"({"template": "tower"})", R"(needs "loud")"),
          std::pair(R"({"template": "bell", "with": {"loud": 1}})", "no such parameter"),
          std::pair(R"({"with": {"loud": 1}})", "no such field")}) {
        Testing::CapturedErrors errors;
        Spawn(use);
        EXPECT_THAT(errors.lines, testing::ElementsAre(testing::HasSubstr(problem)));
    }
}

TEST_F(ContentTest, ACopyActsOnItselfAndNotOnTheOriginal) {
    const auto& original = Spawn(R"({"template": "porch"})").Get<Bell>();
    const Bell& copy = Instantiate(original);

    // The 9 goes to the action without a value, so the copy's volume changes. SetActive has its
    // own value and keeps false. Both targets must lie in the copy.
    copy.partner->onRing.Invoke(9);

    EXPECT_EQ(copy.volume, 9);
    EXPECT_FALSE(copy.partner->Self().IsActive());
    EXPECT_EQ(original.volume, 2);
    EXPECT_TRUE(original.partner->Self().IsActive());
}

TEST_F(ContentTest, AssetsAreSharedAndReleasedWhenUnused) {
    Assets& assets = Service<Assets>();
    Asset<ObjectTemplate> porch = assets.Get<ObjectTemplate>("porch");
    assets.ReleaseUnused();
    // Porch is held by the handle, and bun by the recipe field inside porch, so both stay.
    EXPECT_EQ(assets.LoadedCount(), 2);

    porch = nullptr;
    // One pass is enough for both: once porch is let go, nothing holds bun either.
    assets.ReleaseUnused();
    EXPECT_EQ(assets.LoadedCount(), 0);
}

TEST_F(ContentTest, EachFaultNamesItsFileObjectAndField) {
    content.Write("loop.json", R"({"children": [{"name": "Again", "template": "loop"}]})");
    content.Write("selfish.json", R"({"Bell": {"spare": "selfish"}})");
    content.Write("torn.json", R"({"type": )");
    // Each entry pairs the members of object X with a part of the message they must cause. Two
    // siblings are called Twin, so a reference to that name is ambiguous.
    const std::pair<std::string, std::string> cases[] = {
        {R"("Gong": {})", "test: Room/X: Gong: there is no such component"},
        {R"("size": 1)", "test: Room/X: size: an object has no such field"},
        {R"("position": [1])", "position: expected a list of 2 or 3 numbers, found [1]"},
        {R"("layer": "Roof")", R"(layer: "Roof" is none of Default, UI)"},
        {R"("children": [3])", "test: Room/X/Object: expected {...}, found 3"},
        {R"("Bell": 3)", "Bell: expected {...}, found 3"},
        {R"("Bell": {"pitch": 1})", "Bell.pitch: Bell has no such field"},
        {R"("Bell": {"volume": "loud"})", R"(Bell.volume: expected a number, found "loud")"},
        {R"("Bell": {"volume": 0})", "Bell.volume: must be above zero"},
        {R"("Bell": {"tint": "#12345G"})", "Bell.tint: expected \"#RRGGBB\""},
        {R"("DoorBell": {"volume": 2})", "DoorBell.door: is required"},
        {R"("Bell": {"partner": "Room"})", R"(Bell.partner: there is no Bell at "Room")"},
        {R"("Bell": {"partner": "Twin"})", R"(Bell.partner: "Twin" could be)"},
        {R"("Bell": {"recipe": "cake"})", "Bell.recipe: cake.json: there is no such file"},
        {R"("Bell": {"recipe": "../bun"})", "there is no such file"},
        {R"("Bell": {"recipe": "torn"})", "Bell.recipe: torn.json: parse error at line 1"},
        {R"("Bell": {"recipe": {"weights": [1, true]}})", "Bell.recipe.weights[1]: expected a number"},
        {R"("Bell": {"spare": "selfish"})", "selfish.json: selfish: Bell.spare: selfish refers to itself"},
        {R"("Bell": {"onRing": [{"target": ".", "call": "Bell.Melt"}]})", "Bell.onRing[0].call: there is no"},
        {R"("template": "loop")", "loop.json: loop/Again: template: loop.json includes itself"},
        {R"("template": "porch", "overrides": {"Outer": {}})", "overrides.Outer: the template has no such"},
    };
    for (const auto& [members, message] : cases) {
        const Testing::CapturedErrors errors;
        // The members are pasted after a comma, so each entry must hold at least one field.
        Spawn(R"({"name": "Room", "children": [{"name": "Twin", "Bell": {}}, {"name": "Twin", "Bell": {}},
                                               {"name": "X", )" +
              members + "}]}");
        // Exactly one line is expected, so a fault must not set off further reports.
        EXPECT_THAT(errors.lines, testing::ElementsAre(testing::HasSubstr(message))) << members;
    }
}

TEST(StoredRecordTest, IsCompactAndForgivesAllButWrongTypes) {
    const auto recipe =
        FromJsonText<Recipe>(R"({"old": 1, "minutes": null, "mood": 1, "weights": [0.1, 2]})");
    // The unknown key is dropped and null keeps the default of 1. The float 0.1 is written in its
    // short form, not with the digits a double would show.
    EXPECT_EQ(ToJsonText(recipe), R"({"minutes":1,"mood":1,"weights":[0.1,2.0]})");

    // Broken text, a list in place of an object, a fraction-style number for an int, one above
    // 2147483647, and 5000 open brackets. The last fails although it stands under a key that would
    // otherwise be ignored.
    for (const std::string& text :
         {std::string("{"), std::string("[]"), std::string(R"({"minutes": 4e9})"),
          std::string(R"({"minutes": 4000000000})"), R"({"old": )" + std::string(5000, '[')}) {
        EXPECT_THROW(FromJsonText<Recipe>(text), ContentError) << text.substr(0, 30);
    }
}

// Held by value in Trip::stops, so the writer also meets a list of objects.
struct Stop {
    static void Describe(Type<Stop>& type) {
        type.Field("minutes", &Stop::minutes);
        type.Field("mood", &Stop::mood);
        type.Field("weights", &Stop::weights);
    }

    int minutes = 1;
    Mood mood = Mood::Calm;
    std::vector<float> weights;
};

struct Trip {
    static void Describe(Type<Trip>& type) {
        type.Field("start", &Trip::start);
        type.Field("tint", &Trip::tint);
        type.Field("unset", &Trip::unset);
        type.Field("gaps", &Trip::gaps);
        type.Field("legs", &Trip::legs);
        type.Field("stops", &Trip::stops);
        type.Field("area", &Trip::area);
        type.Field("note", &Trip::note);
    }

    Vec2 start{1.5f, -0.1f};
    Color tint{0.2f, 0.4f, 0.6f, 1};
    // An empty optional, a list that begins and ends with one, an empty list under a key, a key
    // with quotes and a text with a line break: each is a place where text written directly could
    // differ from a dumped tree.
    std::optional<int> unset;
    std::vector<std::optional<int>> gaps{std::nullopt, 2, std::nullopt};
    std::map<std::string, std::vector<int>> legs{{"a", {}}, {"b \"quoted\"", {1, 2}}};
    std::vector<Stop> stops{Stop{}, Stop{.minutes = 3, .mood = Mood::Cross, .weights = {0.5f}}};
    Rect area{{0, 1}, {2, 3}};
    std::string note = "line\nbreak";
};

// A stored record is written straight into text; a value that is made a map or a list by its first
// member, or that nothing is written to, must come out as the tree of the same writes dumps it.
TEST(StoredRecordTest, IsWrittenAsTheTreeOfTheSameValuesWouldBe) {
    const WriteContext context{.isStoredRecord = true};
    // The same writer serves both trips, so anything left over from the first would show in the
    // second.
    JsonWriter writer;
    for (const Trip& trip : {Trip{}, Trip{.gaps = {}, .legs = {}, .stops = {}, .note = ""}}) {
        Json tree;
        // The same write function fills the tree here and the text below; only the target differs.
        ValueTypeOf<Trip>().write(Sink(tree, context), &trip);
        // Dumped without indentation and without escaping non-ASCII characters; invalid UTF-8 is
        // replaced instead of throwing.
        EXPECT_EQ(WriteStored(writer, ValueTypeOf<Trip>(), &trip),
                  tree.dump(-1, ' ', false, Json::error_handler_t::replace));
    }
}

}  // namespace
}  // namespace Engine
