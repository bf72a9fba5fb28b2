/*
 * Runs the countdown button through a full minute of test time, watching its title, its enabled
 * state and what its delegate hears.
 */
#include <gtest/gtest.h>

#include "pay/sdk/ui/VXPTimeDownButton.h"
#include "platform/uikit/testing/UIKitTest.h"

namespace {

// Records the delegate calls so that their number can be checked as well as the final state.
struct CountdownListener : VXPTimeDownButtonDelegate {
    std::vector<int32_t> changes;
    int finished = 0;
    void timeChanged(int32_t seconds) override { changes.push_back(seconds); }
    void timeDownFinished() override { ++finished; }
};

class PayTimeDownButtonTest : public UIKitTest {};

TEST_F(PayTimeDownButtonTest, CountsDownASecondAtATimeAndRestoresItsTitle) {
    auto button = make<VXPTimeDownButton>();
    auto listener = std::make_shared<CountdownListener>();
    button->delegate = listener;
    button->setTitle(std::string("获取验证码"), UIControlStateNormal);
    button->startTimeDown();
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(button->currentTitle(), "重新获取(60s)");
    advance(1);
    EXPECT_EQ(button->currentTitle(), "重新获取(59s)");
    // One second plus these 58 leaves one of the sixty, the last moment before the button is
    // enabled again.
    advance(58);
    EXPECT_EQ(button->currentTitle(), "重新获取(1s)");
    EXPECT_EQ(listener->finished, 0);
    advance(1);
    EXPECT_TRUE(button->isEnabled());
    EXPECT_EQ(button->currentTitle(), "获取验证码");
    EXPECT_EQ(listener->finished, 1);
    EXPECT_EQ(listener->changes.size(), 60u);
    EXPECT_EQ(button->time, 0);
    // Five further seconds must add no report, which shows that the ticking has ended.
    advance(5);
    EXPECT_EQ(listener->changes.size(), 60u);
}

}  // namespace
