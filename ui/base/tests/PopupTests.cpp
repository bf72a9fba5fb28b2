// The spring pop-ups in their own windows: where they come from and go, the button callback,
// and the teardown that waits for the leaving spring to finish.

#include <gtest/gtest.h>

#include "platform/uikit/testing/UIKitTest.h"
#include "ui/base/popups/SuccessAndErrorPopView.h"
#include "ui/base/popups/VXViewRotateController.h"

namespace {

constexpr double kSettled = 3;  // long enough for any spring of the pop-ups to come to rest

class PopupTest : public UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        useFixedAdvanceText();
        mainWindow = showWindow(make<UIViewController>());
    }
    // Recognises pop-up windows by their level alone, one below alerts; the comparison adds 1 or
    // 0. Another window at that level would be counted too.
    size_t popupWindows() const {
        size_t n = 0;
        for (auto& w : windows()) n += w.level == UIWindowLevelAlert - 1;
        return n;
    }
    // Kept so a test can check that showing a pop-up leaves the key window unchanged.
    Ref<UIWindow> mainWindow;
};

TEST_F(PopupTest, ShowsInItsOwnPortraitWindowAndSpringsInFromTheRight) {
    auto pop = make<SuccessAndErrorPopView>();
    CGSize screen = pop->bounds().size;
    // The centre starts half a screen beyond the right edge. On a screen 320 wide that is 480, and
    // the box, 270 wide, begins at 345, fully out of sight.
    EXPECT_EQ(pop->contentView()->center(), CGPointMake(1.5 * screen.width, screen.height / 2));
    EXPECT_EQ(pop->contentView()->bounds().size, CGSizeMake(270, 200));
    pop->showSuccessWithMessage("支付成功", "确定", [](long) {});
    auto window = pop->customPopViewWindow();
    EXPECT_EQ(pop->superview(), window);
    EXPECT_EQ(window->windowLevel, UIWindowLevelAlert - 1);
    EXPECT_FALSE(window->isHidden());
    EXPECT_EQ(keyWindow(), mainWindow) << "the pop-up's window is not made key";
    auto rotate = std::dynamic_pointer_cast<VXViewRotateController>(window->rootViewController());
    ASSERT_TRUE(rotate);
    // The mask has one bit per orientation, and 2 is 1 shifted by portrait's value of 1, so
    // portrait alone is allowed.
    EXPECT_EQ(rotate->supportedInterfaceOrientations(), 2u);
    advance(kSettled);
    EXPECT_NEAR(pop->contentView()->center().x, screen.width / 2, 0.01);
    EXPECT_NEAR(pop->contentView()->center().y, screen.height / 2, 0.01);
    EXPECT_NEAR(pop->contentView()->alpha(), 1, 1e-9);
    EXPECT_NEAR(pop->bgColorView()->alpha(), 0.3, 1e-6);  // opacity is a float
    EXPECT_TRUE(UIColorEqual(pop->bgColorView()->backgroundColor(), UIColor::colorWithWhite(0, 1)));
    EXPECT_FALSE(pop->icon()->isHidden());
    pop->dismiss();
    advance(kSettled);
}

TEST_F(PopupTest, ButtonCallbackRunsFirstAndTheWindowGoesOnlyWhenTheSpringHasFinished) {
    for (long index : {1, 2}) {
        SCOPED_TRACE(index);
        // The callback captures this weak reference by value, so it must be assigned before the
        // lambda is made. A strong capture would let the pop-up keep itself alive through its own
        // callback, and the release check at the end would fail.
        Weak<SuccessAndErrorPopView> weak;
        std::vector<long> told;
        bool inWindowWhenTold = false;
        {
            auto pop = make<SuccessAndErrorPopView>();
            weak = pop;
            pop->showWithMessage("确定修改吗？", "取消", "修改", [&told, &inWindowWhenTold, weak](long i) {
                told.push_back(i);
                inWindowWhenTold = weak.lock() && weak.lock()->hasWindow();
            });
            // The buttons split the 270 points evenly: 10 + 120 + 10 + 120 + 10.
            EXPECT_EQ(pop->firstBtn()->frame(), CGRectMake(10, 120, 120, 35));
            EXPECT_EQ(pop->secondBtn()->frame(), CGRectMake(140, 120, 120, 35));
        }
        advance(kSettled);
        auto pop = weak.lock();
        ASSERT_TRUE(pop) << "the window holds the shown pop-up";
        tap(index == 1 ? pop->firstBtn() : pop->secondBtn());
        // Drops the strong reference taken for the tap, since otherwise the test itself would keep
        // the pop-up alive past its window.
        pop = nullptr;
        EXPECT_EQ(told, std::vector<long>{index});
        EXPECT_TRUE(inWindowWhenTold);
        // Stops partway through the leaving spring, when the callback has run but the window must
        // still be there.
        advance(0.2);
        ASSERT_TRUE(weak.lock());
        EXPECT_TRUE(weak.lock()->hasWindow()) << "still leaving";
        EXPECT_EQ(popupWindows(), 1u);
        advance(kSettled);
        EXPECT_FALSE(weak.lock()) << "released with its window";
        EXPECT_EQ(popupWindows(), 0u);
    }
}

