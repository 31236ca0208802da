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

}  // namespace
}  // namespace engine
