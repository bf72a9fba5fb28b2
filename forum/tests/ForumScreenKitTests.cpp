// What every forum screen shares, on real screens and stacks: the page log under the nearest
// forum class's name, the bar items and their buttons, the shortcuts, a bar of a screen's own.

#include <gtest/gtest.h>

#include "forum/core/BBSViewController.h"
#include "forum/tests/ForumTestHost.h"
#include "forum/ui/screen/BBSImageButton.h"
#include "forum/ui/screen/BBSRightBarButton.h"
#include "forum/ui/BBSTableViewController.h"
#include "forum/ui/screen/UIViewController+BBS.h"
#include "forum/ui/screen/UIViewController+UINavigationBar.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/testing/UIKitTest.h"

namespace {

// A forum page with a fixed sku, which the host's log writes after the page's name, so its begin
// lines end in 42.
class BBSKitProbeViewController : public BBSTableViewController {
public:
    std::optional<std::string> sku() const override { return "42"; }
};
class ClientKitProbe : public BBSKitProbeViewController {};  // a client's screen on a forum class
class ClientPlainScreen : public UIViewController {};
// Has its own `viewWillAppear`, which the page log must not displace, and no sku, so its begin
// line is the bare name. The handler calls the base so that the normal appearance work still runs.
class BBSOwnAppearScreen : public UIViewController {
public:
    int ownAppears = 0;
    void viewWillAppear(bool animated) override {
        ++ownAppears;
        UIViewController::viewWillAppear(animated);
    }
};

class ForumScreenKitTest : public UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        BBSFramework::sharedInstance()->setUniqueDelegate(host);
    }
    // The log switch and the delegate are shared by the whole process. Both are put back here and
    // not at the end of a test, so a failed assertion can't leave them set for the next one.
    void TearDown() override {
        UIViewController_BBS::bbs_setLogStatEnabled(false);
        BBSFramework::sharedInstance()->setUniqueDelegate(nullptr);
        UIKitTest::TearDown();
    }
    std::shared_ptr<ForumTestHost> host = std::make_shared<ForumTestHost>();
};

TEST_F(ForumScreenKitTest, ThePageLogNamesTheNearestForumClassAndTellsHowAPageLeft) {
    UIViewController_BBS::bbs_setLogStatEnabled(true);
    // If a second switch-on were to add up, the lines in the list below would come twice.
    UIViewController_BBS::bbs_setLogStatEnabled(true);  // once is once
    EXPECT_TRUE(UIViewController_BBS::bbs_logStatEnabled());
    auto root = make<ClientKitProbe>();
    auto navigation = make<UINavigationController>(root);
    showWindow(navigation);
    runUntilIdle();
    EXPECT_FALSE(root->shouldReportPageStat()) << "the forum's log reports it, not the client's base as well";
    auto own = make<BBSOwnAppearScreen>();
    navigation->pushViewController(own, false);
    runUntilIdle();
    EXPECT_EQ(own->ownAppears, 1) << "a screen's own handler still runs";
    // Gives up the test's own reference, so that from here on the navigation stack is what keeps
    // the screen.
    own.reset();
    navigation->pushViewController(make<ClientPlainScreen>(), false);  // not a forum screen: not logged
    runUntilIdle();
    // Uncovers the `BBSOwnAppearScreen`, which logs a second begin; the pop after it takes that
    // screen off for good and logs the end with 1.
    navigation->popViewControllerAnimated(false);
    runUntilIdle();
    navigation->popViewControllerAnimated(false);
    runUntilIdle();
    auto presented = make<UINavigationController>(make<BBSKitProbeViewController>());
    root->presentViewController(presented, false);
    runUntilIdle();
    presented->dismissViewControllerAnimated(false);
    runUntilIdle();
    // The number after an end tells how the page left: 0 when something covered it and it is still
    // on its stack, 1 when it was popped or its stack dismissed. The plain client screen leaves no
    // lines of its own, yet covering and uncovering the forum screen under it is logged.
    EXPECT_EQ(host->pages, (std::vector<std::string>{
                               "begin BBSKitProbeViewController 42",  // the client's class, under its forum ancestor
                               "end BBSKitProbeViewController 0",     // covered
                               "begin BBSOwnAppearScreen",
                               "end BBSOwnAppearScreen 0",
                               "begin BBSOwnAppearScreen",
                               "end BBSOwnAppearScreen 1",  // popped
                               "begin BBSKitProbeViewController 42",
                               "end BBSKitProbeViewController 0",
                               "begin BBSKitProbeViewController 42",
                               "end BBSKitProbeViewController 1",  // its stack dismissed
                               "begin BBSKitProbeViewController 42",
                           }));

    // Switched off, the base handles appearances alone again.
    UIViewController_BBS::bbs_setLogStatEnabled(false);
    // Cleared so that the check sees just the push that follows, which would have logged both an
    // end for the root and a begin for the new page.
    host->pages.clear();
    navigation->pushViewController(make<BBSKitProbeViewController>(), false);
    runUntilIdle();
    EXPECT_TRUE(host->pages.empty());
    EXPECT_TRUE(root->shouldReportPageStat());
}

