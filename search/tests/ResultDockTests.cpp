/*
 * Runs the teacher and course result pages in a real window against the sandbox server and checks
 * how the filter bar, the course type strip, the list and the map work together. A test puts a
 * page in a navigation controller, searches, waits for the reply, then changes a filter and calls
 * the bar's change block or the page's own delegate methods. What the page asked for is read from
 * the requests the server recorded, and what it shows from its views and fields. Replies and
 * animations take time, so each step has to wait for the one before it. The last two tests check
 * bubble and list sizes and picture loading without a result page.
 */
#include <gtest/gtest.h>

#include "app/Base/Model/ClassCourseListModel.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "search/cards/SearchCourseBTableViewCell.h"
#include "search/filterbar/SearchCourseFilterMainView.h"
#include "search/filterbar/SearchCourseFilterViewController.h"
#include "search/results/SearchCourseViewController.h"
#include "search/results/SearchMapResultViews.h"
#include "platform/foundation/threads/NSRunLoop.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/events/UITouch.h"
#include "search/filterbar/SearchTeacherFilterViewController.h"
#include "search/results/SearchTeacherViewController.h"
#include "sandbox/SandboxPictures.h"
#include "search/tests/SearchTestSupport.h"
#include "ui/base/hud/LoadFailedView.h"
#include "ui/base/refresh/UIScrollView+VXRefresh.h"

