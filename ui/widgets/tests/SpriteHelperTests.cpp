/*
 * Checks the shared clock that animates sprites: one repeating timer hands each tick to the
 * current sprite, first as elapsed time and then as a request to redraw. The recording sprite logs
 * those calls, so both their order and their number can be compared after the clock has been
 * advanced. Starting a sprite makes it current, but ticks come only after startTimer(); the table
 * of sprites serves the bulk stop and clear operations.
 */
#include <gtest/gtest.h>

#include <thread>

#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/testing/UIKitTest.h"
#include "ui/widgets/SpriteHelper.h"

namespace {

// A sprite of the tests' own: an image view that records what the clock asks of it.
class RecordingSprite : public UIImageView, public SpriteProtocol {
public:
    void start() override { log.push_back("start"); }
    void stop() override { log.push_back("stop"); }
    void updateTimer(double seconds) override {
        log.push_back("timer");
        elapsed += seconds;
    }
    void updateImage() override { log.push_back("image"); }
    long count(const std::string& what) const { return std::count(log.begin(), log.end(), what); }
    std::vector<std::string> log;
    double elapsed = 0;
};

class SpriteHelperTest : public UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        clock = SpriteHelper::sharedInstance();
    }
    Ref<SpriteHelper> clock;
};

TEST_F(SpriteHelperTest, OneTimerTicksTheCurrentSpriteTwelveTimesASecondFromNow) {
    auto sprite = make<RecordingSprite>();
    clock->sprites["0"] = sprite;
    clock->startASprites(sprite);
    EXPECT_EQ(sprite->log, (std::vector<std::string>{"start"}));
    clock->startTimer();
    clock->startTimer();  // twice: still one timer
    runUntilIdle();
    EXPECT_EQ(sprite->count("timer"), 1) << "the first tick is now";
    EXPECT_EQ((std::vector<std::string>(sprite->log.end() - 2, sprite->log.end())), (std::vector<std::string>{"timer", "image"}));
    // Twelve more ticks fall within this second, 1 + 12 = 13. The tiny extra keeps the one due at
    // exactly 1.0 s from being lost to rounding.
    advance(1.0 + 1e-6);
    EXPECT_EQ(sprite->count("timer"), 13);
    EXPECT_EQ(sprite->count("image"), 13);
    // Every tick passes a full interval, including the immediate first one, so the sum is 13 / 12
    // and not 1.
    EXPECT_NEAR(sprite->elapsed, 13.0 / 12, 1e-9);

    // It keeps ticking while the user scrolls.
    NSRunLoop::mainRunLoop()->pushMode(UITrackingRunLoopMode);
    // A timer registered for the default run loop mode alone would stand still here. Half a second
    // adds 6 ticks, 13 + 6 = 19.
    advance(0.5);
    NSRunLoop::mainRunLoop()->popMode();
    EXPECT_EQ(sprite->count("timer"), 19);

    clock->stopTimer();
    advance(1);
    EXPECT_EQ(sprite->count("timer"), 19);
    clock->stopTimer();  // on a stopped clock: nothing
    clock->pauseTimer();
    // The stopped timer object is still held, only invalidated, so it can be asked for its state.
    EXPECT_FALSE(clock->timer->isValid());
}

TEST_F(SpriteHelperTest, TheTableOperationsAndTheCurrentSprite) {
    auto first = make<RecordingSprite>(), second = make<RecordingSprite>();
    clock->updateSprites(first);
    EXPECT_TRUE(first->log.empty()) << "an empty table updates nothing";

    auto grid = make<UIView>();
    grid->addSubview(first);
    grid->addSubview(second);
    clock->sprites["0"] = first;
    clock->sprites["1"] = second;
    clock->updateSprites(second);
    EXPECT_EQ(second->log, (std::vector<std::string>{"image"}));

    clock->startASprites(first);
    clock->stopASprites(second);
    EXPECT_EQ(clock->currentSpite, first) << "stopping another sprite keeps the current one";
    clock->stopAllSprites();
    EXPECT_EQ(first->count("stop"), 1);
    // One stop came from the direct call and one from the bulk call, which does not skip sprites
    // that are already stopped.
    EXPECT_EQ(second->count("stop"), 2);

    clock->clearALLSprites();
    EXPECT_TRUE(clock->sprites.empty());
    EXPECT_FALSE(first->superview());
    EXPECT_FALSE(second->superview());

    // No current sprite: a tick does nothing.
    clock->currentSpite = nullptr;
    clock->handleTimer(nullptr);
    EXPECT_EQ(first->count("timer"), 0);
}

TEST_F(SpriteHelperTest, ConcurrentFirstCallsMakeOneClock) {
    // Drops the existing instance so that both threads really compete to create it.
    Singletons::resetAll();
    Ref<SpriteHelper> a, b;
    std::thread t1([&] { a = SpriteHelper::sharedInstance(); });
    std::thread t2([&] { b = SpriteHelper::sharedInstance(); });
    t1.join();
    t2.join();
    EXPECT_EQ(a, b);
    EXPECT_EQ(a->interval, 1.0 / 12);
}

}  // namespace
