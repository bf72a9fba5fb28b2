// Loading HUDs and toasts over real views on the manual clock: counting on show and hide,
// the hosts they cover, how long they stay, and whether they take the taps meant for the
// content beneath.

#include <gtest/gtest.h>

#include "platform/foundation/storage/Settings.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/UIWindow.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/testing/UIKitTest.h"
#include "ui/base/hud/CustomProgressHUD.h"
#include "ui/base/hud/HUDView.h"
#include "ui/base/hud/NewProgressHUD.h"
#include "ui/base/hud/UIViewController+HUD.h"

namespace {

// The button lies in the host beneath whatever a test shows, and its tap counter is the probe for
// whether an overlay lets touches through.
class HudTest : public UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        useFixedAdvanceText();
        root = make<UIViewController>();
        window = showWindow(root);
        host = root->view();
        button = make<UIButton>(CGRectMake(100, 200, 120, 44));
        button->addBlock([this](NSObject*) { ++taps; }, UIControlEventTouchUpInside);
        host->addSubview(button);
    }
    // Looks at direct subviews only, so a HUD inside a nested view is not counted for the outer
    // one.
    template <class T> size_t countIn(const Ref<UIView>& view) const {
        size_t n = 0;
        for (auto& v : view->subviews()) n += std::dynamic_pointer_cast<T>(v) != nullptr;
        return n;
    }
    // Whether a tap on the content button reaches it now.
    bool buttonTakesTap() {
        // Compared with the count just before the tap, because one test may probe the button
        // several times.
        int before = taps;
        tap(button);
        return taps > before;
    }
    // Stores the profile and then has the main screen read it again. The window, host and button
    // from SetUp stay the same objects, so only what is worked out from the screen afterwards sees
    // the new size.
    void useScreen(const char* profile) {
        Settings::shared()->set("device.screen", profile);
        UIScreen::mainScreen()->reloadProfile();
    }
    Ref<UIViewController> root;
    Ref<UIWindow> window;
    Ref<UIView> host;
    Ref<UIButton> button;
    int taps = 0;
};

TEST_F(HudTest, LoadingHUDsAreCountedPerViewAndOneHideRemovesThemAll) {
    CustomProgressHUD::showInView(host);
    CustomProgressHUD::showInView(host);
    auto inner = make<UIView>(CGRectMake(0, 0, 100, 100));
    host->addSubview(inner);
    CustomProgressHUD::showInView(inner);
    // Two shows give two HUDs in the host; the one in the inner view is not among them. A single
    // hide then has to clear both.
    EXPECT_EQ(CustomProgressHUD::allHUDsForView(host).size(), 2u);
    EXPECT_FALSE(buttonTakesTap()) << "the overlay takes the taps meant for the content";
    CustomProgressHUD::hideViewForView(host);
    EXPECT_EQ(countIn<CustomProgressHUD>(host), 0u);
    EXPECT_EQ(countIn<CustomProgressHUD>(inner), 1u) << "only direct subviews are hidden";
    EXPECT_TRUE(buttonTakesTap());
    CustomProgressHUD::hideViewForView(host);  // nothing left: nothing happens
}

TEST_F(HudTest, LoadingHUDWithoutAViewCoversTheApplicationWindow) {
    // With a null view the HUD goes to the window and fills its bounds, and the hide has to be
    // given null as well to find it there.
    auto hud = CustomProgressHUD::showInView(nullptr);
    ASSERT_TRUE(hud);
    EXPECT_EQ(hud->superview(), window);
    EXPECT_EQ(hud->frame(), window->bounds());
    CustomProgressHUD::hideViewForView(nullptr);
    EXPECT_EQ(countIn<CustomProgressHUD>(window), 0u);
}

