/*
 * Runs the home page on the sandbox server and checks where its data comes from, when it reloads,
 * which prompts it raises and where taps lead. A typical test shows the page, waits until the
 * first reply has been applied, then calls the page's own methods or posts a notification and
 * watches the server's request log. Login state, city, token and cache live in shared stores, so a
 * test has to set them before the step that reads them. The last tests place the page in a tab bar
 * controller, for the first-use guide and the denied-location alert.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "app/Base/UserDefaultTool.h"
#include "ui/widgets/TutorialView.h"
#include "foundation/common/VXAction.h"
#include "foundation/statistics/VXLogReportManager.h"
#include "home/HomeViewController.h"
#include "home/Model/HomeCache.h"
#include "location/service/LocationServer.h"
#include "home/View/home/HomeCategoryCell.h"
#include "network/lib/VXCNNetRequestOperation.h"
#include "platform/foundation/storage/NSBundle.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/foundation/storage/NSUserDefaults.h"
#include "platform/foundation/storage/Settings.h"
#include "platform/permissions/PermissionProvider.h"
#include "platform/sdk/analytics/AnalyticsSDK.h"
#include "platform/uikit/alerts/UIAlertView.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/controllers/UITabBarController.h"
#include "home/tests/HomeSandboxTest.h"
#include "sandbox/SandboxPictures.h"
#include "sandbox/api/SandboxAPI.h"
#include "sandbox/api/SandboxHosts.h"
#include "ui/base/screens/BaseNavigationController.h"
#include "ui/base/testing/RecordingScreenMaker.h"
#include "ui/base/ScreenKeys.h"
#include "ui/widgets/controls/FlowButton.h"

namespace {
// The home page on the sandbox with the demo's home data.
class HomePageTest : public HomeSandboxTest {
protected:
    void SetUp() override {
        // The base goes first: it loads the home routes and points the hosts at the sandbox before
        // a page can be made.
        HomeSandboxTest::SetUp();
        // A logged-in user unless a test says otherwise.
        NSUserDefaults::standardUserDefaults()->setObject(Json(0), "anonymous");
        // With a token in store the home request needs no visitor's token first; the first-start
        // test clears it again.
        UserDefaultTool::shareInstance()->setAuth_token(std::string("home-test-token"));
    }

    // Stores the page in the fixture, because waitForReply reads it from there. A test that builds
    // its page by hand has to assign page itself before waiting.
    Ref<HomeViewController> showHome() {
        page = make<HomeViewController>();
        nav = make<BaseNavigationController>(page);
        showWindow(nav);
        layout();
        return page;
    }
    // Waits until the server has seen that many home requests and the page holds seven
    // customizeCells. The server records a request before its reply reaches the page, so the count
    // alone would be too early. After a reload the seven cells are already there, which is why the
    // reload tests compare request counts instead.
    bool waitForReply(size_t requests) {
        return runUntil(
            [&] { return server.requests("/student_center/index4").size() >= requests && page->customizeCells.size() == 7; });
    }

    Ref<HomeViewController> page;
};

TEST_F(HomePageTest, StartsFromTheShippedReplyThenShowsTheServersAndCachesIt) {
    auto home = make<HomeViewController>();
    // This page gets no window and no time passes before the checks, so its eight subjects come
    // from local data.
    home->loadViewIfNeeded();
    // No cache yet: the shipped reply shows at once and is stored under this version.
    EXPECT_EQ(home->subjects.size(), 8u);
    EXPECT_TRUE(home->themes.empty());
    EXPECT_EQ(HomeCache::read()["category"].size(), 8u);

    showHome();
    ASSERT_TRUE(waitForReply(1));
    EXPECT_EQ(page->subjects.size(), 10u);
    EXPECT_EQ(page->banners.size(), 4u);
    EXPECT_EQ(page->themes.size(), 4u);  // the "video" block is left out
    // Row 0 is the head and row 8 the foot, which leaves seven rows between them.
    EXPECT_EQ(page->tableView->numberOfRowsInSection(4), 9);
    EXPECT_TRUE(page->tableView->tableHeaderView());
    EXPECT_EQ(UserDefaultTool::shareInstance()->getCity()->name, "北京");
    EXPECT_EQ(UserDefaultTool::shareInstance()->getPlacehold(), "搜索数学、英语、钢琴老师");
    EXPECT_EQ(page->searchBar->placeHolder(), "搜索数学、英语、钢琴老师");
    // Polled, since the page's own state does not tell when the cache has been written. Ten
    // categories instead of the shipped eight show that the server's reply has replaced them.
    ASSERT_TRUE(runUntil([] { return HomeCache::read()["category"].size() == 10; }));
    EXPECT_TRUE(HomeCache::date(HomeCache::read()[HomeCache::kRequestTimeKey]));
    auto request = server.requests("/student_center/index4").back();
    // This is the request as it was sent: it carries city 0, although the stored city is 北京 by
    // now.
    EXPECT_EQ(request.field("city_id"), "0");

    // A second page made now starts from the cache, not the shipped reply.
    auto again = make<HomeViewController>();
    again->loadViewIfNeeded();
    EXPECT_EQ(again->subjects.size(), 10u);
}

TEST_F(HomePageTest, AReloadCancelsThePendingRequestAndAFailureKeepsTheData) {
    showHome();
    ASSERT_TRUE(waitForReply(1));
    SandboxFault slow;
    // The delay keeps the request in flight, so that op is still set when the next call comes.
    slow.delaySeconds = 2;
    server.setFault("POST", "/student_center/index4", slow);
    page->requestServer();
    // Held separately, because the next requestServer puts a new operation into page->op and the
    // old one still has to be examined.
    auto first = page->op;
    ASSERT_TRUE(first);
    page->requestServer();
    EXPECT_TRUE(first->isCancelled());
    ASSERT_TRUE(page->op);
    EXPECT_NE(page->op, first);
    EXPECT_FALSE(page->op->isCancelled());

    SandboxFault broken;
    broken.status = 500;
    server.setFault("POST", "/student_center/index4", broken);
    // This call replaces the delayed operation, so the one awaited below is the failing one.
    page->requestServer();
    ASSERT_TRUE(runUntil([&] { return !page->op; }));
    // Another second lets anything that follows the failure happen before the subjects are
    // counted; ten means the earlier reply is still shown.
    advance(1);
    EXPECT_EQ(page->subjects.size(), 10u);
}

TEST_F(HomePageTest, HourlyRuleReloadsOnlyAfterAnHourWithTheVisiblePageAndAFix) {
    showHome();
    ASSERT_TRUE(waitForReply(1));
    // Sets the inputs of the hourly rule by hand, the age of the last load in seconds and whether
    // a location is known, then tells whether refreshHome led to a new request. The count is taken
    // afresh in each call, so earlier reloads do not disturb later cases.
    auto reloadsAfter = [&](double age, bool located) {
        const size_t before = server.requests("/student_center/index4").size();
        page->isOpenLocation = located;
        // The last load is moved into the past instead of the clock forward: an age of 3601 puts
        // it one hour and one second ago.
        page->timeIntervalSinceLastRefresh = NSDate::date().timeIntervalSince1970() - age;
        page->refreshHome();
        advance(0.6);
        // The result is dropped on purpose. Where no reload is expected, running out of time is
        // the normal end, and the count decides.
        runUntil([&] { return server.requests("/student_center/index4").size() > before; }, 0.5);
        return server.requests("/student_center/index4").size() > before;
    };
    // 3599 and 3601 lie on either side of the 3600 seconds in an hour. The third case is old
    // enough and fails for want of a location.
    EXPECT_FALSE(reloadsAfter(3599, true));
    EXPECT_TRUE(reloadsAfter(3601, true));
    EXPECT_FALSE(reloadsAfter(3601, false));
    // Taken as a plain time, 0 would be decades ago and well past the hour, so the page has to
    // read it as "not loaded yet".
    page->timeIntervalSinceLastRefresh = 0;
    page->isOpenLocation = true;
    const size_t before = server.requests("/student_center/index4").size();
    page->refreshHome();
    advance(0.6);
    EXPECT_EQ(server.requests("/student_center/index4").size(), before);  // never before a first load

    // Another screen on top: the page is hidden.
    nav->pushViewController(make<BaseViewController>(), false);
    layout();
    EXPECT_FALSE(reloadsAfter(3700, true));
}

TEST_F(HomePageTest, CityPromptShowsOncePerForegroundAndRemembersTheAnswer) {
    showHome();
    ASSERT_TRUE(waitForReply(1));
    auto store = UserDefaultTool::shareInstance();
    auto city = [](int64_t id, const char* name) { return CityModel::initWithCity_id(id, "2", name); };
    store->setCity(city(110100, "北京"));
    // Counts alerts on screen, so it is back at 0 once a button has been pressed.
    auto prompts = [&] { return UIAlertView::visibleAlerts().size(); };

    page->handleDataForCity(city(110100, "北京"));
    EXPECT_EQ(prompts(), 0u);
    page->handleDataForCity(nullptr);
    EXPECT_EQ(prompts(), 0u);
    // The stored city and the null before it did not use up this period's prompt, so the first
    // different city still gets it.
    page->handleDataForCity(city(310100, "上海"));
    ASSERT_EQ(prompts(), 1u);
    EXPECT_EQ(UIAlertView::visibleAlerts()[0]->message, "系统定位到您在上海，需要切换至上海吗？");
    pressAlertButton("取消");
    // The answer is kept in the store, which is what silences 上海 further down, when a new period
    // would allow a prompt again.
    EXPECT_EQ(store->getCancleCity()->city_id, 310100);
    page->handleDataForCity(city(440100, "广州"));  // same foreground period
    EXPECT_EQ(prompts(), 0u);
    // Starts a new period. Without it 广州 would stay silent, as it just did.
    page->enterBackground();
    page->handleDataForCity(city(310100, "上海"));  // the declined city
    EXPECT_EQ(prompts(), 0u);
    // Skipping the declined city did not spend the new period's prompt either.
    page->handleDataForCity(city(440100, "广州"));
    ASSERT_EQ(prompts(), 1u);
    // Taken before the press, because confirming is what sends the reload; that request must
    // already name the new city.
    const size_t before = server.requests("/student_center/index4").size();
    pressAlertButton("确定");
    EXPECT_EQ(store->getCity()->city_id, 440100);
    ASSERT_TRUE(runUntil([&] { return server.requests("/student_center/index4").size() > before; }));
    EXPECT_EQ(server.requests("/student_center/index4").back().field("city_id"), "440100");
}

TEST_F(HomePageTest, CurrentCityLookupComesFromTheStoredFix) {
    showHome();
    ASSERT_TRUE(waitForReply(1));
    // The stored city has to differ from 上海, which the lookup answers, or no prompt would appear.
    UserDefaultTool::shareInstance()->setCity(CityModel::initWithCity_id(110100, "2", "北京"));
    page->requestTheCurrentCity();
    ASSERT_TRUE(runUntil([] { return !UIAlertView::visibleAlerts().empty(); }));
    EXPECT_EQ(UIAlertView::visibleAlerts()[0]->message, "系统定位到您在上海，需要切换至上海吗？");
    // The fix is sent as text with six decimals, here for a latitude of 0.
    EXPECT_EQ(server.requests("/area/getCurrentCity").back().field("lat"), "0.000000");
}

TEST_F(HomePageTest, TapsRouteTheirLinksAndSendTheirEvents) {
    std::vector<Json> searches;
    // The handler sits in a shared object and writes to a local vector, so it is taken off again
    // at the end of the test. A search without data is still counted, as a null entry.
    VXAction::shareInstance()->on("teacher_search", [&](const Ref<NSObject>&, const std::optional<Json>& data) {
        searches.push_back(data.value_or(Json()));
    });
    showHome();
    ASSERT_TRUE(waitForReply(1));
    layout();
    auto grid = findViewOfClass<HomeCategoryCell>();
    ASSERT_TRUE(grid);
    // viewWithTag gives a plain view, and the cast to a control is needed to send it a touch. The
    // event label below confirms that this tile is 钢琴.
    auto piano = std::dynamic_pointer_cast<UIControl>(grid->contentScrollView->viewWithTag(1005));
    ASSERT_TRUE(piano);
    piano->sendActionsForControlEvents(UIControlEventTouchUpInside);
    ASSERT_EQ(searches.size(), 1u);
    EXPECT_EQ(events("PageIndexCategoryClick", std::string("钢琴")), 1u);

    // A personalised course: the view log, the event, the page and the search click log.
    server.clearRequests();
    page->tableView_didSelectRowAtIndexPath(page->tableView, NSIndexPath::indexPathForRow(1, 4));
    // The two logs are separate requests and may arrive in either order, so both are awaited. The
    // list was cleared before the tap, so back() belongs to it.
    ASSERT_TRUE(runUntil([&] { return !server.requests("/app.gif").empty() && !server.requests("/w.gif").empty(); }));
    auto view = server.requests("/app.gif").back();
    EXPECT_EQ(view.field("type"), "course_recommend");
    EXPECT_EQ(view.field("qid"), "q0");
    auto click = server.requests("/w.gif").back();
    EXPECT_EQ(click.field("rank"), "1");
    EXPECT_EQ(click.field("stype"), "course_recommend");
    EXPECT_EQ(click.field("item_id"), "660");
    EXPECT_EQ(events("PageIndexIndividuationSKU"), 1u);

    // The head and the foot of the list open nothing.
    const size_t pushed = nav->viewControllers().size();
    page->tableView_didSelectRowAtIndexPath(page->tableView, NSIndexPath::indexPathForRow(0, 4));
    page->tableView_didSelectRowAtIndexPath(page->tableView, NSIndexPath::indexPathForRow(8, 4));
    EXPECT_EQ(nav->viewControllers().size(), pushed);
    VXAction::shareInstance()->off("teacher_search");
}

// On its tab, as the app shows it: the back-to-top button rises to just above the tab bar.
TEST_F(HomePageTest, TheBackToTopButtonRisesAboveTheTabBar) {
    // Built by hand, as showHome gives the page no tab bar to stand above.
    page = make<HomeViewController>();
    nav = make<BaseNavigationController>(page);
    auto tabs = make<UITabBarController>();
    tabs->setViewControllers({nav});
    showWindow(tabs);
    layout();
    ASSERT_TRUE(waitForReply(1));
    layout();
    // Scrolls ten points further than one table height; a table 500 high would be moved by 510.
    page->tableView->setContentOffset({0, page->tableView->bounds().size.height + 10});
    // Gives the button time to finish rising before its frame is measured.
    advance(1);
    auto button = page->popButton();
    ASSERT_TRUE(button->isShow);
    // Button and bar lie in different views, so both are converted to window coordinates, which is
    // what a null target means, before their edges are compared.
    const CGRect shown = page->view()->convertRectToView(button->frame(), nullptr);
    const CGRect bar = tabs->tabBar()->convertRectToView(tabs->tabBar()->bounds(), nullptr);
    EXPECT_LE(CGRectGetMaxY(shown), CGRectGetMinY(bar));
    // Together with the check above this allows a gap of 0 to 10 points: for a bar starting at 618
    // the button may end anywhere from 608 to 618.
    EXPECT_GE(CGRectGetMaxY(shown), CGRectGetMinY(bar) - 10) << "just above the bar";
}

TEST_F(HomePageTest, AVisitorLogsInBeforeTheScannerOpens) {
    RecordingScreenMaker login(kNewLoginViewController);
    RecordingScreenMaker scanner(kScanQRViewController);
    showHome();
    ASSERT_TRUE(waitForReply(1));  // nothing in flight changes the login state meanwhile
    NSUserDefaults::standardUserDefaults()->setObject(Json(1), "anonymous");
    page->homeSearchBarScanButtonClicked(page->searchBar);
    layout();
    ASSERT_EQ(login.made().size(), 1u);
    EXPECT_TRUE(scanner.made().empty());
    // Plays a completed login: the flag changes first, then the login screen's block runs as it
    // would on closing.
    NSUserDefaults::standardUserDefaults()->setObject(Json(0), "anonymous");
    ASSERT_TRUE(login.made()[0]->dismissBlock);
    login.made()[0]->dismissBlock();
    advance(1);
    ASSERT_EQ(scanner.made().size(), 1u);
    // Here the scan that follows a login sends no PageIndexScan, unlike the discover tab's own
    // event. Only the direct scan below does, hence two scanners and one event.
    EXPECT_EQ(events("PageIndexScan"), 0u);

    page->homeSearchBarScanButtonClicked(page->searchBar);
    EXPECT_EQ(scanner.made().size(), 2u);
    EXPECT_EQ(events("PageIndexScan"), 1u);
}

TEST_F(HomePageTest, StaleMarksReloadAtTheNextAppearance) {
    showHome();
    ASSERT_TRUE(waitForReply(1));
    NSNotificationCenter::defaultCenter()->postNotificationName("kAppLoginInNotification");
    // Logging in only marks the page as stale; the reload waits until the page appears again.
    EXPECT_TRUE(page->needRefresh());
    nav->pushViewController(make<BaseViewController>(), false);
    layout();
    const size_t before = server.requests("/student_center/index4").size();
    // Uncovers the page, and this appearance is what triggers the reload.
    nav->popViewControllerAnimated(false);
    layout();
    ASSERT_TRUE(runUntil([&] { return server.requests("/student_center/index4").size() > before; }));
    NSNotificationCenter::defaultCenter()->postNotificationName(kAppHomeShouldRefreshNotification);
    // This notification reloads while the page stays visible. The appearance already added one
    // request, so with before at 1 the count must now reach 3.
    ASSERT_TRUE(runUntil([&] { return server.requests("/student_center/index4").size() > before + 1; }));
}
}  // namespace

namespace {
// A fresh install, as the demo starts: no token yet, so the home request first fetches a
// visitor's token, and the reply must still replace the shipped rows.
TEST_F(HomePageTest, AFirstStartWithoutATokenShowsTheServersReply) {
    // SetUp stored a token, so it is cleared before the page is made; the check below makes sure
    // the test really starts without one.
    UserDefaultTool::shareInstance()->fillInfoToken(std::nullopt, std::nullopt, true, Json());
    ASSERT_FALSE(UserDefaultTool::shareInstance()->getAuth_token());
    showHome();
    ASSERT_TRUE(waitForReply(1));
    // The number is left open upwards; what counts is that a token was fetched and then stored.
    EXPECT_GE(server.requests("/auth/anonymous").size(), 1u);
    EXPECT_TRUE(UserDefaultTool::shareInstance()->getAuth_token());
    EXPECT_EQ(page->subjects.size(), 10u);
    EXPECT_EQ(page->banners.size(), 4u);
    EXPECT_EQ(page->themes.size(), 4u);
    ASSERT_TRUE(page->tableView->tableHeaderView()) << "the banner header of the server's reply";
}
}  // namespace

namespace {
// The home page as the app shows it: the first tab of the tab bar controller.
class HomeInTabsTest : public HomePageTest {
protected:
    // The plain second controller gives the guide test a tab to switch to. Nothing is awaited
    // here, so a test waits for whatever it looks for itself.
    void showHomeInTabs() {
        page = make<HomeViewController>();
        nav = make<BaseNavigationController>(page);
        tabs = make<UITabBarController>();
        tabs->setViewControllers({nav, make<UIViewController>()});
        showWindow(tabs);
        layout();
    }
    static Ref<PermissionProvider> location() { return PermissionProvider::forKind(PermissionKindLocation); }
    Ref<UITabBarController> tabs;
};

// A fresh install sees the guide once over the whole tab bar controller; a tap takes it away.
TEST_F(HomeInTabsTest, TheFirstUseGuideShowsOnceOverTheTabsAndATapRemovesIt) {
    ASSERT_FALSE(UserDefaultTool::shareInstance()->isUsedHelpHomePage());
    showHomeInTabs();
    ASSERT_TRUE(runUntil([&] { return !TutorialView::allHUDsForView(tabs->view()).empty(); }));
    // Checked before the tap: the guide counts as used once it has been shown, not when it is
    // dismissed.
    EXPECT_TRUE(UserDefaultTool::shareInstance()->isUsedHelpHomePage());
    auto guide = TutorialView::allHUDsForView(tabs->view()).front();
    EXPECT_EQ(guide->frame().size, tabs->view()->bounds().size);
    // The moved-entry picture stands 10 points above the bottom of the screen.
    const CGFloat bottom = UIScreen::mainScreen()->bounds().size.height - 10;
    bool movingAtBottom = false;
    // The pictures are not told apart here, so one whose lower edge is within half a point of that
    // height is enough. On a screen 667 high that is 657.
    for (const auto& picture : guide->customView->subviews())
        movingAtBottom |= std::abs(CGRectGetMaxY(picture->frame()) - bottom) < 0.5;
    EXPECT_TRUE(movingAtBottom);

    tapAt({20, 300});
    runUntilIdle();
    EXPECT_TRUE(TutorialView::allHUDsForView(tabs->view()).empty());
    // Coming back to the page shows it no more.
    tabs->setSelectedIndex(1);
    // Makes the page appear a second time, when the guide could come up again.
    tabs->setSelectedIndex(0);
    runUntilIdle();
    EXPECT_TRUE(TutorialView::allHUDsForView(tabs->view()).empty());
}

// Denied location: the page's own fix fails and it offers the settings; "忽略" stops the offer
// for good, "去设置" opens the settings and asks again on the next denial.
TEST_F(HomeInTabsTest, ADeniedFixOffersTheSettingsUntilIgnored) {
    // Marks the guide as seen, so that it does not come up in this test.
    UserDefaultTool::shareInstance()->setIsUsedHelpHomePage(true);
    // Set before the page is shown, because the page asks for its location by itself.
    location()->status = PlatformAuthorizationDenied;
    Settings::shared()->set("device.systemVersion", "9.0");
    showHomeInTabs();
    ASSERT_TRUE(runUntil([] { return !UIAlertView::visibleAlerts().empty(); }));
    EXPECT_EQ(UIAlertView::visibleAlerts().back()->title, "定位服务未开启");
    ASSERT_TRUE(pressAlertButton("去设置"));
    EXPECT_EQ(UIApplication::sharedApplication()->openedURLs().back(), "app-settings:");
    EXPECT_FALSE(HomeViewController::hideDeniedTip());

    // Asks for a location again, as a return to the app would. The status is still denied, so the
    // alert comes back.
    page->server()->enterForegroundLocation();
    ASSERT_TRUE(runUntil([] { return !UIAlertView::visibleAlerts().empty(); }));
    ASSERT_TRUE(pressAlertButton("忽略"));
    EXPECT_TRUE(HomeViewController::hideDeniedTip());
    page->server()->enterForegroundLocation();
    // An alert that must not come cannot be waited for, so pending work is run to its end before
    // looking.
    runUntilIdle();
    EXPECT_TRUE(UIAlertView::visibleAlerts().empty());
}
}  // namespace
