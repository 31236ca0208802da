// The order of hooks, deferred destruction and changes made while the tree is walked.

#include <gtest/gtest.h>

#include "engine/core/application.h"

namespace engine {
namespace {

// Where the recorders write. It points at the fixture's list while a CoreTest exists and is null
// otherwise; Recorder checks for null, Ordered does not and so needs the fixture.
std::vector<std::string>* g_events = nullptr;

class Recorder : public Component {
public:
    // On a visible object AddComponent has already run Awake and OnEnable when it returns. A tag
    // set on the returned component therefore shows only in later events, and the first two read
    // "r:wake" and "r:enable".
    std::string tag = "r";
    std::function<void(Recorder&)> onUpdate;
    void Awake() override { Note("wake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void FixedUpdate() override { Note("fixed"); }
    void Update() override {
        Note("frame");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void Note(const char* what) {
        if (g_events) g_events->push_back(tag + ":" + what);
    }
};

class Quiet : public Component {};

class Ordered : public Component {
public:
    // Lower values step earlier: Ordered runs ahead of a Recorder that was added to the object
    // before it.
    static constexpr int kStepOrder = -10;
    void Update() override { g_events->push_back("ordered"); }
};

class CoreTest : public ::testing::Test {
protected:
    CoreTest() { g_events = &events; }
    // This body runs before the members are destroyed, so the hooks that app's own teardown may
    // call are not recorded.
    ~CoreTest() override { g_events = nullptr; }
    std::vector<std::string> events;
    Application app;
};

TEST_F(CoreTest, HooksRunInFrameOrder) {
    GameObject& object = app.CreateObject("A");
    object.AddComponent<Recorder>();
    EXPECT_EQ(events, (std::vector<std::string>{"r:wake", "r:enable"}));
    events.clear();
    // One sixtieth of a second is exactly one fixed step, so each hook shows up once. Hiding and
    // showing afterwards repeats neither Awake nor Start.
    app.Frame(1.0 / 60.0);
    EXPECT_EQ(events, (std::vector<std::string>{"r:start", "r:fixed", "r:frame", "r:late"}));
    events.clear();
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_EQ(events, (std::vector<std::string>{"r:disable", "r:enable"}));
}

TEST_F(CoreTest, DisabledComponentIsNotDisabledAgainWhenHidden) {
    GameObject& object = app.CreateObject("A");
    Recorder& recorder = object.AddComponent<Recorder>();
    // Accounts for the first "r:disable". Hiding and showing the object then adds nothing, because
    // the component is already off, and "r:enable" comes only when it is switched on again.
    recorder.SetEnabled(false);
    object.SetActive(false);
    object.SetActive(true);
    recorder.SetEnabled(true);
    // The object still goes through start, frame and late in the coming frame before it is taken
    // down. A frame of zero length runs no fixed step.
    object.Destroy();
    app.Frame(0.0);
    EXPECT_EQ(events, (std::vector<std::string>{"r:wake", "r:enable", "r:disable", "r:enable", "r:start", "r:frame",
                                                "r:late", "r:disable", "r:destroy"}));
}

TEST_F(CoreTest, NothingIsMadeOnceShutdownHasBegun) {
    // Makes an object from within its own teardown. That failure is caught and logged as one
    // error, while the same call made by the test after Shutdown throws to the caller.
    struct Maker : Component {
        void OnDestroy() override { App().CreateObject("Late"); }
    };
    app.CreateObject("A").AddComponent<Maker>();
    std::vector<std::string> errors;
    int sink = base::AddLogSink([&](base::LogLevel level, std::string_view text) {
        if (level == base::LogLevel::Error) errors.emplace_back(text);
    });
    app.Shutdown();
    base::RemoveLogSink(sink);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("shutting down"), std::string::npos);
    EXPECT_THROW(app.CreateObject("After"), std::logic_error);
    EXPECT_TRUE(app.Roots().empty());
}

TEST_F(CoreTest, HiddenObjectWakesWhenShown) {
    GameObject& parent = app.CreateObject("P");
    parent.SetActive(false);
    GameObject& child = parent.CreateChild("C");
    child.AddComponent<Recorder>();
    // Under a hidden parent even Awake is put off, so a whole frame passes without an event.
    app.Frame(0.02);
    EXPECT_TRUE(events.empty());
    parent.SetActive(true);
    EXPECT_EQ(events, (std::vector<std::string>{"r:wake", "r:enable"}));
}

TEST_F(CoreTest, AwakeHoldWaitsForFields) {
    GameObject* object = nullptr;
    {
        // While the hold lives, new components do not wake; they do so when the block ends. That
        // is why the tag is in place for the first event here.
        Application::AwakeHold hold(app);
        object = &app.CreateObject("T");
        object->AddComponent<Recorder>().tag = "filled";
        EXPECT_TRUE(events.empty());
    }
    EXPECT_EQ(events, (std::vector<std::string>{"filled:wake", "filled:enable"}));
}

TEST_F(CoreTest, DestructionWaitsForEndOfFrameAndCoversWholeObject) {
    GameObject& parent = app.CreateObject("P");
    parent.AddComponent<Recorder>().tag = "p";
    GameObject& child = parent.CreateChild("C");
    child.AddComponent<Recorder>().tag = "c";
    Ref<GameObject> parentRef(parent), childRef(child);
    // Gets the first frame's start events out of the way before the list is cleared.
    app.Frame(0.0);
    events.clear();
    // Both objects still take part in the coming frame. Then the whole tree is disabled, parent
    // first, before the first OnDestroy runs.
    parent.Destroy();
    EXPECT_TRUE(parentRef);  // still there until the frame ends
    app.Frame(0.0);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_THROW(parentRef->Name(), StaleRefError);
    EXPECT_EQ(events, (std::vector<std::string>{"p:frame", "c:frame", "p:late", "c:late", "p:disable", "c:disable",
                                                "p:destroy", "c:destroy"}));
}

TEST_F(CoreTest, ChangesDuringAWalk) {
    GameObject& a = app.CreateObject("A");
    GameObject& b = app.CreateObject("B");
    auto& first = a.AddComponent<Recorder>();
    first.tag = "a";
    b.AddComponent<Recorder>().tag = "b";
    app.Frame(0.0);
    events.clear();
    // During its step, A hides B, adds a new component and moves itself under B.
    first.onUpdate = [&](Recorder& self) {
        // Each change shows in the walk under way: b gets no frame step, the new component wakes
        // under its default tag but does not start yet, and the move under the hidden b disables
        // a, which so misses its late step.
        b.SetActive(false);
        app.CreateObject("N").AddComponent<Recorder>().tag = "n";
        self.Owner().SetParent(&b);
        self.onUpdate = nullptr;
    };
    app.Frame(0.0);
    EXPECT_EQ(events, (std::vector<std::string>{"a:frame", "b:disable", "r:wake", "r:enable", "a:disable"}));
    events.clear();
    // Showing b also enables a, now its child. The walk follows the new tree, b, then a below it,
    // then the newer root, and the new component starts only in this frame.
    b.SetActive(true);
    app.Frame(0.0);
    EXPECT_EQ(events, (std::vector<std::string>{"b:enable", "a:enable", "n:start", "b:frame", "a:frame", "n:frame",
                                                "b:late", "a:late", "n:late"}));
}

TEST_F(CoreTest, OnlyComponentsWithAStepAreVisitedInDeclaredOrder) {
    // The step set follows from which hooks a class overrides: Quiet has none and is never
    // visited, Ordered has the frame step alone.
    EXPECT_EQ(detail::StepsOf<Quiet>(), 0);
    EXPECT_EQ(detail::StepsOf<Ordered>(), StepBit(Step::Frame));
    GameObject& object = app.CreateObject("A");
    object.AddComponent<Recorder>().tag = "r";
    object.AddComponent<Ordered>();
    app.Frame(0.0);
    EXPECT_EQ(events, (std::vector<std::string>{"r:wake", "r:enable", "r:start", "ordered", "r:frame", "r:late"}));
}

TEST_F(CoreTest, FixedStepsFollowScaledTime) {
    app.CreateObject("A").AddComponent<Recorder>();
    app.GetTime().timeScale = 2.0;
    // Drops the wake and enable events.
    events.clear();
    app.Frame(0.1);  // 0.2 scaled seconds: twelve fixed steps
    EXPECT_EQ(std::count(events.begin(), events.end(), "r:fixed"), 12);
    EXPECT_DOUBLE_EQ(app.GetTime().time, 0.2);
    app.Frame(10.0);  // capped
    // The 10 s frame is cut to maximumDeltaTime, and the unscaled delta reports the cut value.
    EXPECT_DOUBLE_EQ(app.GetTime().unscaledDeltaTime, app.GetTime().maximumDeltaTime);
}

TEST_F(CoreTest, ExceptionEndsOnlyItsHook) {
    GameObject& object = app.CreateObject("A");
    auto& failing = object.AddComponent<Recorder>();
    failing.tag = "bad";
    // The exception ends this Update alone: the second component on the same object still gets its
    // step, and one error is logged.
    failing.onUpdate = [](Recorder&) { throw std::runtime_error("boom"); };
    object.AddComponent<Recorder>().tag = "good";
    std::vector<std::string> errors;
    int sink = base::AddLogSink([&](base::LogLevel level, std::string_view text) {
        if (level == base::LogLevel::Error) errors.emplace_back(text);
    });
    app.Frame(0.0);
    base::RemoveLogSink(sink);
    EXPECT_NE(std::find(events.begin(), events.end(), "good:frame"), events.end());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("boom"), std::string::npos);
}

// Shutdown takes the scene's object first, then the persistent ones in reverse order of creation.
// Each of these objects is disabled and destroyed before the next one's turn.
TEST_F(CoreTest, ShutdownTearsDownPersistentObjectsLastNewestFirst) {
    GameObject& first = app.CreateObject("First");
    first.SetPersistent();
    first.AddComponent<Recorder>().tag = "first";
    GameObject& second = app.CreateObject("Second");
    second.SetPersistent();
    second.AddComponent<Recorder>().tag = "second";
    app.CreateObject("Scene").AddComponent<Recorder>().tag = "scene";
    events.clear();
    app.Shutdown();
    EXPECT_TRUE(app.ShuttingDown());
    EXPECT_EQ(events, (std::vector<std::string>{"scene:disable", "scene:destroy", "second:disable", "second:destroy",
                                                "first:disable", "first:destroy"}));
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST(TransformTest, WorldPoseAndMirror) {
    Application app;
    GameObject& parent = app.CreateObject("P");
    parent.GetTransform().SetLocalPosition({2, 1, 0});
    parent.GetTransform().SetLocalEulerAngles({0, 180, 0});  // a mirror on screen
    GameObject& child = parent.CreateChild("C");
    child.GetTransform().SetLocalPosition({1, 0, 0});
    // The half turn about y flips the child's local x from 1 to -1, and the parent stands at x =
    // 2, so the child ends up at 2 - 1 = 1.
    EXPECT_NEAR(child.GetTransform().Position().x, 1.0f, 1e-5f);
    EXPECT_TRUE(child.GetTransform().IsMirrored());
    child.GetTransform().SetLocalEulerAngles({0, 0, 30});
    glm::vec3 world = child.GetTransform().EulerAngles();
    EXPECT_NEAR(world.y, 180.0f, 1e-3f);

    GameObject& other = app.CreateObject("O");
    other.GetTransform().SetLocalScale({2, 2, 1});
    glm::vec3 before = child.GetTransform().Position();
    // With true the world pose is kept: under a parent scaled by 2, the local scale becomes 1 / 2
    // = 0.5.
    child.SetParent(&other, true);
    EXPECT_NEAR(glm::distance(child.GetTransform().Position(), before), 0.0f, 1e-4f);
    EXPECT_NEAR(child.GetTransform().LocalScale().x, 0.5f, 1e-5f);
}

// FindService only looks and gives null until the service exists, while Service makes it on first
// use from the Application and returns that same one afterwards. ProvideService replaces an
// existing one: the value goes from 3 to 7.
TEST(ServiceTest, MadeOnceProvidedOrFound) {
    struct Counter {
        explicit Counter(Application&) {}
        int value = 0;
    };
    Application app;
    EXPECT_EQ(app.FindService<Counter>(), nullptr);
    app.Service<Counter>().value = 3;
    EXPECT_EQ(app.Service<Counter>().value, 3);
    auto injected = std::make_shared<Counter>(app);
    injected->value = 7;
    app.ProvideService(injected);
    EXPECT_EQ(app.FindService<Counter>()->value, 7);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

struct Marker : Component {};
struct OtherMarker : Component {};

TEST(LookupTest, RememberedLookupsFollowAddsAndDestruction) {
    Application app;
    GameObject& object = app.CreateObject("A");
    // The missing result is remembered, so adding a Marker has to clear it or the next lookup
    // would still say null.
    EXPECT_EQ(object.GetComponent<Marker>(), nullptr);  // remembered as absent
    Marker& marker = object.AddComponent<Marker>();
    EXPECT_EQ(object.GetComponent<Marker>(), &marker);
    OtherMarker& other = object.AddComponent<OtherMarker>();
    // A lookup made through a component searches all of its object, not just itself.
    EXPECT_EQ(other.GetComponent<Marker>(), &marker);
    // Asking for the base type gives the component added first.
    EXPECT_EQ(object.GetComponent<Component>(), &marker);
    // Destroys one component and leaves its object alive. After the frame both remembered answers
    // must be renewed: Marker is absent again, and the base type now finds the other component.
    app.Destroy(marker);
    app.Frame(0.0);
    EXPECT_EQ(object.GetComponent<Marker>(), nullptr);
    EXPECT_EQ(object.GetComponent<Component>(), &other);
}

}  // namespace
}  // namespace engine
