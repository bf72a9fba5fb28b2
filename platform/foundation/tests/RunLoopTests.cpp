#include <poll.h>

#include <atomic>
#include <chrono>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "platform/foundation/threads/Dispatch.h"
#include "platform/foundation/threads/NSOperationQueue.h"
#include "platform/foundation/threads/NSRunLoop.h"
#include "platform/testing/PlatformTest.h"

namespace {

class RunLoopTest : public PlatformTest {
protected:
    std::vector<std::string> log;
    std::function<void()> note(std::string s) {
        return [this, s] { log.push_back(s); };
    }
};

class Target : public NSObject {};

TEST_F(RunLoopTest, TasksRunInOrderBeforeTimersAndTimersByDueTime) {
    auto loop = NSRunLoop::mainRunLoop();
    NSTimer::scheduledTimerWithTimeInterval(2, false, [&](auto&) { log.push_back("t2"); });
    NSTimer::scheduledTimerWithTimeInterval(1, false, [&](auto&) {
        log.push_back("t1");
        dispatch_async(dispatch_get_main_queue(), note("task-from-t1"));
    });
    dispatch_async(dispatch_get_main_queue(), note("a"));
    dispatch_async(dispatch_get_main_queue(), note("b"));
    runUntilIdle();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    advance(0.999);
    EXPECT_EQ(log.size(), 2u);
    advance(0.001);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "t1", "task-from-t1"}));
    advance(5);
    EXPECT_EQ(log.back(), "t2");
    EXPECT_EQ(loop->timerCount(), 0u);
}

TEST_F(RunLoopTest, ATaskThatTurnsTheLoopRunsTheTasksQueuedBehindIt) {
    // A modal wait (or the script driver) is one task that keeps the loop turning until it ends.
    auto loop = NSRunLoop::mainRunLoop();
    dispatch_async(dispatch_get_main_queue(), [&] {
        log.push_back("wait-begins");
        for (int i = 0; i < 3; ++i) loop->runOnce(0);
        log.push_back("wait-ends");
    });
    dispatch_async(dispatch_get_main_queue(), note("answer"));
    runUntilIdle();
    EXPECT_EQ(log, (std::vector<std::string>{"wait-begins", "answer", "wait-ends"}));
}

TEST_F(RunLoopTest, RepeatingTimerFirstTicksOneIntervalAfterCreationAndSeesItsOwnTime) {
    std::vector<double> ticks;
    auto timer =
        NSTimer::scheduledTimerWithTimeInterval(1.5, true, [&](auto&) { ticks.push_back(PlatformClock::now() - kStartTime); });
    advance(4.6);
    EXPECT_EQ(ticks, (std::vector<double>{1.5, 3.0, 4.5}));
    timer->invalidate();
    EXPECT_FALSE(timer->isValid());
    advance(10);
    EXPECT_EQ(ticks.size(), 3u);
}

TEST_F(RunLoopTest, DefaultModeTimerWaitsWhileTrackingCommonModeTimerDoesNot) {
    auto loop = NSRunLoop::mainRunLoop();
    auto plain = NSTimer::timerWithTimeInterval(1, false, [&](auto&) { log.push_back("default"); });
    auto common = NSTimer::timerWithTimeInterval(1, false, [&](auto&) { log.push_back("common"); });
    loop->addTimer(plain, NSDefaultRunLoopMode);
    loop->addTimer(common, NSRunLoopCommonModes);
    loop->pushMode(UITrackingRunLoopMode);
    advance(2);
    EXPECT_EQ(log, (std::vector<std::string>{"common"}));
    loop->popMode();
    runUntilIdle();
    EXPECT_EQ(log, (std::vector<std::string>{"common", "default"}));
}

TEST_F(RunLoopTest, FireDateInDistantFuturePausesAndNowResumes) {
    int ticks = 0;
    auto timer = NSTimer::scheduledTimerWithTimeInterval(1, true, [&](auto&) { ++ticks; });
    advance(2);
    EXPECT_EQ(ticks, 2);
    timer->setFireDate(NSDate::distantFuture());
    advance(10);
    EXPECT_EQ(ticks, 2);
    EXPECT_TRUE(timer->isValid());
    timer->setFireDate(NSDate::date());
    runUntilIdle();
    EXPECT_EQ(ticks, 3);
    advance(1);
    EXPECT_EQ(ticks, 4);
}

