// Singleton managers: found or made once, duplicates removed, Init and Release once each, and
// nothing made again while the application shuts down.

#include "app/singletons/mono_singleton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/application.h"

namespace Varnholt::singleton_test {

// Follows singleton components from creation to teardown by letting their Init and Release append
// to this one log, which the tests compare as an ordered list. Keeper is the plain case, while
// Helper asks for Keeper during its own teardown and so shows what the order of creation does. The
// log outlives the applications, so the fixture empties it for each test. Destroyed objects go
// only at the end of a frame, which is why the tests run a frame before they look for what is
// left.
std::vector<std::string> g_events;

class Keeper : public MonoSingleton<Keeper> {
protected:
    void Init() override {
        g_events.push_back("Keeper.Init");
        // Registered before Init runs, so Init may reach the instance.
        sawItself = Instance().GetIfAlive() == this;
    }
    void Release() override { g_events.push_back("Keeper.Release"); }

public:
    // Written by Init: true if Instance() already gave back this very object while Init was still
    // running.
    bool sawItself = false;
};

class Helper : public MonoSingleton<Helper> {
protected:
    void Init() override { g_events.push_back("Helper.Init"); }
    // The extra line depends on age. A Helper made after Keeper is released first, finds Keeper
    // alive and logs only its own line; one made before Keeper finds it gone and logs what
    // Instance() returned.
    void Release() override {
        g_events.push_back("Helper.Release");
        // A manager torn down must not bring another back.
        if (!Keeper::isAlive()) g_events.push_back(Keeper::Instance() ? "Keeper made again" : "Keeper not made");
    }
};

class MonoSingletonTest : public ::testing::Test {
protected:
    // Members are built before this body runs and the previous test's application is gone by then,
    // so releases logged during its destruction are wiped too.
    MonoSingletonTest() { g_events.clear(); }
    engine::Application app;
};

TEST_F(MonoSingletonTest, InstanceMakesOnePersistentObjectNamedAfterTheType) {
    EXPECT_FALSE(Keeper::isAlive());
    engine::Ref<Keeper> first = Keeper::Instance();
    ASSERT_TRUE(first);
    EXPECT_EQ(first, Keeper::Instance());
    EXPECT_TRUE(Keeper::isAlive());
    EXPECT_TRUE(first->sawItself);
    EXPECT_EQ(first->Owner().Name(), "Varnholt.singleton_test.Keeper");
    EXPECT_TRUE(first->Owner().Persistent());
    EXPECT_EQ(g_events, std::vector<std::string>{"Keeper.Init"});

    app.DestroyNonPersistentRoots();
    // Destruction waits for the end of the frame. Without this call the reference would still hold
    // even for an object that was about to go.
    app.Frame(1.0 / 60.0);
    EXPECT_TRUE(first);
}

TEST_F(MonoSingletonTest, TheFirstToWakeStaysAndALaterOneDestroysItsOwnObject) {
    engine::GameObject& a = app.CreateObject("A");
    Keeper& kept = a.AddComponent<Keeper>();
    engine::GameObject& b = app.CreateObject("B");
    // Components wake as they are added here, so the Keeper on A is registered already and this
    // one finds the place taken.
    b.AddComponent<Keeper>();
    // Taken before the frame because b itself dangles once its object is destroyed, while this
    // reference turns false.
    engine::Ref<engine::GameObject> duplicate(b);
    app.Frame(1.0 / 60.0);

    EXPECT_FALSE(duplicate);
    EXPECT_EQ(Keeper::Instance().GetIfAlive(), &kept);
    // A single entry also shows that the duplicate ran neither Init nor Release.
    EXPECT_EQ(g_events, std::vector<std::string>{"Keeper.Init"});
}

TEST_F(MonoSingletonTest, AnObjectNotYetAwakeIsFoundAndInitRunsOnce) {
    engine::GameObject* object = nullptr;
    {
        // Puts off waking until the closing brace, so Instance() has to find a component that has
        // not registered itself yet.
        engine::Application::AwakeHold hold(app);
        object = &app.CreateObject("Scene");
        object->CreateChild("Managers").AddComponent<Keeper>();
        engine::Ref<Keeper> found = Keeper::Instance();
        ASSERT_TRUE(found);
        // The manager is still a child of the scene here. It becomes a root of its own when it
        // wakes, which is why two roots are counted after the block.
        EXPECT_EQ(&found->Owner(), object->Find("Managers"));
    }
    EXPECT_EQ(g_events, std::vector<std::string>{"Keeper.Init"});
    // Nothing new was made: the scene and the manager that left it to outlive it.
    EXPECT_EQ(app.Roots().size(), 2u);
}

TEST_F(MonoSingletonTest, AManagerInsideASceneOutlivesTheScene) {
    engine::GameObject& scene = app.CreateObject("Scene");
    scene.GetTransform().SetLocalPosition({3.0f, 0.0f, 0.0f});
    engine::GameObject& managers = scene.CreateChild("Managers");
    managers.GetTransform().SetLocalPosition({1.0f, 2.0f, 0.0f});
    engine::Ref<Keeper> kept(&managers.AddComponent<Keeper>());

    EXPECT_EQ(managers.Parent(), nullptr);
    EXPECT_TRUE(managers.Persistent());
    EXPECT_FALSE(scene.Persistent()) << "the scene itself is not kept";
    // The scene's (3, 0, 0) plus the local (1, 2, 0) gives (4, 2, 0). Leaving the parent with the
    // local value unchanged would move it to (1, 2, 0).
    EXPECT_EQ(managers.GetTransform().Position(), glm::vec3(4.0f, 2.0f, 0.0f)) << "it stays where it stood";

    scene.Destroy();
    app.DestroyNonPersistentRoots();
    app.Frame(1.0 / 60.0);
    ASSERT_TRUE(kept);
    EXPECT_EQ(Keeper::Instance(), kept);
    EXPECT_EQ(g_events, std::vector<std::string>{"Keeper.Init"});
}

TEST_F(MonoSingletonTest, AnObjectMarkedToStayLeavesItsSceneToo) {
    engine::GameObject& scene = app.CreateObject("Scene");
    engine::GameObject& kept = scene.CreateChild("Kept");
    // Added before the component that moves the object, so there is a child to bring along.
    kept.CreateChild("Part");
    kept.AddComponent<DontDestroyObject>();
    engine::Ref<engine::GameObject> held(kept);
    EXPECT_EQ(kept.Parent(), nullptr);
    EXPECT_NE(kept.Find("Part"), nullptr) << "it takes its children along";
    scene.Destroy();
    app.DestroyNonPersistentRoots();
    app.Frame(1.0 / 60.0);
    EXPECT_TRUE(held);
}

TEST_F(MonoSingletonTest, DestroyedInstanceReleasesAndIsMadeAnewOnTheNextAsk) {
    engine::Ref<Keeper> first = Keeper::Instance();
    first->Owner().Destroy();
    EXPECT_TRUE(Keeper::isAlive());  // destruction waits for the end of the frame
    app.Frame(1.0 / 60.0);
    EXPECT_FALSE(Keeper::isAlive());
    EXPECT_FALSE(first);

    engine::Ref<Keeper> second = Keeper::Instance();
    EXPECT_TRUE(second);
    EXPECT_EQ(g_events, (std::vector<std::string>{"Keeper.Init", "Keeper.Release", "Keeper.Init"}));
}

TEST_F(MonoSingletonTest, ShutdownTearsDownNewestFirstAndMakesNothingAgain) {
    Keeper::Instance();
    Helper::Instance();
    app.Shutdown();

    // Helper is newer and goes first. Keeper is still alive at that point, so Helper adds no line
    // about it.
    EXPECT_EQ(g_events, (std::vector<std::string>{"Keeper.Init", "Helper.Init", "Helper.Release", "Keeper.Release"}));
    // Emptied so that an Init caused by the calls below would show.
    g_events.clear();
    EXPECT_FALSE(Keeper::Instance());
    EXPECT_FALSE(Keeper::isAlive());
    EXPECT_TRUE(g_events.empty());
}

TEST_F(MonoSingletonTest, ATeardownThatAsksForAGoneManagerGetsNone) {
    Helper::Instance();  // older: torn down after Keeper
    Keeper::Instance();
    app.Shutdown();
    // The whole log is Helper.Init, Keeper.Init, Keeper.Release, Helper.Release, then this line:
    // Keeper had gone before Helper asked, and Instance() came back empty.
    EXPECT_EQ(g_events.back(), "Keeper not made");
}

// Written without the fixture, whose own application would exist beside these two. The first one
// ends by leaving its scope, with no call to Shutdown, and must still leave no instance behind for
// the second.
TEST(MonoSingletonFreshApplication, StartsWithoutManagers) {
    {
        engine::Application first;
        Keeper::Instance();
        EXPECT_TRUE(Keeper::isAlive());
    }
    engine::Application second;
    EXPECT_FALSE(Keeper::isAlive());
}

}  // namespace Varnholt::singleton_test
