// The member's own forum on the sandbox: the page opened from the forum home's bar button with
// its previews and counts, the full lists paged from 1 with a swipe's uncollect and a refused
// delete, the models' display time, and the message switches through the facade.

#include <gtest/gtest.h>

#include "forum/core/BBSViewController.h"
#include "forum/groups/pages/BBSGroupTabsViewController.h"
#include "forum/personal/BBSCommunityViewController.h"
#include "forum/personal/BBSMessageSettings.h"
#include "forum/tests/ForumSandboxTest.h"
#include "forum/ui/BBSErrorView.h"
#include "platform/foundation/storage/NSUserDefaults.h"
#include "platform/net/HTTPClient.h"
#include "sandbox/api/social/ForumCommunityRoutes.h"

namespace {

// Runs the member's forum screens against the sandbox server and compares what they show with the
// requests the server recorded. The fixture ties one token to user 2002, opens the page through
// the home button and then works the two thread lists from it, by taps, swipes or direct calls. An
// action that talks to the server needs settle() after it before its result is read. A change made
// in a list is seen again on the page behind it, which loads anew once it is back on top. The
// models are also checked alone from hand-written JSON, and the message switches through the
// forum's facade.
constexpr const char* kMemberToken = "token-community-member";

class ForumCommunityTest : public ForumSandboxTest {
protected:
    void SetUp() override {
        ForumSandboxTest::SetUp();
        // The token is bound to user 2002 on the server and then used for the sign-in, so the data
        // set up there and the requests sent by the app belong to one member.
        api->forumCommunity().setTokenUser(kMemberToken, "2002");
        signInToForum(kMemberToken);
        NSUserDefaults::standardUserDefaults()->setBool(true, "BBSGuide_wasShown");
    }
    // Waits until no HTTP request is active, then runs the queued callbacks, then lays out so that
    // rows and labels match the new data. An ASSERT in a helper leaves only the helper, so a
    // timeout here is recorded but the calling test goes on.
    void settle() {
        ASSERT_TRUE(runUntil([] { return HTTPClient::sharedClient()->activeCount() == 0; }));
        runUntilIdle();
        layout();
    }
    // The forum home's my-forum button, tapped as a member does.
    Ref<BBSCommunityViewController> openMyForum() {
        auto home = make<BBSViewController>();
        navigation = make<UINavigationController>(home);
        showWindow(navigation);
        runUntilIdle();
        layout();
        tap(home->myBBSBarButton);
        settle();
        // The cast gives null when the button led to some other screen, which is why callers
        // assert the result before using it.
        return std::dynamic_pointer_cast<BBSCommunityViewController>(navigation->topViewController());
    }
    Ref<BBSCommunityTopicViewController> topList() {
        return std::dynamic_pointer_cast<BBSCommunityTopicViewController>(navigation->topViewController());
    }
};

TEST_F(ForumCommunityTest, TheHomeButtonOpensThePageWithPreviewsCountsAndDeletedThreadsRefused) {
    auto page = openMyForum();
    ASSERT_TRUE(page);
    ASSERT_TRUE(page->loadSuccess);
    EXPECT_EQ(page->titleLabel->text(), "我的社区");
    EXPECT_EQ(page->communityTopView->userNameLabel->text(), "小明");
    EXPECT_EQ(page->communityTopView->experienceValueLabel->text(), "社区经验 57");
    // Counts come from the count object, not from the previews' lengths.
    EXPECT_EQ(page->collectPostArray.size(), 3u);
    // Index 0 is the collected section and 1 the member's own threads. The 9 agrees with the full
    // collected list, whose two pages hold 5 and 4 threads.
    EXPECT_EQ(page->headCountText(0), "9个帖子");
    EXPECT_EQ(page->headCountText(1), "2个帖子");
    EXPECT_TRUE(findViewByText("我收藏的帖子"));
    EXPECT_TRUE(findViewByText("9个帖子"));
    // 120 praises and no replies; five photos give the strip, two the count "2图".
    EXPECT_TRUE(findViewByText("99+"));
    // Index paths are written row first, then section, so (1, 0) and (2, 0) are both rows of the
    // collected section.
    auto strip =
        std::dynamic_pointer_cast<BBSGroupContentTableviewCell>(page->tableView->cellForRowAtIndexPath(NSIndexPath(1, 0)));
    ASSERT_TRUE(strip);
    EXPECT_EQ(strip->layout(), BBSGroupContentTableviewCell::Layout::strip);
    auto two = std::dynamic_pointer_cast<BBSGroupContentTableviewCell>(page->tableView->cellForRowAtIndexPath(NSIndexPath(2, 0)));
    ASSERT_TRUE(two);
    EXPECT_EQ(two->layout(), BBSGroupContentTableviewCell::Layout::singlePhoto);
    EXPECT_EQ(two->imageNumberLabel->text(), "2图");
    // The same label is reused by layouts with other photo counts, so its being visible is checked
    // apart from its text.
    EXPECT_FALSE(two->imageNumberLabel->isHidden());
    // The group button of a preview opens its group, by the numeric id sent.
    tap(two->showGroupButton);
    runUntilIdle();
    auto group = std::dynamic_pointer_cast<BBSGroupTabsViewController>(navigation->topViewController());
    ASSERT_TRUE(group);
    // The page holds the group as a number, while the thread model keeps the same id as the string
    // "12".
    EXPECT_EQ(group->groupID, 12);
    // Without animation the top controller changes at once, so settle() already sees the forum
    // page in front.
    navigation->popViewControllerAnimated(false);
    settle();
    EXPECT_EQ(server.requests("/forum/myForum").size(), 1u) << "coming back without a change loads nothing";
}

TEST_F(ForumCommunityTest, TheCollectedListPagesFromOneAndAnUncollectReloadsTheForumPage) {
    auto page = openMyForum();
    ASSERT_TRUE(page);
    page->showMoreCollectionTopic();
    settle();
    auto list = topList();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->titleLabel->text(), "我收藏的帖子");
    ASSERT_EQ(server.requests("/forum/collectList").size(), 1u);
    EXPECT_EQ(server.requests("/forum/collectList").back().field("page"), "1");
    ASSERT_TRUE(list->topicModelsArray);
    EXPECT_EQ(list->topicModelsArray->size(), 5u);
    EXPECT_TRUE(list->isScrollUpToLoadMoreEnabled());
    // Calls the load-more handler directly in place of a drag. The first page brought 5 threads
    // and the second adds 4, appended to the same array, hence 9.
    list->tableView->scrollUpToLoadMoreCallback();
    settle();
    EXPECT_EQ(server.requests("/forum/collectList").back().field("page"), "2");
    EXPECT_EQ(list->topicModelsArray->size(), 9u);
    EXPECT_FALSE(list->isScrollUpToLoadMoreEnabled()) << "the last page said there is no more";