namespace {

// Common ground for the docking tests: it shows a page inside a navigation controller and tells
// when its reply has been taken in. The sandbox server, the request helpers and the clock come
// from the base fixture.
class DockedPageTest : public SearchScreenTest {
protected:
    // The conditions must be set before the page enters the window, so that they are in place for
    // its first search. The default argument is a null Json, not an object, so without conditions
    // the setter isn't called at all.
    template <class Page> Ref<Page> showPage(const Json& conditions = Json()) {
        auto page = make<Page>();
        if (conditions.is_object()) page->setDefaultFilterConditions(conditions);
        dockNav = make<UINavigationController>(page);
        showWindow(dockNav);
        runUntilIdle();
        return page;
    }
    // The count is the total gathered over all pages, so a second page of ten is awaited as 20.
    // Waiting for no active request also covers the option lists. A new reply of the same size
    // can't be told from the old one by the count, so tests that search again first wait for the
    // new request or compare the content.
    bool replied(const Ref<SearchResultViewController>& page, size_t count) {
        return runUntil([&] {
            runUntilIdle();
            return page->resultDic.is_object() && page->resultItems.size() == count &&
                   HTTPClient::sharedClient()->activeCount() == 0;
        });
    }
    // The position of a view among the page's subviews (-1 when it is not one of them).
    static long indexIn(const Ref<UIView>& parent, const Ref<UIView>& child) {
        const auto subviews = parent->subviews();
        for (size_t i = 0; i < subviews.size(); ++i)
            if (subviews[i] == child) return static_cast<long>(i);
        return -1;
    }
    // Held by the fixture so that the navigation controller stays alive after showPage returns.
    Ref<UINavigationController> dockNav;
};

TEST_F(DockedPageTest, TheTeacherBarDocksHiddenAndShowsWithTheFirstResultsAndTheirOptions) {
    auto page = showPage<SearchTeacherViewController>();
    auto bar = std::static_pointer_cast<SearchTeacherFilterViewController>(page->filterViewController);
    const CGRect frame = bar->view()->frame();
    // The bar is 49 high and ends at the bottom edge, so in a view 667 high it would start at 618.
    EXPECT_EQ(frame.origin.y, page->view()->bounds().size.height - 49);
    EXPECT_EQ(frame.size.width, page->view()->bounds().size.width);
    EXPECT_TRUE(bar->view()->isHidden());
    // Later subviews are drawn in front, so the larger index means the bar lies over the list.
    EXPECT_GT(indexIn(page->view(), bar->view()), indexIn(page->view(), page->listContainerView));

    page->searchForKeyword("数学");
    ASSERT_TRUE(replied(page, 10));
    // The three option lists have requests of their own, so the test polls until the bar has
    // received each of them rather than relying on the teacher reply.
    ASSERT_TRUE(runUntil([&] {
        runUntilIdle();
        return !bar->sortOptions.empty() && !bar->nearbyOptions.empty() && !bar->subjectOptions.empty();
    }));
    EXPECT_FALSE(bar->view()->isHidden());
    // Every nearby choice can be picked: the sandbox sends each with sub-choices, and the
    // frame never leaves one without.
    for (const auto& option : bar->nearbyOptions) EXPECT_FALSE(option->items.empty());

    // A filter change searches again from the first page, with the choice.
    bar->teacherFilter->sortFilterItem->setValue(std::string("distance"));
    // Setting the item's value only stores the choice; the test calls the block itself to report
    // it to the page.
    bar->didFilterChangeBlock(bar->teacherFilter);
    // The number is the total of requests to this path since the test began: one for the keyword,
    // one for the new sort.
    ASSERT_TRUE(waitForRequests("/search/teacher2", 2));
    EXPECT_EQ(last("/search/teacher2").field("sort"), "distance");
    EXPECT_EQ(last("/search/teacher2").field("next_cursor"), "1");

    // reset hides the bar outside map mode.
    page->reset();
    EXPECT_TRUE(bar->view()->isHidden());
}

// The sample data answers by the bar's sort, across its pages, so what the bar picks shows in
// the list.
TEST_F(DockedPageTest, TheSampleResultsFollowTheSort) {
    auto page = showPage<SearchTeacherViewController>();
    auto bar = std::static_pointer_cast<SearchTeacherFilterViewController>(page->filterViewController);
    page->searchForKeyword("");
    ASSERT_TRUE(replied(page, 10));
    // Gives a teacher's cheapest course price. The start value 1 << 30 lies far above the sample
    // prices, so a teacher without courses would count as the dearest.
    auto lowest = [](const Json& teacher) {
        int price = 1 << 30;
        for (const auto& c : teacher["courses"]) price = std::min(price, c["min_price"].get<int>());
        return price;
    };
    // A copy, because the page replaces its reply when it searches again and the old list is
    // needed to recognise the new one.
    const Json first = page->resultDic["teacher_list"];

    bar->teacherFilter->sortFilterItem->setValue(std::string("price_asc"));
    bar->didFilterChangeBlock(bar->teacherFilter);
    ASSERT_TRUE(waitForRequests("/search/teacher2", 2));
    // Both searches bring ten teachers, so the size can't show that the sorted reply has arrived;
    // the wait ends when the list differs from the first one.
    ASSERT_TRUE(runUntil([&] {
        runUntilIdle();
        return page->resultDic.is_object() && page->resultDic["teacher_list"] != first;
    }));
    const Json sorted = page->resultDic["teacher_list"];
    ASSERT_EQ(sorted.size(), 10u);
    // Neighbours are compared with "less or equal", so teachers with the same lowest price may
    // follow each other in either order.
    for (size_t i = 1; i < sorted.size(); ++i) EXPECT_LE(lowest(sorted[i - 1]), lowest(sorted[i])) << i;

    // The next page goes on in the same order.
    const int lastOfFirst = lowest(sorted[9]);
    page->requestServer();
    ASSERT_TRUE(waitForRequests("/search/teacher2", 3));
    EXPECT_EQ(last("/search/teacher2").field("next_cursor"), "2");
    ASSERT_TRUE(replied(page, 20));
    // The page's items have grown to 20 over both replies, but resultDic is read here as the
    // latest reply alone. Each teacher in it must cost at least as much as the tenth one of the
    // first page.
    for (const auto& t : page->resultDic["teacher_list"]) EXPECT_LE(lastOfFirst, lowest(t));
}

TEST_F(DockedPageTest, AnOptionWithoutChoicesBecomesItsOwnOnlyChoice) {
    // The route is replaced before the page searches, since the search is what asks for the nearby
    // list. One option comes without sub-choices and one with a single sub-choice.
    server.route("POST", "/search/teacherNearby", [](const SandboxRequest&) {
        return SandboxReply::json(
            R"({"code":1,"result":{"nearby_options":[{"id":"9","name":"朝阳区"},{"id":"1","name":"附近","items":[{"id":"2","name":"1千米"}]}]}})");
    });
    auto page = showPage<SearchTeacherViewController>();
    auto bar = page->filterViewController;
    page->searchForKeyword("数学");
    ASSERT_TRUE(runUntil([&] {
        runUntilIdle();
        return bar->nearbyOptions.size() == 2;
    }));
    // The option sent without items gets one child with its own id, 9, so there is something to
    // pick on the second level. The option that had a child keeps it unchanged, with id 2.
    ASSERT_EQ(bar->nearbyOptions[0]->items.size(), 1u);
    EXPECT_EQ(bar->nearbyOptions[0]->items[0]->ID, "9");
    EXPECT_EQ(bar->nearbyOptions[1]->items[0]->ID, "2");
}

TEST_F(DockedPageTest, TheBarComesBackHalfASecondAfterADragEndsOrAtOnceAtTheEndOfTheList) {
    auto page = showPage<SearchTeacherViewController>();
    auto bar = page->filterViewController;
    page->searchForKeyword("数学");
    ASSERT_TRUE(replied(page, 10));
    // Hides the bar directly, without animation, as the starting point for the drag.
    bar->viewAnimation(false, page->tableView, false);
    ASSERT_FALSE(bar->show());
    // A drag that ends with the list still moving must not start the countdown; the full second
    // that passes next would otherwise bring the bar back.
    page->scrollViewDidEndDragging_willDecelerate(page->tableView, true);
    advance(1);
    EXPECT_FALSE(bar->show());  // still decelerating
    // Now the list stands still and the half second starts: after 0.4 the bar is still away, and
    // after 0.4 + 0.2 = 0.6 it is back.
    page->scrollViewDidEndDragging_willDecelerate(page->tableView, false);
    advance(0.4);
    EXPECT_FALSE(bar->show());
    advance(0.2);
    EXPECT_TRUE(bar->show());

    // With no more pages, a deceleration ending at the bottom brings it back at once.
    UIScrollView_VXRefresh::setFooterHidden(page->tableView, true);
    bar->viewAnimation(false, page->tableView, false);
    // Content height less frame height is the offset at which the last row touches the bottom of
    // the list.
    page->tableView->setContentOffset(
        CGPointMake(0, page->tableView->contentSize().height - page->tableView->frame().size.height));
    page->scrollViewDidEndDecelerating(page->tableView);
    // Only the length of the animation passes here, with no waiting time before it.
    advance(SearchFilterViewController::kAnimationTime);
    EXPECT_TRUE(bar->show());
}

TEST_F(DockedPageTest, TheMapSwitchFlipsToPinsPagedByTheToolBarAndBack) {
    auto page = showPage<SearchTeacherViewController>();
    auto bar = std::static_pointer_cast<SearchTeacherFilterViewController>(page->filterViewController);
    page->searchForKeyword("数学");
    ASSERT_TRUE(replied(page, 10));

    bar->teacherFilter->mapFilterItem->setValue(true);
    bar->didFilterChangeBlock(bar->teacherFilter);
    // The mode changes as soon as the block runs, before the map request has been answered.
    EXPECT_EQ(page->viewMode, 1u);
    ASSERT_TRUE(page->mapContainerView);
    ASSERT_TRUE(waitForRequests("/search/teacher2", 2));
    EXPECT_EQ(last("/search/teacher2").field("map_mode"), "1");
    // The helper replied isn't used here because it wants a fixed number of list items; a reply
    // and no active request are enough for the map.
    ASSERT_TRUE(runUntil([&] {
        runUntilIdle();
        return page->resultDic.is_object() && HTTPClient::sharedClient()->activeCount() == 0;
    }));
    // The flip has to finish before the superviews are checked, since the list leaves the page as
    // part of it.
    advance(SearchResultViewController::kFlipDuration);
    // The map sits just below the bar; the list has left.
    EXPECT_EQ(indexIn(page->view(), page->mapContainerView) + 1, indexIn(page->view(), bar->view()));
    EXPECT_EQ(page->listContainerView->superview(), nullptr);
    EXPECT_EQ(page->mapContainerView->frame().origin.y, 64);

    // Ten single pins, then the three groups titled with their size.
    auto pins = page->pinsOfReply();
    // Single pins come first, so indexes 0 to 9 are teachers and 10 to 12 are groups. A single
    // pin's title is one space, a group's is the number of its teachers.
    ASSERT_EQ(pins.size(), 13u);
    EXPECT_EQ(pins[0]->title(), " ");
    EXPECT_EQ(pins[10]->title(), "3");
    // The cursor names the page to ask for next, so it is 2 once page 1 has come. With no page
    // before this one, the back button is off.
    EXPECT_EQ(page->cursor(), 2);
    EXPECT_FALSE(page->toolBar->preBtn->isEnabled());
    EXPECT_TRUE(page->toolBar->nextBtn->isEnabled());
    EXPECT_EQ(page->toolBar->title(), "地图模式");

    page->searchMapToolBarDidClickNextBtn(page->toolBar);
    ASSERT_TRUE(waitForRequests("/search/teacher2", 3));
    EXPECT_EQ(last("/search/teacher2").field("next_cursor"), "2");
    // A recorded request says only that the server was asked; the cursor moving to 3 shows that
    // the page has taken in the reply.
    ASSERT_TRUE(runUntil([&] {
        runUntilIdle();
        return page->cursor() == 3 && HTTPClient::sharedClient()->activeCount() == 0;
    }));
    EXPECT_TRUE(page->toolBar->preBtn->isEnabled());
    // The cursor is 3 while page 2 shows, so going back must ask for 3 - 2 = 1.
    page->searchMapToolBarDidClickPreBtn(page->toolBar);
    ASSERT_TRUE(waitForRequests("/search/teacher2", 4));
    EXPECT_EQ(last("/search/teacher2").field("next_cursor"), "1");

    // The search screen's switch back: no flip, the map item off, the list below the bar.
    page->switchToListView();
    EXPECT_EQ(page->viewMode, 0u);
    EXPECT_FALSE(bar->teacherFilter->mapFilterItem->value().boolValue());
    EXPECT_EQ(page->mapContainerView->superview(), nullptr);
    EXPECT_EQ(indexIn(page->view(), page->listContainerView) + 1, indexIn(page->view(), bar->view()));
}

TEST_F(DockedPageTest, ACourseSearchAsksItsOptionsOnceTheReplyNamesTheCourseType) {
    auto page = showPage<SearchCourseViewController>();
    page->searchForKeyword("数学");
    ASSERT_TRUE(replied(page, 10));
    // Takes the first request and not the last, because its empty course type shows that the page
    // left the choice to the server.
    auto first = server.requests("/search/course3").front();
    EXPECT_EQ(first.field("course_type"), "");
    // The option lists depend on the course type, so they are asked for only after the reply has
    // named type 2.
    ASSERT_TRUE(waitForRequests("/search/courseSubjects"));
    ASSERT_TRUE(waitForRequests("/search/courseNearby"));
    EXPECT_EQ(last("/search/courseSubjects").field("course_type"), "2");
    EXPECT_EQ(page->course_type, 2);
    // The strip counts from 0 and the course types from 1, so type 2 selects tab 1.
    EXPECT_EQ(page->filterCourseTypeView()->scrollView()->selectedIndex(), 1u);  // 线下班课
    EXPECT_FALSE(page->filterCourseTypeView()->isHidden());
    EXPECT_EQ(page->tableView->contentInset().top, 104);

    // One row per course, as high as its card says.
    auto table = page->tableView;
    EXPECT_EQ(page->numberOfSectionsInTableView(table), 1);
    EXPECT_EQ(page->tableView_numberOfRowsInSection(table, 0), 10);
    EXPECT_EQ(*page->tableView_heightForRowAtIndexPath(table, NSIndexPath::indexPathForRow(0, 0)), 137);
    // The cast gives null for any other cell class, so the check after it also proves that the
    // right kind of card was made.
    auto cell = std::dynamic_pointer_cast<SearchCourseBTableViewCell>(
        page->tableView_cellForRowAtIndexPath(table, NSIndexPath::indexPathForRow(0, 0)));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->data()->name, "数学周末提高班");

