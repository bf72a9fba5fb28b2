// The sign-in prompt and the empty state of the video lists, with touches on their buttons.

#include <gtest/gtest.h>

#include "platform/uikit/testing/UIKitTest.h"
#include "video/course/views/VXVideoStateViews.h"

namespace {

using VideoStateViewsTest = UIKitTest;

TEST_F(VideoStateViewsTest, ThePromptCoversTheListsParentOnceAndTheEmptyStateTheListItself) {
    auto root = make<UIViewController>();
    showWindow(root);
    auto list = make<UIView>(CGRectMake(0, 64, 375, 500));
    root->view()->addSubview(list);
    int logins = 0, browses = 0;

    // A target that is not a view is ignored, and no prompt appears anywhere.
    VXNoLoginView::showLoginViewAboveView(make<NSObject>(), "登录后查看", [&] { ++logins; });  // not a view
    EXPECT_TRUE(findViewsOfClass<VXNoLoginView>().empty());
    VXNoLoginView::showLoginViewAboveView(list, "登录后查看离线缓存", [&] { ++logins; });
    // The later prompt replaces the earlier one, so its text is the one found below. It is placed
    // in the list's superview and covers all of it, including the 64 points above the list, yet it
    // is hidden by passing the same list.
    VXNoLoginView::showLoginViewAboveView(list, "登录后查看", [&] { ++logins; });
    auto prompts = findViewsOfClass<VXNoLoginView>();
    ASSERT_EQ(prompts.size(), 1u);  // the earlier one went
    EXPECT_EQ(prompts[0]->superview(), root->view());
    EXPECT_EQ(prompts[0]->frame(), root->view()->bounds());
    EXPECT_TRUE(findViewByText("登录后查看"));
    ASSERT_TRUE(tapText("登录"));
    EXPECT_EQ(logins, 1);
    VXNoLoginView::hideLoginViewAboveView(list);
    EXPECT_TRUE(findViewsOfClass<VXNoLoginView>().empty());

    VXVideosClassNoDataView::showNoDataInView(
        list, [&] { ++browses; }, "还没有缓存的视频");
    // Here the first call wins, the reverse of the prompt: the second changes nothing, and the
    // first text is still on screen.
    VXVideosClassNoDataView::showNoDataInView(
        list, [&] { ++browses; }, "again");
    auto empties = findViewsOfClass<VXVideosClassNoDataView>();
    ASSERT_EQ(empties.size(), 1u);  // once
    EXPECT_EQ(empties[0]->frame(), list->bounds());
    EXPECT_TRUE(findViewByText("还没有缓存的视频"));
    ASSERT_TRUE(tapText("视频专区"));
    // The button runs the block it was given, once for one tap.
    EXPECT_EQ(browses, 1);
    VXVideosClassNoDataView::hideNoDataInView(list);
    EXPECT_TRUE(findViewsOfClass<VXVideosClassNoDataView>().empty());
}

}  // namespace
