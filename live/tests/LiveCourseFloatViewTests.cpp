// The floating live-lesson reminder on its own: the tab roots (by class name) hide and show it, a
// record changes the overlay by its status, the same record again changes nothing, and a record
// without a URL makes a tap do nothing.
#include <gtest/gtest.h>

#include "live/VXLiveCourseFloatView.h"
#include "platform/foundation/coding/Json.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/controllers/UIViewController.h"
#include "platform/uikit/testing/UIKitTest.h"

namespace {

class LiveCourseFloatViewTest : public UIKitTest {};

class HomeViewController : public UIViewController {};
class DiscoverViewController : public UIViewController {};

TEST_F(LiveCourseFloatViewTest, TabRootsHideAndShowItWhileOthersLeaveIt) {
    auto reminder = VXLiveCourseFloatView::shareInstance();
    auto home = make<HomeViewController>();
    auto discover = make<DiscoverViewController>();
    auto other = make<UIViewController>();
    auto window = showWindow(make<UINavigationController>(home));
    reminder->showInView(window);
    // Any other screen leaves it as it is.
    reminder->vxLiveHelpViewhandleViewWillDisAppear(other);
    EXPECT_FALSE(reminder->isHidden());
    reminder->vxLiveHelpViewhandleViewWillDisAppear(home);
    EXPECT_TRUE(reminder->isHidden());
    reminder->vxLiveHelpViewhandleViewDidAppear(other);
    EXPECT_TRUE(reminder->isHidden());
    reminder->vxLiveHelpViewhandleViewDidAppear(discover);
    EXPECT_FALSE(reminder->isHidden());
    EXPECT_EQ(reminder->superview(), window);
}

TEST_F(LiveCourseFloatViewTest, ARecordShowsByItsStatusAndTheSameOneChangesNothing) {
    auto reminder = VXLiveCourseFloatView::shareInstance();
    showWindow(make<UINavigationController>(make<HomeViewController>()));
    struct Case {
        const char* status;
        bool overlayHidden;
    };
    // "future" hides the overlay, "processing" shows it, another value leaves it.
    const Case cases[] = {{"future", true}, {"other", true}, {"processing", false}, {"", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        reminder->showWithData(Json{{"status", c.status}, {"status_text", std::string("文字") + c.status}});
        EXPECT_EQ(reminder->playImageViewContainView->isHidden(), c.overlayHidden);
        EXPECT_EQ(reminder->textBtn->titleForState(UIControlStateNormal), std::string("文字") + c.status);
    }
    const auto shown = reminder->data();
    reminder->showWithData(Json{{"status", ""}, {"status_text", "文字"}});
    EXPECT_EQ(reminder->data(), shown);  // equal to the last record: nothing done
    // No URL: a tap opens nothing.
    reminder->controlAction();
    EXPECT_EQ(visibleControllerClassName(), "HomeViewController");
    // None removes it (after the current event).
    reminder->showWithData(Json());
    EXPECT_FALSE(reminder->app_bell);
    runUntilIdle();
    EXPECT_FALSE(reminder->superview());
}

}  // namespace
