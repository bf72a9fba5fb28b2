// The thread page and the pages it opens, reached as a user reaches them: the discover tab's
// 社区 row to the forum home, a forum link to the thread page, a floor's entry to its reply
// page, a floor's photo to the picture browser and the more menu to the report form, through
// the app's own registrations against the sandbox.

#include <gtest/gtest.h>

#include "forum/groups/BBSGroupPages.h"
#include "forum/thread/details/BBSArticleDetailsViewController.h"
#include "forum/thread/comments/BBSCommentViewController.h"
#include "media/PictureBrowser/VXPictueBrowser.h"
#include "platform/webkit/UIWebView.h"
#include "tests/forum/ForumScenarioTest.h"

namespace {

class ForumThreadPagesTest : public ForumScenarioTest {
protected:
    Ref<BBSArticleDetailsViewController> openThreadFromCommunity(int64_t id) {
        auto discover = openCommunity();
        if (!discover) return nullptr;
        openLink(discover, "sns_toThreadInfo&thread_id=" + std::to_string(id));
        auto page = std::dynamic_pointer_cast<BBSArticleDetailsViewController>(discover->topViewController());
        if (!page) return nullptr;
        runUntil([&] { return page->threadModelData != nullptr; });
        settle();
        layout();
        return page;
    }
};

TEST_F(ForumThreadPagesTest, AFloorsRepliesItsPhotosAndTheReportFormOpenFromTheThreadPage) {
    ASSERT_TRUE(UIWebView::engineAvailable()) << "the web engine needs an X display";
    auto page = openThreadFromCommunity(5003);
    ASSERT_TRUE(page);
    auto stack = page->navigationController();

    // The first floor's entry for more replies: its reply page with the five replies.
    page->tableView->scrollToRowAtIndexPath({0, 1}, UITableViewScrollPositionTop, false);
    layout();
    auto floor = std::dynamic_pointer_cast<BBSWonderfulCommentsTableViewCell>(page->tableView->cellForRowAtIndexPath({0, 1}));
    ASSERT_TRUE(floor && floor->commentButton);
    tap(floor->commentButton);
    settle();
    auto replies = std::dynamic_pointer_cast<BBSCommentViewController>(stack->topViewController());
    ASSERT_TRUE(replies);
    ASSERT_TRUE(runUntil([&] { return replies->postModel != nullptr; }));
    settle();
    layout();
    EXPECT_EQ(replies->commentArray.size(), 5u);
    EXPECT_TRUE(findViewByText("乐乐爸爸：回复Lily：同求电子版", replies->view()) ||
                findViewOfClass<BBSCommentTableViewCell>(replies->view()));
    stack->popViewControllerAnimated(false);
    settle();

    // A photo of the third floor: the browser over the thread page, from that photo.
    page->tableView->scrollToRowAtIndexPath({2, 1}, UITableViewScrollPositionTop, false);
    layout();
    auto photos = std::dynamic_pointer_cast<BBSWonderfulCommentsTableViewCell>(page->tableView->cellForRowAtIndexPath({2, 1}));
    ASSERT_TRUE(photos && photos->imagesView);
    const auto& tiles = photos->imagesView->imageViews;
    ASSERT_GE(tiles.size(), 2u);
    tap(tiles[1]);
    settle();
    auto browser = std::dynamic_pointer_cast<VXPictueBrowser>(page->presentedViewController());
    ASSERT_TRUE(browser);
    EXPECT_EQ(browser->currentIndex(), 1u);
    page->dismissViewControllerAnimated(false);
    settle();

    // The more menu's 举报: the report form of this thread.
    page->getRightBarButtonItems().back()->press();
    runUntilIdle();
    ASSERT_TRUE(tapText("举报"));
    settle();
    auto form = std::dynamic_pointer_cast<BBSGroupsUserReportViewController>(stack->topViewController());
    ASSERT_TRUE(form);
    EXPECT_EQ(form->threadId, "5003");
    ASSERT_TRUE(tapText("广告"));
    ASSERT_TRUE(tapText("提交"));
    settle();
    const auto sent = server.requests("/forum/reportThread");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].field("reason_type"), "1");
    EXPECT_EQ(stack->topViewController(), page);
}

}  // namespace
