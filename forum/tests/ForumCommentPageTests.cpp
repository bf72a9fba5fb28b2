// The thread page's bar, more menu and moderator bar, the report form, and the reply page of a
// floor, on the sandbox: opened from the thread page by touches, answering by what they send.

#include <gtest/gtest.h>

#include "forum/core/BBSThreadAPI.h"
#include "forum/groups/BBSGroupPages.h"
#include "forum/tests/ForumSandboxTest.h"
#include "forum/thread/details/BBSArticleDetailsViewController.h"
#include "forum/thread/comments/BBSCommentViewController.h"
#include "forum/thread/comments/BBSSingleCommentView.h"
#include "platform/net/HTTPClient.h"
#include "platform/uikit/editing/UIKeyboard.h"
#include "foundation/common/VXAction.h"
#include "sandbox/api/social/ForumRoutes.h"

namespace {

// Most tests open a page over the sandbox server, act on it by touch or direct call, then compare
// the requests received with the models, the visible text and what the list delegate heard.
// ThreadActionsTest starts signed in as the reader and gives each thread page the same
// ListRecorder. settle() is the common wait: it returns once no HTTP request is active, so a held
// answer has to be released before it is called. Faults and canned answers are set before the
// touch that triggers the request. The link cases at the end call a static function and need no
// server.
constexpr const char* kThreadModeratorToken = "token-moderator";  // the sandbox's moderator of group 11
constexpr const char* kThreadReaderToken = "token-reader";
constexpr int64_t kBookListThread = 5003;  // group 12; its first floor has five replies
constexpr int64_t kFirstFloor = 90013;

// Stands in for the list behind the thread page and turns each callback into one line of text,
// such as "good 5001 yes", so a test can compare order, id and state at once.
class ListRecorder : public BBSArticleDetailsViewControllerDelegate {
public:
    std::vector<std::string> heard;
    void articleDetailsViewController_deleteTreadIndexPath(const Ref<BBSArticleDetailsViewController>&,
                                                           const NSIndexPath& path) override {
        heard.push_back("deleted " + std::to_string(path.row));
    }
    void articleDetailsViewController_threadId_isGood(const Ref<BBSArticleDetailsViewController>&, int64_t id,
                                                      bool good) override {
        heard.push_back("good " + std::to_string(id) + (good ? " yes" : " no"));
    }
    void articleDetailsViewController_threadId_isCollection_communityCollectionTopic(const Ref<BBSArticleDetailsViewController>&,
                                                                                     int64_t id, bool collected,
                                                                                     const std::string& kind) override {
        heard.push_back("collected " + std::to_string(id) + (collected ? " yes " : " no ") + kind);
    }
};

class ThreadActionsTest : public ForumSandboxTest {
protected:
    void SetUp() override {
        ForumSandboxTest::SetUp();
        // A fatal failure here keeps the test body from running, so a missing engine shows as this
        // message and not as a row of failed waits.
        ASSERT_TRUE(UIWebView::engineAvailable()) << "the web engine needs an X display (./run test starts Xvfb)";
        // The tokens are tied to their user ids before anyone signs in, so the first request
        // already counts as that user's.
        api->forum().setTokenUser(kThreadModeratorToken, "1001");
        api->forum().setTokenUser(kThreadReaderToken, "2002");
        signInToForum(kThreadReaderToken);
    }
    // The order matters: the network goes quiet first, then the loop runs what the answers queued,
    // and layout comes last so that cells and frames match the new data before a touch is aimed at
    // them.
    void settle() {
        ASSERT_TRUE(runUntil([] { return HTTPClient::sharedClient()->activeCount() == 0; }));
        runUntilIdle();
        layout();
    }
    Ref<BBSArticleDetailsViewController> openThread(int64_t id) {
        auto page = make<BBSArticleDetailsViewController>();
        // Thread id and delegate are set before the push, so the page has both when it starts to
        // load.
        page->threadId = id;
        page->delegate = std::static_pointer_cast<BBSArticleDetailsViewControllerDelegate>(list);
        pushThread(page);
        return page;
    }
    std::string lastField(const std::string& path, const std::string& field) {
        auto sent = server.requests(path);
        return sent.empty() ? "<none>" : sent.back().field(field);
    }
    // Replies to the first floor sent straight to the server, one after the other.
    void addRepliesToFirstFloor(int count) {
        for (int i = 0; i < count; ++i) {
            bool done = false;
            BBSThreadAPI::requestaddCommentWithpostid(
                kFirstFloor, 0, "补充" + std::to_string(i + 1),
                [&](const Json&, const Json&, const Ref<VXCNRequestParams>&, const BBSNetwork::Failure&) { done = true; },
                nullptr);
            // Each reply waits for the one before it, so they reach the server in the order of
            // their numbers, 补充1 first.
            ASSERT_TRUE(runUntil([&] { return done; }));
        }
    }
    // The reply page of the thread page's first floor, by its entry for more replies.
    Ref<BBSCommentViewController> openFirstFloorReplies(const Ref<BBSArticleDetailsViewController>& page) {
        // Paths are written row first, then section, so this is row 0 of section 1. It is scrolled
        // into view because a table hands out cells only for visible rows.
        page->tableView->scrollToRowAtIndexPath({0, 1}, UITableViewScrollPositionTop, false);
        layout();
        auto cell = std::dynamic_pointer_cast<BBSWonderfulCommentsTableViewCell>(page->tableView->cellForRowAtIndexPath({0, 1}));
        // A null result tells the caller that the entry or the page was not found; the tests
        // assert on it before going on.
        if (!cell || !cell->commentButton) return nullptr;
        tap(cell->commentButton);
        runUntilIdle();
        auto replies = std::dynamic_pointer_cast<BBSCommentViewController>(navigation->topViewController());
        if (!replies) return nullptr;
        // Both conditions are needed: having no running request is also true before the load has
        // begun, and the model shows that an answer was taken in.
        runUntil([&] { return replies->postModel && !replies->currentRequestOperation; });
        settle();
        return replies;
    }
    std::shared_ptr<ListRecorder> list = std::make_shared<ListRecorder>();
};

TEST_F(ThreadActionsTest, TheBarsPraiseChangesTheThreadOnlyWhenTheServerTakesIt) {
    auto page = openThread(kBookListThread);
    auto praise = page->toolbar->attitudeBtn;
    const int64_t before = page->threadModelData->threadZans;
    // The rows run in order on one page and build on each other: the first tap raises the count to
    // before + 1, the second takes it back to before, and the two failures must leave it there.
    struct Case {
        const char* name;
        const char* answer;  // nil: the sandbox's own
        int status;
        int64_t zans;
        bool praised;
        const char* shown;
    } cases[] = {
        {"taken", nullptr, 0, before + 1, true, nullptr},
        {"withdrawn", nullptr, 0, before, false, nullptr},
        {"transport failure", nullptr, 500, before, false, nullptr},
        {"muted", R"({"code":610009,"message":"您已被禁言"})", 0, before, false, "您已被禁言"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.clearFaults();
        server.clearRequests();
        if (c.status) {
            SandboxFault fault;
            fault.status = c.status;
            server.setFault("POST", "/forum/praiseThread", fault);
        }
        // Only the last row brings a canned answer, so no later row runs against it.
        if (c.answer) server.routeJSON("POST", "/forum/praiseThread", c.answer);
        tap(praise);
        // The button can be enabled before the request has gone out, so the wait also asks for the
        // request to have arrived.
        ASSERT_TRUE(runUntil([&] { return praise->isEnabled() && !server.requests("/forum/praiseThread").empty(); }));
        settle();
        EXPECT_EQ(page->threadModelData->threadZans, c.zans);
        EXPECT_EQ(page->threadModelData->isZan, c.praised);
        EXPECT_EQ(lastField("/forum/praiseThread", "post_type"), "1");
        EXPECT_EQ(server.requests("/forum/praiseThread").size(), 1u);
        if (c.shown) {
            EXPECT_TRUE(findViewByText(c.shown));
        }
        // Time passes so that a message shown for this row is not still up during the next.
        advance(3);
    }
    // After one praise, one withdrawal and two failures the title must be the one for the starting
    // count.
    EXPECT_EQ(praise->titleForState(UIControlStateNormal), BBSWonderfulCommentsTableViewCell::praiseTitle(before));
}

TEST_F(ThreadActionsTest, TheMoreMenuCollectsOnceAtATimeAndReportsThroughTheForm) {
    auto page = openThread(kBookListThread);
    ASSERT_TRUE(navigation->topViewController() == page);
    ASSERT_FALSE(page->getRightBarButtonItems().empty());
    auto more = page->getRightBarButtonItems().back();
    ASSERT_TRUE(more->view());
    tap(more->view());
    runUntilIdle();
    ASSERT_TRUE(page->menuPopover && page->menuPopover->isShown());
    EXPECT_EQ(page->menuPopover->frame().size.height, 88) << "a reader's own thread has a third item";
    EXPECT_EQ(page->menuPopover->items(), (std::vector<std::string>{"收藏", "举报"}));

    // A second collect while the first is unanswered sends nothing.
    SandboxFault hold;
    // The server holds its answer back, which keeps the first collect in flight while the second
    // is tapped.
    hold.holdBody = true;
    server.setFault("POST", "/forum/collectThread", hold);
    ASSERT_TRUE(tapText("收藏"));
    ASSERT_TRUE(runUntil([&] { return !server.requests("/forum/collectThread").empty(); }));
    tap(more->view());
    runUntilIdle();
    ASSERT_TRUE(tapText("收藏"));
    // Only the loop is run here: settle() would wait for the very request that is being held.
    runUntilIdle();
    // Dropping the fault lets the held answer through, and only then can settle() finish.
    server.clearFaults();
    settle();
    EXPECT_EQ(server.requests("/forum/collectThread").size(), 1u);
    EXPECT_EQ(lastField("/forum/collectThread", "op"), "1");
    EXPECT_TRUE(page->threadModelData->isCollected);
    // Once collected, the first menu item offers the reverse action.
    EXPECT_EQ(page->collectionArray[0], "取消收藏");
    EXPECT_EQ(list->heard, (std::vector<std::string>{"collected 5003 yes communityCollectionTopic"}));

    // 举报 pushes the form for this thread; the reason sent is the chosen row's.
    tap(more->view());
    runUntilIdle();
    ASSERT_TRUE(tapText("举报"));
    runUntilIdle();
    layout();
    auto form = std::dynamic_pointer_cast<BBSGroupsUserReportViewController>(navigation->topViewController());
    ASSERT_TRUE(form);
    EXPECT_EQ(form->threadId, "5003");
    EXPECT_EQ(form->threadType, "1");
    // No reason is chosen yet, so there is nothing to submit.
    EXPECT_FALSE(form->pushButton->isEnabled());
    ASSERT_TRUE(tapText("色情"));
    // The second choice replaces the first: 欺诈 leaves reason 4, and that is the value sent.
    ASSERT_TRUE(tapText("欺诈"));
    EXPECT_EQ(form->reportReasonType, 4);
    ASSERT_TRUE(tapText("提交"));
    settle();
    EXPECT_EQ(lastField("/forum/reportThread", "thread_id"), "5003");
    EXPECT_EQ(lastField("/forum/reportThread", "post_type"), "1");
    EXPECT_EQ(lastField("/forum/reportThread", "reason_type"), "4");
    advance(1);
    EXPECT_EQ(navigation->topViewController(), page);
    EXPECT_TRUE(findViewByText("已举报"));
}

TEST_F(ThreadActionsTest, AReportTheServerRefusesOrThatFailsKeepsTheForm) {
    auto form = make<BBSGroupsUserReportViewController>(5003, 1);
    // The form has nothing to load, so the condition holds from the start.
    pushLoaded(form, [] { return true; });
    ASSERT_TRUE(tapText("反动"));
    // A refusal arrives as an ordinary answer with a non-zero code, and its own message is what
    // the form shows. The dropped connection further down carries no message, so the fixed text
    // 网络错误 appears.
    server.routeJSON("POST", "/forum/reportThread", R"({"code":610002,"message":"举报太频繁"})");
    ASSERT_TRUE(tapText("提交"));
    settle();
    EXPECT_EQ(lastField("/forum/reportThread", "reason_type"), "3");
    EXPECT_TRUE(findViewByText("举报太频繁"));
    EXPECT_EQ(navigation->topViewController(), form);
    advance(3);
    SandboxFault fault;
    fault.dropConnection = true;
    server.setFault("POST", "/forum/reportThread", fault);
    // The form kept its chosen reason after the refusal, so it can be submitted again without
    // another choice.
    ASSERT_TRUE(tapText("提交"));
    settle();
    EXPECT_TRUE(findViewByText("网络错误"));
    EXPECT_EQ(navigation->topViewController(), form);
}

TEST_F(ThreadActionsTest, TheModeratorBarFeaturesAndMutesForTheGroupsModeratorOnly) {
    // A reader sees no bar; a refused feature keeps the thread as it was.
    auto page = openThread(5001);
    EXPECT_FALSE(page->isAdmin);
    auto body = page->firstView;
    // The reader has no bar to touch, so the button's callback is called directly; type 0 is the
    // feature button. This takes the request as far as the server's refusal.
    page->articleContentView_buttonType_button_beforeThreadindexPath(body, 0, body->pluseButton, {0, 0});
    settle();
    EXPECT_TRUE(findViewByText("加精失败"));
    EXPECT_FALSE(page->threadModelData->isGood);
    // Drops the reader's stack so that the moderator starts with a newly loaded page.
    navigation.reset();
    runUntilIdle();
    advance(3);

    // Signing in comes before opening the thread, because the page must load as the moderator for
    // isAdmin to be true.
    signInToForum(kThreadModeratorToken);
    page = openThread(5001);
    ASSERT_TRUE(page->isAdmin);
    // The earlier body belonged to the reader's page, so it has to be taken again from the new
    // one.
    body = page->firstView;
    layout();
    tap(body->pluseButton);
    settle();
    EXPECT_EQ(lastField("/forum/extractThread", "op"), "1");
    EXPECT_TRUE(page->threadModelData->isGood);
    EXPECT_EQ(body->pluseButton->titleForState(UIControlStateNormal), "取消加精");
    // Featuring can be undone, so its button stays usable with the reverse title, unlike the mute
    // button checked below.
    EXPECT_TRUE(body->pluseButton->isEnabled());
    EXPECT_EQ(list->heard.back(), "good 5001 yes");

    // Muting the author: the form, a success, the bar's button says so and stays off.
    tap(body->bannedButton);
    runUntilIdle();
    layout();
    auto form = std::dynamic_pointer_cast<BBSGroupForbidUserViewController>(navigation->topViewController());
    ASSERT_TRUE(form);
    EXPECT_EQ(form->groupID, 11);
    // The form is aimed at the thread's author, not at the signed-in moderator.
    EXPECT_EQ(form->forbidUserId, page->threadModelData->threadUserId);
    ASSERT_TRUE(tapText("1天"));
    ASSERT_TRUE(tapText("垃圾广告营销"));
    ASSERT_TRUE(tapText("禁言账号"));
    settle();
    advance(1);
    EXPECT_EQ(navigation->topViewController(), page);
    EXPECT_TRUE(page->threadModelData->isBaned);
    EXPECT_EQ(body->bannedButton->titleForState(UIControlStateNormal), "已禁言");
    EXPECT_FALSE(body->bannedButton->isEnabled());
}

TEST_F(ThreadActionsTest, TheReplyPageOfAFloorPagesAnswersAReplyAndTellsTheThreadPage) {
    addRepliesToFirstFloor(8);  // thirteen replies: two pages
    auto page = openThread(kBookListThread);
    auto replies = openFirstFloorReplies(page);
    ASSERT_TRUE(replies);
    ASSERT_TRUE(replies->titleLabel);
    EXPECT_EQ(replies->titleLabel->text(), "沙发");
    EXPECT_EQ(lastField("/forum/commentBrowse", "post_id"), std::to_string(kFirstFloor));
    EXPECT_EQ(lastField("/forum/commentBrowse", "cursor"), "0");
    // The thirteen replies come as a page of ten and a page of three, so more must remain after
    // the first load.
    ASSERT_EQ(replies->commentArray.size(), 10u);
    EXPECT_TRUE(replies->hasMore);

    // Two loads while one is in flight send one request and append its page once.
    server.clearRequests();
    SandboxFault hold;
    hold.holdBody = true;
    server.setFault("POST", "/forum/commentBrowse", hold);
    replies->loadData();
    replies->loadData();
    ASSERT_TRUE(runUntil([&] { return !server.requests("/forum/commentBrowse").empty(); }));
    server.clearFaults();
    settle();
    EXPECT_EQ(server.requests("/forum/commentBrowse").size(), 1u);
    // The cursor is the id of the last reply already held. Index 9 is the tenth reply, and it
    // keeps its place when the next three are appended behind it.
    EXPECT_EQ(lastField("/forum/commentBrowse", "cursor"), std::to_string(replies->commentArray[9]->commentId));
    ASSERT_EQ(replies->commentArray.size(), 13u);
    EXPECT_FALSE(replies->hasMore);
    EXPECT_EQ(replies->tableView->numberOfRowsInSection(1), 13);

    // A touch on the second reply's text, off the name, answers that reply.
    replies->tableView->scrollToRowAtIndexPath({1, 1}, UITableViewScrollPositionMiddle, false);
    layout();
    auto row = std::dynamic_pointer_cast<BBSCommentTableViewCell>(replies->tableView->cellForRowAtIndexPath({1, 1}));
    ASSERT_TRUE(row);
    const CGRect text = row->commentView->bounds();
    // The point lies 4 points inside the right edge at half height, away from the name at the
    // start of the text. Converting to a null view gives window coordinates, which tapAt takes.
    tapAt(row->commentView->convertPointToView({text.size.width - 4, text.size.height / 2}, nullptr));
    runUntilIdle();
    // Answering a reply still posts to the floor: postsid stays the floor's id while commentid
    // names the reply.
    EXPECT_EQ(replies->postsid, kFirstFloor);
    EXPECT_EQ(replies->commentid, replies->commentArray[1]->commentId);
    EXPECT_EQ(replies->commentName, "乐乐爸爸");
    auto input = replies->commentInputTextView->inputTextView;
    EXPECT_TRUE(input->isFirstResponder());
    EXPECT_EQ(input->placeholder, "回复 乐乐爸爸:");
    // The spaces on both sides are there to be cut: the content sent is checked without them.
    input->setText("  我有电子版，私信你  ");
    layout();
    // The bar sits on the keyboard while the reader writes; the send puts both away.
    auto bar = replies->commentInputTextView;
    // The bar's bottom edge, taken at its full height and converted to the window, must equal the
    // keyboard's top edge.
    EXPECT_DOUBLE_EQ(bar->convertPointToView({0, bar->bounds().size.height}, nullptr).y, UIKeyboard::shared()->frame().origin.y);
    tap(replies->commentInputTextView->sendButton);
    settle();
    EXPECT_FALSE(UIKeyboard::shared()->isVisible());
    // A top edge at or below the view's height puts the whole bar under the visible area.
    EXPECT_GE(bar->frame().origin.y, replies->view()->bounds().size.height) << "the bar is left on the screen";
    // The new reply is appended at the end, so index 1 is still the reply that was answered.
    EXPECT_EQ(lastField("/forum/addComment", "comment_id"), std::to_string(replies->commentArray[1]->commentId));
    EXPECT_EQ(lastField("/forum/addComment", "content"), "我有电子版，私信你");
    ASSERT_EQ(replies->commentArray.size(), 14u) << "the list was complete: the new reply is loaded";
    EXPECT_EQ(replies->commentArray.back()->commentUserName.value_or(""), "乐乐爸爸");
    auto floor = page->allPostsModelDataArray[0];
    EXPECT_EQ(floor->threadPosts, 14);
    // The thread page counts all fourteen replies but keeps just three of them under the floor.
    EXPECT_EQ(floor->comments.size(), 3u);
    EXPECT_TRUE(findViewByText("回复成功"));
    advance(3);

    // The own reply's delete mark, then 确定: the row goes, the thread page hears the count.
    replies->tableView->scrollToRowAtIndexPath({13, 1}, UITableViewScrollPositionBottom, false);
    layout();
    auto own = std::dynamic_pointer_cast<BBSCommentTableViewCell>(replies->tableView->cellForRowAtIndexPath({13, 1}));
    ASSERT_TRUE(own);
    // The reader's own reply has two touchable segments; the one at index 1 is the delete mark.
    ASSERT_EQ(own->commentView->specialSegments.size(), 2u);
    // Read before the deletion, since the reply is no longer in the list when the request is
    // checked.
    const int64_t ownId = own->commentdata->commentId;
    // The mark is part of the text and not a view of its own, so its place comes from the
    // rectangle of its text range, given in the text view's coordinates.
    auto rects = own->commentView->tv.lock()->selectionRectsForRange(own->commentView->specialSegments[1]->range);
    ASSERT_FALSE(rects.empty());
    const CGRect mark = rects.front();
    tapAt(own->commentView->tv.lock()->convertPointToView({CGRectGetMidX(mark), CGRectGetMidY(mark)}, nullptr));
    ASSERT_TRUE(pressAlertButton("确定"));
    settle();
    EXPECT_EQ(lastField("/forum/deleteComment", "comment_id"), std::to_string(ownId));
    EXPECT_EQ(replies->commentArray.size(), 13u);
    // With the last reply gone, the cursor must move back to the one before it, so that it does
    // not name a deleted reply.
    EXPECT_EQ(replies->currentCoursor, replies->commentArray.back()->commentId);
    // The count goes from fourteen back to thirteen on the thread page too.
    EXPECT_EQ(page->allPostsModelDataArray[0]->threadPosts, 13);
}

// A reply while more pages exist counts on the page, loads nothing and tells the thread page nothing.
TEST_F(ThreadActionsTest, AReplyToAnIncompleteListOnlyCountsOnThePage) {
    addRepliesToFirstFloor(8);  // two pages of replies
    auto page = openThread(kBookListThread);
    auto replies = openFirstFloorReplies(page);
    ASSERT_TRUE(replies);
    // The case depends on this: with a complete list the new reply would be loaded, as in the test
    // above.
    ASSERT_TRUE(replies->hasMore);
    ASSERT_TRUE(replies->postModel);
    const long before = replies->postModel->threadPosts;
    const size_t shown = replies->commentArray.size();
    // Answers the floor itself and not one of its replies, through the callback its message button
    // uses.
    replies->cellmessageButtonClickpost_indexPath(replies->postModel, {0, 0});
    runUntilIdle();
    replies->commentInputTextView->inputTextView->setText("我也想要");
    // Cleared before sending, so a single commentBrowse request after this point means the page
    // loaded something.
    server.clearRequests();
    tap(replies->commentInputTextView->sendButton);
    settle();
    EXPECT_EQ(lastField("/forum/addComment", "content"), "我也想要");
    EXPECT_TRUE(findViewByText("回复成功"));
    // The count rises by one while the list keeps its length, since the new reply belongs to a
    // later page.
    EXPECT_EQ(replies->postModel->threadPosts, before + 1);
    EXPECT_EQ(replies->commentArray.size(), shown);
    EXPECT_TRUE(server.requests("/forum/commentBrowse").empty());
    EXPECT_GE(replies->commentInputTextView->frame().origin.y, replies->view()->bounds().size.height);
}

TEST_F(ThreadActionsTest, AReplyPageTitleFollowsTheFloorAndAGoneFloorSaysSo) {
    // Floors 0 and 1 share a title, 2 and 3 have names of their own, and from 4 on the number is
    // used, so 23 gives 23楼.
    const std::pair<long, const char*> titles[] = {{0, "沙发"}, {1, "沙发"}, {2, "板凳"}, {3, "地板"}, {4, "4楼"}, {23, "23楼"}};
    for (const auto& [floor, title] : titles) EXPECT_EQ(BBSCommentViewController::titleForFloor(floor), title);
    auto replies = make<BBSCommentViewController>();
    replies->postsid = 1;  // no such floor
    pushLoaded(replies, [&] { return !replies->currentRequestOperation; });
    settle();
    EXPECT_TRUE(findViewByText("该评论已被删除"));
    EXPECT_TRUE(findViewByText("暂无数据"));
    // Section 0 shows the floor itself, so without a floor it has no row.
    EXPECT_EQ(replies->tableView->numberOfRowsInSection(0), 0);
}

}  // namespace

namespace {

// The body's app links become the host's own addresses, their values encoded; a course page
// must be an allowed web address, a video course needs both its values.
TEST(ThreadBodyLinks, CourseAndVideoCourseLinksBecomeRouterAddressesOnlyWhenWhole) {
    // No address means the link is dropped. A value is escaped as a whole: cid "1&a=pay" becomes
    // 1%26a%3Dpay and cannot add a field. When a course link also has a url, the address turns
    // into a "url" action carrying the page, but only for an allowed web address; otherwise the
    // valid cid does not rescue it. A url without a cid gives nothing either.
    const struct {
        Json link;
        std::optional<std::string> address;
    } cases[] = {
        {{{"a", "course_detail"}, {"cid", "123"}}, "diziruzeziv://o.c?a=course_detail&cid=123"},
        {{{"a", "course_detail"}, {"cid", "1&a=pay"}}, "diziruzeziv://o.c?a=course_detail&cid=1%26a%3Dpay"},
        {{{"a", "course_detail"}, {"url", "https://m.quorvel.com/c/1"}}, std::nullopt},
        {{{"a", "course_detail"}, {"cid", "9"}, {"url", "https://m.quorvel.com/c/1?x=1"}},
         "diziruzeziv://o.c?a=url&url=https%3A%2F%2Fm.quorvel.com%2Fc%2F1%3Fx%3D1"},
        {{{"a", "course_detail"}, {"cid", "9"}, {"url", "https://evil.example/c/1"}}, std::nullopt},
        {{{"a", "course_detail"}, {"cid", "9"}, {"url", "javascript:alert(1)"}}, std::nullopt},
        {{{"a", "video_course"}, {"number", "7"}, {"index", "2"}}, "diziruzeziv://o.c?a=video_course&number=7&index=2"},
        {{{"a", "video_course"}, {"number", "7"}}, std::nullopt},
        {{{"a", "video_course"}, {"index", "2"}}, std::nullopt},
        {{{"a", "sns_other"}, {"cid", "1"}}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link.dump());
        EXPECT_EQ(BBSArticleDetailsViewController::routerAddressForLink(c.link, nullptr), c.address);
    }
    auto router = make<VXAction>();
    // All three parts differ from those of the cases above, so any part not taken from the given
    // router would show in the result.
    router->scheme = "qv";
    router->host = "app";
    router->actionKey = "act";
    EXPECT_EQ(BBSArticleDetailsViewController::routerAddressForLink(Json{{"a", "course_detail"}, {"cid", "5"}}, router),
              "qv://app?act=course_detail&cid=5");
}

}  // namespace
