// Sequences: placement of appended, joined and inserted tweens, intervals, and callback order.

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/motion/tween_runner.h"

namespace engine {
namespace {

class SequenceTest : public ::testing::Test {
protected:
    // Lifts the cap on a frame's time, so that the long frames below, up to 5 s, pass in full.
    void SetUp() override { app.GetTime().maximumDeltaTime = 10.0; }
    Application app;
    float a = 0.0f;
    float b = 0.0f;
    std::vector<std::string> log;

    // Captures a pointer by value because the lambdas run long after this call returns. The target
    // itself must outlive the tween.
    Tween Linear(float& target, float end, double duration) {
        float* t = &target;
        return Tweens().To<float>([t] { return *t; }, [t](float v) { *t = v; }, end, duration).SetEase(Ease::Linear);
    }
    std::function<void()> Note(std::string text) {
        return [this, text] { log.push_back(text); };
    }
};

TEST_F(SequenceTest, AppendJoinIntervalAndCallbacksInTimeOrder) {
    // Placement on the time line: a runs from 0 to 1, b joins it at 0 and ends at 0.5, and the
    // interval reaches 1.5, where "after interval" sits. The callback inserted at 0.75 does not
    // make the sequence longer.
    Sequence sequence = Tweens().CreateSequence();
    sequence.AppendCallback(Note("begin"))
        .Append(Linear(a, 10.0f, 1.0).OnComplete(Note("a done")))
        .Join(Linear(b, 4.0f, 0.5).OnComplete(Note("b done")))
        .AppendInterval(0.5)
        .AppendCallback(Note("after interval"))
        .InsertCallback(0.75, Note("at 0.75"));
    sequence.OnComplete(Note("sequence done"));
    EXPECT_DOUBLE_EQ(sequence.Duration(), 1.5);

    app.Frame(0.5);
    EXPECT_FLOAT_EQ(a, 5.0f);
    EXPECT_FLOAT_EQ(b, 4.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"begin", "b done"}));
    app.Frame(0.5);
    EXPECT_FLOAT_EQ(a, 10.0f);
    // Both fall within one frame and are called by time, not in the order they were added.
    EXPECT_EQ(log, (std::vector<std::string>{"begin", "b done", "at 0.75", "a done"}));
    app.Frame(0.49);
    EXPECT_EQ(log.size(), 4u);
    // Goes from 1.49 to 1.51 and so crosses the end. The last callback inside comes before the
    // sequence's own.
    app.Frame(0.02);
    EXPECT_EQ(log,
              (std::vector<std::string>{"begin", "b done", "at 0.75", "a done", "after interval", "sequence done"}));
    EXPECT_EQ(Tweens().Count(), 0u);
}

TEST_F(SequenceTest, InsertAtTimeAndOneBigStep) {
    Sequence sequence = Tweens().CreateSequence();
    sequence.Insert(1.0, Linear(a, 2.0f, 1.0)).Insert(0.0, Linear(b, 1.0f, 0.5)).InsertCallback(1.5, Note("mid"));
    app.Frame(0.5);
    EXPECT_FLOAT_EQ(a, 0.0f);  // not reached: untouched
    EXPECT_FLOAT_EQ(b, 1.0f);
    // A frame that skips whole tweens still leaves their end values and calls what lay between.
    app.Frame(5.0);  // past the end at once
    EXPECT_FLOAT_EQ(a, 2.0f);
    EXPECT_EQ(log, std::vector<std::string>{"mid"});
}

TEST_F(SequenceTest, RestartLoopsReplayChildrenAndCallbacks) {
    Sequence sequence = Tweens().CreateSequence();
    sequence.AppendCallback(Note("start")).Append(Linear(a, 10.0f, 1.0)).SetLoops(2);
    app.Frame(0.5);
    EXPECT_FLOAT_EQ(a, 5.0f);
    // Time 1.5 is 0.5 into the second loop, so a starts over from 0 and reaches 5.
    app.Frame(1.0);  // into the second loop
    EXPECT_FLOAT_EQ(a, 5.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "start"}));
    // The end at 2.0 is not a third start: the value stays at 10 and "start" is not logged again.
    app.Frame(1.0);
    EXPECT_FLOAT_EQ(a, 10.0f);
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(SequenceTest, YoyoPlaysBack) {
    Sequence sequence = Tweens().CreateSequence();
    sequence.Append(Linear(a, 10.0f, 1.0)).SetLoops(2, LoopType::Yoyo);
    // Half of the way back gives 5, and the finished sequence rests at the start value.
    app.Frame(1.5);
    EXPECT_FLOAT_EQ(a, 5.0f);
    app.Frame(1.0);
    EXPECT_FLOAT_EQ(a, 0.0f);
}

TEST_F(SequenceTest, KillStopsChildrenAndAChildCannotBeKilledAlone) {
    Tween child = Linear(a, 10.0f, 1.0);
    Sequence sequence = Tweens().CreateSequence();
    sequence.Append(child);
    app.Frame(0.5);
    // Once appended, the child belongs to the sequence and its own Kill is ignored. Killing the
    // sequence stops it where it stands, at 5.
    child.Kill();
    EXPECT_TRUE(sequence.IsActive());
    sequence.Kill();
    app.Frame(0.5);
    EXPECT_FLOAT_EQ(a, 5.0f);
    EXPECT_EQ(Tweens().Count(), 0u);
}

}  // namespace
}  // namespace engine