TEST_F(HudTest, HUDInAViewFollowsItsSizeAndOneAboveAViewSitsOverIt) {
    auto page = make<UIView>(CGRectMake(0, 0, 320, 568));
    auto covered = make<UIView>(CGRectMake(0, 64, 320, 504));
    page->addSubview(covered);
    host->addSubview(page);
    auto inView = CustomProgressHUD::showInView(covered);
    // The HUD above a view is added to that view's superview with the same frame, so it is a
    // sibling of the covered view and not its child.
    auto above = CustomProgressHUD::showAboveView(covered);
    ASSERT_TRUE(above);
    EXPECT_EQ(above->superview(), page);
    EXPECT_EQ(above->frame(), CGRectMake(0, 64, 320, 504));
    above->layoutIfNeeded();
    EXPECT_EQ(above->loaderView()->center(), CGPointMake(160, 284));
    // Shrinking the covered view from 504 to 300 points resizes the HUD inside it. The sibling
    // above it took its frame when shown and keeps the 504.
    covered->setFrame(CGRectMake(0, 64, 320, 300));
    EXPECT_EQ(inView->frame(), CGRectMake(0, 0, 320, 300));
    EXPECT_EQ(above->frame(), CGRectMake(0, 64, 320, 504));
    CustomProgressHUD::hideViewAboveView(covered);
    EXPECT_EQ(countIn<CustomProgressHUD>(page), 0u);
}

TEST_F(HudTest, LoadingHUDShrinksInAndFadesOutBeforeItGoes) {
    auto hud = CustomProgressHUD::showInView(host);
    EXPECT_EQ(hud->loadingImageView()->animationImages.size(), 7u);
    EXPECT_TRUE(hud->loadingImageView()->isAnimating());
    EXPECT_EQ(hud->loaderView()->transform(), CGAffineTransformIdentity);
    hud->loadingViewHide();
    // The hide is animated: after 0.1 s the HUD is still in its host, and after 0.21 s it has been
    // removed and its image animation stopped.
    advance(0.1);
    EXPECT_EQ(hud->superview(), host);
    advance(0.11);
    EXPECT_FALSE(hud->superview());
    EXPECT_FALSE(hud->loadingImageView()->isAnimating());
}

TEST_F(HudTest, GIFHUDCaptionSitsBelowTheGIFByTheWidthFactor) {
    struct Case {
        const char* profile;
        double below;
    };
    // The caption's distance is 70 fixed points plus 30 scaled by screen width over 320: 100 at
    // 320 wide, 105.15625 at 375 and 108.8125 at 414.
    for (const auto& c :
         std::vector<Case>{{"375x667@2", 70 + 30 * 375.0 / 320}, {"320x568@2", 100}, {"414x736@3", 70 + 30 * 414.0 / 320}}) {
        SCOPED_TRACE(c.profile);
        useScreen(c.profile);
        auto hud = NewProgressHUD::showInView(host);
        EXPECT_EQ(hud->loadingLabel()->text(), "努力加载中...");
        EXPECT_NEAR(hud->loadingLabel()->center().y - hud->loadingImageView()->center().y, c.below, 1e-9);
        // The count is checked without moving the clock, so this HUD has to leave at once, unlike
        // the loading HUD that fades.
        NewProgressHUD::hideViewFromView(host);
        EXPECT_EQ(countIn<NewProgressHUD>(host), 0u);
    }
}

// --- toasts

TEST_F(HudTest, ToastsStayTheirTimeAndTakeTapsAsTheirFormSays) {
    // One row per way of showing a toast: which view it lands on, whether it blocks the button
    // beneath, how long it stays before fading, and its mode.
    struct Case {
        const char* what;
        std::function<void(const Ref<UIView>&)> show;
        bool overWindow;
        bool takesTaps;
        double seconds;
        HUDViewMode mode;
    };
    // Without a third argument a message over a view lets taps through, while one without a view
    // takes them. The third argument means a delay when it is 3.0 and the tap switch when it is
    // false, so the literal types must be kept. An empty text leaves the mode indeterminate.
    const std::vector<Case> cases{
        {"message over a view", [](const Ref<UIView>& v) { HUDView::showMessage("已保存", v); }, false, false, 2,
         HUDViewModeText},
        {"message without a view", [](const Ref<UIView>&) { HUDView::showMessage("连接失败，请检查网络", nullptr); }, true, true,
         2, HUDViewModeText},
        {"message with a delay", [](const Ref<UIView>& v) { HUDView::showMessage("已保存", v, 3.0); }, false, true, 3,
         HUDViewModeText},
        {"message letting taps through", [](const Ref<UIView>&) { HUDView::showMessage("好", nullptr, false); }, true, false, 2,
         HUDViewModeText},
        {"empty message", [](const Ref<UIView>& v) { HUDView::showMessage("", v); }, false, false, 2, HUDViewModeIndeterminate},
        {"success", [](const Ref<UIView>& v) { HUDView::showSuccess("当前版本是最新的", v); }, false, true, 2,
         HUDViewModeCustomView},
        {"error", [](const Ref<UIView>& v) { HUDView::showError("失败", v); }, false, true, 2, HUDViewModeCustomView},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.show(host);
        // A toast shown without a view is expected on the window, so that is where it is looked
        // for.
        Ref<UIView> on = c.overWindow ? Ref<UIView>(window) : host;
        ASSERT_EQ(countIn<HUDView>(on), 1u);
        // The toast is read as the last subview, which relies on it being added on top of the
        // button and anything else there.
        auto hud = std::dynamic_pointer_cast<HUDView>(on->subviews().back());
        EXPECT_EQ(hud->frame(), on->bounds());
        EXPECT_EQ(hud->mode, c.mode);
        advance(0.5);
        EXPECT_EQ(buttonTakesTap(), !c.takesTaps);
        // For a 2 s toast the clock stands at 0.5 + 1.4 = 1.9 s, just before its time. The next
        // step adds the missing 0.1 s, the whole fade and a small margin.
        advance(c.seconds - 0.6);
        EXPECT_EQ(countIn<HUDView>(on), 1u) << "still shown just before its time";
        advance(0.1 + HUDView::kFadeDuration + 0.01);
        EXPECT_EQ(countIn<HUDView>(on), 0u) << "gone once its time and the fade are over";
        // Also makes sure that nothing is left over the button to spoil the next row.
        EXPECT_TRUE(buttonTakesTap());
    }
}