    // The course row at index 17 logs rank 3 with the course's teacher.
    page->requestServer();
    ASSERT_TRUE(replied(page, 20));
    // Ranks start again after fifteen results: 17 % 15 + 1 = 3. The second page has to be loaded
    // first, as index 17 lies beyond the first ten.
    page->courseRowTapped(17);
    ASSERT_TRUE(waitForRequests("/w.gif"));
    auto click = last("/w.gif");
    EXPECT_EQ(click.field("rank"), "3");
    EXPECT_EQ(click.field("stype"), "course");
    EXPECT_EQ(click.field("tid"), "880008");  // the sandbox's eighth teacher
    EXPECT_EQ(click.field("item_id"), "c170");
}

TEST_F(DockedPageTest, AStripTabSearchesAgainAndAOneToOneAnswerListsTeachers) {
    auto page = showPage<SearchCourseViewController>();
    page->searchForKeyword("数学");
    ASSERT_TRUE(replied(page, 10));
    auto bar = page->courseBar();
    // The sort is set without calling the change block, so no search runs yet; it is there to show
    // that a tab change clears it.
    bar->courseFilter->sortFilterItem->setValue(std::string("price_asc"));

    auto strip = page->filterCourseTypeView();
    strip->scrollView()->setSelectedIndex(0, false);  // the user picks "1对1"
    // The bar goes as soon as the tab changes, before the new reply is in.
    EXPECT_TRUE(bar->view()->isHidden());
    ASSERT_TRUE(waitForRequests("/search/course3", 2));
    auto again = last("/search/course3");
    EXPECT_EQ(again.field("course_type"), "1");
    EXPECT_EQ(again.field("sort"), "");  // the other choices were reset
    ASSERT_TRUE(replied(page, 10));
    EXPECT_EQ(page->course_type, 1);

    // Teachers as sections; a teacher with 5 courses folds from the third.
    auto table = page->tableView;
    EXPECT_EQ(page->numberOfSectionsInTableView(table), 10);
    // Looks for the first teacher with five courses instead of relying on a fixed position. Folded
    // courses still count as rows, so the row number is 5 even before the teacher is unfolded.
    long five = -1;
    for (long s = 0; s < 10 && five < 0; ++s)
        if (page->tableView_numberOfRowsInSection(table, s) == 5) five = s;
    ASSERT_GE(five, 0);
    // Folding works through the height: row 2, the third course, is still there but 0 high.
    EXPECT_EQ(*page->tableView_heightForRowAtIndexPath(table, NSIndexPath::indexPathForRow(2, five)), 0);
    // On the course page even a tap on a teacher is logged with stype "course"; only the location
    // says what was tapped.
    page->teacherTapped(five, "teacher");
    ASSERT_TRUE(waitForRequests("/w.gif"));
    EXPECT_EQ(last("/w.gif").field("stype"), "course");
    EXPECT_EQ(last("/w.gif").field("location"), "teacher");
    // The footer unfolds the teacher, so the row that was 0 high is 55 afterwards.
    page->footerTapped(five);
    ASSERT_TRUE(waitForRequests("/w.gif", 2));
    EXPECT_EQ(last("/w.gif").field("location"), "show_course");
    EXPECT_EQ(last("/w.gif").field("stype"), "course");
    EXPECT_EQ(*page->tableView_heightForRowAtIndexPath(table, NSIndexPath::indexPathForRow(2, five)), 55);
}

