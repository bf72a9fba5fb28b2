// The live-course list against the sandbox's sample categories and courses: the tab bar from
// the categories, one page per category, the pages' loading, paging without repeats and their
// failure; and the course row with its subject tag.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "course/lists/CourseTypeTableViewCell.h"
#include "course/lists/LocalCourseTableViewCell.h"
#include "course/lists/LocalCourseTypeViewController.h"
#include "course/lists/LocalCourseViewController.h"
#include "course/tests/CourseDetailFixture.h"
#include "live/LocalCourseContentView.h"
#include "platform/foundation/storage/Settings.h"
#include "platform/net/HTTPClient.h"
#include "ui/base/hud/LoadFailedView.h"
#include "ui/base/refresh/UIRefreshTableView.h"
#include "ui/widgets/scrolling/VXSegmentStyle3ScrollView.h"

namespace {

// Adds the course routes to those of the base fixture. The helpers below are shared by the tests
// that drive whole controllers; the row test at the end needs no server and stands outside the
// fixture.
class LocalCourseTest : public CourseDetailTest {
protected:
    void SetUp() override {
        CourseDetailTest::SetUp();
        // A route file that is missing or empty fails here, and gtest then skips the test body, so
        // the cause does not surface later as a timeout in settle.
        ASSERT_GT(server.loadRoutes(Settings::resourcesPath() + "/../sandbox/data/routes/course.json"), 0);
    }
    // Waits in stages: the request has reached the server, the shared client has no call in
    // flight, then the queued work and half a second of timers and animations have run. The count
    // is the total for that path since the test began, not the number of new requests, so
    // successive calls pass 1, 2, 3. A failed ASSERT leaves only this helper; the test itself goes
    // on.
    void settle(const std::string& path, size_t count) {
        ASSERT_TRUE(runUntil([&] { return server.requests(path).size() >= count; }));
        ASSERT_TRUE(runUntil([] { return HTTPClient::sharedClient()->activeCount() == 0; }));
        runUntilIdle();
        advance(0.5);
        runUntilIdle();
    }
    // A course without a number becomes an empty string instead of being dropped, so the
    // comparison still notices it and the positions match dataArray.
    static std::vector<std::string> numbers(const std::vector<Ref<ClassCourseListModel>>& courses) {
        std::vector<std::string> out;
        for (const auto& c : courses) out.push_back(c->number.value_or(""));
        return out;
    }
};

TEST_F(LocalCourseTest, CategoriesBecomeTabsAndPages) {
    auto page = make<LocalCourseViewController>();
    nav->pushViewController(page, false);
    settle("/live/category", 1);
    EXPECT_EQ(server.requests("/live/category").back().field("page_type"), "3");
    ASSERT_TRUE(page->titleLabel);
    EXPECT_EQ(page->titleLabel->text(), "直播课");
    auto strip = page->segmentControl->scrollView();
    ASSERT_EQ(strip->items.size(), 7u);
    EXPECT_EQ(strip->items[0]->currentTitle(), "推荐");
    // The divider stands before the fourth tab; the fifth and sixth take the highlight colour.
    ASSERT_TRUE(strip->divideLineView);
    EXPECT_EQ(strip->divideLineView->superview(), strip->contentView());
    // Together these two bounds put the divider in the gap: left of where the fourth tab starts
    // and right of where the third one ends.
    EXPECT_LT(strip->divideLineView->frame().origin.x, strip->items[3]->frame().origin.x);
    EXPECT_GT(strip->divideLineView->frame().origin.x, CGRectGetMaxX(strip->items[2]->frame()));
    for (size_t i = 0; i < 7; ++i)
        EXPECT_EQ(UIColorEqual(strip->items[i]->titleColorForState(UIControlStateNormal), strip->highLightNormalTitleColor),
                  i == 4 || i == 5)
            << i;
    EXPECT_EQ(page->numberOfPages(), 7);
    EXPECT_DOUBLE_EQ(page->segmentControl->frame().origin.y, 64);
    // The pages start where the tab bar stops: 64 + 40 = 104.
    EXPECT_DOUBLE_EQ(page->scrollView()->frame().origin.y, 104);

    // The first page loads the recommendations, which carry no category.
    auto first = std::dynamic_pointer_cast<LocalCourseTypeViewController>(page->viewControllerOfPage(0));
    ASSERT_TRUE(first && first->type);
    EXPECT_EQ(first->type->name.value_or(""), "推荐");
    settle("/live/recommend", 1);
    EXPECT_EQ(server.requests("/live/recommend").back().field("city_id"), "12213");
    EXPECT_EQ(first->tableView->numberOfRowsInSection(0), 4);
    EXPECT_FALSE(first->tableView->canEnableLoadMore());

    // A tab tap moves the pager; the page made there is that category's.
    strip->setSelectedIndex(2, false);
    runUntilIdle();
    EXPECT_EQ(page->currentPage(), 2);
    auto third = std::dynamic_pointer_cast<LocalCourseTypeViewController>(page->viewControllerOfPage(2));
    ASSERT_TRUE(third && third->type);
    EXPECT_EQ(third->type->name.value_or(""), "初中");

    // A refused category reply shows its message and builds no tabs.
    server.routeJSON("POST", "/live/category", R"({"code": 0, "message": "分类暂不可用", "result": {}})");
    auto refused = make<LocalCourseViewController>();
    nav->pushViewController(refused, false);
    settle("/live/category", 2);
    EXPECT_TRUE(findViewByText("分类暂不可用"));
    EXPECT_EQ(refused->numberOfPages(), 0);
}

TEST_F(LocalCourseTest, LoadMoreAppendsOnlyNewCoursesAndAFailureEmptiesTheList) {
    // The reply says there is more and names cursor 2, so the list must enable loading more and
    // keep that cursor for its next request.
    server.routeJSON("POST", "/live/recommend", R"({"code": 1, "message": "", "result": {"has_more": 1, "next_cursor": 2,
        "live_recommend_course_list": [{"number": "L1", "name": "一"}, {"number": "L2", "name": "二"}]}})");
    auto list = make<LocalCourseTypeViewController>();
    nav->pushViewController(list, false);
    settle("/live/recommend", 1);
    EXPECT_EQ(numbers(list->dataArray), (std::vector<std::string>{"L1", "L2"}));
    EXPECT_TRUE(list->tableView->canEnableLoadMore());
    EXPECT_EQ(list->cursor(), 2);

    // The second reply overlaps the first on purpose: L2 comes again and only L3 is new. Appending
    // without a check would give L1, L2, L2, L3; the expected list holds L2 once, in its first
    // place.
    server.routeJSON("POST", "/live/recommend", R"({"code": 1, "message": "", "result": {"has_more": 0, "next_cursor": 3,
        "live_recommend_course_list": [{"number": "L2", "name": "二"}, {"number": "L3", "name": "三"}]}})");
    // Calls the refresh delegate method directly, in place of a pull at the foot of the table.
    list->refreshViewViewDidStartLoading(list->tableView);
    settle("/live/recommend", 2);
    EXPECT_EQ(numbers(list->dataArray), (std::vector<std::string>{"L1", "L2", "L3"}));
    EXPECT_FALSE(list->tableView->canEnableLoadMore());
    EXPECT_EQ(list->tableView->numberOfRowsInSection(0), 3);
    // The row comes first in NSIndexPath here, then the section: (2, 0) is the third row, which
    // must show the course just appended, L3.
    auto row = std::dynamic_pointer_cast<LocalCourseTableViewCell>(
        list->tableView_cellForRowAtIndexPath(list->tableView, NSIndexPath(2, 0)));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->cellContentView->course(), list->dataArray[2]);
    EXPECT_DOUBLE_EQ(list->tableView_heightForRowAtIndexPath(list->tableView, NSIndexPath(2, 0)).value_or(0), 100);

    // The fault is spent after one request, so the reload further down reaches the normal route
    // again without any clean-up.
    SandboxFault down;
    down.status = 500;
    down.times = 1;
    server.setFault("POST", "/live/recommend", down);
    list->refreshViewViewDidStartLoading(list->tableView);
    settle("/live/recommend", 3);
    // A failed load more also drops the courses already shown and puts the cursor back to 1, so
    // the next load starts from the beginning.
    EXPECT_TRUE(list->dataArray.empty());
    EXPECT_EQ(list->cursor(), 1);
    auto failed = LoadFailedView::allHUDsForView(list->view());
    ASSERT_EQ(failed.size(), 1u);
    ASSERT_TRUE(failed[0]->reloadBlock);
    // The route still serves the reply with L2 and L3. Getting exactly those two, without L1,
    // shows that the reload rebuilt the list from nothing, and the failure view must have gone as
    // well.
    failed[0]->reloadBlock();
    settle("/live/recommend", 4);
    EXPECT_TRUE(LoadFailedView::allHUDsForView(list->view()).empty());
    EXPECT_EQ(numbers(list->dataArray), (std::vector<std::string>{"L2", "L3"}));
}

