/*
 * Drives the reward pop-up along a test clock and checks its ways out: the timeline that ends by
 * itself, a fade started by a tap, and hiding through the container. Each test shows the pop-up
 * through the static entry point, fetches the live view back with AnimationForView, and keeps that
 * reference so the view can still be inspected after its removal. Time is moved with advance(), so
 * the checks on either side of a deadline depend on the order and sum of those calls.
 */
#include <gtest/gtest.h>

#include "platform/uikit/controllers/UIViewController.h"
#include "platform/uikit/testing/UIKitTest.h"
#include "ui/widgets/categories/UILabel+utils.h"
#include "ui/widgets/indicators/VXCreditAndCouponAnimationView.h"

namespace {

class RewardAnimationTest : public UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        useFixedAdvanceText();
        page = make<UIViewController>();
        showWindow(page);
    }
    // Looks at direct subviews only and matches the class tag, so a duplicate pop-up added to the
    // same container would raise the count above 1.
    long rewardsIn(const Ref<UIView>& container) const {
        long n = 0;
        for (auto& v : container->subviews())
            if (v->tag == VXCreditAndCouponAnimationView::kTag) ++n;
        return n;
    }
    Ref<UIViewController> page;
};

TEST_F(RewardAnimationTest, TheTimelineRemovesTheViewAfterTwoPointSixSecondsAndShowsOneAtATime) {
    auto window = keyWindow();
    VXCreditAndCouponAnimationView::showAnimationViewToView(window, "+20", "完成首次试听课，获得20积分");
    auto reward = VXCreditAndCouponAnimationView::AnimationForView(nullptr);
    ASSERT_TRUE(reward) << "nothing passed: the key window";
    EXPECT_EQ(reward->frame(), window->bounds());
    EXPECT_FALSE(reward->animationView->isHidden());
    EXPECT_EQ(reward->chickenLabel->text(), "+20");
    EXPECT_EQ(reward->animationImageView->frame().size, (CGSize{303, 208}));
    EXPECT_EQ(reward->animationImageView->center(), reward->animationView->center());

    // A second pop-up while the first is on screen shows nothing.
    VXCreditAndCouponAnimationView::showAnimationViewToView(window, "+5", "签到成功");
    EXPECT_EQ(rewardsIn(window), 1);
    EXPECT_EQ(reward->chickenLabel->text(), "+20");

    advance(0.25);
    EXPECT_EQ(reward->animationImageView->transform().a, 1) << "the picture has popped up";
    // Brings the total to 2.59 s, and the 0.02 s that follows brings it to 2.61 s, so the removal
    // is pinned between those two moments.
    advance(2.6 - 0.25 - 0.01);
    EXPECT_EQ(reward->superview(), window) << "still on screen just before 2.6 s";
    advance(0.02);
    EXPECT_FALSE(reward->superview());
    EXPECT_TRUE(reward->animationView->isHidden());

    VXCreditAndCouponAnimationView::showAnimationViewToView(window, "+5", "签到成功");
    EXPECT_EQ(rewardsIn(window), 1) << "once gone, the next one shows";
}

TEST_F(RewardAnimationTest, ATapFadesItOutInHalfASecondAndTheTimelineThenDoesNothing) {
    auto container = page->view();
    VXCreditAndCouponAnimationView::showAnimationViewToView(container, "+10", "邀请好友注册成功");
    auto reward = VXCreditAndCouponAnimationView::AnimationForView(container);
    ASSERT_TRUE(reward);
    advance(0.3);
    EXPECT_TRUE(tap(reward->animationView));
    // The fade is counted from the tap, not from the showing: 0.45 s after it the view is still
    // there, and 0.55 s after it the view is gone.
    advance(0.45);
    EXPECT_EQ(reward->superview(), container);
    advance(0.1);
    EXPECT_FALSE(reward->superview()) << "gone 0.5 s after the tap";
    EXPECT_EQ(reward->animationView->alpha(), 0);

    // The rest of the timeline runs on the removed view without putting it back.
    advance(3);
    // By now 0.3 + 0.45 + 0.1 + 3 = 3.85 s have passed since the showing, well beyond the 2.6 s
    // mark.
    EXPECT_FALSE(reward->superview());
    EXPECT_EQ(rewardsIn(container), 0);

    // Hiding by container: out at once, the fade runs on.
    VXCreditAndCouponAnimationView::showAnimationViewToView(container, "+10", "签到成功");
    auto second = VXCreditAndCouponAnimationView::AnimationForView(container);
    VXCreditAndCouponAnimationView::hideAnimationViewForView(container);
    EXPECT_FALSE(second->superview());
    VXCreditAndCouponAnimationView::hideAnimationViewForView(container);  // none left: nothing
    VXCreditAndCouponAnimationView::showAnimationViewToView(nullptr, "+1", "无容器");
}

TEST_F(RewardAnimationTest, LongTipsWrapBelowThePictureWithTheLabelHeightFollowingTheText) {
    auto container = page->view();
    const std::string tips =
        "恭喜您完成本周全部课程学习任务，额外获得学习奖励积分，可在个人中心的积分商城兑换精美礼品与课程优惠券";
    VXCreditAndCouponAnimationView::showAnimationViewToView(container, "+100", tips);
    auto reward = VXCreditAndCouponAnimationView::AnimationForView(container);
    ASSERT_TRUE(reward);
    auto label = reward->showLabel;
    // The label is wider than the 303-point picture and centred on it: (303 - 343) / 2 = -20. Its
    // top lies 10 points below the picture's height of 208.
    EXPECT_EQ(label->frame().origin, (CGPoint{-20, 218}));
    EXPECT_EQ(label->frame().size.width, 343);
    EXPECT_EQ(label->numberOfLines(), 3);
    EXPECT_EQ(label->frame().size.height, UILabel_utils::labelheight(label, tips, UIFont::systemFontOfSize(18)));
    EXPECT_GT(label->frame().size.height, 40) << "several lines";
    // The prompt sits on the picture's bottom edge.
    EXPECT_EQ(reward->chickenLabel->center().y + reward->chickenLabel->bounds().size.height / 2, 208);
    EXPECT_EQ(reward->chickenLabel->center().x, 303 / 2.0);

    auto styled = make<NSAttributedString>("+8");
    // The first pop-up has to leave the container before this, since a second show is ignored
    // while one is there.
    VXCreditAndCouponAnimationView::hideAnimationViewForView(container);
    VXCreditAndCouponAnimationView::showAnimationViewToView(container, styled, "短");
    auto again = VXCreditAndCouponAnimationView::AnimationForView(container);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->chickenLabel->attributedText()->string(), "+8");
}

}  // namespace
