/*
 * Follows the teacher page from its first request through tabs, scrolling, refresh, failure and
 * the way back. One header view is shared by the tabs: it sits in the top inset of the scroll view
 * on show and moves to another when the tab changes. Offsets are therefore negative at the top:
 * minus the header's height shows all of it, and -104 is where the tab bar pins. Most checks are
 * about keeping the page, the header and the tabs' offsets in step. Replies come from the sandbox
 * server, which tests reroute or make fail to reach the error paths.
 */
#include <algorithm>
#include <gtest/gtest.h>

#include "platform/foundation/NSNotificationCenter.h"
#include "platform/uikit/UIApplication.h"
#include "ui/widgets/controls/FlowButton.h"
#include "platform/foundation/coding/Json.h"
#include "ui/base/ScreenKeys.h"
#include "teacher/Model/TeacherDetailHomeModel.h"
#include "teacher/TeacherDetailTabs.h"
#include "teacher/tests/TeacherTest.h"
#include "ui/base/hud/LoadFailedView.h"
#include "ui/widgets/controls/LineSegmentControl.h"

namespace {

// A 500 answer that is spent after one request, so a reload that follows gets the normal reply
// without clearing anything.
SandboxFault serverError() {
    SandboxFault fault;
    fault.status = 500;
    fault.times = 1;
    return fault;
}

// Reads the tab titles from the header's own buttons. A button without a title gives an empty
// string, which then shows up as a mismatch.
std::vector<std::string> segments(const Ref<TeacherDetailsAViewController>& page) {
    std::vector<std::string> titles;
    for (const auto& b : page->teacherDetailHeadView()->segmentControl->btnArray())
        titles.push_back(b->titleForState(UIControlStateNormal).value_or(""));
    return titles;
}

// tabKinds works from the model alone. Its result is compared with the tab controllers and with
// the header's segments, because an index has to mean the same tab in all of them.
TEST_F(TeacherTest, TabListFollowsCoursesAndMediaAndMatchesTheHeaderSegments) {
    struct Case {
        const char* number;
        std::vector<std::string> tabs, titles;
    };
    const Case cases[] = {
        {"880001", {"home", "courses", "album"}, {"主页", "课程", "相册"}},
        {"880002", {"home", "album"}, {"主页", "相册"}},
        {"880003", {"home", "courses"}, {"主页", "课程"}},
    };
    for (const auto& c : cases) {
        auto page = open(c.number);
        ASSERT_TRUE(page->currentViewController) << c.number;
        EXPECT_EQ(TeacherDetailsAViewController::tabKinds(page->teacherModel), c.tabs) << c.number;
        EXPECT_EQ(page->viewControllers.size(), c.tabs.size()) << c.number;
        EXPECT_EQ(segments(page), c.titles) << c.number;
        nav->popViewControllerAnimated(false);
        runUntilIdle();
    }
    // Both counts absent and the media list null: the home tab alone.
    auto bare = TeacherDetailHomeModel::initWithDic(
        Json::parse(R"({"experience": {}, "cases": {}, "favorite": true, "album": {"media_list": null}})"));
    EXPECT_EQ(TeacherDetailsAViewController::tabKinds(bare), std::vector<std::string>{"home"});
    // Either count alone, the other 0, brings the courses tab.
    struct Counts {
        int total, canOrder;
        bool courses;
    } counts[] = {{3, 0, true}, {0, 2, true}, {0, 0, false}};
    for (const auto& c : counts) {
        Json reply = Json::parse(R"({"experience": {}, "cases": {}, "favorite": true, "album": {"media_list": null}})");
        reply["courses"] = {{"total_course_count", c.total}, {"can_order_course_count", c.canOrder}};
        auto model = TeacherDetailHomeModel::initWithDic(reply);
        ASSERT_TRUE(model) << c.total << "/" << c.canOrder;
        const auto kinds = TeacherDetailsAViewController::tabKinds(model);
        EXPECT_EQ(std::find(kinds.begin(), kinds.end(), "courses") != kinds.end(), c.courses) << c.total << "/" << c.canOrder;
    }
}

TEST_F(TeacherTest, FirstLoadSendsTheTeacherAndBuildsTheTabsOneTurnAfterTheHeader) {
    auto page = open("880001");
    auto sent = server.requests("/teacher/showDetail3");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].field("user_id"), "880001");
    EXPECT_EQ(sent[0].field("basic"), "1");
    // The width is sent in whole points. Without the cast, to_string would turn a width of 320
    // into 320.000000.
    EXPECT_EQ(sent[0].field("device_width"), std::to_string(static_cast<long>(page->view()->bounds().size.width)));
    EXPECT_EQ(page->teacherDetailHeadView()->nameLabel->text(), "王老师");
    EXPECT_EQ(page->sku(), "880001");
    // The header lives in the tab on show, in its top inset.
    auto scroll = page->currentViewController->getScrollView();
    EXPECT_EQ(page->teacherDetailHeadView()->superview(), scroll);
    // The top inset makes room for the header and the bottom one for the 44 point toolbar.
    EXPECT_DOUBLE_EQ(scroll->contentInset().top, TeacherDetailBHeadView::headHeight());
    EXPECT_DOUBLE_EQ(scroll->contentInset().bottom, 44);
    EXPECT_TRUE(page->titleLabel && page->titleLabel->isHidden());
}