TEST_F(RunLoopTest, DelayedPerformsCancelByTargetAndSelector) {
    auto a = make<Target>();
    auto b = make<Target>();
    a->performSelector("hide", 1, note("a.hide"));
    a->performSelector("show", 1, note("a.show"));
    b->performSelector("hide", 1, note("b.hide"));
    NSObject::cancelPreviousPerformRequestsWithTarget(a.get(), "hide");
    advance(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a.show", "b.hide"}));

    a->performSelector("x", 1, note("a.x"));
    a->performSelector("y", 2, note("a.y"));
    NSObject::cancelPreviousPerformRequestsWithTarget(a.get());
    advance(5);
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(RunLoopTest, DelayedPerformKeepsTargetAliveUntilItRuns) {
    Weak<Target> weak;
    {
        auto t = make<Target>();
        weak = t;
        t->performSelector("later", 1, note("ran"));
    }
    EXPECT_FALSE(weak.expired());
    advance(1);
    EXPECT_EQ(log, (std::vector<std::string>{"ran"}));
    EXPECT_TRUE(weak.expired());
}

TEST_F(RunLoopTest, DispatchAfterFollowsThePlatformClockInEveryMode) {
    dispatch_after(dispatch_time(DISPATCH_TIME_NOW, (int64_t)(0.5 * NSEC_PER_SEC)), dispatch_get_main_queue(), note("after"));
    NSRunLoop::mainRunLoop()->pushMode(UITrackingRunLoopMode);
    advance(0.4);
    EXPECT_TRUE(log.empty());
    advance(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"after"}));
    NSRunLoop::mainRunLoop()->popMode();
}

// A delay given in nanoseconds lands on a clock of seconds: rounding must not carry it past an
// advance of that same delay, whatever fraction of a second the clock stands at.
TEST_F(RunLoopTest, AnAdvanceOfTheDelayFiresADispatchAfterAtAnyClockReading) {
    int fired = 0;
    for (int i = 0; i < 200; ++i) {
        advance(0.05 + 0.0137 * i);
        const int before = fired;
        dispatch_after(dispatch_time(DISPATCH_TIME_NOW, static_cast<int64_t>(0.1 * NSEC_PER_SEC)), dispatch_get_main_queue(),
                       [&fired] { ++fired; });
        advance(0.1);
        ASSERT_EQ(fired, before + 1) << "clock at " << std::fixed << PlatformClock::now();
    }
}

TEST_F(RunLoopTest, SerialQueueRunsInOrderOffTheMainThreadAndPostsBack) {
    auto queue = dispatch_queue_create("LogReport", DISPATCH_QUEUE_SERIAL);
    std::vector<int> order;
    std::atomic<bool> offMain{true};
    for (int i = 0; i < 50; ++i)
        dispatch_async(queue, [&, i] {
            if (NSThread::isMainThread()) offMain = false;
            order.push_back(i);
        });
    bool back = false;
    dispatch_async(queue, [&] { dispatch_async(dispatch_get_main_queue(), [&] { back = NSThread::isMainThread(); }); });
    ASSERT_TRUE(runUntil([&] { return back; }));
    EXPECT_TRUE(offMain);
    ASSERT_EQ(order.size(), 50u);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(order[i], i);
}

// A queue counts the blocks waiting and the one running; a block counts until it has returned,
// so a count of nought means its posts back to the main queue are already there.
TEST_F(RunLoopTest, AQueueCountsItsBlocksUntilTheyHaveReturned) {
    for (auto queue : {dispatch_queue_create("counted", DISPATCH_QUEUE_SERIAL), dispatch_get_global_queue(0, 0)}) {
        std::atomic<bool> go{false}, started{false};
        bool posted = false;
        dispatch_async(queue, [&] {
            started = true;
            while (!go) std::this_thread::yield();
            dispatch_async(dispatch_get_main_queue(), [&] { posted = true; });
        });
        ASSERT_TRUE(runUntil([&] { return started.load(); }));
        EXPECT_EQ(queue->pendingBlockCount(), 1u);
        go = true;
        ASSERT_TRUE(runUntil([&] { return queue->pendingBlockCount() == 0; }));
        EXPECT_GE(dispatch_get_main_queue()->pendingBlockCount() + (posted ? 1 : 0), 1u);
        runUntilIdle();
        EXPECT_TRUE(posted);
        EXPECT_EQ(dispatch_get_main_queue()->pendingBlockCount(), 0u);
    }
}