TEST_F(ForumScreenKitTest, TheImageItemIsATintedButtonOfTheClassAsked) {
    // Set before the item is made, as the button is expected to carry this tint.
    BBSFramework::sharedInstance()->setNavigationBarTintColor(UIColor::redColor(), std::nullopt);
    auto screen = make<UIViewController>();
    auto image = UIImage::imageNamed("ic_arrow_back_orange_n.png");
    int taps = 0;
    auto action = UITargetAction::block(screen, [&](NSObject*) { ++taps; });
    auto item = UIViewController_BBS::bbsCustomBarButtonItemWithImage_buttonClass<BBSRightBarButton>(image, action);
    ASSERT_TRUE(item);
    auto button = std::dynamic_pointer_cast<BBSRightBarButton>(item->customView);
    ASSERT_TRUE(button);
    EXPECT_EQ(button->frame(), (CGRect{0, 0, 42, 30}));
    EXPECT_TRUE(button->tintColor()->isEqual(UIColor::redColor()));
    ASSERT_TRUE(button->imageForState(UIControlStateNormal));
    // A template image is drawn in the tint colour, whatever colours its file has.
    EXPECT_EQ(button->imageForState(UIControlStateNormal)->renderingMode(), UIImageRenderingModeAlwaysTemplate);
    button->sendActionsForControlEvents(UIControlEventTouchUpInside);
    EXPECT_EQ(taps, 1);
    // The 11 points on the right are left out when the button is aligned, so it can sit that much
    // nearer the edge.
    EXPECT_EQ(button->alignmentRectInsets(), (UIEdgeInsets{0, 0, 0, 11}));
    // `void` asks for no button class: the result is a plain item holding the same image object
    // and no custom view.
    auto plain = UIViewController_BBS::bbsCustomBarButtonItemWithImage_buttonClass<void>(image, action);
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->customView);
    EXPECT_EQ(plain->image, image);
    // A class that isn't a button gives no item at all.
    EXPECT_FALSE((UIViewController_BBS::bbsCustomBarButtonItemWithImage_buttonClass<UIView>(image, action)));
    auto back = UIViewController_BBS::bbsCustomBackBarButtonItemWithTarget_action(action);
    EXPECT_TRUE(std::dynamic_pointer_cast<BBSLeftBarButton>(back->customView));
}

TEST_F(ForumScreenKitTest, TheBackItemPopsAndAnItemAlreadyThereStays) {
    auto root = make<UIViewController>();
    auto navigation = make<UINavigationController>(root);
    showWindow(navigation);
    auto screen = make<UIViewController>();
    navigation->pushViewController(screen, false);
    runUntilIdle();
    UIViewController_BBS::bbsSetupCustomBackBarButtonItem(screen);
    auto back = screen->navigationItem()->leftBarButtonItem();
    ASSERT_TRUE(back);
    layout();
    // The left button sits 11 points nearer the edge than the bar's margin.
    const CGFloat margin = UINavigationBar::sideMarginForWidth(UIScreen::mainScreen()->bounds().size.width);
    // The left button's counterpart of the inset: with a margin of 16, for example, the frame
    // would start at 5.
    EXPECT_EQ(back->customView->frame().origin.x, margin - 11);
    tap(back->customView);
    // Lets the animated pop finish before the top of the stack is read.
    advance(1);
    runUntilIdle();
    EXPECT_EQ(navigation->topViewController(), root);

    auto kept = make<UIViewController>();
    // Neither setup call may replace a left item the screen already has; the check compares the
    // object itself, not its title.
    auto own = make<UIBarButtonItem>("关闭", UIBarButtonItemStylePlain);
    kept->navigationItem()->setLeftBarButtonItem(own);
    UIViewController_BBS::bbsSetupCustomBackBarButtonItem(kept);
    UIViewController_BBS::bbsSetupDismissBarButtonItem(kept);
    EXPECT_EQ(kept->navigationItem()->leftBarButtonItem(), own);
}