TEST_F(TeacherTest, NavigationBarTurnsWhiteAsTheContentScrollsUp) {
    auto page = open("880001");
    struct Case {
        double y, alpha;
        bool light, titleShown;
        const char* backImage;
    };
    // Alpha rises evenly over the 36 points from -140 to -104 and is held at 0 and 1 outside them.
    // At -122 it is 18 / 36 = 0.5, and by then the status bar, the title and the back picture have
    // already changed over.
    const Case cases[] = {
        {-141, 0, true, false, "ic_back_imgbg_white_n"},  {-140, 0, true, false, "ic_back_imgbg_white_n"},
        {-122, 0.5, false, true, "ic_back_imgbg_grey_n"}, {-104, 1, false, true, "ic_back_imgbg_grey_n"},
        {-50, 1, false, true, "ic_back_imgbg_grey_n"},
    };
    for (const auto& c : cases) {
        scrollTo(page, c.y);
        EXPECT_NEAR(page->navBgAlpha, c.alpha, 1e-6) << c.y;
        EXPECT_EQ(UIApplication::sharedApplication()->statusBarStyle() == UIStatusBarStyleLightContent, c.light) << c.y;
        EXPECT_EQ(!page->titleLabel->isHidden(), c.titleShown) << c.y;
        EXPECT_EQ(page->backBtn->imageForState(UIControlStateNormal), UIImage::imageNamed(c.backImage)) << c.y;
    }
    // The tab bar pins at −104 exactly, and comes back below it.
    scrollTo(page, -104);
    EXPECT_TRUE(page->teacherDetailHeadView()->segmentPinned());
    scrollTo(page, -105);
    EXPECT_FALSE(page->teacherDetailHeadView()->segmentPinned());
}

TEST_F(TeacherTest, SwitchingTabsKeepsTheOffsetsInStepAroundTheStuckLine) {
    auto page = open("880001");
    // The header's height depends on the screen, so the resting offset is derived and not written
    // as a number.
    double H = TeacherDetailBHeadView::headHeight();
    auto home = page->viewControllers[0], courses = page->viewControllers[1], album = page->viewControllers[2];
    // Header fully shown: the next tab shows it at the same place.
    page->setCurrentSeletedSegment(1);
    EXPECT_EQ(page->currentViewController, courses);
    EXPECT_EQ(page->teacherDetailHeadView()->superview(), courses->getScrollView());
    EXPECT_DOUBLE_EQ(courses->getScrollView()->contentOffset().y, -H);

    // Album scrolled far down keeps its place; home at −H moves to −104 after courses reached −50.
    album->getScrollView()->setContentOffset({0, 300});
    home->getScrollView()->setContentOffset({0, -H});
    scrollTo(page, -50);
    page->setCurrentSeletedSegment(0);
    EXPECT_DOUBLE_EQ(home->getScrollView()->contentOffset().y, -104);
    EXPECT_DOUBLE_EQ(album->getScrollView()->contentOffset().y, 300);

    // Only the courses tab follows the page's offsets; from the pinned line it gets −104.
    auto followed = std::dynamic_pointer_cast<TeacherDetailCoursesViewController>(courses);
    // The home tab is on show now, so the courses tab, put back to its resting offset, can reach
    // -104 through the page alone and not by its own scrolling.
    courses->getScrollView()->setContentOffset({0, -H});
    scrollTo(page, -104);
    page->setCurrentSeletedSegment(2);
    EXPECT_EQ(followed->followedOffsetY, -104);
    EXPECT_DOUBLE_EQ(courses->getScrollView()->contentOffset().y, -104);
}

