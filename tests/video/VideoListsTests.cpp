// The video course catalogue reached from the channel's popular-courses header, on the
// sandbox: its category tabs, the recommendation page with its banner carousel and "换一批"
// pages, a category's course list paged by cursor, the hot tab's two rankings and a failed
// load; a teacher's video courses inside the buy-lessons page; the more-categories panel; a
// course summary's related courses and ads. Each through the app's registrations and touches.

#include <gtest/gtest.h>

#include "app/Base/Model/TeacherModel.h"
#include "order/buy/ReserveLessonViewController.h"
#include "platform/sdk/analytics/AnalyticsSDK.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/UIScreen.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "routing/BaseWebViewController.h"
#include "sandbox/SandboxPictures.h"
#include "ui/base/ScreenKeys.h"
#include "ui/base/hud/LoadFailedView.h"
#include "ui/base/refresh/UIRefreshTableView.h"
#include "ui/widgets/scrolling/VXSegmentStyle3ScrollView.h"
#include "video/VideoScreens.h"
#include "video/channel/QVLVideoChannelViewController.h"
#include "video/channel/cells/QVLMoreCategoryView.h"
#include "video/channel/cells/QVLVideoChannelCells.h"
#include "video/course/VideoCourseViewController.h"
#include "video/course/views/RecommendCourseViewCell.h"
#include "video/download/tests/DownloadFixture.h"
#include "video/lists/AllVideoCourseViewController.h"
#include "video/lists/QVLHotVideoCourseListBViewController.h"
#include "video/lists/VideoCourseBViewController.h"
#include "video/lists/VideoCourseContentViewController.h"
#include "video/lists/VideoCourseTableViewCell.h"
#include "video/lists/VideoCourseTypeViewController.h"
#include "video/lists/VideoListScreens.h"

