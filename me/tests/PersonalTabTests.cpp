// The personal tab reached as a user reaches it: the app launched against the sandbox, the "我的"
// tab tapped, signing in through the login screen the header presents, rows tapped. The header,
// rows and tiles are checked as drawn, with the real text measurer.

#include "app/Base/AppNotifications.h"
#include "network/cache/CacheManagerTool.h"
#include "me/NewMyprofileViewController.h"
#include "me/tab/MyProfileHeaderItemView.h"
#include "me/tab/NewMyprofileHeadView.h"
#include "me/tab/NewMyprofileTableViewCell.h"
#include "order/lists/MyOrdersViewController.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/net/KeyValueCache.h"
#include "platform/sdk/analytics/AnalyticsSDK.h"
#include "me/tests/MeScenarioTest.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

namespace {

class PersonalTabTest : public MeScenarioTest {
protected:
    Ref<NewMyprofileViewController> tabRoot() {
        return std::dynamic_pointer_cast<NewMyprofileViewController>(meTab()->viewControllers().front());
    }
    void openTab() {
        ASSERT_TRUE(tapText("我的"));
        settle();
        ASSERT_EQ(visibleControllerClassName(), "NewMyprofileViewController");
    }
    // Through the header's prompt and the login screen it presents.
    void signIn(const std::string& mobile, const std::string& password) {
        tabRoot()->tableView->setContentOffset({0, 0}, false);  // the header back in view
        runUntilIdle();
        ASSERT_TRUE(tapText("立即登录"));
        settle();
        signInOnLoginScreen(mobile, password);
    }
    Ref<NewMyprofileTableViewCell> row(const std::string& title) {
        for (auto& cell : findViewsOfClass<NewMyprofileTableViewCell>(tabRoot()->tableView))
            if (cell->titleLabel->text() == title && !cell->isHidden()) return cell;
        return nullptr;
    }
    // A row scrolled into view and tapped as a finger does; a tile or any other text as shown.
    bool tapRow(const std::string& title) {
        auto cell = row(title);
        if (!cell) {  // below the fold: the table makes the cell once it scrolls there
            tabRoot()->tableView->scrollToRowAtIndexPath(NSIndexPath(1, 2), UITableViewScrollPositionBottom, false);
            runUntilIdle();
            cell = row(title);
        }
        if (cell) {
            tabRoot()->tableView->scrollRectToVisible(cell->frame(), false);
            runUntilIdle();
            tap(cell);
            return true;
        }
        return tapText(title);
    }
    size_t infoRequests() { return server.requests("/student_center/info").size(); }
};

TEST_F(PersonalTabTest, SigningInFromTheHeaderFillsTheTabFromTheSummaryAndCachesIt) {
    launchApp();
    openTab();
    // Anonymous: the login prompt, no name, nothing asked of the server, no info texts.
    auto head = tabRoot()->loginHeadView();
    EXPECT_FALSE(head->loginLabel->isHidden());
    EXPECT_TRUE(head->nameLabel->isHidden());
    EXPECT_EQ(infoRequests(), 0u);
    EXPECT_EQ(tabRoot()->tableView_numberOfRowsInSection(tabRoot()->tableView, 0), 2);
    ASSERT_TRUE(row("我的学分"));
    EXPECT_TRUE(row("我的学分")->infoLabel->isHidden());

    signIn(AccountRoutes::kDemoMobile, "abc123");
    ASSERT_EQ(visibleControllerClassName(), "NewMyprofileViewController");
    ASSERT_GE(infoRequests(), 1u);
    head = tabRoot()->loginHeadView();
    EXPECT_TRUE(head->loginLabel->isHidden());
    EXPECT_EQ(head->nameLabel->text(), "小明");
    EXPECT_EQ(head->idLabel->text(), "手机:13800000000");
    // The demo student has a class running: three rows in section 0, the class row 60 high,
    // its line orange and no arrow.
    auto table = tabRoot()->tableView;
    EXPECT_EQ(tabRoot()->tableView_numberOfRowsInSection(table, 0), 3);
    EXPECT_EQ(tabRoot()->tableView_heightForRowAtIndexPath(table, NSIndexPath(1, 0)), 60);
    auto live = row("高一物理力学专题");
    ASSERT_TRUE(live);
    EXPECT_EQ(live->subTitleLable->text(), "直播中 19:00-20:30");
    EXPECT_TRUE(live->subTitleLable->textColor->isEqual(UIColor_VXCommon::vx_orange_600()));
    EXPECT_TRUE(live->turnView->isHidden());
    EXPECT_EQ(row("我的学分")->infoLabel->text(), "98学分");
    EXPECT_EQ(row("我的课程")->infoLabel->text(), "3门课程");
    EXPECT_FALSE(row("我的课程")->myClassPointView->isHidden());
    EXPECT_FALSE(row("我的提问")->pointView->isHidden());
    EXPECT_EQ(tabRoot()->itemView()->orderButton->badgeLabel()->text(), "3");
    // The reply is kept under the request's own URL.
    Json cached = KeyValueCache::sharedCache()->objectForKey(CacheManagerTool::studentInfoCacheKey());
    EXPECT_EQ(jsonText(jsonObject(cached, "user"), "name"), "小明");
    EXPECT_EQ(UserDefaultTool::shareInstance()->getUserInfoDic()->name.value_or(""), "小明");

    // The question dot goes at the tap, before the questions screen opens.
    auto questions = row("我的提问");
    tap(questions);
    EXPECT_TRUE(questions->pointView->isHidden());
    settle();
    EXPECT_EQ(visibleControllerClassName(), "MyQuestionViewController");
}

TEST_F(PersonalTabTest, EachExitOpensItsScreenOrTheLoginFirstByAccountType) {
    struct Exit {
        const char* tap;
        const char* loggedIn;  // the screen on top for a signed-in student ("" = not built yet: stays)
        bool visitorNeedsLogin;
    };
    const Exit exits[] = {
        {"我的课程", "MyScheduleViewController", false},
        {"我的视频课", "", false},
        {"我的收藏", "", true},
        {"我的提问", "MyQuestionViewController", true},
        {"我的学分", "", true},
        {"我的兴趣", "PreferSubjectViewController", true},
        {"评价管理", "StudentCommentManageViewController", true},
        {"帮助与反馈", "FeedBackViewController", false},
        {"订单", "MyOrdersViewController", true},
        {"优惠券", "", true},
    };
    // A visitor (device account): the gated exits present the login screen, the others open.
    UserDefaultTool::shareInstance()->fillVisitorToken("tok-visitor", std::nullopt, Json{{"number", "9001"}});
    launchApp();
    openTab();
    EXPECT_EQ(tabRoot()->loginHeadView()->loginLabel->text(), "游客身份\n立即登录");
    EXPECT_EQ(infoRequests(), 0u);
    for (const Exit& exit : exits) {
        ASSERT_TRUE(tapRow(exit.tap)) << exit.tap;
        settle();
        if (exit.visitorNeedsLogin) {
            EXPECT_EQ(visibleControllerClassName(), "NewLoginViewController") << exit.tap;
            std::dynamic_pointer_cast<BaseViewController>(visibleController())->closeAction(nullptr);
        } else if (*exit.loggedIn) {
            EXPECT_EQ(visibleControllerClassName(), exit.loggedIn) << exit.tap;
        }
        settle();
        meTab()->popToRootViewControllerAnimated(false);
        settle();
        ASSERT_EQ(visibleControllerClassName(), "NewMyprofileViewController") << exit.tap;
    }
}

TEST_F(PersonalTabTest, AGatedExitOpensAfterTheLoginAndTheOrdersTileFollowsTheCount) {
    launchApp();
    openTab();
    // Anonymous: the orders tile asks for the login, then opens the orders on "待支付" (the demo
    // student has three to pay).
    ASSERT_TRUE(tapText("订单"));
    settle();
    signInOnLoginScreen(AccountRoutes::kDemoMobile, "abc123");
    EXPECT_EQ(visibleControllerClassName(), "MyOrdersViewController");
    meTab()->popToRootViewControllerAnimated(false);
    settle();
    ASSERT_EQ(tabRoot()->itemView()->number(), 3);
    ASSERT_TRUE(tapText("订单"));
    settle();
    EXPECT_EQ(visibleControllerClassName(), "MyOrdersViewController");
    // Orders to pay open on their segment and list; with none to pay, the first of all orders.
    auto orders = std::dynamic_pointer_cast<MyOrdersViewController>(meTab()->topViewController());
    ASSERT_TRUE(orders);
    EXPECT_EQ(orders->segmentIndex(), 2u);
    EXPECT_EQ(orders->type(), 2u);
    long orderEvents = 0;
    for (const auto& event : AnalyticsSDK::shared()->events()) orderEvents += event.eventId == "PageMineOrder";
    EXPECT_EQ(orderEvents, 1);
    meTab()->popToRootViewControllerAnimated(false);
    settle();
    tabRoot()->itemView()->setNumber(0);
    tabRoot()->pushToMyOrderVC(tabRoot()->itemView());
    settle();
    orders = std::dynamic_pointer_cast<MyOrdersViewController>(meTab()->topViewController());
    ASSERT_TRUE(orders);
    EXPECT_EQ(orders->segmentIndex(), 0u);
    EXPECT_EQ(orders->type(), 1u);
}

TEST_F(PersonalTabTest, AfterALogoutASecondStudentSeesNothingOfTheFirst) {
    launchApp();
    openTab();
    signIn(AccountRoutes::kDemoMobile, "abc123");
    ASSERT_EQ(tabRoot()->loginHeadView()->nameLabel->text(), "小明");
    auto firstHead = tabRoot()->loginHeadView();

    // Logged out while another screen is on top: header and tiles go at once.
    ASSERT_TRUE(tapRow("帮助与反馈"));
    settle();
    UserDefaultTool::shareInstance()->fillInfoToken(std::nullopt, std::nullopt, true, Json::object());
    NSNotificationCenter::defaultCenter()->postNotificationName(kAppLoginOutNotification, nullptr);
    runUntilIdle();
    EXPECT_FALSE(firstHead->superview());
    size_t before = infoRequests();
    meTab()->popToRootViewControllerAnimated(false);
    settle();
    EXPECT_NE(tabRoot()->loginHeadView(), firstHead);
    EXPECT_FALSE(tabRoot()->loginHeadView()->loginLabel->isHidden());
    EXPECT_EQ(infoRequests(), before);
    EXPECT_EQ(tabRoot()->tableView_numberOfRowsInSection(tabRoot()->tableView, 0), 2);
    EXPECT_TRUE(row("我的学分")->infoLabel->isHidden());

    signIn("13900000000", "qwe456");
    auto head = tabRoot()->loginHeadView();
    EXPECT_EQ(head->nameLabel->text(), "小红");
    EXPECT_EQ(tabRoot()->tableView_numberOfRowsInSection(tabRoot()->tableView, 0), 2);
    EXPECT_FALSE(row("高一物理力学专题"));
    EXPECT_EQ(row("我的学分")->infoLabel->text(), "0学分");
    EXPECT_EQ(row("我的课程")->infoLabel->text(), "");
    EXPECT_TRUE(row("我的提问")->pointView->isHidden());
    EXPECT_TRUE(tabRoot()->itemView()->orderButton->badgeLabel()->isHidden());
}

TEST_F(PersonalTabTest, ARefusedSummaryShowsItsMessageAndKeepsTheRows) {
    launchApp();
    openTab();
    signIn(AccountRoutes::kDemoMobile, "abc123");
    ASSERT_EQ(row("我的学分")->infoLabel->text(), "98学分");
    server.routeJSON("POST", "/student_center/info", R"({"code": 0, "message": "服务繁忙，请稍后再试", "result": {}})");
    ASSERT_TRUE(tapRow("帮助与反馈"));
    settle();
    size_t before = infoRequests();
    tapBack();
    runUntil([&] { return infoRequests() > before && HTTPClient::sharedClient()->activeCount() == 0; });
    runUntilIdle();
    EXPECT_TRUE(findViewByText("服务繁忙，请稍后再试"));
    EXPECT_EQ(row("我的学分")->infoLabel->text(), "98学分");
    EXPECT_EQ(tabRoot()->loginHeadView()->nameLabel->text(), "小明");
    settle();
}

TEST_F(PersonalTabTest, TheBookingNotificationOpensTheTimetableAfterTheLoginForAnAnonymousToken) {
    launchApp();
    openTab();
    NSNotificationCenter::defaultCenter()->postNotificationName("kDidNewMyProfileGotoMyScheduleVCNotification", nullptr);
    settle();
    signInOnLoginScreen(AccountRoutes::kDemoMobile, "abc123");
    EXPECT_EQ(visibleControllerClassName(), "MyScheduleViewController");
}

// --- the pieces, as drawn

TEST_F(PersonalTabTest, RowCellsLayOutTheClassLineTheTitleAndTheDots) {
    UserDefaultTool::shareInstance()->fillInfoToken("tok", std::nullopt, false, Json{{"number", "1001"}});
    struct Case {
        Json entry;
        bool padge;
        const char* lineColour;  // "orange", "grey" or "" (no class line)
    };
    const std::string longTitle = "一个非常非常非常非常非常非常非常非常长的标题";
    const Case cases[] = {
        {Json{{"name", "课"}, {"icon", ""}, {"subText", "x"}, {"isClass", 1}, {"subtitle", "直播中"}}, false, "orange"},
        {Json{{"name", "课"}, {"icon", ""}, {"subText", "x"}, {"isClass", "0"}, {"subtitle", "未开始"}}, false, "grey"},
        {Json{{"name", longTitle}, {"icon", ""}, {"subText", ""}}, true, ""},
    };
    for (const Case& c : cases) {
        auto cell = make<NewMyprofileTableViewCell>(UITableViewCellStyleDefault, std::string("ProfileCell"));
        cell->setFrame({0, 0, 320, CGFloat(c.lineColour[0] ? 60 : 44)});
        cell->setData(c.entry);
        cell->setIsNeedPadge(c.padge);
        cell->layoutIfNeeded();
        const CGFloat room = 320 - 22 - 50;
        EXPECT_LE(cell->titleLabel->frame().size.width, room);
        EXPECT_EQ(cell->pointView->isHidden(), !c.padge);
        if (c.padge) {
            EXPECT_DOUBLE_EQ(cell->pointView->frame().origin.x, CGRectGetMaxX(cell->titleLabel->frame()) + 6);
        }
        if (std::string(c.lineColour) == "orange") {
            EXPECT_TRUE(cell->subTitleLable->textColor->isEqual(UIColor_VXCommon::vx_orange_600()));
        }
        if (std::string(c.lineColour) == "grey") {
            EXPECT_TRUE(cell->subTitleLable->textColor->isEqual(UIColor_VXCommon::vx_grey_400()));
        }
    }
    // A title longer than the room is clipped to it.
    auto cell = make<NewMyprofileTableViewCell>(UITableViewCellStyleDefault, std::string("ProfileCell"));
    cell->setFrame({0, 0, 320, 44});
    cell->setData(Json{{"name", longTitle}, {"icon", ""}, {"subText", ""}});
    cell->layoutIfNeeded();
    EXPECT_DOUBLE_EQ(cell->titleLabel->frame().size.width, 320 - 22 - 50);
}

TEST_F(PersonalTabTest, TheOrdersTileBadgeAndTheOtherTilesNeverCount) {
    auto tiles = make<MyProfileHeaderItemView>(CGRect{0, 130, 320, 55});
    struct Case {
        long number;
        const char* shown;  // "" = hidden
    };
    for (const Case& c : {Case{0, ""}, Case{-2, ""}, Case{5, "5"}, Case{42, "42"}, Case{150, "99+"}}) {
        tiles->setNumber(c.number);
        tiles->layoutIfNeeded();
        tiles->orderButton->layoutIfNeeded();
        EXPECT_EQ(tiles->orderButton->badgeLabel()->isHidden(), !*c.shown) << c.number;
        if (*c.shown) {
            EXPECT_EQ(tiles->orderButton->badgeLabel()->text(), c.shown);
        }
        EXPECT_TRUE(tiles->moneyButton->badgeLabel()->isHidden());
        EXPECT_TRUE(tiles->couponButton->badgeLabel()->isHidden());
    }
    // No delegate: a tap does nothing.
    tiles->pushOrderClass();
}

}  // namespace
