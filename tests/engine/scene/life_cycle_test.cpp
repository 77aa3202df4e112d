/*
 * Checks the order in which components hear of creation, enabling, updates and destruction, and
 * what happens when a callback changes the tree under way. Probes append "name.callback" entries
 * to a Diary held as a service of the world. A test spawns a tree, runs frames and compares the
 * text that Told() returns. Told() also empties the diary, so an expectation covers what happened
 * since the last reading.
 */
#include "engine/scene/scenes.h"
#include "tests/support/world_test.h"

namespace Engine {
namespace {

/// What the probes of a world have been told, and what a test has them do then.
struct Diary {
    std::string Take() { return std::exchange(entries, {}); }

    std::string entries;
    std::map<std::string, std::function<void()>> reactions;
};

class Probe final : public Component {
    // The entry is written before its reaction runs, so whatever the reaction sets off is listed
    // after it. extract() takes the reaction out of the map first: it fires once, and its function
    // stays alive in the node even if the reaction registers others.
    void Note(const std::string& what) {
        Diary& diary = Service<Diary>();
        const std::string entry = Self().Name() + "." + what;
        diary.entries += (diary.entries.empty() ? "" : " ") + entry;
        if (const auto reaction = diary.reactions.extract(entry)) reaction.mapped()();
    }

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnAppPause(bool) override { Note("pause"); }
};

class LifeCycleTest : public Testing::WorldTest {
protected:
    LifeCycleTest() { types.Add<Probe>(); }

    static std::string Told() { return Service<Diary>().Take(); }
    static void When(const std::string& entry, std::function<void()> reaction) {
        Service<Diary>().reactions[entry] = std::move(reaction);
    }
};

TEST_F(LifeCycleTest, ComponentsAreToldInOrder) {
    const Ref a = Spawn(R"({"name": "A", "Probe": {}, "children": [
        {"name": "Off", "Probe": {"enabled": false}}, {"name": "Hidden", "active": false, "Probe": {}}]})");
    // Creation runs through the tree before anything is enabled. Off is created though disabled,
    // while Hidden, on an inactive object, hears nothing.
    EXPECT_EQ(Told(), "A.create Off.create A.enable");

    RunFrames(2);
    world->SetPaused(true);
    // Start comes once, ahead of the first update. The pause also reaches the disabled Off, but
    // not Hidden, which was not created.
    EXPECT_EQ(Told(), "A.start A.update A.late A.update A.late A.pause Off.pause");

    a->SetActive(false);
    a->SetActive(true);
    // Destroy() takes effect at the end of the frame: the Ref still holds and A gets one more
    // update before it is disabled and destroyed.
    a->Destroy();
    EXPECT_TRUE(a);
    RunFrames();
    EXPECT_EQ(Told(), "A.disable A.enable A.update A.late A.disable A.destroy Off.destroy");
    EXPECT_FALSE(a);
}

TEST_F(LifeCycleTest, ActivationsNest) {
    Spawn(
        R"({"children": [{"name": "A", "active": false, "Probe": {}, "children": [{"name": "Kid", "Probe": {}}]},
                           {"name": "B", "active": false, "Probe": {}}]})");
    // Runs inside A's own activation. Kid has been created by then but not enabled, and because A
    // is switched off again Kid gets neither an enable nor a disable. B's activation runs in full
    // within the callback.
    When("A.enable", [] {
        Named("A").SetActive(false);
        Named("B").SetActive(true);
    });

    Named("A").SetActive(true);

    EXPECT_EQ(Told(), "A.create Kid.create A.enable A.disable B.create B.enable");
}

TEST_F(LifeCycleTest, CallbacksMayChangeATreeThatIsBeingDestroyed) {
    Spawn(R"({"name": "A", "Probe": {}, "children": [{"name": "Rescued"}]})");
    const Ref rescued = Named("Rescued");
    const Ref bystander = Spawn(R"({"name": "B", "Probe": {}})");
    Ref<Object> latecomer;
    // Disabling comes before the children are destroyed, so a child can still be moved out here.
    // One added in A.destroy is too late and goes down with A, and B, destroyed from the same
    // callback, is gone within the same frame.
    When("A.disable", [&] { rescued->SetParent(nullptr); });
    When("A.destroy", [&] {
        latecomer = Object::Create("Late", &Named("A"));
        bystander->Destroy();
    });

    Named("A").Destroy();
    RunFrames();

    EXPECT_TRUE(rescued && rescued->IsActiveInHierarchy());
    EXPECT_FALSE(latecomer);
    EXPECT_FALSE(bystander);
}

TEST_F(LifeCycleTest, AListenerWhileEnabledIsNotHeardAfterADisable) {
    auto& probe = Object::Create("A").Add<Probe>();
    Event<> event;
    int heard = 0;
    // Disabling removes the listener for good rather than muting it: after enabling again the
    // second Raise() leaves the count at 1.
    event.WhileEnabled(probe, [&] { ++heard; });

    event.Raise();
    probe.SetEnabled(false);
    probe.SetEnabled(true);
    event.Raise();

    EXPECT_EQ(heard, 1);
}

TEST_F(LifeCycleTest, AHeldBackSceneReplacesAllButWhatIsKept) {
    content.Write("scenes/Next.json", R"({"children": [{"name": "New", "Probe": {"enabled": false}}]})");
    const Ref old = Spawn(R"({"name": "Old", "Probe": {"enabled": false}, "children": [{"name": "Kept"}]})");
    const Ref kept = Named("Kept");
    kept->KeepAcrossScenes();
    // Drops the "Old.create" entry, so that the next readings show the scene change alone.
    Told();

    // The load waits at Ready, with the old scene untouched and nothing created, until
    // AllowActivation().
    const auto load = Service<Scenes>().LoadHeldBack("Next");
    RunFrames(3);
    EXPECT_EQ(load->Progress(), SceneLoad::Ready);
    EXPECT_EQ(Told(), "");

    load->AllowActivation();
    RunFrames();
    EXPECT_TRUE(load->IsDone());
    EXPECT_EQ(Told(), "Old.destroy New.create");
    EXPECT_EQ(Service<Scenes>().ActiveName(), "Next");
    // Kept was a child of Old, yet it outlives its parent.
    EXPECT_TRUE(kept && !old);

    const Testing::CapturedErrors errors;
    Service<Scenes>().Load("Missing");
    RunFrames();
    EXPECT_THAT(errors.lines, testing::ElementsAre("scenes/Missing.json: there is no such file"));
    EXPECT_EQ(Service<Scenes>().ActiveName(), "Next");
}

}  // namespace
}  // namespace Engine