namespace {

// Drives the catalogue screens against DownloadTest's sandbox server, inside a navigation stack
// whose root is a bare controller. A test opens a screen by its key or with openCatalogue and
// openTab, waits with runUntil until the models hold the reply, lets transitions finish with
// settle, and then reads views, models and the server's request log. The waiting order matters: a
// lookup by text or identifier made before settle may see the screen still in transition.
class VideoListsTest : public DownloadTest {
protected:
    // The base goes first because serve needs its running server. Both registrations come before
    // any test makes a screen by its key or follows a link to one.
    void SetUp() override {
        DownloadTest::SetUp();
        SandboxPictures::serve(server);
        registerVideoScreens();
        registerVideoListScreens();
        nav = make<UINavigationController>(make<UIViewController>());
        showWindow(nav);
    }
    // Course pages still on the stack hold a player, which is cleared before the stack is dropped
    // and the base tears down the rest. Pages of other kinds fail the cast and are passed over;
    // the check on nav covers a set-up that stopped before making it.
    void TearDown() override {
        if (nav)
            for (auto& shown : nav->viewControllers())
                if (auto course = std::dynamic_pointer_cast<VideoCourseViewController>(shown)) course->playerVC->clearPlayer();
        nav.reset();
        DownloadTest::TearDown();
    }
    // Work already queued runs first, so that animations it starts are under way when the clock
    // moves half a second; the second run handles what that step released.
    void settle() {
        runUntilIdle();
        advance(0.5);
        runUntilIdle();
    }
    // The channel by its key, then the catalogue from the popular courses' header.
    Ref<VideoCourseBViewController> openCatalogue() {
        auto channel = kQVLVideoChannelViewController.makeAs<QVLVideoChannelViewController>();
        nav->pushViewController(channel, false);
        // The header is looked up only after the channel's data is valid, since the entry is part
        // of the content built from it. Each stage that fails returns null with its own message,
        // so callers must check the result before using it.
        if (!runUntil([&] { return channel->viewModel->channelDataIsValid(); })) return failed("no channel");
        settle();
        auto entry = findViewByAccessibilityId("video.catalogue");
        if (!entry) return failed("no catalogue entry");
        tap(entry);
        settle();  // the push's transition runs on the test clock
        if (!runUntil([&] { return std::dynamic_pointer_cast<VideoCourseBViewController>(nav->topViewController()) != nullptr; }))
            return failed("the catalogue did not open");
        auto catalogue = std::dynamic_pointer_cast<VideoCourseBViewController>(nav->topViewController());
        // Being on top of the stack is not enough: the tabs come with a reply of their own, and
        // openTab indexes into them. Eight is the number of tabs for the sandbox's categories.
        if (!runUntil([&] { return catalogue->itemsArray.size() == 8; })) return failed("no categories");
        settle();
        return catalogue;
    }
    // The ASSERT macros return void and so cannot be used in a helper that returns a page. This
    // records the failure and hands back null, and the caller's ASSERT_TRUE then ends the test.
    static Ref<VideoCourseBViewController> failed(const char* why) {
        ADD_FAILURE() << why;
        return nullptr;
    }
    // Taps the catalogue's tab and waits for its page.
    template <class Page> Ref<Page> openTab(const Ref<VideoCourseBViewController>& catalogue, long index) {
        // The index counts from 0 and is not checked, so it must be below the number of tabs.
        tap(catalogue->segmentControl->scrollView()->items[size_t(index)]);
        settle();
        Ref<Page> page;
        // The result of the wait is dropped on purpose: if it runs out, page is still null and the
        // caller's assertion reports it. Children are matched by type alone, and with several of
        // the same type the last one is taken.
        runUntil([&] {
            for (auto& child : catalogue->childViewControllers())
                if (auto p = std::dynamic_pointer_cast<Page>(child)) page = p;
            return page != nullptr;
        });
        return page;
    }
    // A row without a number gives an empty string instead of being skipped, so the result keeps
    // the rows' count and order and two lists can be compared position by position.
    static std::vector<std::string> numbers(const std::vector<Ref<ClassCourseListModel>>& rows) {
        std::vector<std::string> out;
        for (auto& r : rows) out.push_back(r->number.value_or(""));
        return out;
    }
};

TEST_F(VideoListsTest, TheChannelOpensTheCatalogueWhoseRecommendationPageCyclesItsHotCourses) {
    auto catalogue = openCatalogue();
    ASSERT_TRUE(catalogue);
    EXPECT_EQ(server.requests("/live/category").back().field("page_type"), "2");
    auto strip = catalogue->segmentControl->scrollView();
    ASSERT_EQ(strip->items.size(), 8u);
    EXPECT_EQ(strip->items[0]->currentTitle(), "推荐");
    EXPECT_EQ(strip->items[2]->currentTitle(), "数学");

    // Tab 0 is the recommendation page: three banners wrapped to five for the carousel.
    Ref<VideoCourseContentViewController> content;
    // The child controller and its courses arrive at different times, so every pass looks the
    // child up again. The empty check must come before front(), which is undefined on an empty
    // vector.
    ASSERT_TRUE(runUntil([&] {
        content = catalogue->childViewControllers().empty()
                      ? nullptr
                      : std::dynamic_pointer_cast<VideoCourseContentViewController>(catalogue->childViewControllers().front());
        return content && !content->hotCourseArray.empty();
    }));
    settle();
    std::vector<std::string> icons;
    for (auto& b : content->bannerListArray) icons.push_back(jsonString(b, "name"));
    // The first two banners are repeated after the third, giving the order 1, 2, 3, 1, 2.
    EXPECT_EQ(icons, (std::vector<std::string>{"钢琴名师", "春季数学", "英语试听", "钢琴名师", "春季数学"}));
    EXPECT_EQ(content->flowView->numberOfCoverViews(), 5);
    // Thirteen hot courses make two pages of six; the thirteenth is not shown.
    ASSERT_EQ(content->hotCourseArray.size(), 2u);
    EXPECT_TRUE(findViewByText("视频精选"));
    ASSERT_TRUE(content->interestView);
    EXPECT_EQ(content->interestView->btnAtIndex(0)->currentTitle(), "五年级数学 分数专题");
    // With two pages the first tap goes from page 0 to page 1 and the second wraps round to 0,
    // where the first button has its old title again.
    for (long expected : {1L, 0L}) {
        ASSERT_TRUE(tapText("换一批"));
        EXPECT_EQ(content->currentIntersetPage, expected);
        // At most 20 steps of 0.1, two seconds on the test clock. The bound makes an animation
        // that never ends fail the next expectation instead of hanging the test.
        for (int step = 0; step < 20 && content->interestView->isAnimating(); ++step) advance(0.1);
        EXPECT_FALSE(content->interestView->isAnimating());
        EXPECT_EQ(content->interestView->btnAtIndex(0)->currentTitle(), expected ? "六年级数学 比和比例" : "五年级数学 分数专题");
        // Index 5 is the last of the page's six buttons; full alpha shows that it too has finished
        // appearing.
        EXPECT_EQ(content->interestView->btnAtIndex(5)->alpha(), 1);
    }
}

TEST_F(VideoListsTest, ACategoryListsItsCoursesPageByPageAndAFailureClearsTheList) {
    // Set before the catalogue opens, because the list's first request is already sent while its
    // tab loads and must find the location at 0, 0.
    UserDefaultTool::shareInstance()->setLocate(0, 0);
    auto catalogue = openCatalogue();
    ASSERT_TRUE(catalogue);
    auto list = openTab<VideoCourseTypeViewController>(catalogue, 2);
    ASSERT_TRUE(list);
    ASSERT_TRUE(runUntil([&] { return list->dataArray.size() == 10; }));
    settle();
    // The neighbouring tabs load too: the list's own requests carry its category.
    auto ofMath = [&] {
        // Reads the server's log anew on each call, so front() is the category's first request and
        // back() its latest at that moment. Both need at least one match, which the wait for ten
        // rows has already ensured.
        std::vector<SandboxRequest> out;
        for (auto& r : server.requests("/search/course3"))
            if (r.field("subjectId") == "101") out.push_back(r);
        return out;
    };
    auto first = ofMath().front();
    EXPECT_EQ(first.field("course_type"), "4");
    EXPECT_EQ(first.field("subjectId"), "101");
    EXPECT_EQ(first.field("next_cursor"), "1");
    EXPECT_EQ(first.field("q"), "");
    for (const auto& [name, value] : first.fields) EXPECT_TRUE(name != "lng" && name != "lat") << name;  // both 0: left out
    EXPECT_TRUE(findViewByText("数学基础精讲 第1讲"));
    // After the first page more can be loaded at the foot, while pulling down to refresh stays
    // off.
    EXPECT_TRUE(list->tableView->canEnableLoadMore());
    EXPECT_FALSE(list->tableView->canEnableRefresh());

    // The footer asks for the reply's cursor and appends, no course twice.
    list->refreshViewViewDidStartLoading(list->tableView);
    ASSERT_TRUE(runUntil([&] { return list->dataArray.size() == 20; }));
    EXPECT_EQ(ofMath().back().field("next_cursor"), "2");
    auto all = numbers(list->dataArray);
    // std::unique only finds equal neighbours, so the numbers are sorted first; it returns end()
    // exactly when nothing was repeated.
    std::sort(all.begin(), all.end());
    EXPECT_EQ(std::unique(all.begin(), all.end()), all.end());

    // A failed load-more empties the list and covers it with the failed view; its reload starts over.
    SandboxFault down;
    // The fault applies to each later POST to this path until clearFaults, so the next load-more
    // loses its connection.
    down.dropConnection = true;
    server.setFault("POST", "/search/course3", down);
    list->refreshViewViewDidStartLoading(list->tableView);
    ASSERT_TRUE(runUntil([&] { return !LoadFailedView::allHUDsForView(list->view()).empty(); }, 60));
    EXPECT_TRUE(list->dataArray.empty());
    // The cursor goes back to 1 together with the emptied list. Had it stayed further on, the
    // reload would skip the first courses.
    EXPECT_EQ(list->cursor(), 1);
    // Cleared before the reload button is pressed, or the reload would meet the same dropped
    // connection.
    server.clearFaults();
    auto failed = LoadFailedView::allHUDsForView(list->view()).front();
    failed->reloadBtnPressed(nullptr);
    // Ten rows and not twenty: the reload fetches the first page alone, as its cursor of 1
    // confirms.
    ASSERT_TRUE(runUntil([&] { return list->dataArray.size() == 10; }));
    EXPECT_EQ(ofMath().back().field("next_cursor"), "1");
}

TEST_F(VideoListsTest, TheHotTabListsTheFreeRankingAndSwitchesToTheBestSelling) {
    auto catalogue = openCatalogue();
    ASSERT_TRUE(catalogue);
    auto hot = openTab<QVLHotVideoCourseListBViewController>(catalogue, 1);
    ASSERT_TRUE(hot);
    ASSERT_TRUE(runUntil([&] { return !hot->dataArray.empty(); }));
    settle();
    EXPECT_EQ(server.requests("/video/videorank").back().field("type"), "1");
    // Kept to recognise the second ranking when it arrives.
    const auto free = numbers(hot->dataArray);
    EXPECT_EQ(free.front(), "700");
    ASSERT_TRUE(tapText("畅销"));
    // A list emptied while the new ranking loads also differs from the free one, so the wait asks
    // for rows as well as for a change.
    ASSERT_TRUE(runUntil([&] { return numbers(hot->dataArray) != free && !hot->dataArray.empty(); }));
    settle();
    EXPECT_EQ(server.requests("/video/videorank").back().field("type"), "2");
    EXPECT_EQ(hot->hotType, 2u);
    EXPECT_EQ(hot->dataArray.front()->number, "702");
    // A paid course's row shows its price in orange; a free one "免费" in green.
    auto cell = std::dynamic_pointer_cast<VideoCourseTableViewCell>(
        hot->tableView->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(0, 0)));
    ASSERT_TRUE(cell);
    // Runs any pending layout now, so the labels are read in their final state.
    cell->layoutIfNeeded();
    EXPECT_EQ(cell->price->text(), "￥199");
    EXPECT_EQ(cell->commentInfo->text(), "95%好评(1000)");
}

