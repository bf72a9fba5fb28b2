/*
 * Exercises the choices behind the filter bar: the option list, the subject and area pickers, the
 * category page and the panel rows. In the pop-up contents a tap travels from a cell through the
 * content controller into a shared FilterItem, which takes both a value and a text to display, and
 * the pop-up then closes. The pickers are also tested alone, reporting to a recording delegate.
 * Cells are looked up after a layout pass and animations need clock time, so taps alternate with
 * layout() and advance().
 */
#include <gtest/gtest.h>

#include "platform/foundation/coding/Json.h"
#include "platform/foundation/storage/Settings.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/testing/UIKitTest.h"
#include "search/panels/SearchFilterDetailDisclosureCell.h"
#include "search/panels/SearchFilterMulptleCheckboxCell.h"
#include "search/filterbar/SearchFilterPopupController.h"
#include "search/panels/SearchFilterSwitchCell.h"
#include "search/pickers/CourseFilterCategoryViewController.h"
#include "search/pickers/NewClassCategoryRightTableViewCell.h"
#include "search/panels/SearchNearFilterContentViewController.h"
#include "search/pickers/nearClassCategoryViewRightCell.h"
#include "search/panels/SearchOptionFilterCheckmarkCell.h"
#include "search/panels/SearchOptionFilterContentViewController.h"
#include "search/panels/SearchSubjectFilterContentViewController.h"
#include "ui/base/screens/BaseViewController.h"
#include "search/tests/SearchTestSupport.h"
#include "ui/widgets/controls/SingleButton.h"

