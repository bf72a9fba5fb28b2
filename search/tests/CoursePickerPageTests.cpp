/*
 * Tests that rows of a course filter set push picker pages and that a choice there flows back into
 * the row. The fixture puts the filter panel at the root of a navigation stack and links the set
 * to it, which is what lets a row's action push. The tests then wait for the server's list, tap an
 * entry, and check the row's value and text and the return to the panel.
 */
#include <gtest/gtest.h>

#include "search/filterbar/SearchCourseBFilter.h"
#include "search/pickers/SearchCourseNearViewController.h"
#include "search/pickers/SearchCourseSubjectsViewController.h"
#include "search/panels/SearchHighFilterContentViewController.h"
#include "search/tests/SearchTestSupport.h"

namespace {

// A course list's panel in a navigation stack, its set's rows pushing the picker pages.
class CoursePickerPageTest : public SearchScreenTest {
protected:
    // The panel needs its keyword before a picker opens, since the requests are expected to carry
    // it as "q". The set's link to the panel comes last and does not own it, so the fixture holds
    // the panel itself.
    void SetUp() override {
        SearchScreenTest::SetUp();
        panel = make<SearchHighFilterContentViewController>();
        panel->keyword = "钢琴";
        nav = make<UINavigationController>(panel);
        showWindow(nav);
        set->contentViewController = panel;
    }
    // Finds a plain row by key, skipping elements of other kinds in the variant list; null if
    // there is none.
    Ref<FilterItem> row(const std::string& key) const {
        for (auto& element : set->otherFilterItems)
            if (auto item = std::get_if<Ref<FilterItem>>(&element); item && (*item)->key == key) return *item;
        return nullptr;
    }
    template <class Page> Ref<Page> pushedBy(const Ref<FilterItem>& item) {
        // Runs the row's action as a tap would, then gives the push half a second to finish before
        // reading the top page.
        item->action(item);
        advance(0.5);
        return cast<Page>(nav->topViewController());
    }
    Ref<SearchCourseBFilter> set = make<SearchCourseBFilter>();
    Ref<SearchHighFilterContentViewController> panel;
};

TEST_F(CoursePickerPageTest, TheSubjectRowOpensThePageOfTheKeywordsSubjectsWhoseChoiceFillsTheRow) {
    auto page = pushedBy<SearchCourseSubjectsViewController>(set->subjectFilterItem);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->filterItem, set->subjectFilterItem);
    ASSERT_TRUE(waitForRequests("/search/getSearchSubjectList"));
    EXPECT_EQ(last("/search/getSearchSubjectList").field("q"), "钢琴");
    // The request having been sent does not mean its reply is shown, so this waits until the list
    // has entries.
    ASSERT_TRUE(runUntil([&] {
        runUntilIdle();
        return !page->contentView->categorysArr().empty();
    }));
    EXPECT_EQ(page->contentView->frame().origin.y, 64);
    layout();
    ASSERT_TRUE(tapText("奥数"));  // the first second-level subject shows open
    EXPECT_EQ(set->subjectFilterItem->value(), FilterValue(111));
    EXPECT_EQ(set->subjectFilterItem->displayValue, "奥数");
    advance(0.5);
    // The choice alone closes the page; no confirm step is needed.
    EXPECT_EQ(nav->topViewController(), panel);
}

TEST_F(CoursePickerPageTest, TheAreaRowOpensThePageOfTheKeywordsAreasAtTheRowsChoice) {
    auto area = row("nearby_option");
    ASSERT_TRUE(area);
    // Set before opening, because the page finds its starting entry by this text; index 1 on the
    // left is checked below.
    area->displayValue = "海淀区";
    auto page = pushedBy<SearchCourseNearViewController>(area);
    ASSERT_TRUE(page);
    ASSERT_TRUE(waitForRequests("/search/getSearchBusinessList"));
    EXPECT_EQ(last("/search/getSearchBusinessList").field("q"), "钢琴");
    ASSERT_TRUE(runUntil([&] {
        runUntilIdle();
        return !page->contentView->dataArray().empty();
    }));
    EXPECT_EQ(page->contentView->leftIndex, 1);
    layout();
    ASSERT_TRUE(tapText("全部海淀区"));
    // The whole-district entry sends the district's own id, and the row shows the district's name
    // without the leading "全部".
    EXPECT_EQ(area->value(), FilterValue("1000"));
    EXPECT_EQ(area->displayValue, "海淀区");
    advance(0.5);
    EXPECT_EQ(nav->topViewController(), panel);

    // Without a panel the rows open nothing.
    set->contentViewController.reset();
    // With the link cut, the action must do nothing and the panel must still be on top.
    area->action(area);
    advance(0.5);
    EXPECT_EQ(nav->topViewController(), panel);
}

}  // namespace
