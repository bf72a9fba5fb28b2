/*
 * Tests the high-filter panel at three levels: the rule for which rows show, single cells filled
 * by hand, and the whole panel in its pop-up over a results page. The rows are clones taken from a
 * filter set; the panel and its cells edit those clones, and the confirm button hands them to a
 * callback. In the pop-up tests the panel needs its course type and rows before its height is
 * asked for and the pop-up is presented.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/testing/UIKitTest.h"
#include "search/filterbar/HighFilterButton.h"
#include "search/filterbar/SearchCourseFilter.h"
#include "search/filterbar/SearchFilterPopupController.h"
#include "search/panels/SearchFilterSelectDateCell.h"
#include "search/panels/SearchHighFilterContentViewController.h"
#include "search/filterbar/SearchTeacherFilter.h"
#include "search/panels/StartClassTimeTableViewCell.h"
#include "search/tests/SearchTestSupport.h"

namespace {

// Searches the top-level single items and passes over elements that hold an item array. The result
// is the panel's own object, so setting a value on it changes the row in place. A missing key
// gives null, which callers dereference at once, so ask only for keys the list holds.
Ref<FilterItem> panelRow(const std::vector<FilterElement>& rows, const std::string& key) {
    for (auto& element : rows)
        if (auto item = std::get_if<Ref<FilterItem>>(&element); item && (*item)->key == key) return *item;
    return nullptr;
}

// Keeps the rows' order, so comparing the result checks order as well as visibility. A shown row
// must have a key, since the optional is dereferenced here.
std::vector<std::string> shownKeys(const std::vector<FilterElement>& rows) {
    std::vector<std::string> keys;
    for (auto& element : rows)
        if (auto item = std::get_if<Ref<FilterItem>>(&element); item && (*item)->isShow) keys.push_back(*(*item)->key);
    return keys;
}

using Keys = std::vector<std::string>;

// The course type chooses the base rows and teacher_main_part refines them: for type 3, the value
// 2 adds the four teacher rows and 1 adds org_type. An unset type, or one without a rule such as
// 9, shows all eleven rows, even with main part 2.
TEST(FilterPanelVisibility, RowsByWhatIsSearchedAndWhoTeaches) {
    const Keys teacherRows = {"teacher_qualification", "school_age", "sex", "teacher_type"};
    struct Case {
        FilterValue type, mainPart;
        Keys shown;
    } cases[] = {
        {5, {}, {"teacher_qualification", "school_age", "sex", "teacher_type", "teach_method", "map_mode"}},
        {1, {}, {"teacher_qualification", "school_age", "sex", "teacher_type", "week", "teach_method", "map_mode"}},
        {3, {}, {"is_free", "teacher_main_part", "start_date"}},
        {3, 2, {"is_free", "teacher_main_part", "teacher_qualification", "school_age", "sex", "teacher_type", "start_date"}},
        {3, 1, {"is_free", "teacher_main_part", "org_type", "start_date"}},
        {3, "1", {"is_free", "teacher_main_part", "org_type", "start_date"}},  // compared as integers
        {2, 1, {"is_free", "teacher_main_part", "org_type", "start_date", "map_mode"}},
        {4, 2, {"is_free", "teacher_main_part", "teacher_qualification", "school_age", "sex", "teacher_type"}},
        {{},
         {},
         {"is_free", "teacher_main_part", "org_type", "teacher_qualification", "school_age", "sex", "teacher_type", "start_date",
          "week", "teach_method", "map_mode"}},
        {9,
         2,
         {"is_free", "teacher_main_part", "org_type", "teacher_qualification", "school_age", "sex", "teacher_type", "start_date",
          "week", "teach_method", "map_mode"}},
    };
    for (auto& c : cases) {
        auto panel = make<SearchHighFilterContentViewController>();
        auto type = make<FilterItem>();
        type->setValue(c.type);
        panel->setCourseTypeItem(type);
        panel->setFilterItemArray(make<SearchTeacherFilter>()->cloneOtherFilterItems());
        panelRow(panel->filterItemArray, "teacher_main_part")->setValue(c.mainPart);
        panel->changedForFilterItemIsShow();
        EXPECT_EQ(shownKeys(panel->filterItemArray), c.shown) << c.type.stringValue() << "/" << c.mainPart.stringValue();
    }
}

class FilterPanelRowTest : public UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        useFixedAdvanceText();
        root = make<UIViewController>();
        showWindow(root);
    }
    // Gives the cell its width and layout before filling it from a new item. The item field is
    // replaced on each call, so it belongs to the newest cell only; earlier cells stay in the root
    // view beneath it.
    Ref<SearchHighFilterContentCell> row(const std::string& key, CGFloat width = 375) {
        auto cell = make<SearchHighFilterContentCell>(UITableViewCellStyleDefault, std::string("r"));
        cell->setFrame(CGRectMake(0, 100, width, 106));
        root->view()->addSubview(cell);
        cell->layoutIfNeeded();
        item = FilterItem::itemWithName(key, key, "不限");
        cell->cellForData(item);
        return cell;
    }
    static std::vector<bool> selection(const Ref<SearchHighFilterContentCell>& cell) {
        std::vector<bool> out;
        for (auto& b : cell->buttons()) out.push_back(b->isSelected());
        return out;
    }
    Ref<UIViewController> root;
    Ref<FilterItem> item;
};

// The value is a comma-joined list in tap order, where button i stands for i + 1. Tapping buttons
// 2 and 0 gives "3,1"; tapping 2 again removes its entry and leaves "1"; removing the last entry
// unsets the value instead of leaving an empty string.
TEST_F(FilterPanelRowTest, MultipleChoiceKeepsTheOrderOfTaps) {
    auto cell = row("week");
    auto days = cell->buttons();
    ASSERT_EQ(days.size(), 7u);
    EXPECT_EQ(selection(cell), std::vector<bool>(7, false));
    tap(days[2]);
    tap(days[0]);
    EXPECT_EQ(item->value(), FilterValue("3,1"));
    tap(days[2]);
    EXPECT_EQ(item->value(), FilterValue("1"));
    tap(days[0]);
    EXPECT_TRUE(item->value().isNone());
    EXPECT_EQ(selection(cell), std::vector<bool>(7, false));
}

// Options are matched by value, not by position: "0" selects button 1 of sex, and "2" selects
// button 1 of teacher_main_part. An unset value selects the first button of sex but nothing in
// teacher_qualification, which has no button for it.
TEST_F(FilterPanelRowTest, SingleChoiceSelection) {
    struct Case {
        std::string key;
        FilterValue value;
        std::vector<bool> selected;
    } cases[] = {
        {"sex", "0", {false, true, false}},
        {"sex", {}, {true, false, false}},
        {"is_free", 9, {false, false, false}},  // no option of that value
        {"teacher_main_part", "2", {false, true, false}},
        {"teacher_qualification", {}, {false, false}},
    };
    for (auto& c : cases) {
        auto cell = row(c.key);
        item->setValue(c.value);
        cell->cellForData(item);
        EXPECT_EQ(selection(cell), c.selected) << c.key << " " << c.value.stringValue();
    }
    auto cell = row("school_age");
    tap(cell->buttons()[2]);
    tap(cell->buttons()[2]);  // again: stays chosen
    EXPECT_EQ(item->value(), FilterValue(2));
    EXPECT_EQ(selection(cell), (std::vector<bool>{false, false, true, false, false}));
    tap(cell->buttons()[0]);
    EXPECT_TRUE(item->value().isNone());
}

// Buttons 60 wide start at x 15 and step by 65, so the fifth sits at 15 + 4 * 65 = 275 and ends at
// 335. That fits a cell of 375 but not one of 320, where it wraps to x 15, 27 + 5 points lower at
// y 69.
TEST_F(FilterPanelRowTest, ButtonsWrapAndLongTitlesWiden) {
    auto wide = row("school_age", 375);
    EXPECT_EQ(wide->buttons()[4]->frame(), CGRectMake(275, 37, 60, 27));
    auto narrow = row("school_age", 320);
    EXPECT_EQ(narrow->buttons()[3]->frame(), CGRectMake(210, 37, 60, 27));
    EXPECT_EQ(narrow->buttons()[4]->frame(), CGRectMake(15, 69, 60, 27));
    auto method = row("teach_method");
    EXPECT_EQ(method->buttons()[1]->frame().size.width, 70);
    EXPECT_EQ(SearchHighFilterContentCell::heightForCellWithData(item), 74);
}

// The panel in its pop-up over a results page.
class FilterPanelTest : public SearchFilterPageTest {
protected:
    // The page comes from the base class, so the base set-up must run before the panel can join
    // it.
    void SetUp() override {
        SearchFilterPageTest::SetUp();
        courseFilter->setSearchCourseType(3);
        panel = make<SearchHighFilterContentViewController>();
        panel->setDidFilterChangeBlock([this](const std::vector<FilterElement>& rows) { handed = rows; });
        page->addChildViewController(panel);
        popup = make<SearchFilterPopupController>(panel);
        popup->direction = SearchFilterPopupDirectionUp;
    }
    // Follows the order the panel needs: course type, fresh clones, then the height, which depends
    // on the rows. The 0.3 seconds finish the opening, and the layout pass puts in place the cells
    // that option() looks for. Each call clones again, so edits left from an earlier opening are
    // gone.
    void open() {
        panel->setCourseTypeItem(courseFilter->courseTypeFilterItem);
        panel->setFilterItemArray(courseFilter->cloneOtherFilterItems());
        popup->popupContentSize = CGSizeMake(375, panel->heightForContentView());
        popup->presentInView(page->view(), CGPointMake(187.5, 618), true);
        advance(0.3);
        layout();
    }
    // Searches the cells now in the view tree, so it works only after open(). A row without a cell
    // gives null; an index past the buttons makes at() throw.
    Ref<HighFilterButton> option(const std::string& key, long index) {
        for (auto& cell : findViewsOfClass<SearchHighFilterContentCell>())
            if (cell->filterItem && cell->filterItem->key == key) return cell->buttons().at(static_cast<size_t>(index));
        return nullptr;
    }
    Ref<SearchCourseFilter> courseFilter = make<SearchCourseFilter>();
    Ref<SearchHighFilterContentViewController> panel;
    Ref<SearchFilterPopupController> popup;
    // Stays empty until the panel hands rows over, which lets a test tell no confirmation from an
    // empty list.
    std::optional<std::vector<FilterElement>> handed;
};

// Button 1 of teacher_main_part stands for the value 2 and button 2 for the value 1. Going from
// the first to the second hides the teacher rows, and their values must go too, or the search
// would be narrowed by conditions the user cannot see.
TEST_F(FilterPanelTest, WhoTeachesChangesRowsAndClearsTheHiddenOnes) {
    open();
    EXPECT_EQ(shownKeys(panel->filterItemArray), (Keys{"is_free", "teacher_main_part", "start_date"}));
    auto individual = option("teacher_main_part", 1);
    ASSERT_TRUE(individual);
    tap(individual);
    EXPECT_EQ(shownKeys(panel->filterItemArray),
              (Keys{"is_free", "teacher_main_part", "teacher_qualification", "school_age", "sex", "teacher_type", "start_date"}));
    panelRow(panel->filterItemArray, "school_age")->setValue(2);
    panelRow(panel->filterItemArray, "sex")->setValue("1");
    tap(option("teacher_main_part", 2));  // 机构
    EXPECT_TRUE(panelRow(panel->filterItemArray, "school_age")->value().isNone());
    EXPECT_TRUE(panelRow(panel->filterItemArray, "sex")->value().isNone());
    EXPECT_EQ(shownKeys(panel->filterItemArray), (Keys{"is_free", "teacher_main_part", "org_type", "start_date"}));
    // Hidden rows keep their place in the array and only shrink to height 0, so the index counts
    // them: is_free 0, teacher_main_part 1, org_type 2, teacher_qualification 3, school_age 4.
    EXPECT_EQ(panel->tableView_heightForRowAtIndexPath(panel->tableView, NSIndexPath(4, 0)), 0);  // 教龄范围

    // The set has not changed; 确定 hands the copies over and closes.
    EXPECT_TRUE(panelRow(courseFilter->otherFilterItems, "teacher_main_part")->value().isNone());
    tap(panel->sureButton);
    ASSERT_TRUE(handed);
    EXPECT_EQ(panelRow(*handed, "teacher_main_part")->value(), FilterValue(1));
    EXPECT_FALSE(popup->isVisible());
    advance(0.3);
}

// The values go into the set before open(), so that the clones start with them and the reset has
// something to clear.
TEST_F(FilterPanelTest, ResetClearsOnlyTheCopies) {
    panelRow(courseFilter->otherFilterItems, "is_free")->setValue(2);
    panelRow(courseFilter->otherFilterItems, "week")->setValue("1,3");
    open();
    tap(panel->resetButton);
    for (auto& element : panel->filterItemArray) {
        if (auto item = std::get_if<Ref<FilterItem>>(&element)) {
            EXPECT_TRUE((*item)->value().isNone()) << *(*item)->key;
        }
    }
    EXPECT_TRUE(option("is_free", 0)->isSelected());  // 不限
    EXPECT_EQ(panelRow(courseFilter->otherFilterItems, "is_free")->value(), FilterValue(2));
    EXPECT_FALSE(handed);

    // A tap outside closes without handing anything over; reopening shows the set's values.
    tapAt(CGPointMake(187, 100));  // the mask above the panel
    advance(0.3);
    EXPECT_FALSE(handed);
    open();
    EXPECT_EQ(panelRow(panel->filterItemArray, "is_free")->value(), FilterValue(2));
    EXPECT_TRUE(option("is_free", 2)->isSelected());
}

// The height follows the rows held at the time of the call: 440 with eleven, and 160 once the list
// is cut to three and set again.
TEST_F(FilterPanelTest, HeightFollowsThePageAndTheRows) {
    panel->setFilterItemArray(make<SearchTeacherFilter>()->cloneOtherFilterItems());
    EXPECT_EQ(panel->heightForContentView(), 440);  // 11 rows; room 454
    auto rows = panel->filterItemArray;
    rows.resize(3);
    panel->setFilterItemArray(rows);
    EXPECT_EQ(panel->heightForContentView(), 160);
}

TEST_F(FilterPanelTest, ACourseDateGroupIsADateRangeRowWhoseFieldsRunTheirSubItemsActions) {
    // A course-date group with only its start: the end field shows the placeholder and runs
    // nothing; the start field runs its sub-item's action, which alone writes dates.
    auto dates = make<FilterItemGroup>();
    dates->displayName = "开课日期";
    dates->key = SearchHighFilterContentViewController::kDateGroupKey;
    auto start = FilterItem::itemWithName("开始日期", "start_date", std::nullopt);
    start->displayValue = "2026/12/01";
    std::vector<std::string> ran;
    // Receives the panel's copy of the start item, so the new date lands on the copy. The lambda
    // refers to ran, which must outlive the taps.
    start->action = [&ran](const Ref<FilterItem>& item) {
        ran.push_back(item->key.value_or(""));
        item->displayValue = "2026/12/08";
    };
    dates->addFilterItem(start);
    auto& rows = courseFilter->otherFilterItems;
    rows.insert(rows.end() - 1, Ref<FilterItem>(dates));
    open();
    auto cell = findViewOfClass<SearchFilterSelectDateCell>();
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->reuseIdentifier(), SearchHighFilterContentViewController::kDateCellId);
    EXPECT_EQ(cell->frame().size.height, 70);
    EXPECT_EQ(cell->titleLabel->text(), "开课日期");
    EXPECT_EQ(cell->startTime->displayedText(), "2026/12/01");
    EXPECT_EQ(cell->endTime->displayedText(), SearchFilterSelectDateCell::kPlaceholder);
    tap(cell->endTime);
    EXPECT_TRUE(ran.empty());
    tap(cell->startTime);
    EXPECT_EQ(ran, std::vector<std::string>{"start_date"});
    EXPECT_NE(cell->filterItem, dates) << "the row edits the panel's copy";
    // The action changes only the item; a layout pass then brings the new date into the field.
    cell->setNeedsLayout();
    cell->layoutIfNeeded();
    EXPECT_EQ(cell->startTime->displayedText(), "2026/12/08");
    EXPECT_EQ(dates->items[0]->displayValue, "2026/12/01");
}

using StartDateRowTest = UIKitTest;

TEST_F(StartDateRowTest, TheFirstRowTicksWhenChosenTheOthersAlwaysShowTheirDate) {
    const Ref<UIColor> blue = UIColor::colorWithRed(0x43 / 255.0, 0x7C / 255.0, 0xBE / 255.0, 1);
    struct Case {
        long row;
        const char* caption;
        bool fieldShown;
    } cases[] = {{0, "不限", false}, {1, "开始日期：", true}, {2, "结束时间：", true}, {3, "结束时间：", true}};
    for (auto& c : cases) {
        auto cell = make<StartClassTimeTableViewCell>(UITableViewCellStyleDefault, std::string("StartClassTimeTableViewCell"));
        cell->setFrame(CGRectMake(0, 0, 375, 44));
        cell->setData(c.row, "2026.12.01");
        cell->layoutIfNeeded();
        EXPECT_EQ(cell->tag, c.row + 4444);
        EXPECT_EQ(cell->descriptionLabel->text(), c.caption);
        EXPECT_EQ(cell->dateField->text(), "2026.12.01");
        EXPECT_EQ(cell->dateField->frame(), CGRectMake(285, 15, 80, 15));
        for (bool chosen : {false, true}) {
            cell->setSelected(chosen, false);
            EXPECT_EQ(!cell->dateField->isHidden(), c.fieldShown) << c.row;
            EXPECT_EQ(!cell->checkImageView->isHidden(), chosen && c.row == 0) << c.row;
            EXPECT_EQ(cell->descriptionLabel->textColor->isEqual(blue), chosen) << c.row;
        }
        // The loop above leaves the cell chosen and already blue; without this step the highlight
        // check would pass even if highlighting did nothing.
        cell->setSelected(false, false);
        cell->setHighlighted(true, false);
        EXPECT_TRUE(cell->descriptionLabel->textColor->isEqual(blue));
    }
}

}  // namespace