namespace {

// An option without an id stands for "no value"; that differs from an option whose id is an empty
// string.
Ref<SearchFilterOptionModel> contentOption(std::optional<std::string> id, const std::string& name) {
    auto o = make<SearchFilterOptionModel>();
    o->ID = std::move(id);
    o->name = name;
    return o;
}

// A results page in a navigation controller, with a content shown in an upward pop-up above
// where its bar would be.
class FilterContentTest : public SearchFilterPageTest {
protected:
    // The content becomes a child of the page before the pop-up wraps it. The clock then runs past
    // the opening and a layout pass creates the rows, so callers can tap at once. The pop-up is
    // returned because tests check its visibility and present it again.
    Ref<SearchFilterPopupController> present(const Ref<UIViewController>& content, double height) {
        page->addChildViewController(content);
        auto popup = make<SearchFilterPopupController>(content);
        popup->direction = SearchFilterPopupDirectionUp;
        popup->popupContentSize = CGSizeMake(375, height);
        popup->presentInView(page->view(), CGPointMake(187.5, 618), true);
        advance(0.3);
        layout();
        return popup;
    }
    // Finds a row by its option's name among the cells now in the view; rows with no option are
    // skipped and null means no match.
    Ref<SearchOptionFilterCheckmarkCell> optionRow(const std::string& name) const {
        for (auto& cell : findViewsOfClass<SearchOptionFilterCheckmarkCell>())
            if (cell->optionItem && cell->optionItem->name == name) return cell;
        return nullptr;
    }
};

TEST_F(FilterContentTest, OptionTickIsTheVeryValue) {
    // Both the kind and the content must agree. A missing id matches an empty value and nothing
    // else, so the "distance" option stays unticked while the item has no value.
    struct Case {
        std::optional<std::string> id;
        FilterValue value;
        bool ticked;
    } cases[] = {
        {std::nullopt, FilterValue(), true}, {std::nullopt, FilterValue("distance"), false},
        {"1", FilterValue(1), false},  // a text id never ticks a number
        {"1", FilterValue("1"), true},       {"distance", FilterValue(), false},
    };
    for (auto& c : cases) {
        auto item = make<FilterItem>();
        item->setValue(c.value);
        EXPECT_EQ(SearchOptionFilterContentViewController::isChosen(contentOption(c.id, "x"), item), c.ticked)
            << c.id.value_or("none") << " " << c.value.stringValue();
    }
}

TEST_F(FilterContentTest, OptionListHeight) {
    // Rows are 40 high and the list stops growing at eight: 12 rows would need 480 but get 320.
    const std::pair<size_t, double> cases[] = {{0, 0}, {3, 120}, {8, 320}, {12, 320}};
    for (auto [count, height] : cases) {
        auto list = make<SearchOptionFilterContentViewController>();
        for (size_t i = 0; i < count; ++i) list->filterOptions.push_back(contentOption(std::to_string(i), "o"));
        EXPECT_EQ(list->heightForContentView(), height) << count;
    }
}

TEST_F(FilterContentTest, OptionChoiceWritesRunsActionThenBlockAndCloses) {
    auto list = make<SearchOptionFilterContentViewController>(std::vector{
        contentOption(std::nullopt, "智能排序"), contentOption("distance", "距离最近"), contentOption("price", "价格最低")});
    auto item = FilterItem::itemWithName("排序", "sort", std::nullopt);
    // Starting from a stored value shows that the tick comes from the item, before anything is
    // tapped.
    item->setValue("distance");
    std::vector<std::string> order;
    // The action records the value and the block records the display text, so the log shows both
    // the order of the calls and that each field was already written when its reader ran.
    item->action = [&order](const Ref<FilterItem>& i) { order.push_back("action:" + i->value().stringValue()); };
    list->setFilterItem(item);
    list->setDidFilterChangeBlock(
        [&order](const Ref<FilterItem>& i) { order.push_back("block:" + i->displayValue.value_or("")); });
    auto popup = present(list, list->heightForContentView());

    ASSERT_EQ(findViewsOfClass<SearchOptionFilterCheckmarkCell>().size(), 3u);
    EXPECT_EQ(optionRow("智能排序")->tickImageView->image(), nullptr);
    EXPECT_NE(optionRow("距离最近")->tickImageView->image(), nullptr);
    EXPECT_EQ(optionRow("距离最近")->frame().size.height, 40);

    // The entry already chosen is reported like any other.
    tap(optionRow("距离最近")->control);
    // The value was "distance" before the tap as well, so the callbacks can't depend on a change.
    EXPECT_EQ(order, (std::vector<std::string>{"action:distance", "block:距离最近"}));
    EXPECT_FALSE(popup->isVisible());

    order.clear();
    // The same pop-up and content are presented again, so closing must leave both usable.
    popup->presentInView(page->view(), CGPointMake(187.5, 618), true);
    advance(0.3);
    layout();
    tap(optionRow("智能排序")->control);
    // The entry without an id clears the value but still sets the display text, which is why the
    // action logs an empty string and the block a name.
    EXPECT_TRUE(item->value().isNone());
    EXPECT_EQ(item->displayValue, "智能排序");
    EXPECT_EQ(order, (std::vector<std::string>{"action:", "block:智能排序"}));
    advance(0.3);
}

// Nesting these calls builds the subject tree; a subject made without children is a leaf.
Ref<SubjectModel> contentSubject(int64_t id, const std::string& name, std::vector<Ref<SubjectModel>> children = {}) {
    auto s = make<SubjectModel>();
    s->subject_id = id;
    s->name = name;
    s->child = std::move(children);
    return s;
}

TEST_F(FilterContentTest, PickerHeightsInWholeRowsWithinTheRoom) {
    // Rows are 44 high. The wanted height is the number of entries with a minimum of five rows,
    // then cut to the whole rows that fit: with a page of 400 the room is 400 − 49 − 64 − 100 =
    // 187, so four rows or 176.
    struct Case {
        size_t entries;
        double page;
        double height;
    } cases[] = {
        {3, 667, 220},   // five rows wanted
        {12, 667, 440},  // 528 wanted; room 667 − 49 − 64 − 100 = 454 → 440
        {6, 667, 264},
        {3, 400, 176},  // room 187 → 176
    };
    for (auto& c : cases) EXPECT_EQ(searchPickerPopupHeight(c.entries, c.page), c.height) << c.entries << " " << c.page;

    // The screen size is cached, so the profile has to be reloaded after the setting changes. On
    // this smaller screen the margin is 60: 667 − 49 − 64 − 60 = 494 holds eleven rows.
    Settings::shared()->set("device.screen", "320x568@2");
    UIScreen::mainScreen()->reloadProfile();
    EXPECT_EQ(searchPickerPopupHeight(12, 667), 484);  // margin 60: room 494
    EXPECT_EQ(searchPickerPopupHeight(12, 700), 484);  // room 527
    // The system version takes effect without a reload. Twenty points less at the top raise the
    // room from 527 to 547, just enough for all twelve rows at 528.
    Settings::shared()->set("device.systemVersion", "6.1");
    EXPECT_EQ(searchPickerPopupHeight(12, 700), 528);  // 44-point top bars: room 547
}

TEST_F(FilterContentTest, SubjectChoiceAndReopeningStartsOverWithTheMark) {
    // The three entries cover a top-level leaf, a branch of two levels and a branch of three,
    // because a tap on each kind of node means something different.
    std::vector<Ref<SubjectModel>> tree = {
        contentSubject(0, "全部"),
        contentSubject(1, "语文", {contentSubject(11, "作文"), contentSubject(12, "阅读")}),
        contentSubject(2, "数学", {contentSubject(21, "奥数", {contentSubject(211, "竞赛")}), contentSubject(22, "几何")}),
    };
    auto content = make<SearchSubjectFilterContentViewController>(tree);
    auto item = FilterItem::itemWithName("全部科目", "subject_id", std::nullopt);
    int changes = 0;
    content->setDidFilterChangeBlock([&changes](const Ref<FilterItem>&) { ++changes; });
    content->setFilterItem(item);
    auto popup = present(content, 220);
    auto picker = content->contentView;
    EXPECT_EQ(content->heightForContentView(), 220);

    // 数学 shows its second level as headers; 奥数 opens its grid, whose child is handed over.
    picker->tableView_didSelectRowAtIndexPath(picker->leftTableView, NSIndexPath(2, 0));
    layout();
    ASSERT_TRUE(tapText("奥数"));
    // A second-level subject with children opens instead of being chosen, so nothing is reported
    // yet. The layout pass that follows creates the grid row holding the next button to tap.
    EXPECT_EQ(changes, 0);
    layout();
    ASSERT_TRUE(tapText("竞赛"));
    EXPECT_EQ(item->value(), FilterValue(211));
    EXPECT_EQ(item->displayValue, "竞赛");
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(popup->isVisible());
    advance(0.3);

    // Reopened: the chosen subject's branch is selected and open, its button marked.
    popup->presentInView(page->view(), CGPointMake(187.5, 618), true);
    advance(0.3);
    layout();
    // The marks are rebuilt from the item's value, 211: left row 2, its first second-level
    // subject, and the first button in that subject's grid.
    EXPECT_EQ(picker->selectIndex(), 2);
    EXPECT_EQ(picker->subSelectIndex(), 0);
    EXPECT_EQ(picker->subject_id(), 211);
    EXPECT_EQ(picker->leftTableView->indexPathForSelectedRow(), NSIndexPath(2, 0));
    auto grid = findViewOfClass<NewClassCategoryRightTableViewCell>();
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->selectIndex(), 0);
    EXPECT_FALSE(grid->selectView()->isHidden());
    ASSERT_TRUE(tapText("全部"));  // a top-level "全部" reports itself
    // Zero is a real subject id here and is stored as a number, not treated as "no value".
    EXPECT_EQ(item->value(), FilterValue(0));
    EXPECT_EQ(item->displayValue, "全部");
    advance(0.3);
}

