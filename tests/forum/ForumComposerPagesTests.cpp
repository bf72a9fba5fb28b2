// The forum's forms reached as a user reaches them, through the app's own registrations against
// the sandbox: the discover tab's 社区 row, a group page's floating post button and its 发起投票
// to the vote composer, and the group's moderator link to the application form.

#include <gtest/gtest.h>

#include "forum/groups/BBSGroupPages.h"
#include "forum/groups/pages/BBSGroupManagerApplicationViewController.h"
#include "forum/post/vote/BBSVoteThreadViewController.h"
#include "tests/forum/ForumScenarioTest.h"

namespace {

class ForumComposerPagesTest : public ForumScenarioTest {};

TEST_F(ForumComposerPagesTest, AGroupsPostButtonOpensTheVoteComposerForThatGroup) {
    auto stack = openCommunity();
    ASSERT_TRUE(stack);
    openLink(stack, "sns_toThreadBrowse&group_id=11");
    auto group = std::dynamic_pointer_cast<BBSGroupTabsViewController>(stack->topViewController());
    ASSERT_TRUE(group);
    // The ranking tab keeps its third of the bar.
    const double third = group->scrollToolbar->bounds().size.width / 3;
    ASSERT_EQ(group->scrollToolbar->buttons.size(), 3u);
    EXPECT_EQ(group->scrollToolbar->buttons.at(2)->frame(),
              (CGRect{2 * third, 0, third, group->scrollToolbar->bounds().size.height}));
    auto list = group->groupTabViewControllerOfPage(0);
    ASSERT_TRUE(list && list->bbsDraggableButton);
    tap(list->bbsDraggableButton);
    settle();
    ASSERT_TRUE(pressAlertButton("发起投票"));
    settle();
    layout();
    auto vote = std::dynamic_pointer_cast<BBSVoteThreadViewController>(stack->topViewController());
    ASSERT_TRUE(vote);
    EXPECT_EQ(vote->groupID, "11");
    EXPECT_TRUE(findViewByText("支持带图"));
    EXPECT_TRUE(findViewByText("+ 增加投票选项"));
    EXPECT_TRUE(findViewByText("投票有效期"));
}

TEST_F(ForumComposerPagesTest, TheModeratorLinkOpensTheApplicationFormOfTheSignedInUser) {
    auto stack = openCommunity();
    ASSERT_TRUE(stack);
    openLink(stack,
             "sns_moderatorRequest&groupID=11&groupName=%E5%B0%8F%E5%AD%A6%E6%95%B0%E5%AD%A6%E4%BA%A4%E6%B5%81"
             "&userID=999&userRole=0&managerProtocolUrl=");
    auto form = std::dynamic_pointer_cast<BBSGroupManagerApplicationViewController>(stack->topViewController());
    ASSERT_TRUE(form);
    EXPECT_EQ(form->groupID, 11);
    EXPECT_NE(form->userID, 999) << "the applicant is the signed-in user, not the link's";
    EXPECT_TRUE(findViewByText("管理员申请"));
    EXPECT_TRUE(findViewByText("小学数学交流"));
    EXPECT_TRUE(findViewByText("请填写身份号码"));
    EXPECT_TRUE(findViewByText("上传证件照"));
}

}  // namespace