    // A thread marked deleted lists, and a tap only says so.
    list->tableView->selectRowAtIndexPath(NSIndexPath(4, 0), false, UITableViewScrollPositionNone);
    // Selecting a row from code does not call the delegate in UIKit, so the delegate method is
    // called by hand to stand for the tap.
    list->tableView_didSelectRowAtIndexPath(list->tableView, NSIndexPath(4, 0));
    EXPECT_TRUE(findViewByText("该贴已经删除"));
    EXPECT_EQ(navigation->topViewController(), list);
    // Lets the toast run out, so that the next text looked up on screen comes from the next
    // action.
    advance(2.5);

    // The id is read before the delete, because afterwards front() is a different thread.
    const int64_t first = list->topicModelsArray->front()->threadId;
    // A removal takes two steps: the swipe uncovers the confirmation and the tap on it sends the
    // request.
    ASSERT_TRUE(list->tableView->userSwipeToDeleteRowAtIndexPath(NSIndexPath(0, 0)));
    ASSERT_TRUE(list->tableView->userTapDeleteConfirmation());
    settle();
    // On the wire an uncollect is the collect request with op 0.
    EXPECT_EQ(server.requests("/forum/collectThread").back().field("op"), "0");
    EXPECT_EQ(server.requests("/forum/collectThread").back().field("thread_id"), std::to_string(first));
    EXPECT_TRUE(findViewByText("已删除"));
    EXPECT_EQ(list->topicModelsArray->size(), 8u);
    // The server's count is read as well, which shows the thread was uncollected there and not
    // just dropped from the local array.
    EXPECT_EQ(api->forumCommunity().collectedCount(kMemberToken), 8u);
    EXPECT_EQ(list->currentPage, 2) << "a removal does not change the paging";
    advance(2.5);