// The pickers on their own, in a window, reporting to a recorder.
class PickerTest : public FilterContentTest {
protected:
    // Recorders keep the reported models themselves, so tests can check ids, names and the number
    // of reports. Two are needed because the pickers hand over different model types.
    struct Subjects : NSObject, NewClassCategoryViewDelegate {
        std::vector<Ref<SubjectModel>> got;
        void subjectPressed(const Ref<SubjectModel>& s) override { got.push_back(s); }
    };
    struct Areas : NSObject, nearClassCategoryViewDelegate {
        std::vector<Ref<SearchFilterOptionModel>> got;
        void subjectPressed(const Ref<SearchFilterOptionModel>& o) override { got.push_back(o); }
    };
    // The layout pass before returning gives the picker's tables their real widths, which the grid
    // calculations read.
    template <class Picker> Ref<Picker> shown() {
        auto picker = make<Picker>(CGRectMake(0, 64, 375, 400));
        page->view()->addSubview(picker);
        layout();
        return picker;
    }
    // Ids count up from the base in the order of the names: base 210 with two names gives 210 and
    // 211.
    std::vector<Ref<SubjectModel>> children(int64_t base, const std::vector<std::string>& names) {
        std::vector<Ref<SubjectModel>> out;
        for (size_t i = 0; i < names.size(); ++i) out.push_back(contentSubject(base + static_cast<int64_t>(i), names[i]));
        return out;
    }
};

