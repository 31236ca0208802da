// The update dispatcher: lists run at their points of the frame, in the order added, over the list as
// it was when the run began.

#include "app/managers/update_dispatcher.h"

#include <string>
#include <vector>

#include "app/app_fixture.h"

namespace Varnholt::test {
namespace {

using Managers::UpdateDispatcher;

// Writes one line per call into a log that several recorders share, so the order of the lines is
// the order in which the dispatcher ran its lists. The tests wrap an object and one of its methods
// in an UpdateDelegate, add it to a list, step a frame and compare the log. The later tests cover
// removal and lists that change while they run.
struct Recorder {
    std::vector<std::string>* log;
    std::string name;
    void First() { log->push_back(name + " first"); }
    void Second() { log->push_back(name + " second"); }
    void Late() { log->push_back(name + " late"); }
    void Frame() { log->push_back(name + " frame"); }
};

using UpdateDispatcherTest = AppFixture;

TEST_F(UpdateDispatcherTest, FixedListsRunInOrderAndEmptyOnesAreSkipped) {
    std::vector<std::string> log;
    // The recorders hold plain pointers to the log, and the delegates point at the recorders, so
    // all of them must outlive the last frame that can call them.
    Recorder a{&log, "a"}, b{&log, "b"};
    engine::Ref<UpdateDispatcher> dispatcher = UpdateDispatcher::Instance();
    dispatcher->AddLateFixedStep(UpdateDelegate(&a, &Recorder::Late));
    // One frame of 1/60 s runs the fixed step once, as the single line shows.
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a late"})) << "only the late fixed list has handlers";

    log.clear();
    // Handlers are added against the running order, second before first and late before update, so
    // the expected order can come only from the lists. Within the first list b precedes a because
    // it was added earlier.
    dispatcher->AddSecondFixedStep(UpdateDelegate(&b, &Recorder::Second));
    dispatcher->AddFirstFixedStep(UpdateDelegate(&b, &Recorder::First));
    dispatcher->AddFirstFixedStep(UpdateDelegate(&a, &Recorder::First));
    dispatcher->AddLateStep(UpdateDelegate(&a, &Recorder::Frame));
    dispatcher->AddUpdate(UpdateDelegate(&b, &Recorder::Frame));
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"b first", "a first", "b second", "a late", "b frame", "a frame"}))
        << "fixed step, then the frame step, then the late step";
}

TEST_F(UpdateDispatcherTest, AddingTwiceRunsTwiceAndRemovingTakesTheLastOne) {
    std::vector<std::string> log;
    Recorder a{&log, "a"}, b{&log, "b"};
    engine::Ref<UpdateDispatcher> dispatcher = UpdateDispatcher::Instance();
    dispatcher->AddUpdate(UpdateDelegate(&a, &Recorder::Frame));
    dispatcher->AddUpdate(UpdateDelegate(&b, &Recorder::Frame));
    dispatcher->AddUpdate(UpdateDelegate(&a, &Recorder::Frame));
    // A delegate equals another only if both object and method match. Neither of these two is in
    // the list, so removing them changes nothing.
    dispatcher->RemoveUpdate(UpdateDelegate(&b, &Recorder::Late));  // another method: not equal
    dispatcher->RemoveUpdate(UpdateDelegate(&a, &Recorder::First));
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a frame", "b frame", "a frame"}));

    log.clear();
    // From a, b, a the last a goes and leaves a, b; taking the first one would leave b, a.
    dispatcher->RemoveUpdate(UpdateDelegate(&a, &Recorder::Frame));
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a frame", "b frame"})) << "the last occurrence went";
}

// Alters the update list from inside its own call: removes another handler and itself, then adds a
// new one.
struct Changer {
    std::vector<std::string>* log;
    Recorder* other;
    Changer* self;
    void Run() {
        log->push_back("changer");
        auto dispatcher = UpdateDispatcher::Instance();
        dispatcher->RemoveUpdate(UpdateDelegate(other, &Recorder::Frame));
        dispatcher->RemoveUpdate(UpdateDelegate(self, &Changer::Run));
        dispatcher->AddUpdate(UpdateDelegate(other, &Recorder::Late));
    }
};

TEST_F(UpdateDispatcherTest, ChangesDuringARunWaitForTheNextRun) {
    std::vector<std::string> log;
    Recorder a{&log, "a"};
    // Takes its own address while being initialised, which is fine since only the address is
    // stored. A copy would still point at this object, and its removal would then not match.
    Changer changer{&log, &a, &changer};
    engine::Ref<UpdateDispatcher> dispatcher = UpdateDispatcher::Instance();
    dispatcher->AddUpdate(UpdateDelegate(&changer, &Changer::Run));
    dispatcher->AddUpdate(UpdateDelegate(&a, &Recorder::Frame));
    Frames(1);
    // The first run keeps to the list it began with: a's Frame still runs though it was removed
    // before its turn, and Late, added meanwhile, waits. The second run has only Late.
    EXPECT_EQ(log, (std::vector<std::string>{"changer", "a frame"}));
    log.clear();
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a late"}));

    // Gone with its object: nothing runs any more.
    dispatcher->Owner().Destroy();
    // The removal takes effect during this frame, which may still log something; hence the log is
    // cleared afterwards and a second frame is checked.
    Frames(1);
    log.clear();
    Frames(1);
    EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace Varnholt::test
