// The forum's groups: the group requests and models, the thread rows, and on the sandbox the
// groups list, a group page with its tabs, joining, check-in and the moderator's menu and mute form.

#include <gtest/gtest.h>

#include <limits>

#include "forum/groups/BBSGroupPages.h"
#include "forum/groups/BBSGroupsAPI.h"
#include "forum/groups/cells/BBSGroupContentTableviewCell.h"
#include "forum/tests/ForumSandboxTest.h"
#include "forum/ui/BBSErrorView.h"
#include "forum/ui/ThreadBrowseHistoryManager.h"
#include "platform/foundation/storage/Settings.h"
#include "platform/net/HTTPClient.h"
#include "platform/uikit/alerts/UIAlertController.h"
#include "platform/uikit/editing/UIMenuController.h"
#include "platform/uikit/UIScreen.h"
#include "platform/webkit/UIWebView.h"
#include "sandbox/api/social/ForumRoutes.h"
#include "ui/base/refresh/UIScrollView+PullToRefresh.h"

namespace {

constexpr const char* kModeratorToken = "token-moderator";  // the sandbox's moderator of group 11
constexpr const char* kReaderToken = "token-reader";

// Sandbox fixture whose tests begin signed in as the reader. Tests that need moderator rights sign
// in again before they open a page, because the page takes its rights from what the server answers
// for the current token.
class ForumGroupSandboxTest : public ForumSandboxTest {
protected:
    // The base set-up runs first, then both tokens are tied to user ids before one of them is used
    // to sign in. The ids differ so that the sandbox can tell the moderator, 1001, from the
    // reader, 2002.
    void SetUp() override {
        ForumSandboxTest::SetUp();
        api->forum().setTokenUser(kModeratorToken, "1001");
        api->forum().setTokenUser(kReaderToken, "2002");
        signInToForum(kReaderToken);
    }
    // Waits until the HTTP client has no active request, then drains the work the replies left
    // queued, so that checks after it see the updated views. A timeout ends this helper with a
    // recorded failure, but the calling test carries on, as a fatal assertion leaves just the
    // function it stands in.
    void settle() {
        ASSERT_TRUE(runUntil([] { return HTTPClient::sharedClient()->activeCount() == 0; }));
        runUntilIdle();
    }
    // Puts the page in a navigation controller and a window, lets its first requests finish, and
    // lays out last so that the loaded rows have their places. The controller stays in the
    // fixture's navigation field, where tests look for pages pushed later.
    Ref<BBSGroupTabsViewController> openGroup(int64_t id) {
        auto page = make<BBSGroupTabsViewController>(id, 0);
        navigation = make<UINavigationController>(page);
        showWindow(navigation);
        settle();
        layout();
        return page;
    }
    std::string lastField(const std::string& path, const std::string& field) {
        auto sent = server.requests(path);
        return sent.empty() ? "<none>" : sent.back().field(field);
    }
};

TEST_F(ForumGroupSandboxTest, EachGroupRequestSendsItsPathAndFields) {
    // The callbacks do nothing, since this test looks at what reaches the server and not at how
    // replies are handled. Thread lists need their own callback, as their success type carries a
    // parsed result in place of the second Json.
    auto none = [](const Json&, const Json&, const Ref<VXCNRequestParams>&, const BBSNetwork::Failure&) {};
    auto fail = [](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {};
    auto list = [](const Json&, const BBSGroupThreadListResult&, const Ref<VXCNRequestParams>&, const BBSNetwork::Failure&) {};
    // One request and what it must carry. The call is held in a function so that it goes out
    // inside the loop, after the earlier requests to its path have been counted.
    struct Case {
        const char* path;
        std::function<Ref<VXCNNetRequestOperation>()> send;
        std::map<std::string, std::string> fields;
        std::vector<std::string> absent;
    };
    // Some rows pin down conversions: cursor 9000000000 does not fit in 32 bits and must arrive
    // whole, type 0 goes out as "1" while 2 stays "2", and a missing optional arrives as an empty
    // string. The flag of joinOrQuitGroupWithGroupId picks the path: false joins, true quits.
    const Case cases[] = {
        {"/forum/groupList", [&] { return BBSGroupsAPI::requestHomeGroupsWithPage(2, none, fail); }, {{"page", "2"}}, {}},
        {"/forum/threadBrowse",
         [&] { return BBSGroupsAPI::requestGroupThreadBrowseListWithGroupId(11, 9000000000, 0, list, fail); },
         {{"forum_group_id", "11"}, {"cursor", "9000000000"}, {"type", "1"}},
         {}},
        {"/forum/threadBrowse",
         [&] { return BBSGroupsAPI::requestGroupThreadBrowseListWithGroupId(11, 0, 2, list, fail); },
         {{"type", "2"}, {"cursor", "0"}},
         {}},
        {"/forum/joinGroup",
         [&] { return BBSGroupsAPI::joinOrQuitGroupWithGroupId(std::nullopt, false, none, fail); },
         {{"group_id", ""}},
         {}},
        {"/forum/quitGroup",
         [&] { return BBSGroupsAPI::joinOrQuitGroupWithGroupId("12", true, none, fail); },
         {{"group_id", "12"}},
         {}},
        {"/forum/reportThread",
         [&] { return BBSGroupsAPI::reportThreadWithThreadId("5001", "1", std::nullopt, none, fail); },
         {{"thread_id", "5001"}, {"post_type", "1"}, {"reason_type", ""}},
         {}},
        {"/forum/deleteThread",
         [&] {
             // The second argument picks the path, and 1 is deletion. The op given here must be
             // dropped on the way, which is why it stands in the absent list.
             return BBSGroupsAPI::threadOperteWithThreadId(5001, 1, Json{{"op", 1}}, none, fail);
         },
         {{"thread_id", "5001"}},
         {"op"}},
        {"/forum/extractThread",
         [&] {
             // Operation 2 with op 0 must still be sent: zero is a real value here, which turns
             // the featured mark off, and must not be taken for a missing op.
             return BBSGroupsAPI::threadOperteWithThreadId(5001, 2, Json{{"op", 0}}, none, fail);
         },
         {{"thread_id", "5001"}, {"op", "0"}},
         {}},
        {"/forum/topThread",
         [&] {
             // Operation 3 goes to the pin path and passes op through.
             return BBSGroupsAPI::threadOperteWithThreadId(5001, 3, Json{{"op", 1}}, none, fail);
         },
         {{"op", "1"}},
         {}},
        {"/forum/collectThread",
         [&] {
             // Operation 4 takes the same op to the collect path.
             return BBSGroupsAPI::threadOperteWithThreadId(5001, 4, Json{{"op", 1}}, none, fail);
         },
         {{"op", "1"}},
         {}},
        {"/user/ban",
         [&] { return BBSGroupsAPI::forbidUserWithUserID(2101, 11, 259200, std::nullopt, none, fail); },
         {{"user_id", "2101"}, {"group_id", "11"}, {"length", "259200"}, {"reason", ""}},
         {}},
        {"/forum/check_in", [&] { return BBSGroupsAPI::userCheckIn("11", none, fail); }, {{"group_id", "11"}}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // Two rows share /forum/threadBrowse, so the test compares with a count taken just before
        // the call: the second of them finds one request there and expects two.
        const size_t before = server.requests(c.path).size();
        // A non-null operation means that a request was started; the calls after the loop return
        // null when there is nothing to send.
        ASSERT_TRUE(c.send());
        settle();
        auto sent = server.requests(c.path);
        ASSERT_EQ(sent.size(), before + 1);
        for (const auto& [key, value] : c.fields) EXPECT_EQ(sent.back().field(key), value) << key;
        // A key that was not sent is expected to read as an empty string.
        for (const auto& key : c.absent) EXPECT_EQ(sent.back().field(key), "") << key;
    }
    // Nothing is sent for an operation the server has no path for, or without the op it needs.
    const size_t before = server.requests().size();
    EXPECT_FALSE(BBSGroupsAPI::threadOperteWithThreadId(5001, 5, Json{{"op", 1}}, none, fail));
    // Operation 2 needs an op, so an empty object is turned down before any request. Deletion does
    // not need one: the moderator test sends operation 1 with an empty object.
    EXPECT_FALSE(BBSGroupsAPI::threadOperteWithThreadId(5001, 2, Json::object(), none, fail));
    // Gives a request that was started by mistake time to arrive, so that the count below would
    // show it.
    settle();
    EXPECT_EQ(server.requests().size(), before);
}

// Parses plain Json without a sandbox or a window, so a failure here points at the models and not
// at the pages that use them.
TEST(ForumGroupModels, GroupsAndTheThreadListReadWithTheirDefaults) {
    struct Case {
        Json json;
        bool hot, isNew, joined, checked;
        std::string threads;
    };
    // Flag 2 reads as hot, 1 as new, and 3 as neither. The text "1" counts as joined, the number
    // 120 becomes the text "120", and a check_in block counts only when its today value is 1, not
    // merely because it is there.
    const Case cases[] = {
        {Json{{"is_flag", 2}, {"threads", 120}, {"is_join", "1"}}, true, false, true, false, "120"},
        {Json{{"is_flag", 1}, {"check_in", {{"today", 1}}}}, false, true, false, true, ""},
        {Json{{"is_flag", 3}, {"check_in", {{"today", 0}}}}, false, false, false, false, ""},
    };
    for (const auto& c : cases) {
        auto group = BBSGroup::initWithDic(c.json);
        ASSERT_TRUE(group);
        EXPECT_EQ(group->isHot(), c.hot);
        EXPECT_EQ(group->isNew(), c.isNew);
        EXPECT_EQ(group->isJoined(), c.joined);
        EXPECT_EQ(group->checkedInToday(), c.checked);
        // The thread count is optional; value_or lets a group without one be compared with an
        // empty string.
        EXPECT_EQ(group->groupThreads.value_or(""), c.threads);
    }
    // A refused reply still reads: no group, empty lists, an empty share.
    auto refused = BBSGroupsAPI::threadListResult(Json{{"code", 610001}, {"result", "oops"}});
    EXPECT_FALSE(refused.groupModel);
    EXPECT_TRUE(refused.topicModels.empty() && refused.topTopicModels.empty() && refused.bulletinBoardModels.empty());
    EXPECT_EQ(refused.shareInfo, Json::object());
    // Numbers and flags may come as text: group_id "7" must read as 7 and has_more "1" as true.
    // The first thread has just a create time and shows it, while the second has both times and
    // shows the update time.
    auto read = BBSGroupsAPI::threadListResult(
        Json{{"result",
              {{"group", {{"group_id", "7"}}},
               {"has_more", "1"},
               {"list", {{{"thread_id", 1}, {"create_time", "昨天"}}, {{"update_time", "刚刚"}, {"create_time", "昨天"}}}}}}});
    ASSERT_TRUE(read.groupModel);
    EXPECT_EQ(read.groupModel->ID, 7);
    EXPECT_TRUE(read.hasMore);
    // Fatal, because the next two checks index the list.
    ASSERT_EQ(read.topicModels.size(), 2u);
    EXPECT_EQ(read.topicModels[0]->threadDisplayTime(), "昨天");
    EXPECT_EQ(read.topicModels[1]->threadDisplayTime(), "刚刚");
}

// Fixture for row drawing, with no sandbox or server: threads are built from Json and the screen
// size is chosen by the test.
class ForumThreadRowTest : public UIKitTest {
protected:
    // Stores the profile and then has the main screen reload it. Anything measured from the
    // screen, such as its bounds or a row height, has to be read after this call.
    void useScreen(const char* profile) {
        Settings::shared()->set("device.screen", profile);
        UIScreen::mainScreen()->reloadProfile();
    }
    // Builds a thread with the given number of photos, each with its own address. The photo count
    // is what moves a row from one height or layout to another.
    static Ref<BBSGroupTopicsModel> thread(size_t photos) {
        Json list = Json::array();
        for (size_t i = 0; i < photos; ++i) list.push_back({{"id", i}, {"img", "http://x/p" + std::to_string(i) + ".png"}});
        return BBSGroupTopicsModel::initWithDic(Json{{"thread_id", 1}, {"photo_list", list}});
    }
};

// Heights are computed without a table, from the list type, the index path and the threads. Paths
// are written row first: {2, 0} is row 2 of section 0.
TEST_F(ForumThreadRowTest, RowHeightsFollowTheCellTypeAndThePhotoCount) {
    useScreen("320x568@2");
    const std::vector<Ref<BBSGroupTopicsModel>> threads{thread(0), thread(3), thread(4)};
    struct Case {
        uint64_t type;
        NSIndexPath path;
        double height;
    };
    // With no, three and four photos, the threads give 100, 100 and 183.7, so the strip begins at
    // four. Row 3 is past the end and gets 0. In type 6, sections 0 and 1 are 35 high whatever the
    // row, even rows 5 and 9, while section 2 follows the threads. Types 3 and 8 give 0.
    const Case cases[] = {
        {5, {0, 0}, 100}, {5, {1, 0}, 100},   {5, {2, 0}, 183.7}, {5, {3, 0}, 0}, {6, {5, 0}, 35},
        {6, {9, 1}, 35},  {6, {2, 2}, 183.7}, {7, {0, 0}, 100},   {3, {0, 0}, 0}, {8, {0, 2}, 0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(BBSGroupContentTableviewCell::cellHeightOfTableView(nullptr, c.path, threads, c.type), c.height, 1e-9)
            << "type " << c.type << " row " << c.path.row << " section " << c.path.section;
    useScreen("375x667@2");
    // The strip's photos grow with the screen while the rest of the row keeps its height. At width
    // 320 the row is 115 + 68.7 = 183.7; at 375 the photo side is 68.7 × 1.2 = 82.44, which makes
    // 197.44.
    EXPECT_NEAR(BBSGroupContentTableviewCell::threadRowHeight(4), 197.44, 1e-9);
    // Pins both ends of the count text: a negative count shows as 0, 99 is still written out, and
    // 100 becomes "99+".
    for (const auto& [count, text] : std::vector<std::pair<int64_t, std::string>>{{-3, "0"}, {99, "99"}, {100, "99+"}})
        EXPECT_EQ(BBSGroupContentTableviewCell::countText(count), text);
}

// The three thread layouts drawn at two widths: the photo column, the strip and its count
// badge, and the bottom line's byline giving way before the time.
TEST_F(ForumThreadRowTest, ThreadRowsLayOutTheirPhotosAtBothWidths) {
    for (const char* profile : {"320x568@2", "414x736@3"}) {
        SCOPED_TRACE(profile);
        useScreen(profile);
        // Read after the profile change, as the frames expected below are worked out from it.
        const double width = UIScreen::mainScreen()->bounds().size.width;
        struct Case {
            const char* identifier;
            size_t photos;
        };
        // Pairs each reuse identifier with a photo count that suits its layout: none for the plain
        // row, two for the photo column and five for the strip.
        for (const auto& c : {Case{kBBSGroupInfoStyle, 0}, Case{kBBSGroupImageExist, 2}, Case{kBBSMultiImageStyle, 5}}) {
            auto cell = make<BBSGroupContentTableviewCell>(UITableViewCellStyleDefault, std::string(c.identifier));
            const double height = BBSGroupContentTableviewCell::threadRowHeight(c.photos);
            // The cell stands outside any table, so the test gives it the width and the row height
            // a table would.
            cell->setFrame({0, 0, width, height});
            cell->threadTitleLabel->setText("三年级口算每天练多少合适？孩子速度一直提不上来，大家怎么练");
            cell->contenLabel->setText("孩子三年级了，口算速度一直提不上来，大家每天练多少题？");
            // Far too long for the bottom line on purpose, so that the byline has to shrink for
            // the checks on the time to mean something.
            cell->authorNameLabel->setText("一位名字非常非常非常非常长的家长");
            cell->publishTimeLabel->setText("2小时前");
            cell->supportNumberLabel->setText("99+");
            cell->commentNumberLabel->setText("12");
            auto t = thread(c.photos);
            // Below four photos there is no strip to fill. From four on, the strip gets the first
            // four addresses, though this thread has five photos; the badge has to tell the reader
            // about the rest.
            if (c.photos >= 4) {
                std::vector<std::string> urls;
                for (size_t i = 0; i < 4; ++i) urls.push_back(t->photos[i]->photoUrl.value_or(""));
                cell->multiImageview->addImageWithViewImageArray(urls, {}, {}, 1, false, 5);
            }
            cell->layoutIfNeeded();
            // The cell's own layout gives the strip its frame, so the strip lays out its photos
            // afterwards. The other layouts may have no strip, hence the test for null.
            if (cell->multiImageview) cell->multiImageview->layoutIfNeeded();
            const CGRect bottom = cell->groupBottom->frame();
            const CGRect time = cell->publishTimeLabel->frame(), byline = cell->authorNameLabel->frame();
            // The bottom line keeps at least 7 points between byline and time, and again between
            // time and support icon. The 0.01 absorbs rounding.
            EXPECT_LE(CGRectGetMaxX(byline) + 7, time.origin.x + 0.01) << c.identifier;
            EXPECT_LE(CGRectGetMaxX(time) + 7, cell->supportImageview->frame().origin.x + 0.01) << c.identifier;
            // Compares the width with the one the label asks for when given unlimited room.
            EXPECT_EQ(time.size.width, cell->publishTimeLabel->sizeThatFits({1e6, 1e6}).width) << "the time is never cut";
            EXPECT_LE(CGRectGetMaxY(cell->contenLabel->frame()), bottom.origin.y) << c.identifier;
            switch (cell->layout()) {
                case BBSGroupContentTableviewCell::Layout::singlePhoto:
                    // The photo column is 95 wide, hugs the right edge and fills the row's height:
                    // at width 320 it starts at 225. The photo keeps a fixed 70 by 70 inside it.
                    EXPECT_EQ(cell->groupImage->frame(), (CGRect{width - 95, 0, 95, height}));
                    EXPECT_EQ(cell->customCellImageView->frame(), (CGRect{10, 15, 70, 70}));
                    break;
                case BBSGroupContentTableviewCell::Layout::strip: {
                    // The side scales with the screen. At width 320 it is 68.7, so with a margin
                    // of 15 and gaps of 5 the fourth photo starts at 15 + 3 × 73.7 = 236.1.
                    const double side = 68.7 * ShowImageView::screenFactor(45);
                    ASSERT_EQ(cell->multiImageview->imageViewArray.size(), 4u);
                    EXPECT_NEAR(cell->multiImageview->imageViewArray[3]->frame().origin.x, 15 + 3 * (side + 5), 1e-9);
                    // The strip ends 10 points above the bottom line, which ties the row height to
                    // the photo side: if one changes without the other, this gap is lost.
                    EXPECT_NEAR(CGRectGetMaxY(cell->multiImageview->frame()), bottom.origin.y - 10, 1e-9);
                    ASSERT_EQ(cell->multiImageview->labelArray.size(), 1u);
                    EXPECT_EQ(cell->multiImageview->labelArray[0]->text(), "5图");
                    EXPECT_FALSE(cell->multiImageview->labelArray[0]->isHidden());
                    // Reused for another thread, the strip is built again.
                    cell->prepareForReuse();
                    EXPECT_TRUE(cell->multiImageview->imageViewArray.empty());
                    break;
                }
                // Without photos the column at the right shrinks to 15 points and the text gets
                // the rest.
                default: EXPECT_EQ(cell->groupImage->frame().size.width, 15);
            }
        }
    }
}

// Follows one page through loading, paging, scrolling and switching tabs. The steps build on each
// other: the scroll offset set halfway through is what the featured tab is checked against at the
// end.
TEST_F(ForumGroupSandboxTest, TheGroupPageShowsBulletinsPinsAndThreadsAndPagesByTheLastThread) {
    auto page = openGroup(11);
    auto tab = page->groupTabViewControllerOfPage(0);
    ASSERT_TRUE(tab);
    // A first load has no thread to continue from, so its cursor is 0.
    EXPECT_EQ(lastField("/forum/threadBrowse", "cursor"), "0");
    EXPECT_EQ(lastField("/forum/threadBrowse", "type"), "1");
    ASSERT_TRUE(page->groupInfoModel);
    EXPECT_EQ(page->groupInfoView->groupNameLabel->text(), "小学数学交流");
    EXPECT_EQ(page->groupInfoView->topicNumber->text(), "128");
    EXPECT_TRUE(page->groupInfoView->userInteractionEnabled);
    EXPECT_EQ(tab->bulletinBoardArray.size(), 2u);
    ASSERT_EQ(tab->topTopicArray.size(), 1u);
    EXPECT_EQ(tab->topicArray.size(), 3u);
    EXPECT_NE(findViewByText("公告"), nullptr);
    EXPECT_NE(findViewByText("【置顶】小组规则与精华帖索引"), nullptr);
    EXPECT_NE(findViewByText("三年级口算每天练多少合适？"), nullptr);
    EXPECT_FALSE(tab->isAdmain) << "a reader has no moderator controls";
    // The gaps: one over the bulletins and pins together, one over the threads.
    EXPECT_EQ(tab->tableView_heightForHeaderInSection(tab->tableView, 0), 15);
    // The gap above the pins need only be under one point, not exactly zero. The dereference
    // relies on the table being given a height for this section.
    EXPECT_LT(*tab->tableView_heightForHeaderInSection(tab->tableView, 1), 1);
    EXPECT_EQ(tab->tableView_heightForHeaderInSection(tab->tableView, 2), 15);

    // The next page asks after the last thread held.
    tab->doLoadData();
    settle();
    // The second page adds nothing, as the count below shows, so the last thread held now is still
    // the one the request was made from.
    EXPECT_EQ(lastField("/forum/threadBrowse", "cursor"), std::to_string(tab->topicArray.back()->threadId));
    EXPECT_EQ(tab->topicArray.size(), 3u);

    // The header rises with the list by at most its own height.
    auto list = tab->groupScrollView();
    const double top = page->headerView->frame().origin.y;
    EXPECT_EQ(list->contentInset().top, BBSGroupTabsViewController::kContainerHeight);
    // At rest the offset is minus the inset. Forty points further up, the header must have moved
    // by the same forty.
    list->setContentOffset({0, -BBSGroupTabsViewController::kContainerHeight + 40});
    EXPECT_EQ(page->headerView->frame().origin.y, top - 40);
    // Far beyond the header's height, its rise stops at 104.
    list->setContentOffset({0, 500});
    EXPECT_EQ(page->headerView->frame().origin.y, top - 104);

    // "排行榜" opens the rank page and never selects; the shown tab reloads without switching.
    const int opened = host->calls["open"];
    // Counted after paging, so that the reload of the shown tab can be told as exactly one more
    // request.
    const size_t loads = server.requests("/forum/threadBrowse").size();
    page->scrollToolbar->didTouchButton(page->scrollToolbar->buttons[2]);
    EXPECT_EQ(host->calls["open"], opened + 1);
    EXPECT_EQ(page->scrollToolbar->selectedTag(), 0);
    page->scrollToolbar->didTouchButton(page->scrollToolbar->buttons[0]);
    settle();
    EXPECT_EQ(server.requests("/forum/threadBrowse").size(), loads + 1);
    EXPECT_EQ(page->currentPage(), 0);

    // "精华" shows the featured threads, with the header pushed up as on the first tab.
    page->scrollToolbar->didTouchButton(page->scrollToolbar->buttons[1]);
    settle();
    auto featured = page->groupTabViewControllerOfPage(1);
    ASSERT_TRUE(featured);
    EXPECT_EQ(page->currentPage(), 1);
    EXPECT_EQ(lastField("/forum/threadBrowse", "type"), "2");
    ASSERT_EQ(featured->topicArray.size(), 1u);
    EXPECT_EQ(featured->topicArray[0]->threadName.value_or(""), "鸡兔同笼的三种解法");
    // The header is already up by 104 because the first list was left at offset 500. The new list
    // must start at least that far along, or a gap would open between header and rows.
    EXPECT_GE(featured->groupScrollView()->contentOffset().y, 104 - BBSGroupTabsViewController::kContainerHeight);
}

// Walks one group through its states in order. Taps find buttons by their current text, so "+ 加入"
// works only before joining and "已加入" only after it.
TEST_F(ForumGroupSandboxTest, JoiningQuittingAndCheckingInFollowTheServer) {
    auto page = openGroup(11);
    auto& info = *page->groupInfoView;
    EXPECT_FALSE(info.joinGroupButton->isSelected());
    // Check-in is for members only: nothing is sent.
    ASSERT_TRUE(tapText("打卡"));
    EXPECT_NE(findViewByText("加入该小组后才能打卡哦！"), nullptr);
    EXPECT_TRUE(server.requests("/forum/check_in").empty());

    ASSERT_TRUE(tapText("+ 加入"));
    settle();
    EXPECT_TRUE(info.joinGroupButton->isSelected());
    // The model must change along with the button.
    EXPECT_TRUE(page->groupInfoModel->isJoined());
    EXPECT_NE(findViewByText("加入小组成功"), nullptr);

    ASSERT_TRUE(tapText("打卡"));
    settle();
    EXPECT_TRUE(info.checkInbutton->isSelected());
    EXPECT_FALSE(info.checkInbutton->userInteractionEnabled);
    EXPECT_NE(findViewByText("打卡成功，已累计打卡1天"), nullptr);
    // A second check-in the same day is refused by the server: the button stays selectable.
    info.checkInbutton->userInteractionEnabled = true;
    page->clickCheckInButton_andGroupId(info.checkInbutton, std::nullopt);
    settle();
    EXPECT_FALSE(info.checkInbutton->isSelected());
    EXPECT_TRUE(info.checkInbutton->userInteractionEnabled);
    EXPECT_NE(findViewByText("今天已经打过卡了"), nullptr);

    // Quitting asks first.
    ASSERT_TRUE(tapText("已加入"));
    ASSERT_TRUE(shownAlertController());
    ASSERT_TRUE(pressAlertButton("退出"));
    settle();
    EXPECT_FALSE(info.joinGroupButton->isSelected());
    EXPECT_NE(findViewByText("退出小组成功"), nullptr);

    // A refused join shows the server's message; a user who is not signed in sends nothing.
    host->commonFields = Json::object();
    page->joinGroupWith(info.joinGroupButton);
    settle();
    EXPECT_NE(findViewByText("请先登录"), nullptr);
    EXPECT_FALSE(info.joinGroupButton->isSelected());
    // Now the host has no user either, and the click handler has to stop before sending. Joins
    // were sent earlier in this test, so the count is compared with one taken here.
    host->user.reset();
    const size_t joins = server.requests("/forum/joinGroup").size();
    page->joinGroupButtonClicked(info.joinGroupButton);
    settle();
    EXPECT_EQ(server.requests("/forum/joinGroup").size(), joins);
    EXPECT_NE(findViewByText("未登录"), nullptr);
}

TEST_F(ForumGroupSandboxTest, TheModeratorFeaturesPinsDeletesAndMutesFromTheRowMenu) {
    // A reader's forged operation is refused by the server.
    BBSGroupsAPI::threadOperteWithThreadId(5001, 1, Json::object(), nullptr, nullptr);
    settle();
    // The token changes before the page opens, since the moderator flag and the menu button on the
    // rows come with that load.
    signInToForum(kModeratorToken);
    auto page = openGroup(11);
    auto tab = page->groupTabViewControllerOfPage(0);
    ASSERT_TRUE(tab && tab->isAdmain);
    ASSERT_EQ(tab->topicArray.size(), 3u) << "the reader's delete did not go through";
    // Section 2 holds the threads, so {0, 2} is the first of them. Its manageWidth of 40 is the
    // room kept for the menu button.
    auto cell = std::dynamic_pointer_cast<BBSGroupContentTableviewCell>(tab->tableView->cellForRowAtIndexPath({0, 2}));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->manageWidth, 40);
    // Kept by name, because pinning will take this thread out of the list and shift the rows.
    const std::string first = tab->topicArray[0]->threadName.value_or("");

    // Opens the menu for a thread row and returns its titles. The items stay in the shared menu
    // controller, where choose() looks for them.
    auto menu = [&](long row) {
        auto button = UIButton::buttonWithType(UIButtonTypeCustom);
        // The tag packs section and row as section × 5000 + row: the first thread, in section 2,
        // gives 10000.
        button->tag = row + 2 * 5000;
        tab->touchManageButton(button);
        std::vector<std::string> titles;
        for (const auto& item : UIMenuController::sharedMenuController()->menuItems) titles.push_back(item->title);
        return titles;
    };
    // Performs the item with this title from the menu opened last, so a call to menu() has to come
    // first. An unknown title does nothing and shows up in the checks that follow.
    auto choose = [&](const std::string& title) {
        for (const auto& item : UIMenuController::sharedMenuController()->menuItems)
            if (item->title == title) item->perform();
        settle();
    };
    EXPECT_EQ(menu(0), (std::vector<std::string>{"加精", "置顶", "删除", "禁言"}));
    choose("加精");
    EXPECT_EQ(lastField("/forum/extractThread", "op"), "1");
    EXPECT_TRUE(tab->topicArray[0]->isGood);
    // This call also opens the menu that the next choose() pins from.
    EXPECT_EQ(menu(0)[0], "取消加精");

    choose("置顶");
    // The pinned thread goes to the front of the pins and leaves the ordinary list, which drops
    // from three to two.
    EXPECT_EQ(tab->topTopicArray.front()->threadName.value_or(""), first);
    EXPECT_EQ(tab->topicArray.size(), 2u);

    // The mute form: 1天 then 3天, the second reason; the rows of that author are marked.
    const int64_t author = tab->topicArray[0]->threadUserId;
    menu(0);
    choose("禁言");
    auto form = std::dynamic_pointer_cast<BBSGroupForbidUserViewController>(navigation->topViewController());
    ASSERT_TRUE(form);
    layout();
    // The form starts with its button off; it is on once a length and a reason are chosen.
    EXPECT_FALSE(form->forbidButton->isEnabled());
    ASSERT_TRUE(tapText("1天"));
    ASSERT_TRUE(tapText("3天"));
    ASSERT_TRUE(tapText("谩骂人身攻击"));
    // The second length replaces the first and is not added to it: 1 then 3 gives 3, not 4.
    EXPECT_EQ(form->forbidTime, 3);
    EXPECT_TRUE(form->forbidButton->isEnabled());
    ASSERT_TRUE(tapText("禁言账号"));
    settle();
    // The form counts in days and the request in seconds: 3 × 86400 = 259200.
    EXPECT_EQ(lastField("/user/ban", "length"), "259200");
    EXPECT_EQ(lastField("/user/ban", "reason"), "谩骂人身攻击");
    // The form leaves some time after the reply, so the clock is moved on before the top page is
    // checked.
    advance(1);
    EXPECT_EQ(navigation->topViewController(), page);
    EXPECT_TRUE(tab->topicArray[0]->isBaned);
    // Checks the new title and at the same time opens the menu that the deletion is chosen from.
    EXPECT_EQ(menu(0)[3], "已禁言");

    // Deleting asks first and removes every row of that thread.
    const int64_t doomed = tab->topicArray[0]->threadId;
    choose("删除");
    ASSERT_TRUE(pressAlertButton("确定"));
    settle();
    EXPECT_EQ(lastField("/forum/deleteThread", "thread_id"), std::to_string(doomed));
    for (const auto& t : tab->topicArray) EXPECT_NE(t->threadId, doomed);
    // Comparing the whole list shows that exactly one mute was recorded, for the right author,
    // group and length.
    EXPECT_EQ(api->forum().bans(), (std::vector<std::string>{std::to_string(author) + "@11 259200"}));
}

// The thread page's floor menu mutes a floor's author in the thread's group through the form.
TEST_F(ForumGroupSandboxTest, TheFloorMenuMutesTheAuthorInTheThreadsGroup) {
    ASSERT_TRUE(UIWebView::engineAvailable()) << "the web engine needs an X display";
    signInToForum(kModeratorToken);
    auto page = make<BBSArticleDetailsViewController>();
    // Set before the page is pushed, as the page loads the thread with this id.
    page->threadId = 5001;
    pushThread(page);
    settle();
    ASSERT_TRUE(page->isAdmin) << "the sandbox names the group's moderator";
    // Held for the whole test, so that the mark set by the mute can be read from the same object
    // the page uses.
    auto floor = page->allPostsModelDataArray[0];
    auto button = UIButton::buttonWithType(UIButtonTypeCustom);
    page->view()->addSubview(button);
    page->cellmanageButtonClickbutton_allpostData_indexPath(button, floor, {0, 1});
    ASSERT_TRUE(UIMenuController::sharedMenuController()->userTapItem("禁言"));
    advance(1);
    auto form = std::dynamic_pointer_cast<BBSGroupForbidUserViewController>(navigation->topViewController());
    ASSERT_TRUE(form);
    // The form's bar takes it back to the thread, unsent.
    form->forbaidPageBackFrontPage(nullptr);
    advance(1);
    runUntilIdle();
    EXPECT_EQ(navigation->topViewController(), page);
    // Opening and leaving the form must not mute anyone.
    EXPECT_TRUE(api->forum().bans().empty());
    page->cellmanageButtonClickbutton_allpostData_indexPath(button, floor, {0, 1});
    ASSERT_TRUE(UIMenuController::sharedMenuController()->userTapItem("禁言"));
    advance(1);
    // The first form has left the stack, so the new one is fetched again.
    form = std::dynamic_pointer_cast<BBSGroupForbidUserViewController>(navigation->topViewController());
    ASSERT_TRUE(form);
    layout();
    ASSERT_TRUE(tapText("10天"));
    ASSERT_TRUE(tapText("其它"));
    ASSERT_TRUE(tapText("禁言账号"));
    settle();
    EXPECT_EQ(lastField("/user/ban", "group_id"), "11");
    // 10 days × 86400 seconds = 864000.
    EXPECT_EQ(lastField("/user/ban", "length"), "864000");
    EXPECT_EQ(lastField("/user/ban", "reason"), "其它");
    advance(1);
    EXPECT_EQ(navigation->topViewController(), page);
    EXPECT_TRUE(floor->isBaned);
    // The menu is opened again because its titles are taken from the floor's state when it is
    // shown.
    page->cellmanageButtonClickbutton_allpostData_indexPath(button, floor, {0, 1});
    EXPECT_EQ(UIMenuController::sharedMenuController()->menuItems.back()->title, "已禁言");
}

// Checks that a join made on a group page reaches the list beneath it, without the list being
// requested again.
TEST_F(ForumGroupSandboxTest, TheGroupsListShowsTheJoinAGroupPageReports) {
    auto list = make<BBSGroupsTableViewController>();
    navigation = make<UINavigationController>(list);
    showWindow(navigation);
    settle();
    layout();
    ASSERT_EQ(list->groups.size(), 4u);
    EXPECT_EQ(list->tableView->tableHeaderView(), list->slideView) << "the banners make the carousel";
    // Looks the cell up on each call, so that checks after the return to the list read the row as
    // it is then. It gives null for a row that is not on screen or has another cell type.
    auto row = [&](long r) {
        return std::dynamic_pointer_cast<BBSGroupTableViewCell>(list->tableView->cellForRowAtIndexPath({r, 0}));
    };
    ASSERT_TRUE(row(0) && row(1));
    // The first row has no neighbour above it, so its separator is hidden.
    EXPECT_TRUE(row(0)->topSeparator->isHidden());
    EXPECT_FALSE(row(1)->topSeparator->isHidden());
    EXPECT_FALSE(row(0)->badgeView->isHidden()) << "the maths group is hot";
    EXPECT_TRUE(row(0)->joinedView->isHidden());

    ASSERT_TRUE(tapText("小学数学交流"));
    settle();
    auto page = std::dynamic_pointer_cast<BBSGroupTabsViewController>(navigation->topViewController());
    ASSERT_TRUE(page);
    layout();
    ASSERT_TRUE(tapText("+ 加入"));
    settle();
    // Popped without animation, so the list is on top again at once.
    navigation->popViewControllerAnimated(false);
    runUntilIdle();
    layout();
    EXPECT_FALSE(row(0)->joinedView->isHidden());
    EXPECT_EQ(server.requests("/forum/groupList").size(), 1u) << "no reload of the list";
}

TEST_F(ForumGroupSandboxTest, AFailedHotRefreshKeepsTheRowsAndThePageCount) {
    auto hot = make<BBSHotPostsTableViewController>();
    navigation = make<UINavigationController>(hot);
    showWindow(navigation);
    settle();
    // The number of rows to be kept; it must be above zero, or an emptied list would pass as
    // unchanged.
    const size_t shown = hot->hotThreadArray.size();
    ASSERT_GT(shown, 0u);
    EXPECT_EQ(hot->currentPage, 1);
    // Replaces the route after the first load has worked. The reply is well-formed but its code
    // marks a failure, and its empty list would wipe the rows if it were taken as a result.
    server.routeJSON("POST", "/forum/hotThread", R"({"code":1,"result":{"thread_list":[],"has_more":1}})");
    // Calls the refresh handler directly, in place of a drag on the list.
    UIScrollView_PullToRefresh::pullToRefreshView(hot->tableView)->pullToRefreshActionHandler();
    settle();
    // A refresh starts over from page 1 and does not ask for the page after the current one.
    EXPECT_EQ(lastField("/forum/hotThread", "page"), "1");
    EXPECT_EQ(hot->hotThreadArray.size(), shown);
    EXPECT_EQ(hot->currentPage, 1) << "the page count comes back";
}

}  // namespace
