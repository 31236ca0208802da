// Trigger contacts: their order, layers, box shapes, and changes made while they are told.

#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "engine/core/application.h"
#include "engine/physics/body.h"
#include "engine/physics/box_trigger.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/trigger_listener.h"

namespace engine {
namespace {

// Steps a small physics world and checks which trigger contacts are told, to whom and in what
// order. Each object's listener appends to one shared log: "A>B" means A was told that B entered,
// "A<B" that B left. A test builds overlapping boxes, runs one fixed step, then takes the log,
// which empties it, so each comparison covers only what happened since the last one. Further tests
// ask the world directly for boxes in an area, follow a fast body through several steps of one
// frame, and compare the contacts with a plain check of every pair.
constexpr double kStep = Time::kFixedDeltaTime;

class Listener : public Component, public TriggerListener {
public:
    explicit Listener(std::vector<std::string>& log) : m_log(log) {}
    // Optional hook that runs after the entry is logged, so whatever it changes or destroys can't
    // alter that entry.
    std::function<void(BoxTrigger&)> onEnter;
    void OnTriggerEnter(BoxTrigger& other) override {
        m_log.push_back(Owner().Name() + ">" + other.Owner().Name());
        if (onEnter) onEnter(other);
    }
    void OnTriggerExit(BoxTrigger& other) override { m_log.push_back(Owner().Name() + "<" + other.Owner().Name()); }

private:
    // A reference to the fixture's log, which has to outlive the listeners.
    std::vector<std::string>& m_log;
};

class TriggerTest : public ::testing::Test {
protected:
    using Log = std::vector<std::string>;

    // Triggers are created in the order of the Make calls, and the expected logs depend on that
    // order.
    GameObject& Make(std::string_view name, glm::vec2 at, glm::vec2 size = {1, 1}, int layer = 0) {
        GameObject& object = app.CreateObject(name);
        object.SetLayer(layer);
        object.GetTransform().SetLocalPosition({at, 0});
        object.AddComponent<BoxTrigger>().SetSize(size);
        object.AddComponent<Listener>(log);
        return object;
    }
    // A frame exactly one fixed step long runs one contact pass.
    void Step() { app.Frame(kStep); }
    Log Take() { return std::exchange(log, {}); }