TEST_F(DockedPageTest, OneToOnePickedWhileTheOptionListsAreComingListsItsTeachers) {
    auto page = showPage<SearchCourseViewController>();
    SandboxFault held;
    // The delay keeps both option lists open long enough for the tab to be tapped before they
    // arrive.
    held.delaySeconds = 3;
    server.setFault("POST", "/search/courseSubjects", held);
    server.setFault("POST", "/search/courseNearby", held);
    page->searchForKeyword("数学");
    ASSERT_TRUE(waitForRequests("/search/courseSubjects"));
    ASSERT_TRUE(waitForRequests("/search/courseNearby"));
    // The helper replied would wait for the delayed option lists too, so only the items are
    // checked here.
    ASSERT_EQ(page->resultItems.size(), 10u);

    // The user picks "1对1" while both option lists are still on their way: they are dropped.
    ASSERT_TRUE(tapText("1对1"));
    ASSERT_TRUE(waitForRequests("/search/course3", 2));
    ASSERT_TRUE(waitForRequests("/search/courseSubjects", 2));
    // The faults stay until the second subjects request has been seen, then they go so that later
    // requests aren't delayed.
    server.clearFaults();
    ASSERT_TRUE(replied(page, 10));
    EXPECT_EQ(page->course_type, 1);
    // Dropping the old option lists must not count as a failed load, so no failure view may cover
    // the list.
    EXPECT_TRUE(LoadFailedView::allHUDsForView(page->listContainerView).empty());
    EXPECT_EQ(last("/search/courseSubjects").field("course_type"), "1");
    EXPECT_FALSE(page->subjectOptions.is_null()) << "the new type's options arrive";
}

