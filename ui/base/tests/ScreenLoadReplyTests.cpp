// The closures of a load under the progress HUD, on a shown screen: the HUD goes before the
// handler runs, nothing runs for a screen that has gone, and a failure's panel, laid where the
// screen's table is when it comes, loads again on a real tap of its button.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/uikit/scrolling/UITableView.h"
#include "platform/uikit/testing/UIKitTest.h"
#include "ui/base/hud/CustomProgressHUD.h"
#include "ui/base/hud/LoadFailedView.h"
#include "ui/base/hud/ScreenLoadReply.h"

namespace {

class LoadReplyScreen : public UIViewController {
public:
    Ref<UITableView> tableView;
    int loads = 0;
    void viewDidLoad() override {
        UIViewController::viewDidLoad();
        tableView = make<UITableView>(CGRectMake(0, 64, 375, 603));
        view()->addSubview(tableView);
    }
    void load() {
        ++loads;
        CustomProgressHUD::showInView(view());
    }
};

// The callback shapes of a request: a reply with its values, a failure with its error.
using LoadReplyCallback = std::function<void(long, const std::string&)>;
using LoadFailureCallback = std::function<void(const std::string&)>;

class ScreenLoadReplyTest : public UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        screen = make<LoadReplyScreen>();
        showWindow(screen);
        screen->load();
    }
    LoadFailureCallback failure() {
        return ScreenLoadReply::failure<LoadReplyScreen>(
            screen, [](const Ref<LoadReplyScreen>& me) { return me->tableView->frame(); }, &LoadReplyScreen::load);
    }
    size_t huds() const { return CustomProgressHUD::allHUDsForView(screen->view()).size(); }
    size_t panels() const { return LoadFailedView::allHUDsForView(screen->view()).size(); }

    Ref<LoadReplyScreen> screen;
};

TEST_F(ScreenLoadReplyTest, TheReplyHidesTheProgressThenHandsTheScreenItsValues) {
    ASSERT_EQ(huds(), 1u);
    size_t hudsWhenHandled = 99;
    std::string handled;
    LoadReplyCallback reply =
        ScreenLoadReply::reply(screen, [&](const Ref<LoadReplyScreen>& me, long code, const std::string& message) {
            hudsWhenHandled = huds();
            handled = std::to_string(code) + " " + message + " " + std::to_string(me->loads);
        });
    reply(1, "ok");
    EXPECT_EQ(hudsWhenHandled, 0u);
    EXPECT_EQ(handled, "1 ok 1");
}

TEST_F(ScreenLoadReplyTest, AScreenThatHasGoneIsLeftAlone) {
    bool handled = false;
    LoadReplyCallback reply =
        ScreenLoadReply::reply(screen, [&](const Ref<LoadReplyScreen>&, long, const std::string&) { handled = true; });
    LoadFailureCallback failed = failure();
    Weak<LoadReplyScreen> gone = screen;
    keyWindow()->setRootViewController(nullptr);
    screen.reset();
    ASSERT_TRUE(gone.expired());
    reply(1, "late");
    failed("late");
    EXPECT_FALSE(handled);
}

TEST_F(ScreenLoadReplyTest, AFailureLaysOnePanelWhereTheTableIsAndItsButtonLoadsAgain) {
    auto failed = failure();
    screen->tableView->setFrame(CGRectMake(0, 108, 375, 559));  // moved after the request went out
    failed("timed out");
    failed("timed out");
    EXPECT_EQ(huds(), 0u);
    ASSERT_EQ(panels(), 1u) << "a second failure adds no second panel";
    auto panel = LoadFailedView::allHUDsForView(screen->view()).front();
    EXPECT_EQ(panel->frame().origin.y, 108);
    EXPECT_EQ(panel->frame().size.height, 559);
    layout();
    ASSERT_TRUE(tap(panel->reloadButton()));
    EXPECT_EQ(screen->loads, 2);
}

}  // namespace