// The text joins the subjects after the first and then the course name with commas, leaving out
// empty parts. A, B, C with name N gives tag A and text "B,C,N"; with an empty name, A and B give
// "B" with no trailing comma. Without subjects both tag and text are empty, even though the name
// is set.
TEST(CourseTypeRow, FirstSubjectAsTagTheRestAsText) {
    struct Case {
        const char* json;
        const char* tag;
        const char* text;
    };
    const Case cases[] = {
        {R"({"id": "1", "name": "N", "subjects": [{"name": "A"}, {"name": "B"}, {"name": "C"}]})", "A", "B,C,N"},
        {R"({"id": "2", "name": "N", "subjects": [{"name": "A"}]})", "A", "N"},
        {R"({"id": "3", "name": "", "subjects": [{"name": "A"}, {"name": "B"}]})", "A", "B"},
        {R"({"id": "4", "name": "N"})", "", ""},
    };
    // One cell serves the cases in turn, as a reused table row would, so text left over from the
    // case before shows up as a failure. The last case, with nothing to show, depends on this
    // most.
    auto cell = make<CourseTypeTableViewCell>(UITableViewCellStyleDefault, std::string("cell"));
    for (const auto& c : cases) {
        cell->setData(CourseModel::initWithDic(Json::parse(c.json)));
        // The frames compared below are only current after a layout pass, since the tag's width
        // changes with its title.
        cell->layoutIfNeeded();
        EXPECT_EQ(cell->tagButton->currentTitle(), c.tag) << c.json;
        EXPECT_EQ(cell->descLabel->text(), c.text) << c.json;
        EXPECT_DOUBLE_EQ(cell->descLabel->frame().origin.x, CGRectGetMaxX(cell->tagButton->frame()) + 5);
    }
    cell->setData(nullptr);  // the course shown stays
    EXPECT_TRUE(cell->data());
}

}  // namespace