TEST_F(TeacherTest, RefreshNotificationUpdatesTheTabsInPlace) {
    auto page = open("880001");
    auto tabs = page->viewControllers;
    auto home = std::dynamic_pointer_cast<TeacherDetailHomeViewController>(tabs[0]);
    // Holding on to the old model keeps its address in use, so a different pointer later proves
    // that a new model has arrived.
    auto oldModel = home->homeModel;
    int homeReloads = home->reloads;
    NSNotificationCenter::defaultCenter()->postNotificationName(kAppTeacherDetailRefreshNotification);
    // Waits for the new model as well as the second request, since the request is seen before its
    // reply has been applied.
    ASSERT_TRUE(runUntil([&] { return server.requests("/teacher/showDetail3").size() == 2 && home->homeModel != oldModel; }));
    runUntilIdle();
    // The same controllers in the same order: a refresh updates the tabs and does not rebuild
    // them.
    EXPECT_EQ(page->viewControllers, tabs);
    EXPECT_EQ(home->reloads, homeReloads + 1);  // on show: at once
    // Not on show: the courses tab asks for its list again at its next appearance.
    EXPECT_FALSE(std::dynamic_pointer_cast<TeacherDetailCoursesViewController>(tabs[1])->dataIsLoaded);
    // The refresh asks for the same teacher as the first load.
    EXPECT_EQ(server.requests("/teacher/showDetail3")[1].field("user_id"), "880001");
}

// Index 2 with tabs 0 and 1 falls back to 0, not to the last tab. The page and the header's
// control each keep an index, so both are checked.
TEST_F(TeacherTest, ASegmentPastTheTabsOpensTheHomeTab) {
    auto page = open("880003", 2);  // no album: two tabs
    ASSERT_TRUE(page->currentViewController);
    EXPECT_EQ(page->currentSeletedSegment(), 0);
    EXPECT_EQ(page->currentViewController, page->viewControllers[0]);
    EXPECT_EQ(page->teacherDetailHeadView()->segmentControl->currentIndex(), 0);
}

TEST_F(TeacherTest, OpeningOnTheCoursesTab) {
    // The starting tab must reach the header's control too, or the underline would sit under the
    // wrong title.
    auto page = open("880001", 1);
    EXPECT_EQ(page->currentViewController, page->viewControllers[1]);
    EXPECT_EQ(page->teacherDetailHeadView()->segmentControl->currentIndex(), 1);
}

TEST_F(TeacherTest, AnswersThatGiveNoTeacherShowTheFailedViewWithReload) {
    struct Case {
        const char* name;
        std::string body;
        bool fault;
    };
    // Three ways to get no teacher: a refusal by code, a successful code whose result lacks
    // experience, and a failed request. All three must end in the failed view with no tab built.
    const Case cases[] = {
        {"code 0", R"({"code":0,"result":{},"message":"老师不存在"})", false},
        {"no experience", R"({"code":1,"result":{"cases":{},"favorite":false},"message":""})", false},
        {"network", "", true},
    };
    for (const auto& c : cases) {
        if (c.fault) server.setFault("POST", "/teacher/showDetail3", serverError());
        else server.routeJSON("POST", "/teacher/showDetail3", c.body);
        auto page = open("880001");
        auto failed = failedView(page);
        ASSERT_TRUE(failed) << c.name;
        EXPECT_FALSE(page->currentViewController) << c.name;
        nav->popViewControllerAnimated(false);
        runUntilIdle();
        // Faults are cleared so that none is carried over into the next case.
        server.clearFaults();
    }
}

TEST_F(TeacherTest, ReloadFromTheFailedViewBuildsThePage) {
    server.setFault("POST", "/teacher/showDetail3", serverError());
    auto page = open("880001");
    auto failed = std::dynamic_pointer_cast<LoadFailedView>(failedView(page));
    ASSERT_TRUE(failed && failed->reloadBlock);
    failed->reloadBlock();
    ASSERT_TRUE(runUntil([&] { return page->currentViewController != nullptr; }));
    // The failed view must be gone once the tabs stand, or it would go on covering the page.
    EXPECT_FALSE(failedView(page));
}