TEST_F(PickerTest, GridLinesFollowTheScreenAndMarksFollowTheirTitles) {
    auto seven = contentSubject(1, "七", children(10, {"a", "b", "c", "d", "e", "f", "g"}));
    EXPECT_EQ(NewClassCategoryRightTableViewCell::columns(), 3);  // 2x, 667 tall
    // Seven children in three columns fill three lines of 44, the last one partly. A subject
    // without children takes no height at all.
    EXPECT_EQ(NewClassCategoryRightTableViewCell::getCellHeightWithData(seven), 132);
    EXPECT_EQ(NewClassCategoryRightTableViewCell::getCellHeightWithData(contentSubject(2, "空")), 0);

    // A short title gets a 23-point mark 20 wider than the text; a title wider than its column
    // ends 5 before the next column, wraps, and gets a 37-point mark 15 wider than the button.
    auto top = contentSubject(
        1, "数学",
        {contentSubject(10, "全部"), contentSubject(11, "奥数",
                                                    {contentSubject(111, "几何"), contentSubject(112, "高中数学竞赛强化训练营"),
                                                     contentSubject(113, "全部")})});
    auto picker = shown<NewClassCategoryView>();
    auto got = make<Subjects>();
    picker->setDelegate(got);
    picker->setCategorysArr({top});
    // The long title is chosen by id first, so its mark is checked before a tap moves it.
    picker->setSubject_id(112);
    layout();
    auto grid = findViewOfClass<NewClassCategoryRightTableViewCell>();
    ASSERT_TRUE(grid);
    // Three 59-point columns share the table's width less 30, and the two gaps between them take
    // what is left. The pitch is one column plus one gap, so button n starts at n times the pitch.
    const CGFloat pitch = (picker->rightTableView->frame().size.width - 30 - 3 * 59) / 2 + 59;
    // Grid buttons carry the tag 100 plus their index, so 101 is the second child.
    auto wide = cast<UIButton>(grid->btnView()->viewWithTag(101));
    ASSERT_TRUE(wide);
    EXPECT_EQ(wide->frame(), CGRectMake(pitch, 0, pitch - 5, 44));
    EXPECT_EQ(grid->selectView()->frame(), CGRectMake(pitch - 10, 3, pitch - 5 + 15, 37));
    EXPECT_EQ(grid->selectView()->layer()->cornerRadius, 17);
    tap(cast<UIButton>(grid->btnView()->viewWithTag(100)));
    // The two glyphs are 26 wide, so the mark is 46 wide. As with the wide button, it starts 10 to
    // the left of its title.
    EXPECT_EQ(grid->selectView()->frame(), CGRectMake(-10, 11, 26 + 20, 23));
    EXPECT_TRUE(cast<UIButton>(grid->btnView()->viewWithTag(100))->isSelected());
    EXPECT_FALSE(wide->isSelected());
    ASSERT_EQ(got->got.size(), 1u);
    EXPECT_EQ(got->got[0]->subject_id, 111);

    // "全部" in the grid stands for the second level, a "全部" header for the top level.
    tap(cast<UIButton>(grid->btnView()->viewWithTag(102)));
    // This header belongs to the entry with id 10, yet the report below carries id 1, that of the
    // top-level subject.
    tap(findViewOfClass<UIButton>(picker->rightTableView->headerViewForSection(0)));
    ASSERT_EQ(got->got.size(), 3u);
    EXPECT_EQ(got->got[1]->subject_id, 11);
    EXPECT_EQ(got->got[2]->subject_id, 1);
    // The grid's mark moves with a tap, but the picker's own id changes when its owner sets it. An
    // owner that wants the two to agree must write the choice back.
    EXPECT_EQ(picker->subject_id(), 112) << "a report changes nothing in the picker";

    Settings::shared()->set("device.screen", "320x568@2");
    UIScreen::mainScreen()->reloadProfile();
    // The same seven children now take four lines, 4 × 44 = 176, because fewer fit side by side.
    EXPECT_EQ(NewClassCategoryRightTableViewCell::getCellHeightWithData(seven), 176);
}