    // Back on the forum page: reloaded, without a loading indicator, with the new count.
    navigation->popViewControllerAnimated(false);
    settle();
    // One request came from opening the page and the second from returning after a change. The
    // count falls from 9 to 8 by the reload.
    EXPECT_EQ(server.requests("/forum/myForum").size(), 2u);
    EXPECT_EQ(page->headCountText(0), "8个帖子");
}

TEST_F(ForumCommunityTest, ARefusedDeleteKeepsTheRowAndASecondSwipeWhileOneIsPendingSendsNothing) {
    auto page = openMyForum();
    ASSERT_TRUE(page);
    page->showMoreSelfTopic();
    settle();
    auto list = topList();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->titleLabel->text(), "我发布的帖子");
    ASSERT_EQ(list->topicModelsArray->size(), 2u);

    // This fault keeps the reply back after the request has arrived, so the first delete stays
    // pending while the second row is swiped.
    SandboxFault hold;
    hold.holdBody = true;
    server.setFault("POST", "/forum/deleteThread", hold);
    ASSERT_TRUE(list->tableView->userSwipeToDeleteRowAtIndexPath(NSIndexPath(0, 0)));
    ASSERT_TRUE(list->tableView->userTapDeleteConfirmation());
    // Waits for the request to be recorded. settle() cannot be used here, since the held request
    // keeps the client active.
    ASSERT_TRUE(runUntil([&] { return server.requests("/forum/deleteThread").size() == 1; }));
    ASSERT_TRUE(list->tableView->userSwipeToDeleteRowAtIndexPath(NSIndexPath(1, 0)));
    ASSERT_TRUE(list->tableView->userTapDeleteConfirmation());
    // Clearing the fault has to come before settle(), which otherwise would wait for a reply that
    // is still held.
    server.setFault("POST", "/forum/deleteThread", SandboxFault{});
    settle();
    // The second row's delete was confirmed as well, yet the first request is still the only one:
    // the second is dropped, not queued for later.
    EXPECT_EQ(server.requests("/forum/deleteThread").size(), 1u);
    // Only moderators may delete in the sandbox: its message shows and the row stays.
    EXPECT_TRUE(findViewByText("没有权限"));
    EXPECT_EQ(list->topicModelsArray->size(), 2u);
    // The running operation is let go after a refusal too, not only after a success.
    EXPECT_FALSE(list->threadOperation);
    advance(2.5);
}

TEST_F(ForumCommunityTest, AnEmptyPageShowsThePlaceholderAndItsTapLoadsAgain) {
    // Replaces the signed-in token with one the server has no user for, so the page's first load
    // fails.
    host->commonFields = Json{{"auth_token", "token-nobody"}};
    auto page = openMyForum();
    ASSERT_TRUE(page);
    EXPECT_FALSE(page->loadSuccess);
    // With no data there are no sections at all, so no headings with empty counts appear around
    // the placeholder.
    EXPECT_EQ(page->numberOfSectionsInTableView(page->tableView), 0);
    auto placeholder = findViewOfClass<BBSErrorView>();
    ASSERT_TRUE(placeholder);
    // The client keeps its token and only the server learns it, so the very same request succeeds
    // when the placeholder is tapped.
    api->forumCommunity().setTokenUser("token-nobody", "3003");
    tap(placeholder);
    settle();
    EXPECT_TRUE(page->loadSuccess);
    EXPECT_FALSE(findViewOfClass<BBSErrorView>());
}