TEST_F(HudTest, WorkingHUDStaysUntilTurnedIntoASuccessToast) {
    auto hud = HUDView::showMessag("正在检测版本...", host);
    ASSERT_TRUE(hud);
    EXPECT_EQ(hud->mode, HUDViewModeIndeterminate);
    EXPECT_TRUE(hud->indicator()->isAnimating());
    // Ten seconds is far beyond the 2 s of a toast, so a HUD that is still there has no timer of
    // its own.
    advance(10);
    EXPECT_EQ(hud->superview(), host);
    // Changes the HUD already on screen instead of adding another: the spinner stops, the custom
    // view goes into the bezel, and only now does the 2 s stay begin.
    hud->showSuccess("检测完成");
    EXPECT_EQ(hud->mode, HUDViewModeCustomView);
    EXPECT_EQ(hud->detailsLabelText, "检测完成");
    EXPECT_FALSE(hud->indicator()->isAnimating());
    EXPECT_EQ(hud->customView->superview(), hud->bezelView());
    advance(2 + HUDView::kFadeDuration + 0.01);
    EXPECT_FALSE(hud->superview());
}

// The IM screens' toasts: errors on the key window, text and loading on the last window, a text
// toast reusing the HUD its view shows, and each call's callback 2 s after that call.
TEST_F(HudTest, IMToastsPickTheirWindowReuseTheViewsHUDAndCallBackInTime) {
    auto top = make<UIWindow>(window->bounds());
    // The higher level puts this window last in the application's list while the first one stays
    // key. The two assertions below check this, since otherwise the key window and the last window
    // could not be told apart.
    top->windowLevel = UIWindowLevelStatusBar;
    top->setHidden(false);
    ASSERT_EQ(UIApplication::sharedApplication()->windows().back(), top);
    ASSERT_NE(keyWindow(), top);

    HUDView::imShowError("发送失败");
    ASSERT_EQ(countIn<HUDView>(window), 1u) << "an error goes on the key window";
    auto error = HUDView::HUDForView(window);
    EXPECT_EQ(error->mode, HUDViewModeCustomView);
    EXPECT_EQ(error->detailsLabelText, "发送失败");
    EXPECT_EQ(error->detailsLabelFont->pointSize(), 16);
    auto loading = HUDView::imShowLoading("正在退出...", nullptr);
    ASSERT_TRUE(loading);
    EXPECT_EQ(loading->superview(), top) << "loading goes on the last window";
    EXPECT_EQ(loading->mode, HUDViewModeIndeterminate);
    // Serves two purposes: it shows that the loading HUD does not time out, and it lets the error
    // toast on the key window run out, which the second count below relies on.
    advance(10);
    EXPECT_EQ(loading->superview(), top) << "until its caller hides it";
    // Hidden without animation, so the count that follows needs no advance of the clock.
    EXPECT_TRUE(HUDView::hideHUDForView(top, false));
    EXPECT_EQ(countIn<HUDView>(top), 0u);
    EXPECT_EQ(countIn<HUDView>(window), 0u);

    std::vector<double> called;
    const double start = PlatformClock::now();
    // Callback times are measured from the start. This call is made at 0 and calls back at 2 s;
    // the next is made at 1 s and calls back at 3 s. Reusing the HUD must neither drop nor delay
    // the first callback.
    HUDView::imShowMessageThenHide("已复制", host, [&] { called.push_back(PlatformClock::now() - start); });
    advance(1);
    HUDView::imShowMessageThenHide("已保存", host, [&] { called.push_back(PlatformClock::now() - start); });
    ASSERT_EQ(countIn<HUDView>(host), 1u) << "the second text reuses the view's HUD";
    auto text = HUDView::HUDForView(host);
    EXPECT_EQ(text->detailsLabelText, "已保存");
    EXPECT_EQ(text->mode, HUDViewModeText);
    EXPECT_FALSE(text->userInteractionEnabled);
    EXPECT_TRUE(buttonTakesTap()) << "touches pass through";
    // Takes the clock to about 3.5 s, past both callbacks, so that the size check sees the two of
    // them.
    advance(2.5);
    ASSERT_EQ(called.size(), 2u);
    EXPECT_NEAR(called[0], 2, 0.05);
    EXPECT_NEAR(called[1], 3, 0.05);
    top->setHidden(true);
}