TEST_F(PopupTest, TapOnTheDimAreaClosesWithoutTheCallbackUnlessTurnedOff) {
    for (bool tapEnabled : {true, false}) {
        SCOPED_TRACE(tapEnabled);
        auto pop = make<SuccessAndErrorPopView>();
        int told = 0;
        pop->showErrorWithMessage("网络错误", "知道了", [&](long) { ++told; });
        if (!tapEnabled) {
            pop->setBgTapEnable(false);
            pop->setBgTapEnable(true);  // does not bring the tap back
        }
        advance(kSettled);
        // A point near the corner misses the centred box of 270 by 200 and lands on the dim area.
        tapAt({10, 10}, pop->customPopViewWindow());
        advance(kSettled);
        EXPECT_EQ(pop->hasWindow(), !tapEnabled);
        EXPECT_EQ(told, 0);
        // With the tap turned off the pop-up is still open, so it is closed by code before the
        // next round.
        if (!tapEnabled) {
            pop->dismiss();
            advance(kSettled);
        }
    }
}

TEST_F(PopupTest, DismissTwiceReleasesTheWindowOnceWhenTheLastSpringFinishes) {
    auto pop = make<SuccessAndErrorPopView>();
    pop->showWithMessage("提示", "确定", [](long) {});
    advance(kSettled);
    pop->dismiss();
    // The second dismiss replaces the first spring midway. The replaced spring ends unfinished and
    // must not tear the window down, so after 0.6 seconds in all the window is still held; it goes
    // when the second spring comes to rest.
    advance(0.3);
    pop->dismiss();
    advance(0.3);
    EXPECT_TRUE(pop->hasWindow()) << "the replaced spring did not finish";
    advance(kSettled);
    EXPECT_FALSE(pop->hasWindow());
    EXPECT_FALSE(pop->superview());
    // A gone pop-up can be shown again in a new window.
    pop->showWithMessage("再来", "确定", Ref<UIImage>());
    EXPECT_TRUE(pop->hasWindow());
    pop->dismiss();
    advance(kSettled);
}

TEST_F(PopupTest, TwoPopupsSitInTwoWindowsOfTheSameLevel) {
    auto a = make<SuccessAndErrorPopView>(), b = make<SuccessAndErrorPopView>();
    a->showWithMessage("一", "确定", [](long) {});
    b->showWithMessage("二", "确定", [](long) {});
    // Windows are not shared or reused between pop-ups, so closing one cannot take the other's
    // window away.
    EXPECT_NE(a->customPopViewWindow(), b->customPopViewWindow());
    EXPECT_EQ(popupWindows(), 2u);
    a->dismiss();
    b->dismiss();
    advance(kSettled);
    EXPECT_EQ(popupWindows(), 0u);
}

TEST_F(PopupTest, ResultPopupLaysOutIconDescriptionAndKeepsItsCallback) {
    auto plain = make<CustomPopView>();
    // The base pop-up sizes its box from the screen width, unlike the fixed 270 by 200 of the
    // subclass.
    EXPECT_EQ(plain->contentView()->bounds().size, CGSizeMake(plain->bounds().size.width - 20, 320));

    auto pop = make<SuccessAndErrorPopView>();
    long told = 0;
    // Set before showing, because the form that takes an image has no callback parameter and must
    // leave this one in place.
    pop->btnActionBlock = [&](long i) { told = i; };
    pop->showWithMessage("已提交", "", "确定", Ref<UIImage>());
    EXPECT_TRUE(pop->icon()->isHidden());
    EXPECT_FALSE(pop->hasDesctiptionLabel());
    // Margins of 30 on both sides leave 210 of the 270 points for the message.
    EXPECT_EQ(pop->messageLabel()->frame(), CGRectMake(30, 35, 210, 60));
    pop->setMessageFontSize(16);
    EXPECT_EQ(pop->messageLabel()->font()->pointSize(), 16);
    advance(kSettled);
    tap(pop->firstBtn());
    EXPECT_EQ(told, 1) << "the image form keeps the callback set before";
    advance(kSettled);

    auto described = make<SuccessAndErrorPopView>();
    described->showSuccessWithMessage("支付成功", "订单已支付，老师会尽快联系你", "确定", [](long) {});
    ASSERT_TRUE(described->hasDesctiptionLabel());
    CGRect d = described->desctiptionLabel()->frame();
    // The description ends at 110, ten points above y 120, where the two-button test finds its
    // buttons. The message keeps its top at 35, so the description has to fit between them.
    EXPECT_EQ(CGRectGetMaxY(d), 120 - 10);
    EXPECT_EQ(described->messageLabel()->frame().origin.y, 35);
    described->dismiss();
    advance(kSettled);
}

}  // namespace
