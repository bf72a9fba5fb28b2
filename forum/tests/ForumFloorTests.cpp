// Thread requests and the thread page's floors: the field set of every thread request on the
// wire, the reading requests' models, the top-thread slot; the floor cell's titles, heights and
// reply views, the reply view's touches and the bottom bar; and the page on the sandbox: two
// sections, paging by the last floor's id, the empty footer, a deleted thread and a failed page.

#include <gtest/gtest.h>

#include "forum/core/BBSFramework.h"
#include "forum/core/BBSThreadAPI.h"
#include "forum/tests/ForumSandboxTest.h"
#include "forum/thread/details/BBSArticleDetailsViewController.h"
#include "forum/ui/BBSErrorView.h"
#include "network/core/SignatureTool.h"
#include "network/testing/SandboxEnvironment.h"
#include "platform/uikit/text/NSAttributedString.h"
#include "platform/uikit/text/NSLayoutManager.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/testing/UIKitTest.h"
#include "sandbox/api/SandboxAPI.h"

namespace {

// Shared helpers for tests that talk to the sandbox server: one reads back what a request carried,
// the other opens a thread page and pushes it.
class FloorSandboxTest : public ForumSandboxTest {
protected:
    // The fields of the one request to the path, without the host's common ones.
    std::map<std::string, std::string> sentFields(const std::string& path) {
        auto requests = server.requests(path);
        std::map<std::string, std::string> out;
        // Unless exactly one request was recorded, the result is a map holding just the count,
        // such as requests = 2. No expected field set equals it, so the comparison fails and
        // prints how many were sent.
        if (requests.size() != 1) return {{"requests", std::to_string(requests.size())}};
        for (const auto& [name, value] : requests.front().fields) out[name] = value;
        return out;
    }
    Ref<BBSArticleDetailsViewController> openFloors(int64_t id) {
        auto page = make<BBSArticleDetailsViewController>();
        // The id is set before the page is pushed, because the page needs to know its thread by
        // the time it appears and loads.
        page->threadId = id;
        return pushThread(page);
    }
};

TEST_F(FloorSandboxTest, EachThreadRequestSendsItsOwnFieldSet) {
    using Fields = std::map<std::string, std::string>;
    // The replies don't matter in this test, so both callbacks do nothing. They are declared ahead
    // of the table since its lambdas refer to them.
    auto ok = [](const Json&, const Json&, const Ref<VXCNRequestParams>&, const BBSNetwork::Failure&) {};
    auto fail = [](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {};
    struct Case {
        std::string path;
        std::function<void()> send;
        Fields fields;
    };
    // The sends are stored as functions so that each runs in its own round, after the log was
    // cleared. For threadOperteWithThreadId the second argument picks the path: 1 deletes and
    // drops the op, 2 extracts, 3 tops. The id 9000000001 is larger than 32 bits hold, so a
    // narrowed id would show up here.
    const Case cases[] = {
        {"/forum/deleteThread",
         [&] { BBSThreadAPI::threadOperteWithThreadId(9000000001, 1, 1, ok, fail); },
         {{"thread_id", "9000000001"}}},
        {"/forum/extractThread",
         [&] { BBSThreadAPI::threadOperteWithThreadId(7, 2, 0, ok, fail); },
         {{"thread_id", "7"}, {"op", "0"}}},
        {"/forum/topThread",
         [&] { BBSThreadAPI::threadOperteWithThreadId(7, 3, 1, ok, fail); },
         {{"thread_id", "7"}, {"op", "1"}}},
        {"/forum/praiseThread",
         [&] { BBSThreadAPI::requestPraiseThreadWithThreadId(90001, 2, 1, ok, fail); },
         {{"thread_id", "90001"}, {"post_type", "2"}, {"op", "1"}}},
        {"/forum/collectThread",
         [&] { BBSThreadAPI::requestcollectThreadOperteWithThreadId(7, 0, ok, fail); },
         {{"thread_id", "7"}, {"op", "0"}}},
        {"/forum/addPost",
         [&] { BBSThreadAPI::requestaddPostWithThreadId(7, std::nullopt, std::nullopt, ok, fail); },
         {{"thread_id", "7"}, {"content", ""}}},
        {"/forum/addComment",
         [&] { BBSThreadAPI::requestaddCommentWithpostid(90001, 0, "好", ok, fail); },
         {{"post_id", "90001"}, {"comment_id", "0"}, {"content", "好"}}},
        {"/forum/deletePost", [&] { BBSThreadAPI::requestDeletePostWithPostId(90002, ok, fail); }, {{"post_id", "90002"}}},
        {"/forum/deleteComment",
         [&] { BBSThreadAPI::requestaddCommentWithCommentid(9000100, ok, fail); },
         {{"comment_id", "9000100"}}},
        {"/forum/commentBrowse",
         [&] { BBSThreadAPI::requestCommentBrowseWithPostId(90001, 9000101, nullptr, fail); },
         {{"post_id", "90001"}, {"cursor", "9000101"}}},
        {"/forum/postBrowse",
         [&] { BBSThreadAPI::requestPostBrowseWithThreadId(5003, 0, nullptr, fail); },
         {{"thread_id", "5003"}, {"cursor", "0"}}},
        {"/forum/hotThread", [&] { BBSThreadAPI::requestHotThreadWithPage(2, nullptr, fail); }, {{"page", "2"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        server.clearRequests();
        c.send();
        // Sending is asynchronous, so the loop waits until the server has seen the path. The whole
        // maps are then compared: an extra field fails just as a missing one does.
        ASSERT_TRUE(runUntil([&] { return !server.requests(c.path).empty(); }));
        EXPECT_EQ(sentFields(c.path), c.fields);
    }
    // The composer's form: nil texts go as "", the photo list only when there is one.
    using Photos = std::optional<std::string>;
    // Without photos the key photo_list must be absent, not empty, whereas a missing name or city
    // is sent as "". With "31,32" the text goes out as it is.
    for (const Photos& photos : {Photos(), Photos("31,32")}) {
        server.clearRequests();
        BBSThreadAPI::requestaddThreadWithForumGroupId(11, std::nullopt, "正文", photos, std::nullopt, ok, fail);
        ASSERT_TRUE(runUntil([&] { return !server.requests("/forum/addThread").empty(); }));
        Fields expected{{"forum_group_id", "11"}, {"name", ""}, {"content", "正文"}, {"city_id", ""}};
        if (photos) expected["photo_list"] = *photos;
        EXPECT_EQ(sentFields("/forum/addThread"), expected);
    }
    // The vote uses the same path as the two requests before it. Without this clearing, the wait
    // would end at once on an old request and the count would be wrong.
    server.clearRequests();
    BBSThreadAPI::requestVoteThreadWithForumGroupId(11, "1", 2, std::nullopt, ok, fail);
    ASSERT_TRUE(runUntil([&] { return !server.requests("/forum/addThread").empty(); }));
    // A vote sends neither name nor content, and its missing data goes as an empty text. The
    // thread type 2 is passed through from the call.
    EXPECT_EQ(sentFields("/forum/addThread"),
              (Fields{{"forum_group_id", "11"}, {"city_id", "1"}, {"thread_type", "2"}, {"vote_data", ""}}));
    // An unknown kind is answered with null and no operation, so callers must be ready for a null
    // result.
    EXPECT_EQ(BBSThreadAPI::threadOperteWithThreadId(7, 4, 1, ok, fail), nullptr) << "only three kinds exist";
}

TEST_F(FloorSandboxTest, ReadingRequestsGiveTheirModelsAndDefaultsForWhatIsMissing) {
    // The optional tells "not answered yet" from "answered with defaults", a difference a plain
    // result object could not show.
    std::optional<BBSPostBrowseResult> thread;
    BBSThreadAPI::requestPostBrowseWithThreadId(
        5003, 0,
        [&](const Json&, const BBSPostBrowseResult& r, const Ref<VXCNRequestParams>&, const BBSNetwork::Failure&) { thread = r; },
        nullptr);
    ASSERT_TRUE(runUntil([&] { return thread.has_value(); }));
    ASSERT_TRUE(thread->thread);
    EXPECT_EQ(thread->thread->threadId, 5003);
    ASSERT_EQ(thread->thread->photos.size(), 2u);
    // The address starts with the server's own host and port, so the test looks for the path
    // inside it and does not compare the full text.
    EXPECT_NE(thread->thread->photos[0]->photoImage.value_or("").find("/pictures/forum/photo-2.png"), std::string::npos);
    ASSERT_EQ(thread->allPost.size(), 4u);
    EXPECT_EQ(thread->allPost[0]->comments.size(), 2u);
    EXPECT_EQ(thread->allPost[0]->comments[1]->commentUserName.value_or(""), "Lily");
    EXPECT_EQ(thread->goodPost.size(), 1u);
    EXPECT_FALSE(thread->hasmore);
    EXPECT_TRUE(thread->share.is_object());

    // A reply with no thread, lists of the wrong type, a page given as a number.
    server.routeJSON("POST", "/forum/postBrowse",
                     R"({"code":1,"result":{"thread":[1],"post_list":{"list":{"a":1},"has_more":"1"},"is_admin":"x"}})");
    // Each field here is off in its own way: post_id is text and becomes 77, the single comment
    // has just an id and is still kept, and page is a number and falls back to 0.
    server.routeJSON("POST", "/forum/commentBrowse",
                     R"({"code":1,"result":{"post":{"post_id":"77"},"list":[{"comment_id":5}],"page":3,"has_more":1}})");
    // The result of the first call is dropped, or the wait below would take it for the new answer.
    thread.reset();
    std::optional<BBSCommentBrowseResult> floor;
    BBSThreadAPI::requestPostBrowseWithThreadId(
        1, 0,
        [&](const Json&, const BBSPostBrowseResult& r, const Ref<VXCNRequestParams>&, const BBSNetwork::Failure&) { thread = r; },
        nullptr);
    BBSThreadAPI::requestCommentBrowseWithPostId(
        77, 0,
        [&](const Json&, const BBSCommentBrowseResult& r, const Ref<VXCNRequestParams>&, const BBSNetwork::Failure&) {
            floor = r;
        },
        nullptr);
    // Both requests are under way together and may finish in either order, so the wait asks for
    // both results.
    ASSERT_TRUE(runUntil([&] { return thread.has_value() && floor.has_value(); }));
    EXPECT_FALSE(thread->thread);
    EXPECT_TRUE(thread->allPost.empty());
    EXPECT_TRUE(thread->goodPost.empty());
    EXPECT_TRUE(thread->hasmore) << "numeric text is read by its value";
    // The text "x" is no number and reads as false, while has_more given as "1" reads as true. A
    // missing share becomes an empty object, so its readers need no null check.
    EXPECT_FALSE(thread->isAdmin);
    EXPECT_EQ(thread->share, Json::object());
    ASSERT_TRUE(floor->postModel);
    EXPECT_EQ(floor->postModel->postId, 77);
    EXPECT_EQ(floor->commentModelArray.size(), 1u);
    EXPECT_EQ(floor->page, 0) << "only a page given as text is taken";
    EXPECT_TRUE(floor->hasMore);
}

TEST_F(FloorSandboxTest, TheFirstHotPageFillsTheTopThreadSlotAndAnEmptyOneEmptiesIt) {
    int answers = 0, failures = 0;
    Ref<BBSGroupTopicsModel> top;
    auto onTop = [&](const Ref<BBSGroupTopicsModel>& t, const BBSNetwork::Failure&) { ++answers, top = t; };
    // A failure with an error adds 100 and one without adds 1. A final sum of exactly 1 thus
    // proves a single failure that carried no error, and also that neither page request failed.
    auto onFailure = [&](const Ref<NSError>& e, const Ref<VXCNRequestParams>&) { failures += e ? 100 : 1; };
    // With an empty slot a request really goes out, which the non-null return shows. Its answer
    // fills the slot that later calls are served from.
    EXPECT_TRUE(BBSThreadAPI::requestTopOneThreadSuccess(onTop, onFailure));
    ASSERT_TRUE(runUntil([&] { return answers == 1; }));
    ASSERT_TRUE(top);
    EXPECT_EQ(top->threadId, 5001);
    // Filled: answered before the call returns, with no request.
    server.clearRequests();
    // Null means two things in this API: here it says that the answer was already given from the
    // slot. The counter is read right after the call, with no waiting.
    EXPECT_EQ(BBSThreadAPI::requestTopOneThreadSuccess(onTop, onFailure), nullptr);
    EXPECT_EQ(answers, 2);
    // A later page leaves the slot; an empty first page empties it, and the top call then fails
    // with no error.
    server.routeJSON("POST", "/forum/hotThread", R"({"code":1,"result":{"thread_list":[],"has_more":0}})");
    bool done = false;
    auto page = [&](const Json&, const BBSHotThreadResult&, const Ref<VXCNRequestParams>&, const BBSNetwork::Failure&) {
        done = true;
    };
    // Page 2 is asked for first and answers with the same empty list as page 1 will. The slot
    // survives the former and is emptied by the latter, so the page number decides and not the
    // list alone.
    BBSThreadAPI::requestHotThreadWithPage(2, page, onFailure);
    ASSERT_TRUE(runUntil([&] { return done; }));
    EXPECT_TRUE(BBSThreadAPI::cachedTopThread());
    // The flag is lowered between the two requests. Left at true, the wait for page 1 would end
    // before its reply came in.
    done = false;
    BBSThreadAPI::requestHotThreadWithPage(1, page, onFailure);
    ASSERT_TRUE(runUntil([&] { return done; }));
    EXPECT_FALSE(BBSThreadAPI::cachedTopThread());
    EXPECT_TRUE(BBSThreadAPI::requestTopOneThreadSuccess(onTop, onFailure));
    ASSERT_TRUE(runUntil([&] { return failures > 0; }));
    EXPECT_EQ(failures, 1);
    // The success callback stays at two calls: an empty hot list is reported as a failure alone
    // and not also as a success with a null thread.
    EXPECT_EQ(answers, 2);
}

TEST(ForumModels, AThreadMapsEveryKeyAndLeavesDefaultsForMissingOrMistypedOnes) {
    // The inner braces give photo_list an object in place of a list, and the model must then keep
    // an empty photo array. The id given as the text "12" is still read as a number.
    auto only = BBSThreadModel::initWithDic(Json{{"thread_id", "12"}, {"is_new", 1}, {"photo_list", {{"id", 1}}}});
    ASSERT_TRUE(only);
    EXPECT_EQ(only->threadId, 12);
    EXPECT_FALSE(only->threadName);
    EXPECT_EQ(only->threadUserRole, 0) << "read as a teacher";
    EXPECT_EQ(only->threadZans, 0);
    EXPECT_FALSE(only->isCollected);
    EXPECT_TRUE(only->photos.empty()) << "a photo list that is not an array";
    // Types are converted both ways: the number 11 becomes the text "11" for the group, and the
    // text "101" the number 101 for the praises. One more pair of braces makes photo_list a real
    // array with one photo.
    auto full = BBSThreadModel::initWithDic(Json{{"group_id", 11},
                                                 {"posts", 3},
                                                 {"zans", "101"},
                                                 {"is_collected", 1},
                                                 {"is_owner", true},
                                                 {"is_zan", 1},
                                                 {"m_homepage", "h"},
                                                 {"photo_list", {{{"id", 7}, {"img", "u"}, {"create_time", 5}}}}});
    ASSERT_TRUE(full);
    EXPECT_EQ(full->threadForumGroupId.value_or(""), "11");
    EXPECT_EQ(full->threadPosts, 3);
    EXPECT_EQ(full->threadZans, 101);
    EXPECT_TRUE(full->isCollected && full->isOwner && full->isZan);
    ASSERT_EQ(full->photos.size(), 1u);
    EXPECT_EQ(full->photos[0]->photoId, 7);
    EXPECT_EQ(full->photos[0]->photoImage.value_or(""), "u");
    // user_name is the writer of the reply. The person being answered, commentUserName, is missing
    // here, so the line has no "回复" part: name, colon, text.
    auto reply = BBSCommentModel::initWithDic(Json{{"user_name", "甲"}, {"content", "好"}});
    ASSERT_TRUE(reply);
    EXPECT_FALSE(reply->commentUserName);
    EXPECT_EQ(BBSSingleCommentView::replyLine(reply, false), "甲：好");
    reply->commentUserName = "乙";
    // With the flag set, a space and the mark 删 follow the text. The touch handling relies on this
    // mark being the last character.
    EXPECT_EQ(BBSSingleCommentView::replyLine(reply, true), "甲：回复乙：好 删");
    // White space at the end of the text is cut before the line is put together, so a line break
    // typed last does not add an empty row to the cell.
    reply->threadContent = "好  \n";
    EXPECT_EQ(BBSSingleCommentView::replyLine(reply, false), "甲：回复乙：好");
}

// Builds cells from JSON without a server. Text gets a fixed advance, so the heights and positions
// below don't change with the fonts installed on the machine.
class FloorCellTest : public UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        useFixedAdvanceText();
    }
    static Ref<BBSAllPostModel> floorWith(const Json& json) { return BBSAllPostModel::initWithDic(json); }
};

TEST_F(FloorCellTest, BadgesAndCountsFollowTheirTables) {
    const std::pair<int64_t, std::string> floors[] = {{0, "沙发"}, {1, "沙发"},  {2, "板凳"},   {3, "地板"},
                                                      {4, "04楼"}, {10, "10楼"}, {123, "123楼"}};
    // Floors 1 to 3 have names, and 0 is treated like 1. From 4 on the number is padded to two
    // digits: 4 gives "04楼", 10 gives "10楼", and 123 keeps its three digits.
    for (const auto& [floor, title] : floors) EXPECT_EQ(BBSWonderfulCommentsTableViewCell::floorTitle(floor), title);
    const std::pair<int64_t, std::string> praises[] = {{-1, "赞"},   {0, "赞"},    {1, "1"},
                                                       {100, "100"}, {101, "99+"}, {5000, "99+"}};
    // The limit lies above 100: 100 is still written out and 101 becomes "99+". Zero and negative
    // counts show the word 赞 instead of a number.
    for (const auto& [zans, title] : praises) EXPECT_EQ(BBSWonderfulCommentsTableViewCell::praiseTitle(zans), title);
    EXPECT_EQ(BBSWonderfulCommentsTableViewCell::replyTitle(0), "回复");
    // Reply counts have no upper limit, unlike praises, so 250 appears in full. The toolbar's
    // comment count below keeps all its digits too.
    EXPECT_EQ(BBSWonderfulCommentsTableViewCell::replyTitle(250), "250");

    // The toolbar shows the same rule and splits its width in three.
    auto bar = make<BBSStatusToolbar>(CGRect{0, 0, 360, 44});
    auto thread = BBSThreadModel::initWithDic(Json{{"zans", 100}, {"posts", 12345}, {"is_zan", 1}});
    bar->setdata(thread);
    bar->layoutSubviews();
    EXPECT_EQ(bar->attitudeBtn->titleForState(UIControlStateNormal), "100");
    EXPECT_EQ(bar->commentBtn->titleForState(UIControlStateNormal), "12345");
    EXPECT_EQ(bar->repostBtn->titleForState(UIControlStateNormal), "分享");
    for (size_t i = 0; i < 3; ++i) {
        // 360 points divided by three buttons give 120 each, so they start at 0, 120 and 240.
        EXPECT_EQ(bar->btns[i]->frame().origin.x, 120.0 * static_cast<double>(i));
        EXPECT_EQ(bar->btns[i]->frame().size.width, 120);
    }
    // The second divider stands at the start of the third button, 2 × 120 = 240. It is centred in
    // the height: (44 − 25) / 2 = 9.5.
    EXPECT_EQ(bar->dividers[1]->frame(), (CGRect{240, 9.5, 1, 25}));
    thread->threadZans = 0;
    thread->threadPosts = 0;
    // The same bar is filled again with zero counts. Both titles must go back to their words, so
    // setdata may not leave an old number standing.
    bar->setdata(thread);
    EXPECT_EQ(bar->attitudeBtn->titleForState(UIControlStateNormal), "赞");
    EXPECT_EQ(bar->commentBtn->titleForState(UIControlStateNormal), "评论");
}

TEST_F(FloorCellTest, RowHeightsAddTextPhotosAndRepliesAsTheRulesSay) {
    // Fixed advance: 14 pt text one line high is 17 (16.8 rounded up), a 12 pt reply line 15.
    const Json replies = {{{"user_name", "甲"}, {"content", "好"}}, {{"user_name", "乙"}, {"content", "行"}}};
    // An empty floor is 95 high; one line of text adds its 17 and a gap of 10, giving 122. A floor
    // that has replies but does not show them is 132, whether the caller turned them off or
    // has_comment is missing.
    struct Case {
        const char* name;
        Json floor;
        bool showComments;
        double height;
    };
    // Two shown replies bring 132 to 197, of which the two lines take 2 × 15 = 30. If more replies
    // exist than are shown, five against two, the row for the rest adds another 30 and makes 227.
    const Case cases[] = {
        {"nothing", Json::object(), true, 95},
        {"one line of text", {{"content", "好"}}, true, 122},
        {"two replies of five",
         {{"content", "好"}, {"comments", 5}, {"has_comment", 1}, {"comment_list", {{"list", replies}}}},
         true,
         227},
        {"two replies of two",
         {{"content", "好"}, {"comments", 2}, {"has_comment", 1}, {"comment_list", {{"list", replies}}}},
         true,
         197},
        {"replies not shown",
         {{"content", "好"}, {"comments", 5}, {"has_comment", 1}, {"comment_list", {{"list", replies}}}},
         false,
         132},
        {"replies without the mark", {{"content", "好"}, {"comments", 5}, {"comment_list", {{"list", replies}}}}, true, 132},
        // 375-point screen: F(64) = 1.21484375, one photo 273.33984375 high.
        {"one photo", {{"content", "好"}, {"photo_list", {{{"img", "u"}}}}}, true, 122 + 273.33984375 + 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cell width is 320 in every row, yet the photo height comes from the 375-point
        // screen: 225 × 1.21484375 = 273.33984375. That fraction is exact in binary, so no loose
        // tolerance is needed.
        EXPECT_DOUBLE_EQ(BBSWonderfulCommentsTableViewCell::heightWithCellWidth(320, c.showComments, floorWith(c.floor)),
                         c.height);
    }
}

TEST_F(FloorCellTest, ARefillWithAnotherReplyCountRebuildsTheReplyViews) {
    auto cell = make<BBSWonderfulCommentsTableViewCell>(UITableViewCellStyleSubtitle, std::string("x"));
    auto three = floorWith({{"comments", 5},
                            {"has_comment", 1},
                            {"is_owner", 1},
                            {"comment_list",
                             {{"list",
                               {{{"user_name", "甲"}, {"content", "一"}, {"is_owner", 1}},
                                {{"user_name", "乙"}, {"content", "二"}},
                                {{"user_name", "丙"}, {"content", "三"}}}}}}});
    // The false after the floor says that the reader is no moderator. The right to delete can then
    // come only from is_owner, which is set on the floor itself and on its first reply.
    cell->setDataWithCellWidth(320, true, three, false, {1, 0}, true);
    // The frame takes its height from the static rule for the same width and flags. Cell and rule
    // have to agree, as the table asks the rule for the row height and the cell fills it.
    cell->setFrame({0, 0, 320, BBSWonderfulCommentsTableViewCell::heightWithCellWidth(320, true, three)});
    cell->layoutSubviews();
    ASSERT_EQ(cell->commentViewArray.size(), 3u);
    // The button counts what is left out and not the total: 5 replies less the 3 shown leave 2.
    EXPECT_EQ(cell->commentButton->titleForState(UIControlStateNormal), "更多2条回复");
    EXPECT_FALSE(cell->commentButton->isHidden());
    EXPECT_FALSE(cell->masterButton->isHidden()) << "the reader's own floor";
    EXPECT_TRUE(cell->managerButton->isHidden());
    // objcArray holds the touchable ranges of the line. There are two, the name and the delete
    // mark, for the reader's own reply and just the name for another's.
    EXPECT_EQ(cell->commentViewArray[0]->objcArray.size(), 2u) << "the reader's reply has the delete mark";
    EXPECT_EQ(cell->commentViewArray[1]->objcArray.size(), 1u);
    auto one = floorWith(
        {{"comments", 1}, {"has_comment", 1}, {"comment_list", {{"list", {{{"user_name", "丁"}, {"content", "四"}}}}}}});
    // The same cell gets a floor with one reply, as happens when the table reuses it. Two views
    // too many are left from before and must go, or they would show old replies under the new
    // floor.
    cell->setDataWithCellWidth(320, true, one, true, {2, 0}, true);
    cell->layoutSubviews();
    ASSERT_EQ(cell->commentViewArray.size(), 1u);
    EXPECT_EQ(cell->commentViewArray[0]->commentdata->threadUserName.value_or(""), "丁");
    EXPECT_EQ(cell->commentViewArray[0]->objcArray.size(), 2u) << "a moderator may delete every reply";
    // One reply exists and one is shown, so nothing is left to announce. The two delete buttons
    // also change places, since this time the right comes from being a moderator.
    EXPECT_TRUE(cell->commentButton->isHidden());
    EXPECT_FALSE(cell->managerButton->isHidden());
    EXPECT_TRUE(cell->masterButton->isHidden());
    // The container of the replies must be as high as the height the cell worked out for them in
    // num, for the new floor and not for the three replies before.
    EXPECT_EQ(cell->commentView->frame().size.height, cell->num);
}

// Turns each callback into one line of text. A single comparison of the list then checks which
// callbacks came, in which order and with which values.
class ReplyTouchRecorder : public BBSSingleCommentViewDelegate {
public:
    std::vector<std::string> heard;
    void BBSSingleCommentView_tapType_postid_commentid_name_indexPath(const Ref<BBSSingleCommentView>&, int32_t type,
                                                                      int64_t post, int64_t comment, const std::string& name,
                                                                      const NSIndexPath& path) override {
        heard.push_back("answer " + std::to_string(type) + " " + std::to_string(post) + " " + std::to_string(comment) + " " +
                        name + " row " + std::to_string(path.row));
    }
    void BBSSingleCommentView_commentdata(const Ref<BBSSingleCommentView>&, const Ref<BBSCommentModel>& c) override {
        heard.push_back("home " + c->threadUserName.value_or(""));
    }
    void BBSSingleCommentView_commentdata_indexPath(const Ref<BBSSingleCommentView>&, const Ref<BBSCommentModel>& c,
                                                    const NSIndexPath& path) override {
        heard.push_back("delete " + std::to_string(c->commentId) + " row " + std::to_string(path.row));
    }
};

TEST_F(FloorCellTest, ATouchOnAReplyIsTheNameTheDeleteMarkOrAnAnswer) {
    auto root = make<UIViewController>();
    showWindow(root);
    auto view = make<BBSSingleCommentView>(CGRect{20, 100, 240, 15});
    root->view()->addSubview(view);
    auto recorder = std::make_shared<ReplyTouchRecorder>();
    view->delegate = recorder;
    // Its own text holds 删 too: only the final mark deletes.
    auto reply = BBSCommentModel::initWithDic(
        Json{{"user_name", "甲乙"}, {"content", "删了吧"}, {"is_owner", 1}, {"post_id", 9}, {"comment_id", 31}});
    // The text becomes "甲乙：删了吧 删". The name covers 0 and 1, the writer's own 删 is at 3, and the
    // mark is at 7 after the space.
    view->setdata(reply, 240, nullptr, {3, 1}, false);
    // The layout has to run before positions are asked for, because the tap points are taken from
    // the laid-out characters.
    layout();
    ASSERT_EQ(view->objcArray.size(), 2u);
    EXPECT_EQ(view->objcArray[0]->range, NSMakeRange(0, 2));
    EXPECT_EQ(view->objcArray[1]->range.location, 7u);
    // The mark is an attachment and not a letter, which is how it differs from the same character
    // typed by the writer. Searching the text for 删 would find index 3 first.
    EXPECT_TRUE(view->commentView->attributedText()->attachmentAtIndex(7));
    EXPECT_FALSE(view->commentView->attributedText()->attachmentAtIndex(3)) << "the text's own 删 stays a character";
    auto manager = view->commentView->layoutManager();
    // Finds the middle of a character as a window point. The layout manager's rectangle leaves out
    // the text view's side padding, so that is added to x before converting.
    auto pointOf = [&](unsigned long index) {
        CGRect r = manager->boundingRectForCharacterAtIndex(index);
        const CGPoint local{r.origin.x + UITextView::kLineFragmentPadding + r.size.width / 2, r.origin.y + r.size.height / 2};
        return view->convertPointToView(local, nullptr);
    };
    for (unsigned long index : {0ul, 3ul, 7ul}) tapAt(pointOf(index));
    // Index 0 opens the writer's home, 3 starts an answer with type 1, post 9 and comment 31, and
    // 7 deletes comment 31. The row 3 is the first number of the index path given to setdata.
    EXPECT_EQ(recorder->heard, (std::vector<std::string>{"home 甲乙", "answer 1 9 31 甲乙 row 3", "delete 31 row 3"}));
}

TEST_F(FloorSandboxTest, TheThreadPageShowsFeaturedAndAllFloorsUnderTheirHeaders) {
    ASSERT_TRUE(UIWebView::engineAvailable()) << "the web engine needs an X display (./run test starts Xvfb)";
    auto page = openFloors(5003);
    ASSERT_TRUE(page->threadModelData);
    // Section 0 holds the featured floors and section 1 the full list. The sandbox thread has one
    // and four of them.
    EXPECT_EQ(page->tableView->numberOfRowsInSection(0), 1);
    EXPECT_EQ(page->tableView->numberOfRowsInSection(1), 4);
    EXPECT_FALSE(page->toolbar->isHidden());
    EXPECT_EQ(page->toolbar->commentBtn->titleForState(UIControlStateNormal), "4");
    // The cursor for the next page is the post id of the last loaded floor, not a page number or a
    // row count.
    EXPECT_EQ(page->currentCoursor, page->allPostsModelDataArray.back()->postId);
    EXPECT_EQ(page->collectionArray, (std::vector<std::string>{"收藏", "举报"}));
    // The measured body fills the first screen: the floors' headers are scrolled to.
    auto headerShown = [&](long section, const char* title) {
        page->tableView->scrollRectToVisible(page->tableView->rectForHeaderInSection(section), false);
        layout();
        return findViewByText(title) != nullptr;
    };
    EXPECT_TRUE(headerShown(1, "全部评论"));
    EXPECT_FALSE(findViewByText("暂无评论，快来抢沙发"));
    // Section 0 is shown last on purpose: the table is then back at the top, and the featured cell
    // fetched next is on screen. A table gives null for a row it does not display.
    EXPECT_TRUE(headerShown(0, "精彩评论"));
    // The teacher's featured floor: badge, mark, its replies and the more row; the row is as high
    // as the rule says.
    auto cell = std::dynamic_pointer_cast<BBSWonderfulCommentsTableViewCell>(page->tableView->cellForRowAtIndexPath({0, 0}));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->floorLabel->text(), "沙发");
    EXPECT_FALSE(cell->flageLabel->isHidden());
    EXPECT_EQ(cell->praiseButton->titleForState(UIControlStateNormal), "99+");
    EXPECT_EQ(cell->commentViewArray.size(), 2u);
    // Two replies are shown and three are announced, so the floor counts five in total.
    EXPECT_EQ(cell->commentButton->titleForState(UIControlStateNormal), "更多3条回复");
    // The row on screen is measured with the real width of the page and must equal the static
    // rule. A difference would cut off the replies or leave a gap.
    EXPECT_DOUBLE_EQ(cell->frame().size.height, BBSWonderfulCommentsTableViewCell::heightWithCellWidth(
                                                    page->view()->bounds().size.width, true, page->goodPostsModelDataArray[0]));
    // Equal floors in rows 0 and 1 never share cells.
    auto floor = page->allPostsModelDataArray[3];
    // The same floor gives different identifiers in different rows, so the row takes part in the
    // choice of cell. A change to how the identifier is put together changes which cells can be
    // shared.
    EXPECT_NE(page->reuseIdentifierForFloor(floor, 0), page->reuseIdentifierForFloor(floor, 1));
    EXPECT_EQ(page->reuseIdentifierForFloor(floor, 1), "0no0notmanagernotself4nocommentnobuttonnolz");
}

TEST_F(FloorSandboxTest, FloorsPageByTheLastFloorsIdAndAFailedPageKeepsThem) {
    ASSERT_TRUE(UIWebView::engineAvailable()) << "the web engine needs an X display (./run test starts Xvfb)";
    auto page = openFloors(5001);  // twelve floors
    ASSERT_EQ(page->allPostsModelDataArray.size(), 10u);
    EXPECT_TRUE(page->hasMore);
    // The id is remembered from the loaded data, so the following checks do not depend on the ids
    // used by the sandbox.
    const int64_t tenth = page->allPostsModelDataArray.back()->postId;
    EXPECT_EQ(page->currentCoursor, tenth);

    SandboxFault broken;
    broken.status = 500;
    server.setFault("POST", "/forum/postBrowse", broken);
    // The log still holds the request of the first page. After clearing it, entry 0 is the one
    // about to fail.
    server.clearRequests();
    page->loadData();
    // The page drops its operation on success and on failure alike, so an empty one is the sign
    // that a load has ended.
    ASSERT_TRUE(runUntil([&] { return !page->currentRequestOperation; }));
    EXPECT_EQ(server.requests("/forum/postBrowse").at(0).field("cursor"), std::to_string(tenth));
    EXPECT_EQ(page->allPostsModelDataArray.size(), 10u);
    // A failed page must not move the cursor. The next loadData then asks for the same floors
    // again, and none are skipped.
    EXPECT_EQ(page->currentCoursor, tenth);
    EXPECT_TRUE(findViewByText("请求数据失败"));
    // The full-page error view is for a page with nothing to show. Here ten floors remain, so the
    // message text alone reports the failure.
    EXPECT_FALSE(findViewOfClass<BBSErrorView>(page->view())) << "floors are held";

    server.clearFaults();
    // The retry appends the two remaining floors to the ten held, without repeats. Index 10 is
    // therefore floor 11, and hasMore turns false.
    page->loadData();
    ASSERT_TRUE(runUntil([&] { return !page->currentRequestOperation; }));
    ASSERT_EQ(page->allPostsModelDataArray.size(), 12u);
    EXPECT_FALSE(page->hasMore);
    EXPECT_EQ(page->allPostsModelDataArray[10]->floor, 11);
    EXPECT_EQ(page->currentCoursor, page->allPostsModelDataArray.back()->postId);
    EXPECT_EQ(page->page, 3);
}

TEST_F(FloorSandboxTest, AThreadWithoutFloorsInvitesTheFirstAndADeletedOneSaysSo) {
    ASSERT_TRUE(UIWebView::engineAvailable()) << "the web engine needs an X display (./run test starts Xvfb)";
    auto page = openFloors(5002);
    EXPECT_EQ(page->tableView->numberOfRowsInSection(1), 0);
    // A section without featured floors drops its header too, while the header of the full list
    // stays even above zero rows, with the invitation in a footer 190 high.
    EXPECT_FALSE(findViewByText("精彩评论"));
    EXPECT_TRUE(findViewByText("全部评论"));
    EXPECT_TRUE(findViewByText("暂无评论，快来抢沙发"));
    EXPECT_EQ(page->tableView_heightForFooterInSection(page->tableView, 1), 190);

    // The first page is released and its pending work done before the next one opens. The text
    // searches below look through the window and could otherwise find the old page.
    navigation.reset();
    runUntilIdle();
    auto gone = openFloors(4999);
    EXPECT_FALSE(gone->threadModelData);
    EXPECT_TRUE(findViewByText("该帖已被删除"));
    // A deleted thread has its own message and must not be reported as a failed request. With no
    // thread to show, the error view covers the page and the toolbar is hidden, since there is
    // nothing to praise or answer.
    EXPECT_FALSE(findViewByText("请求数据失败"));
    EXPECT_TRUE(findViewOfClass<BBSErrorView>(gone->view()));
    EXPECT_TRUE(gone->toolbar->isHidden());
}

}  // namespace