TEST_F(HudTest, ToastWithNoKeyWindowShowsNothing) {
    // Hiding the only window leaves no key window, so a toast without a view has nowhere to go.
    // The first form must simply return, and the second gives back no HUD.
    window->setHidden(true);
    ASSERT_FALSE(keyWindow());
    HUDView::showMessage("无处可显示", nullptr);
    EXPECT_FALSE(HUDView::showMessag("无处可显示", nullptr));
}

TEST_F(HudTest, HintSitsBelowTheWindowCentreByTheScreenHeight) {
    struct Case {
        const char* profile;
        float yOffset;
        CGFloat below;
    };
    // The offset passed in is added to a base that depends on the screen: 200 on 320x568 and 150
    // on 375x667, so -50 on the latter gives 150 - 50 = 100.
    for (const auto& c : std::vector<Case>{{"320x568@2", 0, 200}, {"375x667@2", 0, 150}, {"375x667@2", -50, 100}}) {
        SCOPED_TRACE(testing::Message() << c.profile << " " << c.yOffset);
        useScreen(c.profile);
        UIViewController_HUD::showHint(root, "按住说话", c.yOffset);
        // The hint is asked for on the controller but is found on the window, as its topmost
        // subview.
        auto hud = std::dynamic_pointer_cast<HUDView>(window->subviews().back());
        ASSERT_TRUE(hud);
        EXPECT_EQ(hud->yOffset, c.below);
        EXPECT_EQ(hud->labelText, "按住说话");
        EXPECT_FALSE(hud->userInteractionEnabled);
        // The offset must show in the layout too: the distance is measured from the middle of the
        // window to the middle of the bezel, not just read back from the property.
        EXPECT_NEAR(CGRectGetMidY(hud->bezelView()->frame()) - CGRectGetMidY(window->bounds()), c.below, 1e-9);
        // Lets the hint run out before the next row, which counts on a window without HUDs.
        advance(2 + HUDView::kFadeDuration + 0.01);
        EXPECT_EQ(countIn<HUDView>(window), 0u);
    }
}

TEST_F(HudTest, ControllerHUDHidesIntoItsViewAndStaysStored) {
    UIViewController_HUD::hideHud(root);  // none stored: nothing
    UIViewController_HUD::showHudInView(root, host, "上传中");
    auto first = UIViewController_HUD::HUD(root);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->labelText, "上传中");
    // A second show puts a new HUD in the controller's slot and leaves the first on screen. From
    // then on hideHud reaches only the second.
    UIViewController_HUD::showHudInView(root, host, "再传");
    EXPECT_NE(UIViewController_HUD::HUD(root), first);
    EXPECT_TRUE(first->isShown()) << "a replaced HUD is not hidden";
    UIViewController_HUD::hideHud(root);
    advance(1);
    auto second = UIViewController_HUD::HUD(root);
    // Hiding makes the stored HUD transparent but does not take it out of the host, so a superview
    // does not mean that it is visible; isShown tells that.
    EXPECT_EQ(second->superview(), host);
    EXPECT_FALSE(second->isShown());
    EXPECT_EQ(second->alpha(), 0);
}

}  // namespace