TEST_F(VideoListsTest, TheRowLaysOutPriceSubjectAndTitleByItsModel) {
    // One course as the service would describe it, with the price text, the price colour and the
    // title height its row should show. The cells are made directly, without a table or a request.
    struct Case {
        const char* what;
        Json course;
        const char* price;
        bool orange;
        bool twoLines;
    };
    // A missing price reads the same as a price of 0. A fraction is kept, as in 12.5, while a
    // whole 9 is written without decimals.
    const Case cases[] = {
        {"free, short", {{"name", "数学"}, {"price", 0}, {"sub_name", "数学"}}, "免费", false, false},
        {"no price", {{"name", "数学"}}, "免费", false, false},
        {"half a yuan", {{"name", "数学"}, {"price", 12.5}}, "￥12.5", true, false},
        {"two lines", {{"name", "一个很长很长很长很长很长很长很长很长很长很长很长的课程名字"}, {"price", 9}}, "￥9", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto cell = make<VideoCourseTableViewCell>(UITableViewCellStyleDefault, std::string("r"));
        // The width is fixed before the model is set and laid out, because whether a title needs a
        // second line depends on it.
        cell->setFrame(CGRectMake(0, 0, 320, 100));
        cell->setVideoModel(ClassCourseListModel::initWithDic(c.course));
        cell->layoutIfNeeded();
        EXPECT_EQ(cell->price->text(), c.price);
        EXPECT_EQ(UIColorEqual(cell->price->textColor, UIColor_VXCommon::vx_orange_600()), c.orange);
        // One line keeps its measured height (below 30); more make it 37.
        const CGFloat h = cell->titleLabel->frame().size.height;
        if (c.twoLines) EXPECT_EQ(h, 37);
        else EXPECT_LT(h, 30);
    }
    auto wide = make<VideoCourseTableViewCell>(UITableViewCellStyleDefault, std::string("r"));
    wide->setFrame(CGRectMake(0, 0, 320, 100));
    wide->setVideoModel(ClassCourseListModel::initWithDic({{"sub_name", "小学数学奥林匹克竞赛专题提高"}}));
    wide->layoutIfNeeded();
    // A long subject stops at 100 wide and ends at 310, 10 short of the row's 320, so it begins at
    // 210.
    EXPECT_EQ(wide->classType->frame().size.width, 100);
    EXPECT_EQ(CGRectGetMaxX(wide->classType->frame()), 310);
}

TEST_F(VideoListsTest, TheBuyLessonsPageListsTheTeachersVideoCoursesOnceAndPagesOn) {
    auto page = make<ReserveLessonViewController>();
    // The teacher has both a video course and a class course, so the page hosts two lists and the
    // video tab reports isTwoType.
    page->teacherModel = TeacherModel::initWithDic({{"number", "883203"},
                                                    {"name", "王老师"},
                                                    {"video_course", Json::array({{{"title", "五年级数学 分数专题"}}})},
                                                    {"class_course", Json::array({{{"number", "c1"}}})}});
    nav->pushViewController(page, false);
    settle();
    Ref<AllVideoCourseViewController> tab;
    for (auto& child : page->viewControllers())
        if (auto t = std::dynamic_pointer_cast<AllVideoCourseViewController>(child)) tab = t;
    ASSERT_TRUE(tab);
    EXPECT_TRUE(tab->isTwoType);
    page->segmentControl(1);
    settle();
    ASSERT_TRUE(runUntil([&] { return tab->videoCourseArray.size() == 3; }));
    settle();
    auto sent = server.requests("/teacher/videoCourseList");
    ASSERT_EQ(sent.size(), 1u);  // once, at view load; showing the tab sends nothing more
    EXPECT_EQ(sent.back().field("number"), "883203");
    EXPECT_EQ(sent.back().field("next_cursor"), "1");
    // Under the host's segment bar the list is 48 shorter than a tab's without one.
    auto single =
        kAllVideoCourseViewController.makeAs<AllVideoCourseViewController>(std::string("883203"), std::string("order"), false);
    ASSERT_TRUE(single);
    // This list is never pushed; asking for its view is what loads it and gives its table a frame
    // to compare.
    single->view();
    EXPECT_EQ(single->tableView->frame().size.height - tab->tableView->frame().size.height, 48);
    EXPECT_EQ(tab->tableView->frame().origin.y, 0);
    EXPECT_TRUE(tab->tableView->canEnableLoadMore());
    tab->refreshViewViewDidStartLoading(tab->tableView);
    // The second page adds two courses to the first three and is the last one, so the footer is
    // switched off afterwards.
    ASSERT_TRUE(runUntil([&] { return tab->videoCourseArray.size() == 5; }));
    EXPECT_EQ(server.requests("/teacher/videoCourseList").back().field("next_cursor"), "2");
    EXPECT_FALSE(tab->tableView->canEnableLoadMore());

    // A row opens the course's page with its title; its button the button's link and name.
    settle();
    ASSERT_TRUE(tapText("初中物理 力学入门"));
    ASSERT_TRUE(runUntil([&] { return std::dynamic_pointer_cast<BaseWebViewController>(nav->topViewController()) != nullptr; }));
    auto web = std::dynamic_pointer_cast<BaseWebViewController>(nav->topViewController());
    EXPECT_NE(web->url().value_or("").find("course-detail.html?number=701"), std::string::npos);
    // Back to the list without animation, so that the wait after the button's push cannot be met
    // by the page the row opened.
    nav->popViewControllerAnimated(false);
    settle();
    auto cell = std::dynamic_pointer_cast<TeacherDetailsAllVideoCourseTableViewCell>(
        tab->tableView->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(1, 0)));
    ASSERT_TRUE(cell);
    // Calls the button's action directly. Row 1 is course 701, the one whose row was tapped, so
    // the two addresses differ in their page and not in their number.
    cell->pushNext();
    ASSERT_TRUE(runUntil([&] { return std::dynamic_pointer_cast<BaseWebViewController>(nav->topViewController()) != nullptr; }));
    web = std::dynamic_pointer_cast<BaseWebViewController>(nav->topViewController());
    EXPECT_NE(web->url().value_or("").find("video-pay.html?number=701"), std::string::npos);
}