TEST_F(DockedPageTest, LiveCoursesFromTheOpenerAskSubjectsAtOnceAndNeverNearby) {
    // The opener's conditions name course type 3, so the page knows the type before its first
    // reply and can ask for the subjects right away.
    auto page = showPage<SearchCourseViewController>(Json{{"course_type", 3}});
    page->searchForKeyword("数学");
    ASSERT_TRUE(replied(page, 10));
    EXPECT_EQ(server.requests("/search/course3").front().field("course_type"), "3");
    ASSERT_TRUE(waitForRequests("/search/courseSubjects"));
    // Gives a nearby request the chance to go out; without this turn the empty list below would
    // prove little.
    runUntilIdle();
    EXPECT_TRUE(server.requests("/search/courseNearby").empty());
    EXPECT_TRUE(page->filterViewController->nearbyOptions.empty());
    EXPECT_EQ(page->filterCourseTypeView()->scrollView()->selectedIndex(), 2u);

    // After reset the course type is unset: the next search asks no option list before its reply.
    // The reply is held back, so a list asked once it has come cannot be counted as asked before.
    page->reset();
    // Requests add up over the whole test, so the number after reset is the base for the
    // comparison below.
    const size_t subjects = server.requests("/search/courseSubjects").size();
    SandboxFault held;
    held.holdBody = true;
    server.setFault("POST", "/search/course3", held);
    page->searchForKeyword("英语");
    ASSERT_TRUE(waitForRequests("/search/course3", 2));
    // The search request has arrived but its reply is held, so a subjects request seen now could
    // only have been sent too early.
    runUntilIdle();
    EXPECT_EQ(last("/search/course3").field("course_type"), "");
    EXPECT_EQ(server.requests("/search/courseSubjects").size(), subjects);
    // Only now may the reply come through, and the ten results then load as usual.
    server.clearFaults();
    EXPECT_TRUE(replied(page, 10));
}

