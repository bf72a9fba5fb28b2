// The floating live-lesson reminder follows the tab roots: on the one that shows while a lesson
// has made it visible, off it when that root goes; hidden, it stays off every screen.
#include <gtest/gtest.h>

#include "live/VXLiveCourseFloatView.h"
#include "platform/uikit/UINavigationController.h"
#include "platform/uikit/UIViewController.h"
#include "platform/uikit/testing/UIKitTest.h"

namespace {

class LiveCourseFloatViewTest : public UIKitTest {};

TEST_F(LiveCourseFloatViewTest, StandsOnTheShownRootOnlyWhileVisible) {
    auto reminder = VXLiveCourseFloatView::shareInstance();
    auto home = make<UIViewController>(), other = make<UIViewController>();
    showWindow(make<UINavigationController>(home));
    EXPECT_TRUE(reminder->isHidden());
    reminder->vxLiveHelpViewhandleViewDidAppear(home);
    EXPECT_FALSE(reminder->superview());  // no lesson due

    reminder->setHidden(false);
    reminder->vxLiveHelpViewhandleViewDidAppear(home);
    EXPECT_EQ(reminder->superview(), home->view());
    other->view();
    reminder->vxLiveHelpViewhandleViewWillDisAppear(other);  // not its host: it stays
    EXPECT_EQ(reminder->superview(), home->view());
    reminder->vxLiveHelpViewhandleViewWillDisAppear(home);
    EXPECT_FALSE(reminder->superview());
    reminder->vxLiveHelpViewhandleViewDidAppear(other);
    EXPECT_EQ(reminder->superview(), other->view());
    reminder->vxLiveHelpViewhandleViewWillDisAppear(other);
}

}  // namespace