TEST_F(ForumScreenKitTest, TheShortcutsUseTheScreensViewWhenGivenNone) {
    auto screen = make<UIViewController>();
    showWindow(screen);
    auto other = make<UIView>(CGRect{0, 0, 100, 100});
    screen->view()->addSubview(other);
    // A null superview stands for the screen's own view. The second call, further down, names a
    // view and must use that one.
    auto loading = UIViewController_BBS::bbs_showLoadingInSuperview(screen, nullptr);
    ASSERT_TRUE(loading);
    EXPECT_EQ(loading->superview(), screen->view());
    UIViewController_BBS::bbs_hideLoading(screen);
    runUntilIdle();
    EXPECT_EQ(UIViewController_BBS::bbs_showLoadingInSuperview(screen, other)->superview(), other);
    UIViewController_BBS::bbs_showProgressHUDWithText_superview_animated(screen, "已发送", nullptr, true);
    runUntilIdle();
    EXPECT_TRUE(findViewByText("已发送", screen->view()));
    advance(3);
    runUntilIdle();
    EXPECT_FALSE(findViewByText("已发送", screen->view())) << "gone after two seconds";
}

TEST_F(ForumScreenKitTest, AScreensOwnBarSitsUnderTheStatusBarAndSlidesAway) {
    namespace Bar = UIViewController_UINavigationBar;
    auto screen = make<UIViewController>();
    screen->setTitle("帖子");
    showWindow(screen);
    EXPECT_FALSE(Bar::navigationBar(screen));
    // A screen with no bar yet counts as having a hidden one.
    EXPECT_TRUE(Bar::isNavigationBarHidden(screen));
    Bar::loadNavigationBar(screen);
    auto bar = Bar::navigationBar(screen);
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->superview(), screen->view());
    // The bar shows the screen's own navigation item, so the title and buttons set on the screen
    // appear in it.
    EXPECT_EQ(bar->topItem(), screen->navigationItem());
    const CGFloat status = Bar::statusBarHeight();
    EXPECT_EQ(status, UIApplication::sharedApplication()->statusBarFrame().size.height);
    // The bar starts at the top of the view and reaches behind the status bar: with a status bar
    // of 20 it would be 64 high.
    EXPECT_EQ(bar->frame(), (CGRect{0, 0, screen->view()->bounds().size.width, status + 44}));
    EXPECT_FALSE(Bar::isNavigationBarHidden(screen));

    // While hiding, the bar stays visible through the slide and is marked hidden at its end,
    // shrunk to the status bar's height. Showing goes the other way: it is visible at once and
    // then grows.
    Bar::setNavigationBarHidden_animated(screen, true, true);
    EXPECT_FALSE(bar->isHidden()) << "hidden when the slide ends";
    advance(0.3);
    runUntilIdle();
    EXPECT_TRUE(bar->isHidden());
    EXPECT_EQ(bar->frame().size.height, status);
    Bar::setNavigationBarHidden_animated(screen, false, true);
    EXPECT_FALSE(bar->isHidden());
    advance(0.3);
    runUntilIdle();
    EXPECT_EQ(bar->frame().size.height, status + 44);
    // Without animation the change is complete when the call returns, so no time is advanced.
    Bar::setNavigationBarHidden(screen, true);
    EXPECT_TRUE(bar->isHidden());

    // A navigation controller answers with its own bar.
    auto navigation = make<UINavigationController>(make<UIViewController>());
    EXPECT_EQ(Bar::navigationBar(navigation), navigation->navigationBar());
}

TEST_F(ForumScreenKitTest, TheImageButtonFillsItsContentLessTheInsets) {
    auto button = make<BBSImageButton>(CGRect{0, 0, 60, 40});
    button->setImage(UIImage::imageNamed("ic_arrow_back_orange_n.png"), UIControlStateNormal);
    // Insets are given as top, left, bottom, right.
    button->contentEdgeInsets = {2, 3, 4, 5};
    button->imageEdgeInsets = {1, 1, 1, 1};
    // The left and top insets move the origin to 3, 2. The width is 60 - 3 - 5 = 52 and the height
    // 40 - 2 - 4 = 34. The image insets then take one point off each side, giving 50 by 32 at 4,
    // 3.
    EXPECT_EQ(button->contentRectForBounds(button->bounds()), (CGRect{3, 2, 52, 34}));
    EXPECT_EQ(button->imageRectForContentRect(CGRect{3, 2, 52, 34}), (CGRect{4, 3, 50, 32}));
    const CGSize image = button->imageView()->sizeThatFits({60, 40});
    // The fitting size works the other way, from the image outwards: the width adds 2 for the
    // image insets and 3 + 5 for the content, the height 2 and 2 + 4.
    EXPECT_EQ(button->sizeThatFits({60, 40}), (CGSize{image.width + 2 + 8, image.height + 2 + 6}));
}

}  // namespace