TEST_F(DockedPageTest, APinOpensItsBubbleOrItsGroupsListAndAMapTapLogsWithoutRank) {
    auto page = showPage<SearchTeacherViewController>();
    auto bar = std::static_pointer_cast<SearchTeacherFilterViewController>(page->filterViewController);
    page->searchForKeyword("数学");
    ASSERT_TRUE(replied(page, 10));
    bar->teacherFilter->mapFilterItem->setValue(true);
    bar->didFilterChangeBlock(bar->teacherFilter);
    ASSERT_TRUE(waitForRequests("/search/teacher2", 2));
    ASSERT_TRUE(runUntil([&] {
        runUntilIdle();
        return page->resultDic.is_object() && HTTPClient::sharedClient()->activeCount() == 0;
    }));
    advance(SearchResultViewController::kFlipDuration);
    auto pins = page->pinsOfReply();
    ASSERT_EQ(pins.size(), 13u);

    // A single teacher: the bubble ends 11 above the middle of the map.
    page->searchMapView_didSelectAnnotation(page->mapView, pins[0]);
    ASSERT_TRUE(page->infoBackgroundView);
    // The layer behind the bubble fills the whole page, not just the map, so a touch anywhere
    // beside the bubble lands on it.
    EXPECT_EQ(page->infoBackgroundView->frame(), page->view()->bounds());
    auto bubble = findViewOfClass<SearchTeacherBInfoView>(page->infoBackgroundView);
    ASSERT_TRUE(bubble);
    // This frame is measured inside the map container, which is why the expected y further down
    // adds the container's own y. With the container at 64 and a map 500 high, the bubble would
    // start at 64 + 250 - 112 - 11 = 191.
    const CGRect map = page->mapView->frame();
    EXPECT_EQ(bubble->frame().size.height, 112);
    EXPECT_EQ(bubble->frame().origin.x, 10);
    EXPECT_EQ(bubble->frame().size.width, map.size.width - 20);
    EXPECT_DOUBLE_EQ(bubble->frame().origin.y, page->mapContainerView->frame().origin.y + map.size.height / 2 - 112 - 11);
    // The layer takes touches beside the bubble only.
    auto layerTap = page->infoBackgroundView->gestureRecognizers().front();
    // The touch is built by hand with nothing but its view. A label inside the bubble stands for a
    // touch on the bubble's content, which the layer's tap must leave alone.
    auto onBubble = make<UITouch>();
    onBubble->view = bubble->contentView->nameLable;
    EXPECT_FALSE(page->gestureRecognizer_shouldReceiveTouch(layerTap, onBubble));
    auto beside = make<UITouch>();
    beside->view = page->infoBackgroundView;
    EXPECT_TRUE(page->gestureRecognizer_shouldReceiveTouch(layerTap, beside));

    // Tapping the bubble opens the teacher, logs the click and removes the layer. A pin has no
    // place in a list, so the rank stays empty.
    bubble->sendActionsForControlEvents(UIControlEventTouchUpInside);
    ASSERT_TRUE(waitForRequests("/w.gif"));
    auto click = last("/w.gif");
    EXPECT_EQ(click.field("location"), "teacher");
    EXPECT_EQ(click.field("rank"), "");
    EXPECT_EQ(click.field("item_id"), "880001");
    EXPECT_FALSE(page->infoBackgroundView);

    // A group: its list in a sheet, titled by its size; a row opens that teacher and closes the sheet.
    page->searchMapView_didSelectAnnotation(page->mapView, pins[10]);
    ASSERT_TRUE(page->actionSheet);
    auto list = findViewOfClass<SearchTeacherListView>(page->actionSheet);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->titleLabel->text(), "3位老师");
    // Row 1 is the group's second teacher, number 880002. The row is chosen through the delegate
    // method, so no touch position is needed.
    list->tableView_didSelectRowAtIndexPath(list->tableView, NSIndexPath::indexPathForRow(1, 0));
    ASSERT_TRUE(waitForRequests("/w.gif", 2));
    EXPECT_EQ(last("/w.gif").field("item_id"), "880002");
    EXPECT_FALSE(page->actionSheet);
    // A tap beside the list closes the sheet and opens nothing.
    page->searchMapView_didSelectAnnotation(page->mapView, pins[10]);
    ASSERT_TRUE(page->actionSheet);
    // The sheet has to finish sliding in before the tap, so that the point is tested against its
    // final place.
    advance(CustomViewActionSheet::kAnimationDuration);
    tapAt(CGPointMake(187, 120));
    EXPECT_FALSE(page->actionSheet);
    // The page lets go of the sheet at once, but its views stay until the closing animation has
    // ended, so the list is looked for only after that.
    advance(CustomViewActionSheet::kAnimationDuration);
    EXPECT_FALSE(findViewOfClass<SearchTeacherListView>());

    // Turning the map off while a bubble shows takes the bubble away with the map.
    page->searchMapView_didSelectAnnotation(page->mapView, pins[1]);
    ASSERT_TRUE(page->infoBackgroundView);
    // The filter is switched off while the bubble is still open, so the flip back has to clear the
    // bubble as well.
    bar->teacherFilter->mapFilterItem->setValue(false);
    bar->didFilterChangeBlock(bar->teacherFilter);
    advance(SearchResultViewController::kFlipDuration);
    EXPECT_FALSE(page->infoBackgroundView);
    EXPECT_EQ(page->mapContainerView->superview(), nullptr);
}