TEST_F(PickerTest, ChoosingByIdOpensItsBranchAndHeadersFoldAndUnfold) {
    // Second-level subjects are the sections of the right table. An open section has one row, the
    // grid with all its children, and a folded one has none, so row counts show what is open.
    std::vector<Ref<SubjectModel>> tree = {
        contentSubject(1, "小学", {contentSubject(11, "语文", children(110, {"阅读"})), contentSubject(12, "数学")}),
        contentSubject(2, "初中", {contentSubject(21, "物理", children(210, {"力学", "电学"}))}),
    };
    auto picker = shown<NewClassCategoryView>();
    picker->setCategorysArr(tree);
    picker->setSubject_id(999);  // matches nothing: the first branch of the first entry opens
    layout();
    EXPECT_EQ(picker->leftTableView->indexPathForSelectedRow(), NSIndexPath(0, 0));
    EXPECT_EQ(picker->rightTableView->numberOfRowsInSection(0), 1);
    EXPECT_EQ(picker->rightTableView->numberOfRowsInSection(1), 0);

    picker->setSubject_id(2);  // a top-level entry: only its left row
    layout();
    // The left index moves to the second entry while −1 records that no second-level subject is
    // chosen, and the sections stay folded.
    EXPECT_EQ(picker->selectIndex(), 1);
    EXPECT_EQ(picker->subSelectIndex(), -1);
    EXPECT_EQ(picker->rightTableView->numberOfRowsInSection(0), 0);

    // A third-level id has to set all three levels: the left row, the open section and the marked
    // button. 211 is the second child of its parent, hence index 1 and tag 101.
    picker->setSubject_id(211);
    layout();
    EXPECT_EQ(picker->rightTableView->numberOfRowsInSection(0), 1);
    auto grid = findViewOfClass<NewClassCategoryRightTableViewCell>();
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->selectIndex(), 1);
    EXPECT_TRUE(cast<UIButton>(grid->btnView()->viewWithTag(101))->isSelected());

    // Header taps flip the open flag on the subject model itself, so the caller's tree sees the
    // change. Models shared between pickers would therefore share their folds as well.
    ASSERT_TRUE(tapText("物理"));  // open: folds
    EXPECT_EQ(picker->rightTableView->numberOfRowsInSection(0), 0);
    EXPECT_EQ(tree[1]->child[0]->isSelected, 0);
    ASSERT_TRUE(tapText("物理"));
    EXPECT_EQ(picker->rightTableView->numberOfRowsInSection(0), 1);
    // The open state lives in the models: shown again, the branch is still open.
    picker->setCategorysArr(tree);
    picker->tableView_didSelectRowAtIndexPath(picker->leftTableView, NSIndexPath(1, 0));
    EXPECT_EQ(picker->rightTableView->numberOfRowsInSection(0), 1);

    // An empty list is valid input: a message takes the place of the rows and has to go again once
    // data returns.
    picker->setCategorysArr({});
    layout();
    EXPECT_TRUE(findViewByText(NewClassCategoryView::kEmptyMessage));
    picker->setCategorysArr(tree);
    layout();
    EXPECT_FALSE(findViewByText(NewClassCategoryView::kEmptyMessage));
}

