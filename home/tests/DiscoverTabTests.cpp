/*
 * Drives the discover tab against the sandbox server and checks the texts its rows hold, the marks
 * its cells show, and what a tap opens, stores and logs. The page is put on screen first and its
 * reply awaited where the rows matter, since they change once the forum message arrives. Values in
 * NSUserDefaults link test and page: tips stored by one tap go out with the next request, and the
 * "anonymous" flag decides whether scanning asks for a login first.
 */
#include <gtest/gtest.h>

#include <memory>

#include "foundation/statistics/VXLogReportManager.h"
#include "home/DiscoverViewController.h"
#include "home/View/discover/DiscoverTableViewCell.h"
#include "platform/foundation/storage/NSUserDefaults.h"
#include "platform/foundation/storage/Settings.h"
#include "platform/sdk/analytics/AnalyticsSDK.h"
#include "home/tests/HomeSandboxTest.h"
#include "sandbox/api/SandboxAPI.h"
#include "sandbox/api/SandboxHosts.h"
#include "ui/base/screens/BaseNavigationController.h"
#include "ui/base/testing/RecordingScreenMaker.h"
#include "ui/base/ScreenKeys.h"

namespace {
class DiscoverTabTest : public HomeSandboxTest {
protected:
    Ref<DiscoverViewController> showTab() {
        auto page = make<DiscoverViewController>();
        nav = make<BaseNavigationController>(page);
        showWindow(nav);
        layout();
        return page;
    }
};

TEST_F(DiscoverTabTest, RowsFollowTheReplyAndOpeningTheHeadlinesStoresTheirTips) {
    auto page = showTab();
    ASSERT_TRUE(runUntil([&] { return page->forumMessage.has_value(); }));
    // Fails only when the first request carries a non-empty article_tips_md5; a request without
    // fields passes too. No tips have been stored at this point.
    EXPECT_FALSE(server.requests("/student_center/discover").back().fields.size() > 0 &&
                 !server.requests("/student_center/discover").back().field("article_tips_md5").empty());
    EXPECT_EQ(page->dataArr[0][0]["isNew"], "yes");
    EXPECT_EQ(page->dataArr[0][0]["info"], "王老师回复了你的帖子");
    EXPECT_EQ(page->dataArr[0][1]["info"], "中考数学压轴题解题思路");
    EXPECT_EQ(page->dataArr[2][0]["info"], "今日未签到");
    layout();
    EXPECT_EQ(findViewsOfClass<DiscoverTableViewCell>().size(), 6u);
    // The index path takes the row first and the section second, the reverse of dataArr: (1, 0)
    // below is the row at dataArr[0][1].
    auto community = std::dynamic_pointer_cast<DiscoverTableViewCell>(
        page->tableView->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(0, 0)));
    auto headlines = std::dynamic_pointer_cast<DiscoverTableViewCell>(
        page->tableView->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(1, 0)));
    ASSERT_TRUE(community && headlines);
    EXPECT_FALSE(community->noticeImageView->isHidden());
    EXPECT_TRUE(headlines->noticeImageView->isHidden());
    EXPECT_TRUE(headlines->lineLabel->isHidden());  // last row of its section
    EXPECT_FALSE(community->lineLabel->isHidden());

    // An empty message clears the dot; signed in clears the sign-in text.
    page->setForumMessage("");
    page->setHas_checkin(true);
    EXPECT_EQ(page->dataArr[0][0]["isNew"], "no");
    EXPECT_EQ(page->dataArr[2][0]["info"], "");

    RecordingScreenMaker news(kNewsViewController);
    page->tableView_didSelectRowAtIndexPath(page->tableView, NSIndexPath::indexPathForRow(1, 0));
    EXPECT_EQ(news.made().size(), 1u);
    EXPECT_EQ(events("DiscoveryContentClick", std::string("学习头条")), 1u);
    EXPECT_EQ(NSUserDefaults::standardUserDefaults()->objectForKey(DiscoverViewController::kNewsClassDateKey), "tips-20260302");
    // This request must carry the tips the tap stored. op goes null when it has ended, so back()
    // is then this request and not the first one.
    page->requestServer();
    ASSERT_TRUE(runUntil([&] { return !page->op; }));
    EXPECT_EQ(server.requests("/student_center/discover").back().field("article_tips_md5"), "tips-20260302");
}

TEST_F(DiscoverTabTest, AVisitorScansAfterLoggingInAndTheEventFollowsTheLogin) {
    RecordingScreenMaker login(kNewLoginViewController);
    RecordingScreenMaker scanner(kScanQRViewController);
    NSUserDefaults::standardUserDefaults()->setObject(Json(1), "anonymous");
    auto page = showTab();
    page->tableView_didSelectRowAtIndexPath(page->tableView, NSIndexPath::indexPathForRow(1, 2));
    layout();
    ASSERT_EQ(login.made().size(), 1u);
    EXPECT_TRUE(scanner.made().empty());
    EXPECT_EQ(events("DiscoveryContentClick", std::string("扫一扫")), 0u);
    // Run by hand in place of a closing login screen. "anonymous" is still 1 here, so the scanner
    // opens from the block itself, without a second look at the flag.
    login.made()[0]->dismissBlock();
    EXPECT_EQ(scanner.made().size(), 1u);
    EXPECT_EQ(events("DiscoveryContentClick", std::string("扫一扫")), 1u);
    // Rows past the table do nothing.
    page->tableView_didSelectRowAtIndexPath(page->tableView, NSIndexPath::indexPathForRow(5, 2));
    // The call above has a valid section but too high a row; here the section itself is past the
    // end.
    page->tableView_didSelectRowAtIndexPath(page->tableView, NSIndexPath::indexPathForRow(0, 7));
}
}  // namespace