TEST_F(TeacherTest, BackSkipsTheScannerThatOpenedThePage) {
    // The scanner's class name is what the page looks for on the stack; a local class, so that
    // it is not confused with the scanner screen itself.
    class ScanQRViewController : public UIViewController {};
    auto scanner = make<ScanQRViewController>();
    nav->pushViewController(scanner, false);
    auto page = open("880001");
    // The stack is root, scanner, page. Going back has to remove two screens, leaving the root and
    // not the scanner.
    page->backAction(nullptr);
    runUntilIdle();
    ASSERT_EQ(nav->viewControllers().size(), 1u);
    EXPECT_EQ(nav->viewControllers()[0], root);
}

TEST_F(TeacherTest, TheKeysMakerSetsTheNumberAndTheTab) {
    // The key can make a page once its maker is registered. Nothing is pushed here, so the checks
    // see what the maker itself has set.
    registerTeacherScreens();
    auto byRouter =
        std::dynamic_pointer_cast<TeacherDetailsAViewController>(kTeacherDetailsAViewController.make(std::string("880001"), 0));
    ASSERT_TRUE(byRouter);
    EXPECT_EQ(byRouter->teacher_id, "880001");
    EXPECT_TRUE(byRouter->hidesBottomBarWhenPushed);
    auto byBridge =
        std::dynamic_pointer_cast<TeacherDetailsAViewController>(kTeacherDetailsAViewController.make(std::string("880004"), 1));
    ASSERT_TRUE(byBridge);
    EXPECT_EQ(byBridge->teacher_id, "880004");
    // The tab asked for is stored before anything has loaded, so there is no tab count yet to hold
    // it against.
    EXPECT_EQ(byBridge->currentSeletedSegment(), 1);
}

}  // namespace

namespace {

// The back-to-top button rises once the list is scrolled past its height less the bars, goes
// away near the top, and brings the tab on show back to its top.
TEST_F(TeacherTest, TheBackToTopButtonFollowsTheListAndScrollsItHome) {
    auto page = open("880001");
    ASSERT_TRUE(page->currentViewController);
    auto scroll = page->currentViewController->getScrollView();
    scrollTo(page, 10);
    // The button need not exist yet at this point, so a null pointer passes as not shown.
    EXPECT_FALSE(page->popButton_ && page->popButton_->isShow);
    // One point past the limit, which is the list's height less the 44 point toolbar and the 64
    // point bar. A list 568 high gives 568 - 44 - 64 = 460, so this scrolls to 461.
    scrollTo(page, scroll->frame().size.height - 44 - 64 + 1);
    ASSERT_TRUE(page->popButton_);
    EXPECT_TRUE(page->popButton_->isShow);
    EXPECT_EQ(page->popButton_->superview(), page->view());
    // Lets the button finish rising before it is tapped.
    advance(1);
    EXPECT_EQ(tap(page->popButton_), page->popButton_);
    advance(1);
    // The top of the list is minus its inset, not 0; stopping at 0 would leave the header out of
    // sight.
    EXPECT_EQ(scroll->contentOffset().y, -scroll->contentInset().top);
    EXPECT_FALSE(page->popButton_->isShow) << "back at the top it goes away";
}

}  // namespace

namespace {

// A reload asked for while the home tab is off screen waits for the tab to be on screen.
TEST_F(TeacherTest, AHeldBackReloadRunsWhenTheTabHasAppeared) {
    auto page = open("880001");
    auto home = std::dynamic_pointer_cast<TeacherDetailHomeViewController>(page->viewControllers[0]);
    ASSERT_TRUE(home);
    const int before = home->reloads;
    // The counter stays as it was, but the request is remembered for the next appearance.
    home->reloadData(false);
    EXPECT_EQ(home->reloads, before);
    // The appearance calls are made by hand in the platform's order, which lets the test look at
    // the counter between them.
    home->viewWillAppear(false);
    EXPECT_EQ(home->reloads, before) << "not while it is only about to appear";
    home->viewDidAppear(false);
    EXPECT_EQ(home->reloads, before + 1);
    // Running the held reload also uses it up, so a further appearance must not load again.
    home->viewDidAppear(false);
    EXPECT_EQ(home->reloads, before + 1) << "once";
}

}  // namespace
