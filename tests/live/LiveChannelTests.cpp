// The live channel in the running app against the sandbox, opened through the app's own
// registration: its categories as pages by tag, the daily page's price tabs and server begin
// time, the subject pages paged through the course search, the recommendations without repeats;
// the filter bar's chips and sort pop-up; the course card.

#include <gtest/gtest.h>

#include "live/screens/channel/LiveCourseContentView.h"
#include "live/screens/channel/LiveCourseContentViewController.h"
#include "live/screens/channel/LiveCourseFilterMinorView.h"
#include "live/screens/channel/LiveCourseFilterViewController.h"
#include "live/screens/channel/LiveCourseRecommendViewController.h"
#include "live/screens/channel/LiveCourseTypeListViewController.h"
#include "live/screens/channel/LiveCourseViewController.h"
#include "platform/foundation/time/NSDate.h"
#include "platform/foundation/time/NSDateFormatter.h"
#include "platform/uikit/drawing/UIColor.h"
#include "search/filterbar/FilterButton.h"
#include "search/entry/SearchTipViewController.h"
#include "tests/live/LiveAppTest.h"
#include "ui/base/ScreenKeys.h"
#include "ui/base/hud/LoadFailedView.h"
#include "ui/base/refresh/UIRefreshTableView.h"
#include "ui/widgets/AsynImageView.h"
#include "ui/widgets/controls/LineSegmentControl.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/widgets/controls/VXMulSelectControl.h"
#include "ui/widgets/scrolling/VXSegmentStyle3ScrollView.h"

namespace {

class LiveChannelTest : public LiveAppTest {
protected:
    Ref<LiveCourseViewController> openChannel() {
        start();
        homeNav()->pushViewController(kLiveCourseViewController.make(), false);
        settle();
        return std::dynamic_pointer_cast<LiveCourseViewController>(visibleController());
    }
    template <class Page> Ref<Page> pageAt(const Ref<LiveCourseViewController>& channel, long index) {
        return std::dynamic_pointer_cast<Page>(channel->viewControllerOfPage(index));
    }
    bool rows(const Ref<LiveCourseListPage>& page, size_t count) {
        return runUntil([&] { return page->dataArray.size() == count; }, 30);
    }
    static std::string today() {
        auto formatter = make<NSDateFormatter>();
        formatter->setDateFormat("yyyyMMdd");
        return formatter->stringFromDate(NSDate::date());
    }
};

TEST_F(LiveChannelTest, CategoriesBecomePagesByTagAndTheStripFollowsThePages) {
    auto channel = openChannel();
    ASSERT_TRUE(channel);
    EXPECT_TRUE(findViewByText("直播课"));
    ASSERT_EQ(server.requests("/live/category").size(), 1u);
    EXPECT_EQ(server.requests("/live/category")[0].field("page_type"), "1");
    auto strip = channel->filterViewController->segmentControl()->scrollView();
    ASSERT_EQ(strip->items.size(), 6u);
    EXPECT_EQ(strip->divideLineIndex, 3);  // 推荐, 今天, 明天 before the subjects
    EXPECT_EQ(channel->numberOfPages(), 6);
    EXPECT_DOUBLE_EQ(channel->scrollView()->frame().origin.y, 144);
    EXPECT_EQ(channel->filterViewController->view()->frame(), CGRectMake(0, 64, 375, 80));
    // The chips of a filter with no course type, nothing chosen.
    auto chips = channel->filterViewController->filterMinorView()->filterSelectControl();
    EXPECT_EQ(chips->dataArray(), (std::vector<std::vector<std::string>>{{"机构", "个体老师"}, {"免费", "付费"}}));

    // The first page recommends, with class types; the page beside it, today's list, loads too.
    auto recommend = pageAt<LiveCourseRecommendViewController>(channel, 0);
    ASSERT_TRUE(recommend);
    ASSERT_TRUE(rows(recommend, 4));
    EXPECT_TRUE(findViewByText("少儿英语", recommend->view()));  // a class type
    auto daily = pageAt<LiveCourseContentViewController>(channel, 1);
    ASSERT_TRUE(daily);
    ASSERT_TRUE(rows(daily, LiveRoutes::kDailyPage));
    settle();
    auto asked = server.requests("/live/liveDaily");
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked[0].field("date_time"), channel->itemsArray[1]->dateTime.value_or("?"));
    EXPECT_EQ(asked[0].field("price_type"), "1");
    EXPECT_EQ(asked[0].field("begin_time"), today());
    EXPECT_EQ(asked[0].field("next_cursor"), "1");
    EXPECT_EQ(daily->bannerListArray.size(), 5u);  // three banners, wrapped at both ends