// A queue whose last reference goes inside one of its own blocks ends cleanly: the blocks
// queued behind still run, and the worker thread finishes without touching the freed queue.
TEST_F(RunLoopTest, AQueueReleasedByItsOwnBlockFinishesItsWork) {
    std::atomic<int> ran{0};
    std::atomic<bool> released{false};
    {
        auto queue = std::make_shared<dispatch_queue_t>(dispatch_queue_create("self-release", DISPATCH_QUEUE_SERIAL));
        for (int i = 0; i < 2; ++i) dispatch_async(*queue, [&ran] { ++ran; });
        // The queue's last reference goes to a block of its own.
        dispatch_async(*queue, [holder = queue, &ran, &released]() mutable {
            ++ran;
            holder.reset();
            released = true;
        });
        queue.reset();
    }
    ASSERT_TRUE(runUntil([&] { return released.load(); }));
    EXPECT_EQ(ran, 3);
}

TEST_F(RunLoopTest, AnOperationThatDropsItsQueuesOwnerEndsSafelyAndWhatWaitsIsCancelled) {
    // A service owns the queue; the service's last reference is held by an operation on it.
    struct Service {
        Ref<NSOperationQueue> queue = make<NSOperationQueue>();
    };
    auto service = std::make_shared<std::shared_ptr<Service>>(std::make_shared<Service>());
    auto queue = (*service)->queue;
    queue->setMaxConcurrentOperationCount(1);
    std::atomic<bool> go{false}, dropped{false}, laterRan{false};
    queue->addOperationWithBlock([service, &go, &dropped] {
        while (!go) std::this_thread::yield();
        service->reset();
        dropped = true;
    });
    queue->addOperationWithBlock([&laterRan] { laterRan = true; });
    Weak<NSOperationQueue> watch = queue;
    queue.reset();
    go = true;
    ASSERT_TRUE(runUntil([&] { return dropped.load() && watch.expired(); }));
    EXPECT_FALSE(laterRan);
}

TEST_F(RunLoopTest, SemaphoreTimesOutAndSignals) {
    auto sem = dispatch_semaphore_create(0);
    EXPECT_NE(dispatch_semaphore_wait(sem, dispatch_time(DISPATCH_TIME_NOW, 10 * NSEC_PER_MSEC)), 0);
    dispatch_async(dispatch_get_global_queue(0, 0), [sem] { dispatch_semaphore_signal(sem); });
    EXPECT_EQ(dispatch_semaphore_wait(sem, DISPATCH_TIME_FOREVER), 0);
}

TEST_F(RunLoopTest, OperationQueueHonoursItsConcurrencyLimit) {
    auto queue = make<NSOperationQueue>();
    queue->setMaxConcurrentOperationCount(2);
    std::atomic<int> running{0}, peak{0}, done{0};
    for (int i = 0; i < 8; ++i)
        queue->addOperationWithBlock([&] {
            int now = ++running;
            int p = peak;
            while (now > p && !peak.compare_exchange_weak(p, now)) {}
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            --running;
            ++done;
        });
    queue->waitUntilAllOperationsAreFinished();
    EXPECT_EQ(done, 8);
    EXPECT_LE(peak, 2);
    EXPECT_EQ(queue->operationCount(), 0u);
}

TEST_F(RunLoopTest, CancelledOperationsDoNotRun) {
    auto queue = make<NSOperationQueue>();
    queue->setSuspended(true);
    bool ran = false;
    queue->addOperationWithBlock([&] { ran = true; });
    queue->cancelAllOperations();
    queue->setSuspended(false);
    queue->waitUntilAllOperationsAreFinished();
    EXPECT_FALSE(ran);
}

