// Routines: the first step inside the start, waits, nesting, and the end with the owner.

#include <gtest/gtest.h>

#include "engine/core/application.h"

namespace engine {
namespace {

class Runner : public Component {
public:
    std::vector<std::string> log;

    Routine Steps(double seconds) {
        log.push_back("first");
        co_await NextFrame();
        log.push_back("second");
        co_await Seconds(seconds);
        log.push_back("third");
    }
    Routine Child(int steps) {
        for (int i = 0; i < steps; ++i) {
            log.push_back("child");
            co_await NextFrame();
        }
    }
    Routine Parent(int childSteps) {
        log.push_back("parent");
        co_await Child(childSteps);
        log.push_back("parent done");
    }
    Routine StopsItself(RoutineHandle* self) {
        log.push_back("before");
        co_await NextFrame();
        self->Stop();
        self->Stop();
        co_await NextFrame();
        log.push_back("never");
    }
    Routine Throws() {
        co_await NextFrame();
        throw std::runtime_error("routine failed");
    }
    // Another routine started alongside, a child awaited, then a wait on the first routine's handle held
    // in the condition, the way an exit runs ahead while it fades.
    Routine Frames(int count) {
        for (int i = 0; i < count; ++i) co_await NextFrame();
    }
    Routine WaitsOnOther(int otherFrames, int childFrames, bool hideAtEnd) {
        RoutineHandle other = StartRoutine(Frames(otherFrames));
        co_await Frames(childFrames);
        // Named: a capturing lambda as a temporary inside co_await is destroyed twice by the compiler.
        Until otherEnded = While([other] { return other.Running(); });
        co_await otherEnded;
        log.push_back("waited");
        if (hideAtEnd) Owner().SetActive(false);
    }
    // Its frame's end starts routines elsewhere, as a cleanup that shows or hides another object would.
    struct OnEnd {
        std::function<void()> run;
        ~OnEnd() { run(); }
    };
    Routine StartsOthersAsItEnds(Runner* other, int count) {
        OnEnd end{[other, count] {
            for (int i = 0; i < count; ++i) other->StartRoutine(other->Frames(2));
        }};
        co_await NextFrame();
        co_await NextFrame();
    }
    Routine WaitsFor(bool* flag) {
        co_await Until([flag] { return *flag; });
        log.push_back("flag");
    }
};

class RoutineTest : public ::testing::Test {
protected:
    Application app;
    Runner& runner = app.CreateObject("R").AddComponent<Runner>();
    void Frames(int count, double seconds = 0.1) {
        for (int i = 0; i < count; ++i) app.Frame(seconds);
    }
};

TEST_F(RoutineTest, FirstStepRunsInsideStart) {
    RoutineHandle handle = runner.StartRoutine(runner.Steps(0.25));
    EXPECT_EQ(runner.log, (std::vector<std::string>{"first"}));
    Frames(1);
    EXPECT_EQ(runner.log.size(), 2u);
    Frames(2);  // 0.2 s of the 0.25 have passed
    EXPECT_EQ(runner.log.size(), 2u);
    Frames(1);
    EXPECT_EQ(runner.log.back(), "third");
    EXPECT_FALSE(handle.Running());
}

TEST_F(RoutineTest, SatisfiedWaitCostsNoFrame) {
    runner.StartRoutine(runner.Steps(0.0));
    Frames(1);
    EXPECT_EQ(runner.log, (std::vector<std::string>{"first", "second", "third"}));
    bool flag = true;
    runner.StartRoutine(runner.WaitsFor(&flag));
    EXPECT_EQ(runner.log.back(), "flag");
}

TEST_F(RoutineTest, NestedRoutineResumesParent) {
    runner.StartRoutine(runner.Parent(0));
    EXPECT_EQ(runner.log, (std::vector<std::string>{"parent", "parent done"}));
    runner.log.clear();
    runner.StartRoutine(runner.Parent(2));
    EXPECT_EQ(runner.log, (std::vector<std::string>{"parent", "child"}));
    Frames(2);
    EXPECT_EQ(runner.log, (std::vector<std::string>{"parent", "child", "child", "parent done"}));
}

TEST_F(RoutineTest, EndsWhenOwnerIsHiddenOrDestroyed) {
    RoutineHandle handle = runner.StartRoutine(runner.Parent(5));
    runner.Owner().SetActive(false);
    EXPECT_FALSE(handle.Running());
    runner.Owner().SetActive(true);
    Frames(3);
    EXPECT_EQ(runner.log, (std::vector<std::string>{"parent", "child"}));
    handle = runner.StartRoutine(runner.Child(5));
    runner.Owner().Destroy();
    Frames(1);
    EXPECT_FALSE(handle.Running());
    EXPECT_EQ(app.Routines().Count(), 0u);
}

TEST_F(RoutineTest, StoppedFromInsideAndTwice) {
    RoutineHandle handle;
    handle = runner.StartRoutine(runner.StopsItself(&handle));
    Frames(3);
    EXPECT_EQ(runner.log, (std::vector<std::string>{"before"}));
    handle.Stop();
    EXPECT_FALSE(handle.Running());
}

TEST_F(RoutineTest, ExceptionEndsOnlyTheRoutine) {
    RoutineHandle failing = runner.StartRoutine(runner.Throws());
    RoutineHandle other = runner.StartRoutine(runner.Child(3));
    Frames(1);
    EXPECT_FALSE(failing.Running());
    EXPECT_TRUE(other.Running());
}

TEST_F(RoutineTest, WaitOnAnotherRoutinesHandleEndsCleanly) {
    // The other routine ends before, with, or after the child; the waiter ends on its own or by hiding
    // its object.
    struct Case {
        int other, child;
        bool hide;
    };
    for (const Case c : {Case{0, 0, false}, Case{1, 3, false}, Case{3, 3, false}, Case{3, 1, false}, Case{1, 3, true},
                         Case{3, 3, true}, Case{5, 1, true}}) {
        SCOPED_TRACE(testing::Message() << c.other << " " << c.child << " " << c.hide);
        runner.log.clear();
        runner.Owner().SetActive(true);
        RoutineHandle waiter = runner.StartRoutine(runner.WaitsOnOther(c.other, c.child, c.hide));
        Frames(8);
        EXPECT_EQ(runner.log, (std::vector<std::string>{"waited"}));
        EXPECT_FALSE(waiter.Running());
        EXPECT_EQ(app.Routines().Count(), 0u);
    }
}

TEST_F(RoutineTest, EndingThatStartsRoutinesKeepsTheListSound) {
    // Hiding the object stops its routines one by one; each one's end adds to the list being walked.
    Runner& other = app.CreateObject("Other").AddComponent<Runner>();
    RoutineHandle first = runner.StartRoutine(runner.StartsOthersAsItEnds(&other, 20));
    RoutineHandle second = runner.StartRoutine(runner.StartsOthersAsItEnds(&other, 20));
    runner.Owner().SetActive(false);
    EXPECT_FALSE(first.Running());
    EXPECT_FALSE(second.Running());
    EXPECT_EQ(app.Routines().Count(), 40u);
    Frames(3);
    EXPECT_EQ(app.Routines().Count(), 0u);
}

}  // namespace
}  // namespace engine