    // A tap on the fifth title moves to the subject page, which asks the course search.
    tap(strip->items[4]);
    settle();
    EXPECT_EQ(channel->currentPage(), 4);
    auto english = pageAt<LiveCourseTypeListViewController>(channel, 4);
    ASSERT_TRUE(english);
    ASSERT_TRUE(rows(english, LiveRoutes::kSubjectPage));
    std::vector<SandboxRequest> search;
    for (const auto& r : server.requests("/search/course3"))
        if (r.field("subjectId") == "102") search.push_back(r);
    ASSERT_EQ(search.size(), 1u);
    const auto& first = search.back();
    EXPECT_EQ(first.field("course_type"), "4");
    EXPECT_EQ(first.field("subjectId"), "102");
    EXPECT_EQ(first.field("next_cursor"), "1");
    EXPECT_EQ(english->dataArray[0]->sub_name.value_or(""), "英语");
    english->refreshViewViewDidStartLoading(english->tableView);
    ASSERT_TRUE(rows(english, 2 * LiveRoutes::kSubjectPage));
    EXPECT_EQ(server.requests("/search/course3").back().field("subjectId"), "102");
    EXPECT_EQ(server.requests("/search/course3").back().field("next_cursor"), "2");

    // A swipe to the second page selects its title; leaving and coming back asks nothing again.
    auto pages = channel->scrollView();
    pages->setContentOffset(CGPointMake(pages->bounds().size.width, 0));
    channel->scrollViewDidEndDecelerating(pages);
    settle();
    EXPECT_EQ(strip->selectedIndex(), 1u);
    homeNav()->pushViewController(make<UIViewController>(), false);
    settle();
    homeNav()->popViewControllerAnimated(false);
    settle();
    EXPECT_EQ(server.requests("/live/category").size(), 1u);

    // The search button opens the search entry on the channel's stack.
    Ref<UIButton> button;
    for (const auto& b : findViewsOfClass<UIButton>(channel->view()))
        if (b->accessibilityLabel == "搜索") button = b;
    ASSERT_TRUE(button);
    tap(button);
    settle();
    EXPECT_TRUE(std::dynamic_pointer_cast<SearchTipViewController>(visibleController()));
}

TEST_F(LiveChannelTest, AFailedCategoryRequestLeavesNoPagesAndIsNotRepeated) {
    SandboxFault broken;
    broken.status = 500;
    server.setFault("POST", "/live/category", broken);
    auto channel = openChannel();
    ASSERT_TRUE(channel);
    EXPECT_EQ(channel->numberOfPages(), 0);
    EXPECT_TRUE(channel->filterViewController->segmentControl()->scrollView()->items.empty());
    server.clearFaults();
    advance(60);
    settle();
    EXPECT_EQ(server.requests("/live/category").size(), 1u);
    EXPECT_EQ(channel->numberOfPages(), 0);
}

TEST_F(LiveChannelTest, TheDailyPagePagesByPriceWithTheServersBeginTimeAndRecoversFromAFailure) {
    auto channel = openChannel();
    ASSERT_TRUE(channel);
    channel->scrollToPage(1, false);
    auto daily = pageAt<LiveCourseContentViewController>(channel, 1);
    ASSERT_TRUE(daily && rows(daily, LiveRoutes::kDailyPage));
    settle();
    const std::string serverBegin = daily->firstRequetTime.value_or("");
    EXPECT_NE(serverBegin, today());
    EXPECT_TRUE(daily->tableView->canEnableLoadMore());
    daily->refreshViewViewDidStartLoading(daily->tableView);
    ASSERT_TRUE(rows(daily, 2 * LiveRoutes::kDailyPage));
    EXPECT_EQ(server.requests("/live/liveDaily").back().field("next_cursor"), "2");
    EXPECT_EQ(server.requests("/live/liveDaily").back().field("begin_time"), serverBegin);

    // "免费": the first page of the free courses replaces the rows (every third course is free).
    tap(daily->segmentControl->btnArray()[2]);
    ASSERT_TRUE(rows(daily, 3));
    settle();
    auto asked = server.requests("/live/liveDaily").back();
    EXPECT_EQ(asked.field("price_type"), "2");
    EXPECT_EQ(asked.field("next_cursor"), "1");
    EXPECT_EQ(asked.field("begin_time"), serverBegin);
    for (const auto& course : daily->courseList) EXPECT_LE(course->price.value_or(0), 0);
    EXPECT_FALSE(daily->tableView->canEnableLoadMore());

    // "付费" again has more pages; a failed load-more keeps the rows, shows the failed view and
    // starts again from the first page, whose reload removes the view.
    tap(daily->segmentControl->btnArray()[1]);
    ASSERT_TRUE(rows(daily, LiveRoutes::kDailyPage));
    settle();
    EXPECT_EQ(server.requests("/live/liveDaily").back().field("price_type"), "3");
    SandboxFault broken;
    broken.status = 500;
    server.setFault("POST", "/live/liveDaily", broken);
    daily->refreshViewViewDidStartLoading(daily->tableView);
    settle();
    EXPECT_EQ(daily->cursor(), 1);
    EXPECT_EQ(daily->courseList.size(), static_cast<size_t>(LiveRoutes::kDailyPage));
    auto failed = LoadFailedView::allHUDsForView(daily->view());
    ASSERT_EQ(failed.size(), 1u);
    server.clearFaults();
    failed[0]->reloadBlock();
    settle();
    EXPECT_EQ(server.requests("/live/liveDaily").back().field("next_cursor"), "1");
    EXPECT_TRUE(LoadFailedView::allHUDsForView(daily->view()).empty());
}

