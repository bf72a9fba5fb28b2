/*
 * Tests the filter bars of the teacher, course and organization pages, and the strip of course
 * types. A shared fixture docks a bar on a page, counts its change reports and keeps the last
 * dictionary sent. From there the tests follow a choice from list or panel through the filter set
 * to the button's title and the report. They also check that panels edit copies until confirmed,
 * and what reset and closing leave behind.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/foundation/coding/Json.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/testing/UIKitTest.h"
#include "search/filterbar/SearchCourseFilterViewController.h"
#include "search/panels/SearchHighFilterContentViewController.h"
#include "search/filterbar/SearchCourseFilterMainView.h"
#include "search/panels/SearchFilterCheckmarkCell.h"
#include "search/panels/SearchFilterContentViewController.h"
#include "search/panels/SearchOptionFilterCheckmarkCell.h"
#include "search/filterbar/SearchOrgnizationFilterViewController.h"
#include "ui/widgets/controls/SingleButton.h"
#include "search/filterbar/SearchTeacherFilterViewController.h"
#include "search/tests/SearchTestSupport.h"

namespace {

// Builds one entry of an area or sort list; entries with items act as a parent with sub-entries.
Ref<SearchFilterOptionModel> barOption(const std::string& id, const std::string& name,
                                       std::vector<Ref<SearchFilterOptionModel>> items = {}) {
    auto o = make<SearchFilterOptionModel>();
    o->ID = id;
    o->name = name;
    o->items = std::move(items);
    return o;
}

std::string titleOf(const Ref<FilterButton>& button) { return button->textLabel->text(); }

// A results page in a navigation controller with a filter bar docked at its bottom.
template <class Bar> class FilterBarFixture : public SearchFilterPageTest {
protected:
    // The bar is added as a child controller as well as a view, so its pop-ups can find the page.
    // The report block catches this, so it must not outlive the fixture.
    void SetUp() override {
        SearchFilterPageTest::SetUp();
        bar = make<Bar>();
        bar->view()->setFrame(CGRectMake(0, 667 - 49, 375, 49));
        page->addChildViewController(bar);
        page->view()->addSubview(bar->view());
        // Turns the set into a dictionary inside the callback, which shows what the set held at
        // the moment of the report.
        bar->setDidFilterChangeBlock([this](const Ref<FilterSet>& set) {
            ++changes;
            sent = set->toDictinary();
        });
        // The first sort is the one a bar falls back to, so the order matters to the tests below.
        sorts = {barOption("", "智能排序"), barOption("distance", "距离最近"), barOption("price", "价格最低")};
        // One parent with two sub-areas; the first of them, "3000", is the default area.
        areas = {barOption("near", "附近", {barOption("3000", "3公里（智能范围）"), barOption("5000", "5公里")})};
    }
    // Waits 0.3 seconds for the pop-up's animation and lays out, so that its rows can be found and
    // tapped next.
    void tapButton(const Ref<FilterButton>& button) {
        tap(button);
        advance(0.3);
        layout();
    }
    Ref<Bar> bar;
    int changes = 0;
    Json sent;
    SearchFilterOptions sorts, areas;
};

using TeacherBarTest = FilterBarFixture<SearchTeacherFilterViewController>;
using CourseBarTest = FilterBarFixture<SearchCourseFilterViewController>;

TEST_F(TeacherBarTest, DefaultsAndTitlesFromTheLists) {
    // The first three values go in: the area list and the values the set already holds. The others
    // are expected: the area button's title, the row's full text, the sort title and the sort
    // value afterwards.
    struct Case {
        SearchFilterOptions near;
        FilterValue nearValue, sortValue;
        std::string nearTitle, nearShown, sortTitle;
        FilterValue sortAfter;
    } cases[] = {
        {{barOption("near", "附近", {barOption("3000", "3公里（智能范围）")})},
         {},
         {},
         "3公里",
         "3公里（智能范围）",
         "智能排序",
         {}},
        {{barOption("all", "全城")}, {}, "distance", "全城", "全城", "距离最近", "distance"},
        // A value from a link keeps the title "附近"; an unknown sort takes the first option's id.
        {{barOption("all", "全城")}, "5000", "nowhere", "附近", "", "智能排序", {}},
        {{}, {}, {}, "附近", "", "智能排序", {}},
    };
    for (auto& c : cases) {
        // A fresh bar for each case, so that no value or title is left from the one before.
        bar = make<SearchTeacherFilterViewController>();
        bar->view()->setFrame(CGRectMake(0, 618, 375, 49));
        bar->teacherFilter->nearFilterItem->setValue(c.nearValue);
        bar->teacherFilter->sortFilterItem->setValue(c.sortValue);
        bar->updateWithNearbyOptions(c.near, SearchSubjectOptions{}, sorts);
        // The title drops the note in brackets while the row keeps it: "3公里（智能范围）" gives the title
        // "3公里".
        EXPECT_EQ(titleOf(bar->nearFilterBtn), c.nearTitle);
        EXPECT_EQ(bar->teacherFilter->nearFilterItem->displayValue.value_or(""), c.nearShown);
        EXPECT_EQ(titleOf(bar->sortFilterBtn), c.sortTitle);
        // A known value such as "distance" stays, while "nowhere" matches no option and is
        // replaced.
        EXPECT_EQ(bar->teacherFilter->sortFilterItem->value(), c.sortAfter) << c.sortTitle;
    }
    // Empty and missing lists set nothing.
    bar = make<SearchTeacherFilterViewController>();
    // Null and an empty array must both be accepted, with the built-in titles left standing.
    bar->updateWithNearbyOptions(Json(), Json::array(), Json());
    EXPECT_TRUE(bar->teacherFilter->sortFilterItem->value().isNone());
    EXPECT_EQ(titleOf(bar->sortFilterBtn), "智能排序");
    EXPECT_EQ(titleOf(bar->subjectFilterBtn), "全部科目");
}

TEST_F(TeacherBarTest, SubjectTitleRules) {
    auto subject = make<SubjectModel>();
    subject->subject_id = 12;
    subject->name = "英语";
    bar->setSubjectModel(subject);
    EXPECT_EQ(titleOf(bar->subjectFilterBtn), "英语");
    // The number 12 goes out as the string "12".
    EXPECT_EQ(bar->searchFilterDictionary().value("subject_id", ""), "12");
    subject->name = "全部";
    // The id is still 12 here, so the changed title comes from the name "全部".
    bar->setSubjectModel(subject);
    EXPECT_EQ(titleOf(bar->subjectFilterBtn), "全部科目");
    // Value 0 shows "全部科目" whatever the shown text.
    bar->teacherFilter->subjectFilterItem->setValue(0);
    bar->teacherFilter->subjectFilterItem->displayValue = "数学";
    // The title is worked out again when the lists arrive, which is why the update is needed
    // before the check.
    bar->updateWithNearbyOptions(areas, SearchSubjectOptions{}, sorts);
    EXPECT_EQ(titleOf(bar->subjectFilterBtn), "全部科目");
}

TEST_F(TeacherBarTest, ButtonsOpenOnePopupAtATime) {
    bar->updateWithNearbyOptions(areas, SearchSubjectOptions{}, sorts);
    tapButton(bar->sortFilterBtn);
    ASSERT_TRUE(bar->sortPopupController);
    EXPECT_TRUE(bar->sortPopupController->isVisible());
    EXPECT_TRUE(bar->sortFilterBtn->isSelected());
    // The list is as wide as the bar and sized by its content: three sorts give 120 points.
    EXPECT_EQ(bar->sortPopupController->popupContentSize, CGSizeMake(375, 120));
    // The bar lies above the mask.
    auto views = page->view()->subviews();
    // Later subviews are drawn on top, so a larger index means nearer to the front. The bar has to
    // stay above the mask to take taps while a pop-up is open.
    auto at = [&views](const Ref<UIView>& v) { return std::find(views.begin(), views.end(), v) - views.begin(); };
    EXPECT_GT(at(bar->view()), at(bar->sortPopupController->maskView));

    // Tapping another button must close the open pop-up and open its own in one step.
    tapButton(bar->nearFilterBtn);
    EXPECT_FALSE(bar->sortPopupController->isVisible());
    EXPECT_FALSE(bar->sortFilterBtn->isSelected());
    EXPECT_TRUE(bar->nearPopupController->isVisible());
    tapButton(bar->nearFilterBtn);  // a second tap closes
    EXPECT_FALSE(bar->nearPopupController->isVisible());
    EXPECT_FALSE(bar->nearFilterBtn->isSelected());

    // A choice puts its text on the button and reports the set.
    tapButton(bar->sortFilterBtn);
    ASSERT_TRUE(tapText("价格最低"));
    advance(0.3);
    EXPECT_EQ(titleOf(bar->sortFilterBtn), "价格最低");
    // Four taps on the buttons came before this, and the choice alone was reported.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(sent.value("sort", ""), "price");
    EXPECT_FALSE(bar->sortFilterBtn->isSelected());

    // Dropped while its close animation runs: the pop-up's views still leave the page.
    tapButton(bar->sortFilterBtn);
    ASSERT_FALSE(findViewsOfClass<SearchOptionFilterCheckmarkCell>().empty());
    // Counted while the pop-up is open, so the two views it added are included.
    const size_t before = page->view()->subviews().size();
    // Lets go of the controller at once, while its views are still fading; the checks after the
    // wait show that the closing finishes without it.
    bar->dismissAllPopup();
    EXPECT_FALSE(bar->sortPopupController);
    EXPECT_FALSE(bar->sortFilterBtn->isSelected());
    advance(0.3);
    EXPECT_TRUE(findViewsOfClass<SearchOptionFilterCheckmarkCell>().empty());
    EXPECT_EQ(page->view()->subviews().size(), before - 2);  // mask and panel
}

// Walks three levels of subjects, 数学 to 初中数学 to 几何, and then an area with one sub-area, checking
// that the button takes the name of the last choice.
TEST_F(TeacherBarTest, PickerChoicesTitleTheButtons) {
    auto all = make<SubjectModel>();
    all->name = "全部";
    auto maths = make<SubjectModel>();
    maths->subject_id = 2;
    maths->name = "数学";
    auto juniorMaths = make<SubjectModel>();
    juniorMaths->subject_id = 21;
    juniorMaths->name = "初中数学";
    auto geometry = make<SubjectModel>();
    geometry->subject_id = 22;
    geometry->name = "几何";
    juniorMaths->child = {geometry};
    maths->child = {juniorMaths};
    auto district = barOption("hd", "海淀区", {barOption("zgc", "中关村（智能范围）")});
    // The lists start with the entries for the default choice, and the ones to be tapped come
    // second.
    bar->updateWithNearbyOptions(SearchFilterOptions{areas[0], district}, SearchSubjectOptions{all, maths}, sorts);

    tapButton(bar->subjectFilterBtn);
    EXPECT_EQ(bar->subjectPopupController->popupContentSize.height, 220);
    ASSERT_TRUE(tapText("数学"));
    ASSERT_TRUE(tapText("初中数学"));  // opens its grid
    layout();
    ASSERT_TRUE(tapText("几何"));
    advance(0.3);
    EXPECT_EQ(titleOf(bar->subjectFilterBtn), "几何");
    tapButton(bar->subjectFilterBtn);
    // Choosing "全部" undoes 几何, and the title becomes the longer "全部科目".
    ASSERT_TRUE(tapText("全部"));
    advance(0.3);
    EXPECT_EQ(titleOf(bar->subjectFilterBtn), "全部科目");

    tapButton(bar->nearFilterBtn);
    ASSERT_TRUE(tapText("海淀区"));
    ASSERT_TRUE(tapText("中关村（智能范围）"));
    advance(0.3);
    EXPECT_EQ(titleOf(bar->nearFilterBtn), "中关村");
    // Three reports for three final choices: 几何, 全部 and 中关村. Opening 数学, 初中数学 or 海淀区 on the way
    // reports nothing.
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(sent.value("nearby_option", ""), "zgc");
    EXPECT_FALSE(sent.contains("subject_id"));  // 全部 is the subject 0
}

TEST_F(TeacherBarTest, PanelConfirmWritesTheSetOtherClosingsDoNot) {
    bar->updateWithNearbyOptions(areas, SearchSubjectOptions{}, sorts);
    tapButton(bar->filterBtn);
    ASSERT_TRUE(bar->filterPopupController);
    auto panel = cast<SearchHighFilterContentViewController>(bar->filterPopupController->contentViewController);
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->courseTypeItem->value(), FilterValue(5));
    // Opening the panel also links the set to it, which the set's rows need in order to push their
    // picker pages.
    EXPECT_EQ(bar->teacherFilter->contentViewController.lock(), panel);
    // Finds the "sex" row in either list, the panel's or the set's, so that the copy and the
    // original can be compared.
    auto sex = [](const std::vector<FilterElement>& rows) {
        for (auto& e : rows)
            if (auto i = std::get_if<Ref<FilterItem>>(&e); i && (*i)->key == "sex") return *i;
        return Ref<FilterItem>();
    };
    sex(panel->filterItemArray)->setValue("1");
    tapButton(bar->filterBtn);  // closes without 确定
    // The edit was made in the panel's rows, so closing with the button must leave the set's own
    // row empty.
    EXPECT_TRUE(sex(bar->teacherFilter->otherFilterItems)->value().isNone());
    EXPECT_EQ(changes, 0);

    tapButton(bar->filterBtn);
    sex(panel->filterItemArray)->setValue("1");
    // A blank text is planted to show that confirming fills in the default text again.
    bar->teacherFilter->sortFilterItem->displayValue = " ";
    bar->setDidFilterChangeBlock([this](const Ref<FilterSet>& set) {
        ++changes;
        sent = set->toDictinary();
    });
    tap(panel->sureButton);
    advance(0.3);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(sent.value("sex", ""), "1");                                    // already in the set when the page hears of it
    EXPECT_EQ(bar->teacherFilter->sortFilterItem->displayValue, "智能排序");  // defaults back
    EXPECT_FALSE(bar->filterBtn->isSelected());

    // reset drops the pop-ups; the next tap makes a fresh panel showing the reset rows.
    bar->reset();
    EXPECT_FALSE(bar->filterPopupController);
    tapButton(bar->filterBtn);
    auto fresh = cast<SearchHighFilterContentViewController>(bar->filterPopupController->contentViewController);
    // The old panel is still held by this test, so the new one cannot merely have been given the
    // same address.
    EXPECT_NE(fresh, panel);
    EXPECT_TRUE(sex(fresh->filterItemArray)->value().isNone());
    // Closes the panel and lets the animation end, so nothing is left running when the fixture is
    // torn down.
    bar->dismissAllPopup();
    advance(0.3);
}

TEST_F(CourseBarTest, LayoutFollowsTheCourseType) {
    // A missing area list and an empty one are different cases: for type 2 the missing list shows
    // the area button and the empty one hides it.
    struct Case {
        unsigned long type;
        std::optional<SearchFilterOptions> near;
        bool area;
    } cases[] = {
        {1, SearchFilterOptions{barOption("near", "附近", {barOption("3000", "3公里")})}, true},
        {3, SearchFilterOptions{barOption("near", "附近", {barOption("3000", "3公里")})}, false},
        {4, std::nullopt, false},
        {2, SearchFilterOptions{}, false},
        {2, std::nullopt, true},
        {0, std::nullopt, false},
    };
    for (auto& c : cases) {
        // One bar serves all the cases, so the area button must also come back after it was
        // hidden.
        bar->courseFilter->setSearchCourseType(c.type);
        bar->updateWithNearbyOptions(c.near, SearchSubjectOptions{}, sorts);
        // Four buttons are 93.75 points wide and three are 125. The sort button then starts at
        // 187.5 behind subject and area, or at 125 when the area is hidden.
        const double w = 375.0 / (c.area ? 4 : 3);
        EXPECT_EQ(bar->nearFilterBtn->isHidden(), !c.area) << c.type;
        EXPECT_DOUBLE_EQ(bar->sortFilterBtn->frame().origin.x, c.area ? 2 * w : w) << c.type;
        EXPECT_DOUBLE_EQ(bar->filterBtn->frame().size.width, w) << c.type;
    }
    EXPECT_EQ(titleOf(bar->sortFilterBtn), "智能排序");
}

TEST_F(CourseBarTest, DefaultAreaNeedsASubAreaAndResetForgetsTheLists) {
    bar->courseFilter->setSearchCourseType(1);
    bar->updateWithNearbyOptions(SearchFilterOptions{barOption("all", "全城")}, SearchSubjectOptions{}, sorts);
    // "全城" has no sub-areas, so the bar takes no default value from it.
    EXPECT_TRUE(bar->courseFilter->nearFilterItem->value().isNone());
    bar->updateWithNearbyOptions(areas, SearchSubjectOptions{}, sorts);
    // The first sub-area of the first area becomes the value.
    EXPECT_EQ(bar->courseFilter->nearFilterItem->value(), FilterValue("3000"));

    auto subject = make<SubjectModel>();
    subject->subject_id = 7;
    subject->name = "钢琴";
    bar->setSubjectModel(subject);
    tapButton(bar->filterBtn);
    auto panel = cast<SearchHighFilterContentViewController>(bar->filterPopupController->contentViewController);
    EXPECT_EQ(panel->courseTypeItem, bar->courseFilter->courseTypeFilterItem);  // the set's own item
    // Called with the panel open, so reset has to deal with the pop-up as well as the values.
    bar->reset();
    advance(0.3);
    EXPECT_EQ(titleOf(bar->subjectFilterBtn), "全部科目");
    EXPECT_TRUE(bar->nearbyOptions.empty());
    EXPECT_TRUE(bar->sortOptions.empty());
    EXPECT_TRUE(bar->courseFilter->subjectFilterItem->value().isNone());
    // The course type outlives the reset, unlike subject, areas and sorts.
    EXPECT_EQ(bar->courseFilter->courseTypeFilterItem->value(), FilterValue(1));
}

using OrgBarTest = FilterBarFixture<SearchOrgnizationFilterViewController>;

// Edits the panel through its own rows and compares them with the set's rows at each stage: ticks,
// the clearing row, closing by the mask, and confirming.
TEST_F(OrgBarTest, ThePanelEditsAFreshCopyAndKeepsTheNoLimitTickTrue) {
    auto set = bar->orgnizationFilter;
    tapButton(bar->filterBtn);
    auto panel = cast<SearchFilterContentViewController>(set->contentViewController.lock());
    ASSERT_TRUE(panel);
    // Rows 0 and 5 are single items, the general tick and the map switch; the box rows between
    // them are item arrays.
    ASSERT_EQ(panel->otherFilterItems.size(), 6u);
    EXPECT_EQ(panel->heightForContentView(), 280);
    // Reads the panel's list on each call, so after a new opening it sees the new copy. std::get
    // throws if the row is of the other kind.
    auto copyItem = [&](size_t row) { return std::get<Ref<FilterItem>>(panel->otherFilterItems[row]); };
    auto copyBox = [&](size_t row) { return std::get<Ref<FilterItemArray>>(panel->otherFilterItems[row])->items[0]; };

    // A tick on "有视频介绍" unticks "全部类型"; taking it back ticks it again.
    // The list reloads after every change: each tap finds the row's box again.
    auto box = [&] {
        layout();
        auto boxes = panel->tableView->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(1, 0));
        return boxes ? findViewOfClass<SingleButton>(boxes) : nullptr;
    };
    ASSERT_TRUE(box());
    tap(box());
    EXPECT_TRUE(copyBox(1)->value().boolValue());
    EXPECT_EQ(copyItem(0)->value().integerValue(), 0);
    tap(box());
    EXPECT_EQ(copyItem(0)->value().integerValue(), 1);
    // The map switch never moves the tick.
    copyItem(5)->setValue(true);
    // setValue alone does not run the panel's follow-up rule, so it is called by hand.
    panel->actionOtherFilterItems();
    EXPECT_EQ(copyItem(0)->value().integerValue(), 1);

    // "全部类型" clears the middle rows of the copy and leaves the map; the set's own rows stay.
    std::get<Ref<FilterItemArray>>(set->otherFilterItems[2])->items[0]->setValue(true);
    // Ticks the box again, so the clearing row has something to clear and is itself unticked when
    // tapped.
    tap(box());
    auto tick = cast<SearchFilterCheckmarkCell>(panel->tableView->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(0, 0)));
    ASSERT_TRUE(tick);
    tap(tick->control);
    EXPECT_TRUE(copyBox(1)->value().isNone());
    EXPECT_TRUE(copyItem(0)->value().boolValue());
    EXPECT_TRUE(copyItem(5)->value().boolValue());
    // This tick was set in the set's own row just before; it survives, which proves the clearing
    // touched the copy.
    EXPECT_TRUE(std::get<Ref<FilterItemArray>>(set->otherFilterItems[2])->items[0]->value().boolValue());

    // Closing by the mask drops the edits and starts nothing; the next opening is a new copy.
    bar->filterPopupController->dismissPopupAnimated(false);
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(set->mapFilterItem->value().boolValue());
    tapButton(bar->filterBtn);
    // The map switch was on in the dropped copy, so an off value here shows that the rows were
    // copied from the set again.
    EXPECT_FALSE(copyItem(5)->value().boolValue());

    // Confirming takes the copy back and reports the set.
    copyBox(4)->setValue(true);
    // Calls the confirm action directly, with no sender.
    panel->sureBtnAction(nullptr);
    EXPECT_EQ(changes, 1);
    // The box ticked in row 4 of the copy has reached the set and is sent as "1".
    EXPECT_EQ(sent.value("is_local", ""), "1");
    // The button keeps its fixed title even with a filter active.
    EXPECT_EQ(titleOf(bar->filterBtn), "筛选");
}

TEST_F(OrgBarTest, AreaTitlesDropTheSmartRangeAndTheSubjectAllReadsAllSubjects) {
    // No area was chosen, so this is the default: the first sub-area supplies the title, the row's
    // text and the value sent.
    bar->updateWithNearbyOptions(areas, SearchSubjectOptions{}, sorts);
    EXPECT_EQ(titleOf(bar->nearFilterBtn), "3公里");
    EXPECT_EQ(bar->orgnizationFilter->nearFilterItem->displayValue, "3公里（智能范围）");
    EXPECT_EQ(bar->searchFilterDictionary().value("nearby_option", ""), "3000");
    auto all = make<SubjectModel>();
    all->name = "全部";
    bar->setSubjectModel(all);
    EXPECT_EQ(titleOf(bar->subjectFilterBtn), "全部科目");
}

// Needs no page or server, so it builds on the plain UIKit test.
class CourseStripTest : public UIKitTest {};

TEST_F(CourseStripTest, TheStripShowsTheSetsTypeAndReportsOnlyANewTab) {
    auto set = make<SearchCourseFilter>();
    auto strip = make<SearchCourseFilterMainView>(CGRectMake(0, 64, 375, 40));
    strip->setFilter(set);
    int reports = 0;
    strip->setDidFilterChangeBlock([&](const Ref<SearchCourseFilter>&) { ++reports; });
    // Maps types to tabs: 3 and 4 give tabs 2 and 3, while no value, 0 and 5 have no tab of their
    // own and show the first.
    struct Case {
        FilterValue type;
        unsigned long index;
    } cases[] = {{FilterValue(), 0}, {FilterValue(0), 0}, {FilterValue(5), 0}, {FilterValue(3), 2}, {FilterValue(4), 3}};
    for (const auto& c : cases) {
        set->courseTypeFilterItem->setValue(c.type);
        strip->updateFilterMainView();
        EXPECT_EQ(strip->scrollView()->selectedIndex(), c.index);
    }
    // Moving the tab to follow the set is not a user's choice and must not be reported, or page
    // and strip would answer each other.
    EXPECT_EQ(reports, 0);
    ASSERT_EQ(strip->scrollView()->items.size(), 4u);
    EXPECT_EQ(strip->scrollView()->items[1]->titleForState(UIControlStateNormal), "线下班课");

    // The strip has to be in a window before taps can reach it.
    showWindow(make<UIViewController>())->addSubview(strip);
    // The last case left type 4 in the set, which is this tab.
    tap(strip->scrollView()->items[3]);  // already selected
    EXPECT_EQ(reports, 0);
    tap(strip->scrollView()->items[1]);
    EXPECT_EQ(reports, 1);
    // Tab 1 stands for type 2, and the tap writes both the type and its name into the set.
    EXPECT_EQ(set->courseTypeFilterItem->value(), FilterValue(2));
    EXPECT_EQ(set->courseTypeFilterItem->displayName, "线下班课");
}

}  // namespace