TEST_F(DockedPageTest, TheBubbleOutlineEndsInAnArrowAndGroupListsKeepToThreeRows) {
    auto outline = SearchInfoBubbleView::outlinePath(CGRect{0, 0, 302, 112})->elements();
    // Nine elements make up the outline; the loop compares the first eight with their points, and
    // the ninth is only counted.
    ASSERT_EQ(outline.size(), 9u);
    // For a box of 302 by 112 the body runs from 1 to 298 across and from 1 to 99 down. The arrow
    // leaves the lower edge between 143 and 157 and has its tip at (150, 110).
    const CGPoint expected[] = {{1, 1}, {1, 99}, {143, 99}, {150, 110}, {157, 99}, {298, 99}, {298, 1}, {1, 1}};
    for (size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(outline[i].p1.x, expected[i].x) << i;
        EXPECT_EQ(outline[i].p1.y, expected[i].y) << i;
    }
    const CGFloat screen = UIScreen::mainScreen()->bounds().size.height;
    std::vector<Ref<ClassCourseListModel>> courses;
    // The types alternate, starting with "2", so courses[0] has type "2" and courses[1] type "4".
    for (int i = 0; i < 5; ++i) courses.push_back(ClassCourseListModel::initWithDic(Json{{"course_type", i % 2 ? "4" : "2"}}));
    // Five courses are held to three rows: 44 + 3 * 137 = 455, or the screen height less 64 if
    // that is smaller. A single course needs just 44 + 137 = 181.
    EXPECT_EQ(SearchCourseListView::heightForCourses(courses), std::min(screen - 64, 44.0 + 3 * 137));
    EXPECT_EQ(SearchCourseListView::heightForCourses({courses[0]}), 44 + 137);
    // The height of a single course's bubble depends on its type: 105 for type "4", 139 for type
    // "2".
    EXPECT_EQ(SearchCourseInfoView::heightForCourseModel(courses[1]), 105);
    EXPECT_EQ(SearchCourseInfoView::heightForCourseModel(courses[0]), 139);
}