TEST_F(RunLoopTest, TheQueueListsItsOperationsUntilTheyFinish) {
    auto queue = make<NSOperationQueue>();
    queue->setMaxConcurrentOperationCount(1);
    std::atomic<bool> release{false}, started{false};
    auto first = make<NSOperation>([&] {
        started = true;
        while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
    auto second = make<NSOperation>([] {});
    queue->addOperation(first);
    while (!started) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    queue->addOperation(second);
    EXPECT_EQ(queue->operations(), (std::vector<Ref<NSOperation>>{first, second}));
    second->cancel();  // cancelled, it stays listed until the queue takes it off
    EXPECT_EQ(queue->operations().size(), 2u);
    release = true;
    queue->waitUntilAllOperationsAreFinished();
    EXPECT_TRUE(queue->operations().empty());
}

}  // namespace

// An outside loop (a library's main context) turns with this one, and a task posted from
// another thread still ends its wait.
TEST_F(RunLoopTest, SourcesArePolledAsTheLoopTurnsAndTasksStillWakeIt) {
    auto loop = NSRunLoop::mainRunLoop();
    std::atomic<int> ready{1};
    int polls = 0, dispatched = 0;
    int id = loop->addSource([&](double maxWait) {
        ++polls;
        EXPECT_LE(maxWait, 10.0);
        if (ready.load() == 0) return false;
        --ready;
        ++dispatched;
        return true;
    });
    EXPECT_TRUE(loop->runOnce(0));
    EXPECT_EQ(dispatched, 1);
    bool ran = false;
    std::thread poster([&] { loop->perform([&] { ran = true; }); });
    auto start = std::chrono::steady_clock::now();
    while (!ran && std::chrono::steady_clock::now() - start < std::chrono::seconds(10)) loop->runOnce(10);
    poster.join();
    EXPECT_TRUE(ran);
    loop->removeSource(id);
    int before = polls;
    loop->runOnce(0);
    EXPECT_EQ(polls, before);
}

// A source that waits on descriptors of its own, here for as long as the loop lets it, is woken
// by a task posted from another thread through the loop's wake descriptor, not by its time-out.
TEST_F(RunLoopTest, APostedTaskEndsASourcesWaitThroughTheWakeDescriptor) {
    auto loop = NSRunLoop::mainRunLoop();
    ASSERT_GE(loop->wakeDescriptor(), 0);
    std::atomic<bool> waiting{false};
    bool woken = false;
    int id = loop->addSource([&](double maxWait) {
        pollfd fd{loop->wakeDescriptor(), POLLIN, 0};
        if (maxWait > 0) waiting = true;
        if (::poll(&fd, 1, static_cast<int>(maxWait * 1000)) == 1 && (fd.revents & POLLIN)) woken = true;
        return false;
    });
    loop->runOnce(0);  // a loop with a source and nothing posted: the descriptor stays quiet
    EXPECT_FALSE(woken);
    bool ran = false;
    std::thread poster([&] {
        while (!waiting) std::this_thread::yield();
        loop->perform([&] { ran = true; });
    });
    loop->runOnce(60);
    loop->runOnce(0);
    poster.join();
    EXPECT_TRUE(woken);
    EXPECT_TRUE(ran);
    loop->removeSource(id);
}

// A source that only looks (a display's frame check) takes no share of the wait; the one that
// waits on its descriptors gets it whole; and with none waiting the loop still waits, not spins.
TEST_F(RunLoopTest, ALookingSourceTakesNoShareOfTheWait) {
    auto loop = NSRunLoop::mainRunLoop();
    double waitedShare = -1, lookedShare = -1;
    int looks = 0;
    int waiting = loop->addSource([&](double maxWait) {
        waitedShare = std::max(waitedShare, maxWait);
        return false;
    });
    int looking = loop->addSource(
        [&](double maxWait) {
            ++looks;
            lookedShare = std::max(lookedShare, maxWait);
            return false;
        },
        false);
    loop->runOnce(0.05);
    EXPECT_DOUBLE_EQ(0, lookedShare);
    EXPECT_DOUBLE_EQ(0.05, waitedShare);  // the whole wait, in one
    loop->removeSource(waiting);
    looks = 0;
    loop->runOnce(0.05);
    EXPECT_GE(looks, 1);
    EXPECT_LE(looks, 20) << "the loop spun instead of waiting";
    loop->removeSource(looking);
}

// A source with work due (a frame held back by its pacing) ends the loop's wait at that time,
// and one with nothing due leaves it whole: the loop neither sleeps past a frame nor wakes in
// slices for one.
TEST_F(RunLoopTest, ASourcesDueTimeIsTheLoopsDeadline) {
    auto loop = NSRunLoop::mainRunLoop();
    std::vector<double> waits;
    int waiting = loop->addSource([&](double maxWait) {
        if (maxWait > 0) waits.push_back(maxWait);
        return false;
    });
    double due = std::numeric_limits<double>::infinity();
    int looking = loop->addSource([](double) { return false; }, false, [&] { return due; });
    loop->runOnce(0.2);
    ASSERT_EQ(waits.size(), 1u);
    EXPECT_DOUBLE_EQ(0.2, waits[0]);
    waits.clear();
    due = 0.004;
    loop->runOnce(0.2);
    ASSERT_EQ(waits.size(), 1u);
    EXPECT_DOUBLE_EQ(0.004, waits[0]);
    loop->removeSource(looking);
    loop->removeSource(waiting);
}