TEST_F(LiveChannelTest, RecommendationsAppendNoCourseTwiceAndAFailureEmptiesThem) {
    auto channel = openChannel();
    ASSERT_TRUE(channel);
    auto recommend = pageAt<LiveCourseRecommendViewController>(channel, 0);
    ASSERT_TRUE(recommend && rows(recommend, 4));
    settle();
    // The request carries no cursor: the same four courses come again and none is added.
    recommend->refreshViewViewDidStartLoading(recommend->tableView);
    settle();
    EXPECT_EQ(server.requests("/live/recommend").size(), 2u);
    EXPECT_EQ(server.requests("/live/recommend").back().field("city_id"), "12213");
    EXPECT_EQ(recommend->dataArray.size(), 4u);
    SandboxFault broken;
    broken.status = 500;
    server.setFault("POST", "/live/recommend", broken);
    recommend->refreshViewDidStartRefreshing(recommend->tableView);
    ASSERT_TRUE(rows(recommend, 0));
    settle();
    EXPECT_EQ(LoadFailedView::allHUDsForView(recommend->view()).size(), 1u);
}

TEST_F(LiveChannelTest, TheFilterBarsChipsFollowTheCourseTypeAndTheSortPopupToggles) {
    auto channel = openChannel();
    ASSERT_TRUE(channel);
    auto header = channel->filterViewController;
    auto bar = header->filterMinorView();
    auto filter = header->courseFilter;
    size_t changes = 0;
    header->didFilterChangeBlock = [&](const Ref<LiveCourseFilter>& f) {
        EXPECT_EQ(f, filter);
        ++changes;
    };
    // No course type: a chip changes no value but is still reported.
    bar->filterSelectControl()->actionBlock({1, 0});
    EXPECT_EQ(changes, 1u);
    EXPECT_TRUE(header->searchFilterDictionary().empty());

    struct Case {
        Json conditions;
        std::vector<std::vector<std::string>> groups;
        std::vector<long> selected;
    };
    const Case cases[] = {
        {{{"course_type", 3}, {"is_free", 2}}, {{"机构", "个体老师"}, {"免费", "付费"}}, {-1, 1}},
        {{{"course_type", 2}, {"teacher_main_part", 1}, {"is_free", 1}}, {{"机构", "个体老师"}, {"免费", "付费"}}, {1, 0}},
        {{{"course_type", 4}, {"is_free", 1}}, {{"免费", "付费"}}, {0}},
        {{{"course_type", 1}, {"teacher_type", 3}}, {{"专业老师", "在校学生", "达人"}}, {2}},
        {{{"course_type", 1}, {"teacher_type", 7}}, {{"专业老师", "在校学生", "达人"}}, {-1}},
    };
    for (const auto& c : cases) {
        header->reset();
        header->setDefaultFilterConditions(c.conditions);
        bar->updateFilterMinorView();
        EXPECT_EQ(bar->filterSelectControl()->dataArray(), c.groups) << c.conditions.dump();
        EXPECT_EQ(bar->getSelectArray(nullptr), c.selected) << c.conditions.dump();
    }
    EXPECT_EQ(changes, 1u);  // pulling the chips from the filter reports nothing
    // Course type 4: choosing "免费" sends is_free 1.
    header->reset();
    header->setDefaultFilterConditions({{"course_type", 4}});
    bar->updateFilterMinorView();
    bar->filterSelectControl()->actionBlock({0});
    EXPECT_EQ(header->searchFilterDictionary().value("is_free", ""), "1");
    EXPECT_EQ(filter->priceFilterItem->displayValue.value_or(""), "免费");

    // A list scrolled down by 101 points or more hides the bar behind the strip, back up shows it;
    // nothing moves near the top or at the list's end.
    auto list = make<UIScrollView>(CGRect{0, 0, 375, 500});
    list->setContentSize({375, 3000});
    auto scrollTo = [&](double y) {
        list->setContentOffset({0, y});
        header->scrollViewDidScroll(list);
        advance(0.3);
        return bar->transform().ty;
    };
    EXPECT_DOUBLE_EQ(scrollTo(100), 0);
    EXPECT_DOUBLE_EQ(scrollTo(150), -40);
    EXPECT_DOUBLE_EQ(scrollTo(200), -40);
    EXPECT_DOUBLE_EQ(scrollTo(2600), -40);  // the end of the list
    EXPECT_DOUBLE_EQ(scrollTo(40), 0);
    EXPECT_EQ(header->lastPosition, 40);
    EXPECT_DOUBLE_EQ(scrollTo(0), 0);

    // Sort options title the button only while no sort is chosen; the pop-up opens and closes
    // by turns, never taller than the room below the header less 200 points on this screen.
    header->reset();
    auto option = [](const char* id, const char* name) {
        return SearchFilterOptionModel::initWithDictionary(Json{{"id", id}, {"name", name}});
    };
    header->updateWithNearbyOptions_subjectOptions_sortOptions(Json(), Json(),
                                                               {option("1", "离我最近"), option("2", "人气最高")});
    EXPECT_EQ(bar->sortFilterBtn()->textLabel->text(), "离我最近");
    tap(bar->sortFilterBtn());
    settle();
    ASSERT_TRUE(bar->sortPopupController && bar->sortPopupController->isVisible());
    EXPECT_DOUBLE_EQ(bar->sortPopupController->popupContentSize.height, 80);
    const double room = channel->view()->frame().size.height - CGRectGetMaxY(header->view()->frame()) - 200;
    EXPECT_DOUBLE_EQ(bar->sortPopupHeight(1000), room);
    ASSERT_TRUE(findViewByText("人气最高"));
    tapText("人气最高");
    settle();
    EXPECT_FALSE(bar->sortPopupController->isVisible());
    EXPECT_EQ(bar->sortFilterBtn()->textLabel->text(), "人气最高");
    EXPECT_EQ(header->searchFilterDictionary().value("sort", ""), "2");
    header->updateWithNearbyOptions_subjectOptions_sortOptions(Json(), Json(), {option("1", "离我最近")});
    EXPECT_EQ(bar->sortFilterBtn()->textLabel->text(), "人气最高");
    tap(bar->sortFilterBtn());
    settle();
    EXPECT_TRUE(bar->sortPopupController->isVisible());
    tap(bar->sortFilterBtn());
    settle();
    EXPECT_FALSE(bar->sortPopupController->isVisible());
}