TEST_F(VideoListsTest, TheMorePanelShowsAllCategoriesAndAChosenTileRoutesItsLink) {
    auto channel = kQVLVideoChannelViewController.makeAs<QVLVideoChannelViewController>();
    nav->pushViewController(channel, false);
    ASSERT_TRUE(runUntil([&] { return channel->viewModel->channelDataIsValid(); }));
    settle();
    auto row = findViewOfClass<QVLVideoChannelCategoryCell>();
    ASSERT_TRUE(row);
    // The channel's row has room for four tiles, while the panel behind its button holds all six
    // categories.
    EXPECT_EQ(row->tiles.size(), 4u);
    tap(row->moreButton);
    settle();
    auto panel = findViewOfClass<QVLMoreCategoryView>();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->dataArray().size(), 6u);
    auto screen = UIScreen::mainScreen();
    EXPECT_EQ(panel->contentView->frame().size.height,
              QVLMoreCategoryView::panelHeight(6, QVLMoreCategoryView::rowHeight(screen->bounds().size, screen->scale())));
    ASSERT_TRUE(findViewByText("钢琴"));
    ASSERT_TRUE(tapText("钢琴"));
    settle();
    advance(0.5);
    runUntilIdle();
    // Choosing a tile takes the panel off the screen as well as following the tile's link.
    EXPECT_FALSE(findViewOfClass<QVLMoreCategoryView>());
    EXPECT_TRUE(
        runUntil([&] { return std::dynamic_pointer_cast<VideoCourseViewController>(nav->topViewController()) != nullptr; }));

    // A screen, a number of categories and the panel height they should give; the height is
    // computed by static functions, so screens other than the running one can be tried.
    struct Case {
        CGSize screen;
        CGFloat scale;
        long count;
        CGFloat height;
    };
    // A row is 65 high on a 320 wide screen and grows with the width, and 40 is added once. Nine
    // categories take three rows: 3 * 65 + 40 = 235. On a 375 wide screen a row is about 76.17,
    // giving about 268.52. Twenty categories take four rows, and none at all leave just the 40.
    const Case cases[] = {
        {{320, 568}, 2, 9, 235},
        {{375, 667}, 2, 9, 3 * 65 * 375.0 / 320 + 40},
        {{414, 736}, 3, 20, 4 * 65 * 414.0 / 320 + 40},
        {{320, 480}, 1, 0, 40},
    };
    // The tolerance absorbs floating-point error only; a row height rounded to whole pixels would
    // miss the 375 case.
    for (const auto& c : cases)
        EXPECT_NEAR(QVLMoreCategoryView::panelHeight(c.count, QVLMoreCategoryView::rowHeight(c.screen, c.scale)), c.height, 0.01);
}