TEST_F(FilterContentTest, AreaChoiceTakesTheSubAreaIdAndName) {
    auto near = contentOption("near", "附近");
    near->items = {contentOption("1000", "1公里"), contentOption("3000", "3公里（智能范围）")};
    auto district = contentOption("hd", "海淀区");
    district->items = {contentOption("hd-all", "全部海淀区"), contentOption("zgc", "中关村")};
    auto content = make<SearchNearFilterContentViewController>(std::vector{near, district});
    auto item = FilterItem::itemWithName("附近", "nearby_option", std::nullopt);
    // The item has a display text but no value, so the picker must find the current choice by
    // name.
    item->displayValue = "中关村";
    content->setFilterItem(item);
    auto popup = present(content, 220);
    auto picker = content->contentView;
    // The chosen sub-area's area is shown, the sub-area selected, only under its own area.
    EXPECT_EQ(picker->leftIndex, 1);
    EXPECT_EQ(picker->rightIndex, 1);
    EXPECT_EQ(picker->rightTableView->indexPathForSelectedRow(), NSIndexPath(1, 0));
    // The other area also has a second row, so keeping just the row index would wrongly mark it.
    // The selection has to be cleared here and restored on the way back.
    picker->tableView_didSelectRowAtIndexPath(picker->leftTableView, NSIndexPath(0, 0));
    EXPECT_FALSE(picker->rightTableView->indexPathForSelectedRow());
    picker->tableView_didSelectRowAtIndexPath(picker->leftTableView, NSIndexPath(1, 0));
    EXPECT_EQ(picker->rightTableView->indexPathForSelectedRow(), NSIndexPath(1, 0));
    // The first sub-area stands for the whole area.
    layout();
    ASSERT_TRUE(tapText("全部海淀区"));
    // The id comes from the sub-area but the text from its area, so the bar reads as the district
    // and the query still gets the id of the whole-district entry.
    EXPECT_EQ(item->value(), FilterValue("hd-all"));
    EXPECT_EQ(item->displayValue, "海淀区");
    EXPECT_FALSE(popup->isVisible());
    advance(0.3);

    popup->presentInView(page->view(), CGPointMake(187.5, 618), true);
    advance(0.3);
    picker->tableView_didSelectRowAtIndexPath(picker->leftTableView, NSIndexPath(0, 0));
    layout();
    ASSERT_TRUE(tapText("3公里（智能范围）"));
    // A sub-area further down the list reports its own id and its own name.
    EXPECT_EQ(item->value(), FilterValue("3000"));
    EXPECT_EQ(item->displayValue, "3公里（智能范围）");
    advance(0.3);
}

TEST_F(PickerTest, AllAreasHasOneRowWithoutAnIdAndNamesSelectTheirArea) {
    // The child given to this entry must not show up: the picker puts a single row of its own in
    // its place.
    auto all = contentOption("0", "全部区域");
    all->items = {contentOption("x", "别的")};
    auto district = contentOption("hd", "海淀区");
    district->items = {contentOption("hd-all", "全部海淀区"), contentOption("zgc", "中关村")};
    auto picker = shown<nearClassCategoryView>();
    auto got = make<Areas>();
    picker->setDelegate(got);
    picker->setDataArray({all, district});
    // The replacement has to happen on the picker's side. Writing it into the caller's option
    // would lose that option's children for any later use.
    EXPECT_EQ(all->items.size(), 1u) << "the caller's option keeps its children";

    // An area's own name selects its first row, a sub-area's name selects that row, and an unknown
    // or empty name falls back to the first area.
    struct Case {
        std::string name;
        int64_t left, right;
    } cases[] = {{"海淀区", 1, 0}, {"中关村", 1, 1}, {"朝阳区", 0, 0}, {"", 0, 0}};
    for (auto& c : cases) {
        picker->setSubject(c.name);
        EXPECT_EQ(picker->leftIndex, c.left) << c.name;
        EXPECT_EQ(picker->rightIndex, c.right) << c.name;
        EXPECT_EQ(picker->rightTableView->indexPathForSelectedRow(), NSIndexPath(c.right, 0)) << c.name;
    }
    // The loop's last case leaves the first area selected, so the single row counted here is the
    // one standing for all areas.
    layout();
    EXPECT_EQ(picker->rightTableView->numberOfRowsInSection(0), 1);
    EXPECT_EQ(picker->tableView_heightForRowAtIndexPath(picker->leftTableView, NSIndexPath(0, 0)), 44);
    EXPECT_EQ(picker->tableView_heightForRowAtIndexPath(picker->rightTableView, NSIndexPath(0, 0)), 40);
    EXPECT_EQ(findViewsOfClass<nearClassCategoryViewRightCell>().size(), 1u);
    picker->tableView_didSelectRowAtIndexPath(picker->rightTableView, NSIndexPath(0, 0));
    picker->tableView_didSelectRowAtIndexPath(picker->leftTableView, NSIndexPath(1, 0));
    picker->tableView_didSelectRowAtIndexPath(picker->rightTableView, NSIndexPath(0, 0));
    // Two reports for three selections: choosing an area on the left just switches the right
    // table, and a choice is made on the right.
    ASSERT_EQ(got->got.size(), 2u);
    EXPECT_EQ(got->got[0]->name, "全部区域");
    // A missing id tells the receiver to apply no area limit, although the caller's option had the
    // id "0".
    EXPECT_FALSE(got->got[0]->ID);
    EXPECT_EQ(got->got.back()->name, "海淀区");
    EXPECT_EQ(got->got.back()->ID, "hd-all");
}

