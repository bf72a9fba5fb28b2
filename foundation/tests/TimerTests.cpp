/*
 * Drives repeating timers by moving the test's clock with advance() and counting the calls that
 * reach the target. A VXTimer does not keep its target alive, so the test owns the target and ends
 * the timer with invalidate(). The last test covers the defaults of a shared proxy object instead.
 */
#include <gtest/gtest.h>

#include "foundation/common/VXCommonProxy.h"
#include "foundation/common/VXTimer.h"
#include "foundation/base/VXCFTimer.h"
#include "platform/testing/PlatformTest.h"

namespace {

class Ticker : public NSObject {
public:
    int ticks = 0;
    void tick() { ++ticks; }
};
class Other : public NSObject {};

class TimerTest : public PlatformTest {};

TEST_F(TimerTest, DeadTargetIsNotCalledAndTheTimerKeepsRunning) {
    auto ticker = make<Ticker>();
    Weak<Ticker> weak = ticker;
    auto timer = VXTimer::scheduledTimerWithTimeInterval(1.0, ticker, &Ticker::tick, NSRunLoopCommonModes);
    advance(0.5);
    EXPECT_EQ(ticker->ticks, 0);  // the first tick comes one interval after creation
    // The clock now stands at 2.5, past the ticks due at 1.0 and 2.0.
    advance(2.0);
    EXPECT_EQ(ticker->ticks, 2);
    ticker.reset();
    EXPECT_TRUE(weak.expired());  // the timer did not keep it
    // Intervals end at 3.0, 4.0 and 5.0 with no target left, and the timer must stay valid through
    // them.
    advance(3.0);
    EXPECT_TRUE(timer->timer->isValid());
    timer->invalidate();
}

TEST_F(TimerTest, InvalidateStopsForGood) {
    auto ticker = make<Ticker>();
    auto timer = VXCFTimer::scheduledTimerWithTimeInterval(0.1, ticker, &Ticker::tick, NSDefaultRunLoopMode);
    advance(0.35);
    EXPECT_EQ(ticker->ticks, 3);
    timer->invalidate();
    // Invalidating twice must leave the same state as once: no inner timer and nothing registered
    // on the main run loop.
    timer->invalidate();
    EXPECT_EQ(timer->timer, nullptr);
    advance(1.0);
    EXPECT_EQ(ticker->ticks, 3);
    EXPECT_EQ(NSRunLoop::mainRunLoop()->timerCount(), 0u);
}

TEST_F(TimerTest, TargetThatDoesNotAnswerTheSelectorIsNeverCalled) {
    auto other = make<Other>();
    auto timer = VXTimer::scheduledTimerWithTimeInterval(1.0, other, &Ticker::tick, NSDefaultRunLoopMode);
    advance(3.0);
    EXPECT_TRUE(timer->timer->isValid());
    timer->invalidate();
}

TEST_F(TimerTest, TargetMayInvalidateFromItsOwnTick) {
    struct Stopper : NSObject {
        Ref<VXTimer> timer;
        int ticks = 0;
        void tick() {
            ++ticks;
            timer->invalidate();
            timer.reset();  // the last outside reference goes during the tick
        }
    };
    auto stopper = make<Stopper>();
    // The stopper holds the timer, so a timer that held its target strongly would close a
    // reference cycle.
    stopper->timer = VXTimer::scheduledTimerWithTimeInterval(1.0, stopper, &Stopper::tick, NSDefaultRunLoopMode);
    advance(5.0);
    EXPECT_EQ(stopper->ticks, 1);
}

TEST_F(TimerTest, CommonProxyDefaults) {
    auto proxy = VXCommonProxy::sharedInstance();
    EXPECT_EQ(proxy->version(), "1.0.0");
    // The default has to be checked before this, since the setter changes the shared instance.
    proxy->setVersion("2.1");
    EXPECT_EQ(proxy->version(), "2.1");
    EXPECT_EQ(proxy->fileCacheManager(), proxy->fileCacheManager());
}

}  // namespace