TEST_F(DockedPageTest, ACardAsksForItsPictureOnceWhateverItsLayoutPasses) {
    // Must be in place before the card gets its data, as it answers the picture request and
    // records each one for the counts below.
    auto resizer = SandboxPictures::serve(server);
    auto card = make<SearchCourseContentBView>(CGRect{0, 0, 355, 127});
    // The card is put in a window so that the run loop lays it out like a card on screen.
    showWindow(make<UIViewController>())->addSubview(card);
    const std::string photo = SandboxPictures::url(server, "avatar/teacher-01.png");
    card->setData(ClassCourseListModel::initWithDic(Json{{"photo_url", photo}, {"course_type", "2"}}));
    // Waits until the picture has been asked for and no request is open, so that the passes below
    // start with a loaded picture.
    ASSERT_TRUE(runUntil([&] {
        runUntilIdle();
        return !resizer.asked().empty() && HTTPClient::sharedClient()->activeCount() == 0;
    }));
    // The arrived picture lays the card out again; that pass must not load it again, so a few
    // turns of the loop leave nothing queued (a card reloading on every pass never settles).
    auto loop = NSRunLoop::mainRunLoop();
    for (int pass = 0; pass < 3; ++pass) {
        card->setNeedsLayout();
        for (int turn = 0; turn < 20; ++turn) loop->runOnce(0);
    }
    EXPECT_EQ(loop->pendingTaskCount(), 0u);
    EXPECT_EQ(resizer.asked().size(), 1u);
    // The picture is asked for in pixels: 115 points wide gives 230 at a scale of 2.
    EXPECT_EQ(resizer.asked()[0].width, static_cast<int>(115 * UIScreen::mainScreen()->scale()));
}

}  // namespace