TEST_F(FilterContentTest, CategoryPageStartsWithAllMarksTheCurrentAndHandsTheTappedBack) {
    Json categories = Json::array({{{"id", "7"}, {"name", "钢琴"}}, {{"id", "8"}, {"name", "吉他"}}});
    auto list = make<CourseFilterCategoryViewController>();
    std::vector<Json> picked;
    list->selectBlock = [&picked](const Json& category) { picked.push_back(category); };
    page->navigationController()->pushViewController(list, false);
    layout();
    // The list is passed as an lvalue and gains an entry at the front, so the positions of the
    // caller's categories shift by one.
    list->setCategoryArray(categories);
    ASSERT_EQ(categories.size(), 3u) << "the entry goes into the caller's own list";
    EXPECT_EQ(jsonString(categories[0], "id"), "-1");
    EXPECT_EQ(jsonString(categories[0], "name"), "全部类别");
    list->setCurrentCategoryID("8");
    layout();
    // Id "8" was at position 1 before the entry was added in front and is now row 2. Rows and
    // array positions match.
    EXPECT_EQ(list->markedRow(), 2);
    EXPECT_TRUE(list->tableView->cellForRowAtIndexPath(NSIndexPath(2, 0))->accessoryView());
    EXPECT_FALSE(list->tableView->cellForRowAtIndexPath(NSIndexPath(1, 0))->accessoryView());
    list->setCurrentCategoryID("99");
    // An id that matches no category falls back to the row for all categories, so there is a
    // marked row even then.
    EXPECT_EQ(list->markedRow(), 0);
    layout();
    ASSERT_TRUE(tapText("钢琴"));
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(jsonString(picked[0], "id"), "7");
    // Choosing also leaves the page; the clock must run past the pop animation before the
    // navigation stack is checked.
    advance(0.5);
    EXPECT_EQ(page->navigationController()->topViewController(), page);
}

// --- the panel rows

class FilterRowTest : public UIKitTest {
protected:
    // The base set-up comes first because the window and the text mode depend on it. Each test
    // gets a fresh root controller.
    void SetUp() override {
        UIKitTest::SetUp();
        useFixedAdvanceText();
        root = make<UIViewController>();
        showWindow(root);
    }
    // The cell sits directly in the root view without a table, so the test fixes its frame: 375
    // wide and 40 high, starting at y 100. Laying it out here lets callers read the positions of
    // its parts.
    template <class Cell> Ref<Cell> shown() {
        auto cell = make<Cell>(UITableViewCellStyleDefault, std::string("row"));
        cell->setFrame(CGRectMake(0, 100, 375, 40));
        root->view()->addSubview(cell);
        cell->layoutIfNeeded();
        return cell;
    }
    Ref<UIViewController> root;
};