TEST_F(LiveChannelTest, TheCardShowsPriceLiveStateAndClassType) {
    start();
    auto card = make<LiveCourseContentView>(CGRect{0, 0, 375, 90});
    struct Case {
        Json course;
        const char* price;
        bool green;
    };
    const Case cases[] = {
        {{{"number", "a"}, {"price", 0}}, "免费", true},
        {{{"number", "b"}, {"price", 128}}, "￥128", false},
        {{{"number", "c"}}, "免费", true},
    };
    for (const auto& c : cases) {
        card->setCourse(ClassCourseListModel::initWithDictionary(c.course));
        EXPECT_EQ(card->priceLabel->text(), c.price);
        EXPECT_TRUE(
            UIColorEqual(card->priceLabel->textColor, c.green ? UIColor_VXCommon::vx_green() : UIColor_VXCommon::vx_orange()));
    }
    auto course = ClassCourseListModel::initWithDictionary(Json{{"number", "L1"},
                                                                {"name", "直播"},
                                                                {"sub_name", "初中数学"},
                                                                {"is_living", true},
                                                                {"price", 9},
                                                                {"photo_url", "http://127.0.0.1/p.png"}});
    card->setIsShowClassType(true);
    card->setCourse(course);
    EXPECT_FALSE(card->liveView->isHidden());
    EXPECT_TRUE(card->livingImageView->isAnimating());
    EXPECT_FALSE(card->toClassroom->isHidden());
    EXPECT_TRUE(card->classTypeLabel->isHidden());
    EXPECT_NE(
        card->avatarImageView->url ? card->avatarImageView->url->absoluteString().find("@1e_200w_128h_") : std::string::npos,
        std::string::npos);
    // The same object after it stopped being live: strip and button go, the label shows.
    course->is_living = false;
    card->setCourse(course);
    EXPECT_TRUE(card->liveView->isHidden());
    EXPECT_FALSE(card->livingImageView->isAnimating());
    EXPECT_TRUE(card->toClassroom->isHidden());
    EXPECT_FALSE(card->classTypeLabel->isHidden());
    card->layoutIfNeeded();
    EXPECT_DOUBLE_EQ(CGRectGetMaxX(card->classTypeLabel->frame()), 365);
    card->setIsShowClassType(false);
    EXPECT_TRUE(card->classTypeLabel->isHidden());
    EXPECT_EQ(LiveCourseContentView::heightForCourse(course), 90);
}

}  // namespace
