// The bus: subscription order, snapshots, re-entry, names and owners that are gone.

#include <gtest/gtest.h>

#include "engine/core/application.h"

namespace engine {
namespace {

struct PingMsg {
    int value = 0;
};

// Writes its tag and the message's value to a shared log, then runs the optional hook, which lets
// a test act on the bus in the middle of a send. The log pointer must be set before the first
// message arrives.
class Listener : public Component {
public:
    std::vector<std::string>* log = nullptr;
    std::string tag;
    std::function<void()> during;
    void OnPing(const PingMsg& msg) {
        log->push_back(tag + std::to_string(msg.value));
        if (during) during();
    }
};

class BusTest : public ::testing::Test {
protected:
    Application app;
    Bus& bus = app.GetBus();
    std::vector<std::string> log;
    Listener& Make(const std::string& tag) {
        auto& listener = app.CreateObject(tag).AddComponent<Listener>();
        listener.log = &log;
        listener.tag = tag;
        return listener;
    }
};

TEST_F(BusTest, DeliversInSubscriptionOrderOverASnapshot) {
    Listener& a = Make("a");
    Listener& b = Make("b");
    Listener& late = Make("late");
    bus.AddListener<PingMsg>(&a, &Listener::OnPing);
    bus.AddListener<PingMsg>(&b, &Listener::OnPing);
    // Runs inside the first send. That send still reaches b and not late; the second reaches late
    // and no longer b.
    a.during = [&] {
        bus.AddListener<PingMsg>(&late, &Listener::OnPing);  // not in this send
        bus.RemoveListener<PingMsg>(&b, &Listener::OnPing);  // still in this send
        // Without this the second send would try to add late again, and the bus refuses
        // duplicates.
        a.during = nullptr;
    };
    bus.Send(PingMsg{1});
    bus.Send(PingMsg{2});
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1", "a2", "late2"}));
}

TEST_F(BusTest, ReentrantSendAndNames) {
    Listener& a = Make("a");
    Listener& named = Make("n");
    bus.AddListener<PingMsg>(&a, &Listener::OnPing);
    bus.AddListener<PingMsg>("GachaDialog", &named, &Listener::OnPing);
    // The inner send completes while the outer one is still under way, so a logs 1 and then 9.
    a.during = [&] {
        a.during = nullptr;
        bus.Send(PingMsg{9});
    };
    bus.Send(PingMsg{1});
    // A name selects only the listeners added under it: a does not get 3, n does not get 1 or 9,
    // and nobody hears "Other".
    bus.Send("GachaDialog", PingMsg{3});
    bus.Send("Other", PingMsg{4});
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "a9", "n3"}));
}

TEST_F(BusTest, DuplicateAndDeadHandlers) {
    Listener& a = Make("a");
    int sink = base::AddLogSink([](base::LogLevel, std::string_view) {});
    bus.AddListener<PingMsg>(&a, &Listener::OnPing);
    EXPECT_THROW(bus.AddListener<PingMsg>(&a, &Listener::OnPing), std::invalid_argument);
    // The cast gives the null pointer a listener type, so the call compiles and the check at run
    // time is what gets tested.
    EXPECT_THROW(bus.AddListener<PingMsg>(static_cast<Listener*>(nullptr), &Listener::OnPing), std::invalid_argument);
    base::RemoveLogSink(sink);
    EXPECT_EQ(bus.ListenerCount<PingMsg>(), 1u);
    // Destroy only marks the object; the frame that follows removes it, and its subscription goes
    // with it without a RemoveListener call.
    a.Owner().Destroy();
    app.Frame(0.0);
    EXPECT_EQ(bus.ListenerCount<PingMsg>(), 0u);
    bus.Send(PingMsg{1});
    EXPECT_TRUE(log.empty());
    bus.RemoveListener<PingMsg>(&a, &Listener::OnPing);  // unknown now: nothing happens
}

TEST_F(BusTest, ClosuresLiveWithTheirOwnerAndFailuresEndOnlyThemselves) {
    Listener& owner = Make("o");
    Listener& after = Make("after");
    // A closure has no address or method to name it by later, so this form returns an id for
    // removal. The owner is passed separately.
    ListenerId id = bus.AddListener<PingMsg>("", owner, [&](const PingMsg& msg) {
        log.push_back("closure" + std::to_string(msg.value));
        // The exception must neither reach the caller of Send nor keep the next listener from its
        // message.
        throw std::runtime_error("handler failed");
    });
    bus.AddListener<PingMsg>(&after, &Listener::OnPing);
    int sink = base::AddLogSink([](base::LogLevel, std::string_view) {});
    bus.Send(PingMsg{1});
    base::RemoveLogSink(sink);
    EXPECT_EQ(log, (std::vector<std::string>{"closure1", "after1"}));
    bus.RemoveListener<PingMsg>("", id);
    bus.Send(PingMsg{2});
    // With the closure removed by its id, the second send reaches only the other listener.
    EXPECT_EQ(log.back(), "after2");
    EXPECT_EQ(bus.ListenerCount<PingMsg>(), 1u);
}

/// A handler declared on a base class can be added for a derived owner.
class DerivedListener : public Listener {};

// The object pointer is a DerivedListener while the method belongs to Listener, so AddListener
// must accept two different class types.
TEST_F(BusTest, InheritedHandlers) {
    auto& derived = app.CreateObject("d").AddComponent<DerivedListener>();
    derived.log = &log;
    derived.tag = "d";
    bus.AddListener<PingMsg>(&derived, &Listener::OnPing);
    bus.Send(PingMsg{5});
    EXPECT_EQ(log, (std::vector<std::string>{"d5"}));
}

}  // namespace
}  // namespace engine