TEST_F(FilterRowTest, SwitchRowStoresSwitchValues) {
    auto cell = shown<SearchFilterSwitchCell>();
    auto item = FilterItem::itemWithName("地图模式", "map_mode", std::nullopt);
    int actions = 0;
    item->action = [&actions](const Ref<FilterItem>&) { ++actions; };
    cell->setFilterItem(item);
    EXPECT_FALSE(cell->filterSwitch->isOn());
    EXPECT_EQ(cell->filterSwitch->frame().origin.x, 375 - 20 - cell->filterSwitch->frame().size.width);

    // The point is halfway down the row and well left of the switch, so the row itself must pass
    // the tap on.
    tapAt(CGPointMake(100, 120));  // beside the switch
    EXPECT_TRUE(cell->filterSwitch->isOn());
    EXPECT_EQ(item->value(), FilterValue(true));
    tap(cell->filterSwitch);
    EXPECT_FALSE(cell->filterSwitch->isOn());
    EXPECT_EQ(item->value(), FilterValue(false));  // off is stored, not nothing
    // One action for each tap, whichever part of the row was hit.
    EXPECT_EQ(actions, 2);

    // The same item again: the switch follows the value, the title stays.
    item->displayName = "改名";
    item->setValue(true);
    cell->setFilterItem(item);
    EXPECT_TRUE(cell->filterSwitch->isOn());
    EXPECT_EQ(cell->titleLabel->text(), "地图模式");
}

TEST_F(FilterRowTest, DisclosureRowShowsTheDefaultWhenNothingIsChosen) {
    auto cell = shown<SearchFilterDetailDisclosureCell>();
    // The chosen text wins over the default, and an empty one counts as nothing chosen. With
    // neither, the label gets an empty string rather than no text.
    const struct {
        std::string shown;
        std::optional<std::string> fallback, expected;
    } cases[] = {{"海淀区", "不限", "海淀区"}, {"", "不限", "不限"}, {"", std::nullopt, ""}};
    auto item = FilterItem::itemWithName("区域", "area", std::nullopt);
    for (auto& c : cases) {
        item->displayValue = c.shown;
        item->defaultDisplayValue = c.fallback;
        // One item is changed and set again for all cases, so the row can't skip the update
        // because the pointer is unchanged.
        cell->setFilterItem(item);  // the same item refreshes too
        EXPECT_EQ(cell->detailTitleLabel->text(), c.expected) << c.shown;
        EXPECT_EQ(cell->titleLabel->text(), "区域");
    }
}

TEST_F(FilterRowTest, CheckboxRowColumnsRefillAndReports) {
    auto cell = shown<SearchFilterMulptleCheckboxCell>();
    std::vector<Ref<FilterItem>> three = {FilterItem::itemWithName("有视频", "video", std::nullopt),
                                          FilterItem::itemWithName("本地", "local", std::nullopt),
                                          FilterItem::itemWithName("有课程", "has_class", std::nullopt)};
    // The value is stored before the row is filled, so the box has to take its initial state from
    // the item.
    three[1]->setValue(true);
    cell->setFilterItems(three);
    auto boxes = findViewsOfClass<SingleButton>(cell);
    ASSERT_EQ(boxes.size(), 3u);
    // The row keeps 15 free on each side and splits the rest evenly: 345 / 3 = 115, so the boxes
    // start at 15, 130 and 245.
    const double column = (375 - 30) / 3.0;
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(boxes[i]->frame().origin.x, 15 + column * static_cast<double>(i));
        EXPECT_DOUBLE_EQ(boxes[i]->frame().size.width, column);
        EXPECT_EQ(boxes[i]->alignment(), SingleButton::kAlignmentLeft);
    }
    EXPECT_TRUE(boxes[1]->isSelected());

    std::vector<std::string> seen;
    // Reading the item inside the block checks the order: the value must be stored before the
    // block runs, since the block receives no arguments.
    cell->setValueChangedBlock([&] { seen.push_back(three[0]->value().stringValue()); });
    tap(boxes[0]);
    EXPECT_EQ(seen, std::vector<std::string>{"1"});  // once, with the new state already stored
    tap(boxes[0]);
    // Clearing a box stores false, which is different from having no value.
    EXPECT_EQ(three[0]->value(), FilterValue(false));

    cell->setFilterItems({three[2]});
    // Refilling replaces the boxes, so they have to be looked up again; the earlier references no
    // longer belong to the row. A single box takes the full 345 and another alignment.
    boxes = findViewsOfClass<SingleButton>(cell);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]->alignment(), SingleButton::kAlignmentFill);
    EXPECT_DOUBLE_EQ(boxes[0]->frame().size.width, 375 - 30);
    EXPECT_EQ(boxes[0]->tag, 11);
}

}  // namespace