    // Declared before the application and so destroyed after it, since the listeners refer to this
    // log as long as they live.
    Log log;
    Application app;
    PhysicsWorld& world = PhysicsWorld::Of(app);
};

TEST_F(TriggerTest, ContactsAreToldByCreationOrderOfTheTriggers) {
    // The objects are made in one order and get their triggers in the other.
    GameObject& x = app.CreateObject("X");
    GameObject& y = app.CreateObject("Y");
    GameObject& z = app.CreateObject("Z");
    // Triggers are created as Z, Y, X, the reverse of the objects. The pairs are then told as Z
    // with Y, Z with X, Y with X, and within a pair the older trigger hears first.
    for (GameObject* object : {&z, &y, &x}) {
        object->AddComponent<BoxTrigger>();
        object->AddComponent<Listener>(log);
    }
    Step();
    EXPECT_EQ(Take(), (Log{"Z>Y", "Y>Z", "Z>X", "X>Z", "Y>X", "X>Y"}));
    Step();
    EXPECT_EQ(Take(), Log{}) << "a lasting contact is told once";
    EXPECT_EQ(world.ContactCount(), 3u);

    // Only the two pairs with X end; Z and Y still overlap at the origin and nothing is told about
    // them.
    x.GetTransform().SetLocalPosition({5, 0, 0});
    Step();
    EXPECT_EQ(Take(), (Log{"Z<X", "X<Z", "Y<X", "X<Y"}));
    EXPECT_TRUE(z.GetComponent<BoxTrigger>()->IsTouching(*y.GetComponent<BoxTrigger>()));
    EXPECT_FALSE(z.GetComponent<BoxTrigger>()->IsTouching(*x.GetComponent<BoxTrigger>()));
}

TEST_F(TriggerTest, LayersThatDontCollideMakeNoContact) {
    world.NameLayer(8, "Monster");
    world.NameLayer(9, "Player");
    int monster = world.LayerByName("Monster");
    int player = world.LayerByName("Player");
    ASSERT_EQ(monster, 8);
    EXPECT_EQ(world.LayerByName("Nothing"), -1);
    // M1 and M2 overlap from x = 0 to 0.5, so without this they would show up in the log.
    world.SetLayersCollide(monster, monster, false);

    Make("M1", {0, 0}, {1, 1}, monster);
    Make("M2", {0.5f, 0}, {1, 1}, monster);
    // P covers x from -1 to 0 and M2 from 0 to 1. They share just an edge, and the log below has
    // no contact for them although their layers collide: touching isn't overlapping.
    Make("P", {-0.5f, 0}, {1, 1}, player);
    Step();
    EXPECT_EQ(Take(), (Log{"M1>P", "P>M1"}));

    world.SetLayersCollide(player, monster, false);
    // Asked in the other order than it was set: the layer matrix is symmetric.
    EXPECT_FALSE(world.LayersCollide(monster, player));
    Step();
    EXPECT_EQ(Take(), (Log{"M1<P", "P<M1"})) << "a matrix change ends the contact";

    // A bad layer is refused, not used as an index.
    world.SetLayersCollide(40, 0, true);
    EXPECT_FALSE(world.LayersCollide(40, 0));
}

TEST_F(TriggerTest, BoxesFollowScaleMirrorAndOffset) {
    // min and max are the expected world box. For "scaled", x runs from 10 + 2 * 0.5 = 11 to 10 +
    // 2 * 1.5 = 13. A half turn about y or a negative x scale mirrors the offset to the left of
    // the parent, and the two together cancel out.
    struct Case {
        const char* name;
        glm::vec3 scale;
        glm::vec3 euler;
        glm::vec2 min, max;
    };
    // The trigger sits on a child: size 1 by 2, offset 1 to the right, parent at x = 10.
    const Case cases[] = {
        {"plain", {1, 1, 1}, {0, 0, 0}, {10.5f, -1}, {11.5f, 1}},
        {"scaled", {2, 0.5f, 1}, {0, 0, 0}, {11, -0.5f}, {13, 0.5f}},
        {"turned about y", {1, 1, 1}, {0, 180, 0}, {8.5f, -1}, {9.5f, 1}},
        {"negative scale", {-2, 1, 1}, {0, 0, 0}, {7, -1}, {9, 1}},
        {"turned and negative", {-1, 1, 1}, {0, 180, 0}, {10.5f, -1}, {11.5f, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new application for each case, so that a box from an earlier case can't answer the
        // queries.
        Application fresh;
        GameObject& parent = fresh.CreateObject("Parent");
        parent.GetTransform().SetLocalPosition({10, 0, 0});
        parent.GetTransform().SetLocalScale(c.scale);
        parent.GetTransform().SetLocalEulerAngles(c.euler);
        auto& trigger = parent.CreateChild("Box").AddComponent<BoxTrigger>();
        trigger.SetSize({1, 2});
        trigger.SetOffset({1, 0});
        Aabb box = trigger.WorldBounds();
        EXPECT_NEAR(box.min.x, c.min.x, 1e-4);
        EXPECT_NEAR(box.min.y, c.min.y, 1e-4);
        EXPECT_NEAR(box.max.x, c.max.x, 1e-4);
        EXPECT_NEAR(box.max.y, c.max.y, 1e-4);
        PhysicsWorld& w = PhysicsWorld::Of(fresh);
        EXPECT_EQ(w.OverlapBox(box.Centre(), {0.1f, 0.1f}), &trigger);
        // One box width to the right must miss: for "plain" the query is centred at x = 12, and
        // the box ends at 11.5.
        EXPECT_EQ(w.OverlapBox(box.Centre() + glm::vec2(box.Size().x, 0), {0.1f, 0.1f}), nullptr);
    }
}

TEST_F(TriggerTest, QueriesSeeOnlyEnabledTriggersOnTheGivenLayers) {
    GameObject& a = Make("A", {0, 0}, {1, 1}, 3);
    Make("B", {0.5f, 0}, {1, 1}, 4);
    Make("Far", {9, 0}, {1, 1}, 3);
    auto names = [](const std::vector<BoxTrigger*>& found) {
        std::vector<std::string> out;
        for (BoxTrigger* t : found) out.push_back(t->Owner().Name());
        return out;
    };
    // The area spans -1 to 1, which leaves out Far at 9. No step has run yet, so queries don't
    // depend on a contact pass.
    EXPECT_EQ(names(world.OverlapBoxAll({0, 0}, {2, 2})), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(names(world.OverlapBoxAll({0, 0}, {2, 2}, LayerBit(4))), (std::vector<std::string>{"B"}));
    EXPECT_EQ(world.OverlapBox({0, 0}, {2, 2}, LayerBit(5)), nullptr);
    a.GetComponent<BoxTrigger>()->SetEnabled(false);
    EXPECT_EQ(names(world.OverlapBoxAll({0, 0}, {2, 2})), (std::vector<std::string>{"B"}));
}

TEST_F(TriggerTest, ATriggerMadeOrShownInsideAnotherEnters) {
    Make("A", {0, 0});
    Step();
    GameObject& b = Make("B", {0.2f, 0});
    EXPECT_EQ(Take(), Log{}) << "nothing is told outside the fixed step";
    Step();
    EXPECT_EQ(Take(), (Log{"A>B", "B>A"}));

    // A pooled box hidden and shown again before the next pass ends its contacts and makes new ones.
    b.SetActive(false);
    b.SetActive(true);
    Step();
    // The old contact's exits are told before the new one's enters, even though the box never
    // moved.
    EXPECT_EQ(Take(), (Log{"A<B", "B<A", "A>B", "B>A"}));
}

TEST_F(TriggerTest, HiddenDisabledAndDestroyedTriggersEndTheirContacts) {
    GameObject& a = Make("A", {0, 0});
    GameObject& b = Make("B", {0, 0});
    GameObject& c = Make("C", {0, 0});
    Step();
    Take();

    // A and C go on touching, so only B's two contacts end.
    b.SetActive(false);
    Step();
    EXPECT_EQ(Take(), (Log{"A<B", "C<B"})) << "the hidden object hears nothing";

    c.GetComponent<BoxTrigger>()->SetEnabled(false);
    Step();
    EXPECT_EQ(Take(), (Log{"A<C", "C<A"})) << "a disabled trigger's object is still active and told";

    c.GetComponent<BoxTrigger>()->SetEnabled(true);
    Step();
    Take();
    c.Destroy();
    Step();  // destruction at the end of this frame
    // The contact pass of that frame came before the destruction, so the contact with C still
    // stood and there was nothing to tell.
    EXPECT_EQ(Take(), Log{});
    Step();
    EXPECT_EQ(Take(), Log{}) << "a destroyed trigger is never passed to a listener";
    EXPECT_EQ(world.ContactCount(), 0u);
    // Only A is left: C is destroyed and B is still hidden, and a hidden trigger isn't counted.
    EXPECT_EQ(world.TriggerCount(), 1u);
    EXPECT_TRUE(a.ActiveInHierarchy());
}

TEST_F(TriggerTest, ChangesDuringCallbacksAreSafeAndCountFromTheNextPass) {
    GameObject& a = Make("A", {0, 0});
    GameObject& b = Make("B", {0, 0});
    GameObject& c = Make("C", {0, 0});
    GameObject* made = nullptr;
    // Runs inside the first message of the pass, while the contacts of A with C and B with C are
    // still waiting to be told. B is destroyed here but still gets its own message about A.
    a.GetComponent<Listener>()->onEnter = [&](BoxTrigger& other) {
        if (other.Owner().Name() != "B") return;
        c.SetActive(false);  // C's contacts in this pass are dropped before they are told
        b.Destroy();         // B stays until the end of the frame
        a.GetTransform().SetLocalPosition({0.1f, 0, 0});
        if (!made) made = &Make("D", {0, 0});
    };
    Step();
    EXPECT_EQ(Take(), (Log{"A>B", "B>A"}));
    Step();
    EXPECT_EQ(Take(), (Log{"A>D", "D>A"})) << "D counts from the next pass; B is gone";
    a.GetComponent<Listener>()->onEnter = nullptr;
    c.SetActive(true);
    Step();
    // C was hidden and shown again but keeps its place in the creation order, so it is told before
    // the younger D.
    EXPECT_EQ(Take(), (Log{"A>C", "C>A", "C>D", "D>C"}));
}

TEST_F(TriggerTest, AFastBodyIsFollowedThroughEveryFixedStepOfAFrame) {
    // The wall covers x from 1.75 to 2.25. The shot, also 0.5 wide, only touches its edge at 1.5
    // in step 3, overlaps at 2.0 in step 4 and is past it at 2.5 in step 5. Checking only the
    // frame's end, at x = 3, would miss the contact.
    Make("Wall", {2, 0}, {0.5f, 1});
    GameObject& shot = Make("Shot", {0, 0}, {0.5f, 0.5f});
    auto& body = shot.AddComponent<Body>();
    body.SetVelocity({30, 0});  // half a unit a step
    std::vector<double> times;
    shot.GetComponent<Listener>()->onEnter = [&](BoxTrigger&) { times.push_back(app.GetTime().fixedTime); };

    app.Frame(6 * kStep);
    EXPECT_EQ(Take(), (Log{"Wall>Shot", "Shot>Wall", "Wall<Shot", "Shot<Wall"}));
    ASSERT_EQ(times.size(), 1u);
    EXPECT_NEAR(times[0], 4 * kStep, 1e-9) << "the step that put it at x = 2";
    EXPECT_NEAR(body.Position().x, 3.0f, 1e-4);

    // With no velocity left, the next position comes from the move alone.
    body.SetVelocity({0, 0});
    body.MovePosition({2, 0});
    EXPECT_NEAR(body.Position().x, 3.0f, 1e-4) << "a move waits for the body step";
    Step();
    EXPECT_NEAR(body.Position().x, 2.0f, 1e-4);
    EXPECT_EQ(Take(), (Log{"Wall>Shot", "Shot>Wall"}));
}

TEST_F(TriggerTest, TheSweepFindsWhatComparingEveryPairFinds) {
    // A fixed seed, so that every run tests the same boxes.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> place(-20, 20);
    std::uniform_real_distribution<float> size(0.1f, 3);
    std::vector<BoxTrigger*> triggers;
    for (int i = 0; i < 300; ++i) {
        GameObject& object = app.CreateObject("T");
        object.SetLayer(i % 3);
        // Squeezing y to a range of -4 to 4 packs the boxes together and gives enough overlapping
        // pairs.
        object.GetTransform().SetLocalPosition({place(random), place(random) * 0.2f, 0});
        auto& trigger = object.AddComponent<BoxTrigger>();
        trigger.SetSize({size(random), size(random)});
        triggers.push_back(&trigger);
    }
    world.SetLayersCollide(1, 2, false);
    Step();
    // Counts by brute force, taking each pair once. Every expected contact must exist, and the
    // equal totals at the end then rule out extra ones.
    std::size_t expected = 0;
    for (std::size_t i = 0; i < triggers.size(); ++i)
        for (std::size_t j = i + 1; j < triggers.size(); ++j)
            if (world.LayersCollide(triggers[i]->Owner().Layer(), triggers[j]->Owner().Layer()) &&
                triggers[i]->WorldBounds().Overlaps(triggers[j]->WorldBounds())) {
                ++expected;
                EXPECT_TRUE(triggers[i]->IsTouching(*triggers[j]));
            }
    // Guards against a layout with so few overlaps that the comparison would prove little.
    EXPECT_GT(expected, 50u);
    EXPECT_EQ(world.ContactCount(), expected);
}

}  // namespace
}  // namespace engine