TEST_F(VideoListsTest, ASummaryShowsItsRelatedCoursesAndAdsAndTheirTapsGoOut) {
    auto page = kVideoCourseViewController.makeAs<VideoCourseViewController>(std::string("700"));
    nav->pushViewController(page, false);
    auto summary = page->summaryVC;
    // The course and its recommendations are separate conditions, and the section count below
    // holds only when both have arrived.
    ASSERT_TRUE(runUntil([&] { return summary->videoCourseModel() && !summary->recommendCourseModels.empty(); }));
    settle();
    EXPECT_EQ(summary->tableView->numberOfSections(), 5);
    EXPECT_EQ(summary->adModels.size(), 2u);
    // Section 4 is the last of the five. A table makes cells for the rows in view, so the related
    // courses must be scrolled in before they can be found by text.
    summary->tableView->scrollRectToVisible(summary->tableView->rectForRowAtIndexPath(NSIndexPath::indexPathForRow(0, 4)), false);
    settle();
    EXPECT_TRUE(findViewByText("相关推荐"));
    ASSERT_TRUE(findViewByText("六年级数学 比和比例"));

    // A related course opens its own page.
    ASSERT_TRUE(tapText("六年级数学 比和比例"));
    settle();
    bool related = false;
    // Searches the whole log, since the newly opened page may have recorded events after the
    // tap's.
    for (auto& e : AnalyticsSDK::shared()->events()) related = related || e.eventId == "VideoPage_RelateClick";
    EXPECT_TRUE(related);
    // The related course opens in the same class of page, so a successful cast proves nothing
    // until the top is also a different object from the first page.
    ASSERT_TRUE(runUntil([&] {
        auto top = std::dynamic_pointer_cast<VideoCourseViewController>(nav->topViewController());
        return top && top != page;
    }));
    EXPECT_EQ(std::dynamic_pointer_cast<VideoCourseViewController>(nav->topViewController())->videoCourseId(), "705");
    // Back on the first course: an ad without a link is refused; a web address leaves the app.
    const size_t opened = UIApplication::sharedApplication()->openedURLs().size();
    // The delegate method is called on the first page's summary directly, as the related course's
    // page still covers it. Counting from the addresses opened so far keeps the check independent
    // of earlier ones.
    summary->adViewDidClicked(summary->adModels[1]);
    EXPECT_TRUE(findViewByText("跳转失败"));
    EXPECT_EQ(UIApplication::sharedApplication()->openedURLs().size(), opened);
    summary->adViewDidClicked(summary->adModels[0]);
    ASSERT_EQ(UIApplication::sharedApplication()->openedURLs().size(), opened + 1);
    EXPECT_EQ(UIApplication::sharedApplication()->openedURLs().back(), "http://m.quorvel.com/activity/spring");

    // The detail one page below: the tip follows the pager; the detail's own links never
    // navigate it, and only an app link or a product page goes out through the router.
    summary->scrollView->setContentOffset(CGPointMake(0, summary->scrollView->frame().size.height));
    // Setting the offset in code involves no deceleration, so the delegate call that ends a swipe
    // is made by hand.
    summary->scrollViewDidEndDecelerating(summary->scrollView);
    EXPECT_EQ(summary->tipLabel->text(), VideoCouresSummaryViewController::kDragDownTip);
    summary->scrollView->setContentOffset(CGPointZero);
    summary->scrollViewDidEndDecelerating(summary->scrollView);
    EXPECT_EQ(summary->tipLabel->text(), VideoCouresSummaryViewController::kDragUpTip);
    EXPECT_FALSE(summary->webView->javaScriptEnabled());
    // The page on top (the related course's) is the one on the stack now.
    auto shown = std::dynamic_pointer_cast<VideoCourseViewController>(nav->topViewController())->summaryVC;
    ASSERT_TRUE(shown->webView);
    // Asks the summary, as the web view's delegate, about one address. The answer says whether the
    // web view itself may load it; a link handed to the router is still answered with false.
    auto link = [&](const std::string& url, UIWebViewNavigationType type) {
        return shown->webView_shouldStartLoadWithRequest_navigationType(
            shown->webView, NSURLRequest::requestWithURL(NSURL::URLWithString(url)), type);
    };
    EXPECT_TRUE(link("about:blank", UIWebViewNavigationTypeOther));
    auto top = nav->topViewController();
    // Neither an app link nor a product page: refused, and the unchanged top shows that nothing
    // was routed either.
    EXPECT_FALSE(link("http://elsewhere.example/page", UIWebViewNavigationTypeLinkClicked));
    settle();
    EXPECT_EQ(nav->topViewController(), top);
    // Also refused to the web view, yet the router pushes course 702 on top of the page that held
    // the link.
    EXPECT_FALSE(link("diziruzeziv://o.c?a=video_course&number=702", UIWebViewNavigationTypeLinkClicked));
    settle();
    ASSERT_NE(nav->topViewController(), top);
    EXPECT_EQ(std::dynamic_pointer_cast<VideoCourseViewController>(nav->topViewController())->videoCourseId(), "702");
}

}  // namespace
