/*
 * Checks the record of main-loop turns that take too long: what ran, who posted it, and which step
 * and screen were current. Tests post tasks and timers that really sleep, turn the loop until it
 * is idle, then read the counts and the kept turns. The recorder's state is static and shared
 * between tests, so the fixture switches it on before each one and off after. Limits leave slack
 * around the sleeps, because a sleep may overrun but does not end early.
 */
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/foundation/threads/NSRunLoop.h"
#include "platform/foundation/threads/RunLoopStallRecord.h"
#include "platform/testing/PlatformTest.h"

namespace {

using std::chrono::milliseconds;

class RunLoopStallRecordTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        RunLoopStallRecord::setEnabled(true);
        RunLoopStallRecord::setScreenNamer(nullptr);
    }
    void TearDown() override {
        // The switch and the screen namer are static and would outlive the test, so both are put
        // back here.
        RunLoopStallRecord::setEnabled(false);
        RunLoopStallRecord::setScreenNamer(nullptr);
        PlatformTest::TearDown();
    }
    static void busy(milliseconds ms) { std::this_thread::sleep_for(ms); }
    // Turns the loop until nothing ran.
    static void turn() {
        // runOnce returns true when something ran, so the loop ends at the first turn that found
        // nothing. The zero means it does not wait for later work.
        while (NSRunLoop::mainRunLoop()->runOnce(0)) {}
    }
};

class StallTarget : public NSObject {};

// The record names a task after the function that called perform. Posting from a named function
// gives the test a name to look for.
void openTheSlowScreen() {
    NSRunLoop::mainRunLoop()->perform([] { std::this_thread::sleep_for(milliseconds(60)); });
}

TEST_F(RunLoopStallRecordTest, ALongTaskIsKeptWithTheFunctionThatPostedItTheStepAndTheScreen) {
    RunLoopStallRecord::setStep("line 7: tap \"搜索\"");
    RunLoopStallRecord::setScreenNamer([] { return std::string("SearchViewController"); });
    // A task that takes almost no time goes first. The first work item of the kept turn must still
    // be the slow one.
    NSRunLoop::mainRunLoop()->perform([] {});
    openTheSlowScreen();
    turn();
    auto counts = RunLoopStallRecord::counts();
    EXPECT_GE(counts.turns, 1u);
    EXPECT_EQ(counts.overLong, 1u);
    EXPECT_GE(counts.longest, RunLoopStallRecord::kLongTurn);
    auto turns = RunLoopStallRecord::longTurns();
    ASSERT_EQ(turns.size(), 1u);
    EXPECT_EQ(turns[0].step, "line 7: tap \"搜索\"");
    EXPECT_EQ(turns[0].screen, "SearchViewController");
    ASSERT_FALSE(turns[0].work.empty());
    EXPECT_EQ(turns[0].work[0].kind, RunLoopStallRecord::Kind::task);
    EXPECT_NE(turns[0].work[0].name.find("openTheSlowScreen"), std::string::npos) << turns[0].work[0].name;
    // The task sleeps 60 ms, so 55 leaves a little room for how time is measured.
    EXPECT_GE(turns[0].work[0].seconds, 0.055);
    std::string report = RunLoopStallRecord::report();
    EXPECT_NE(report.find("over 50 ms 1,"), std::string::npos) << report;
    EXPECT_NE(report.find("openTheSlowScreen"), std::string::npos) << report;
}

// A task that turns the loop (a modal wait, the script driver) is cut into stretches at each
// visit to the loop: the visit's own long work is one turn, the waits around it none.
TEST_F(RunLoopStallRecordTest, ATaskThatTurnsTheLoopIsCutAtEachVisitAndAPauseIsLeftOut) {
    auto loop = NSRunLoop::mainRunLoop();
    loop->perform([loop] {
        // The outer task lasts about 180 ms in all, but is measured in pieces: 30 ms before the
        // visit, 60 ms for the inner task during it, and 30 ms after. The paused 60 ms count for
        // nothing. With the limit at 50 ms, one piece is long.
        busy(milliseconds(30));
        loop->perform([] { busy(milliseconds(60)); });
        loop->runOnce(0);
        loop->runOnce(0.03);  // nothing to do: a wait, no work
        {
            // Time is left out while this object lives, so its braces mark exactly what is
            // skipped.
            RunLoopStallRecord::Pause harness;
            busy(milliseconds(60));
        }
        busy(milliseconds(30));
    });
    turn();
    auto counts = RunLoopStallRecord::counts();
    EXPECT_EQ(counts.overLong, 1u);
    // The outer task's two stretches and the inner task.
    EXPECT_GE(counts.overFrame, 3u);
    auto turns = RunLoopStallRecord::longTurns();
    ASSERT_EQ(turns.size(), 1u);
    // Had either 30 ms stretch been joined to the inner 60 ms, the turn would last at least 90 ms.
    EXPECT_LT(turns[0].seconds, 0.085);
}

// Both timers fall due together and fire in one turn, which keeps each of them by name.
TEST_F(RunLoopStallRecordTest, TimersDelayedPerformsAndEventsAreNamed) {
    auto target = make<StallTarget>();
    target->performSelector("reloadData", 0, [] { busy(milliseconds(55)); });
    NSTimer::scheduledTimerWithTimeInterval(0, false, [](const Ref<NSTimer>&) { busy(milliseconds(55)); });
    turn();
    {
        // The event is recorded from outside the loop, and the scope has to close before the turns
        // are read, since its end completes the measurement.
        RunLoopStallRecord::EventScope touch("touch ended");
        busy(milliseconds(55));
    }
    auto turns = RunLoopStallRecord::longTurns();
    ASSERT_EQ(turns.size(), 2u);
    ASSERT_EQ(turns[0].work.size(), 2u);
    // Both timers sleep 55 ms within one turn, which makes 110 ms together.
    EXPECT_GE(turns[0].seconds, 0.11);
    // The names are joined because the test does not depend on which of the two timers fires
    // first.
    std::string names = turns[0].work[0].name + " | " + turns[0].work[1].name;
    EXPECT_EQ(turns[0].work[0].kind, RunLoopStallRecord::Kind::timer);
    EXPECT_NE(names.find("StallTarget.reloadData"), std::string::npos) << names;
    EXPECT_NE(names.find("TimersDelayedPerformsAndEventsAreNamed"), std::string::npos) << names;
    ASSERT_EQ(turns[1].work.size(), 1u);
    EXPECT_EQ(turns[1].work[0].kind, RunLoopStallRecord::Kind::event);
    EXPECT_EQ(turns[1].work[0].name, "touch ended");
}

TEST_F(RunLoopStallRecordTest, OffTheLoopRecordsNothingAndASourceThatFoundNothingIsNoTurn) {
    auto loop = NSRunLoop::mainRunLoop();
    // The source returns false, meaning it found no work. Neither polling it nor waiting beside it
    // may count as a turn.
    int id = loop->addSource([](double) { return false; }, false);
    turn();
    loop->runOnce(0.01);
    EXPECT_EQ(RunLoopStallRecord::counts().turns, 0u);
    loop->removeSource(id);

    RunLoopStallRecord::setEnabled(false);
    // At 55 ms this task would be kept if recording were on, so the empty record shows that the
    // switch works.
    loop->perform([] { busy(milliseconds(55)); });
    turn();
    RunLoopStallRecord::EventScope touch("touch");
    EXPECT_EQ(RunLoopStallRecord::counts().turns, 0u);
    EXPECT_TRUE(RunLoopStallRecord::longTurns().empty());
}

}  // namespace