TEST(ForumCommunityModels, DisplayTimeAndGroupIdAsTheServerSendsThem) {
    struct Case {
        Json thread;
        std::optional<std::string> shown;
    };
    // An update time wins over the creation time, but an empty one counts as absent: "昨天" with ""
    // still shows "昨天". With neither key there is no value, which differs from an empty string.
    const Case cases[] = {
        {{{"create_time", "昨天"}}, "昨天"},
        {{{"create_time", "昨天"}, {"update_time", ""}}, "昨天"},
        {{{"create_time", "昨天"}, {"update_time", "刚刚"}}, "刚刚"},
        {Json::object(), std::nullopt},
    };
    for (const auto& c : cases) {
        auto thread = BBSCommunityThreadModel::initWithDic(c.thread);
        // Both models read the same JSON, so the page's previews and the full lists cannot drift
        // apart in the time they show.
        auto topic = BBSCommunityTopicModel::initWithDic(c.thread);
        ASSERT_TRUE(thread && topic);
        EXPECT_EQ(thread->threadDisplayTime(), c.shown) << c.thread.dump();
        EXPECT_EQ(topic->displayTime(), c.shown) << c.thread.dump();
    }
    // The server sends numbers here: 12 becomes the string "12" and 1 becomes true. A missing
    // photo list reads as an empty one.
    auto thread = BBSCommunityThreadModel::initWithDic({{"group_id", 12}, {"is_delete", 1}});
    ASSERT_TRUE(thread);
    EXPECT_EQ(thread->groupID, "12");
    EXPECT_TRUE(thread->isDeleted);
    EXPECT_TRUE(thread->threadPhotos.empty());
}

class ForumMessageSettingsTest : public ForumCommunityTest {};

TEST_F(ForumMessageSettingsTest, TheMasterValueIsAnySwitchAndIsWrittenForAllFour) {
    auto forum = BBSFramework::sharedInstance();
    std::vector<std::string> told;
    Ref<BBSMessageSettings> loaded;
    // Packs each callback into one string: yes or no for success, then on, off or a dash for no
    // record, then the message if there is one. "no -" is thus a failure without a record.
    auto record = [&](const Ref<BBSMessageSettings>& s, bool ok, const std::optional<std::string>& message) {
        loaded = s;
        told.push_back(std::string(ok ? "yes" : "no") + (s ? (s->allMessageSetting() ? " on" : " off") : " -") +
                       message.value_or(""));
    };
    forum->loadMessageSettingsWithCallback(record);
    settle();
    auto off = make<BBSMessageSettings>();
    off->setAllMessageSetting(false);
    forum->updateMessageSettings(off, record);
    settle();
    // The master switch goes out as one request naming the four fields, not as four requests.
    EXPECT_EQ(server.requests("/forum/setMsgOpSwitch").back().field("field"), "1,2,3,4");
    EXPECT_EQ(server.requests("/forum/setMsgOpSwitch").back().field("open"), "0");
    EXPECT_FALSE(api->forumCommunity().messagesOpen(kMemberToken));
    // Loads again after the update, so the second "yes off" shows the value the server kept and
    // not the object sent.
    forum->loadMessageSettingsWithCallback(record);
    settle();
    // A refusal: the load gives no record even with a result; the update gives the one sent.
    host->commonFields = Json{{"auth_token", "token-nobody"}};
    forum->loadMessageSettingsWithCallback(record);
    settle();
    forum->updateMessageSettings(off, record);
    settle();
    // The entries follow the calls in order: load, update, load again, refused load, refused
    // update. This holds because settle() runs after each call, so no two callbacks can change
    // places.
    EXPECT_EQ(told, (std::vector<std::string>{"yes on", "yes off", "yes off", "no -加载社区消息设置失败",
                                              "no off更改社区消息设置失败"}));

    // One switch among four is enough; a missing key reads off.
    auto one = BBSMessageSettings::initWithDic({{"reply", true}});
    ASSERT_TRUE(one);
    EXPECT_TRUE(one->allMessageSetting());
    // Writing the master value overwrites the single switches, including the reply switch that was
    // on.
    one->setAllMessageSetting(false);
    EXPECT_FALSE(one->replySetting || one->systemSetting || one->commentSetting || one->praiseSetting);
    EXPECT_FALSE(BBSMessageSettings::initWithDic(Json::object())->allMessageSetting());
}

}  // namespace
