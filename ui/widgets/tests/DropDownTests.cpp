// The pop-over choosers: the drop-down's panel height, placement and closing on the clock,
// the filter bar's columns and lists, and the picker sheet's slide and buttons.

#include <gtest/gtest.h>

#include "platform/uikit/bars/UIToolbar.h"
#include "platform/uikit/controllers/UIViewController.h"
#include "platform/uikit/testing/UIKitTest.h"
#include "ui/widgets/controls/CustomPickerView.h"
#include "ui/widgets/controls/DropDown.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/widgets/controls/VXDropDownListView.h"

namespace {

// Opens choosers over a real window, so that taps, layout and animations run as on a screen. The
// button's frame is the base of the placement numbers below: left edge 40, top 200, bottom 230,
// width 90.
class DropDownTest : public UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        screen = make<UIViewController>();
        showWindow(screen);
        host = screen->view();
        button = make<UIButton>(CGRectMake(40, 200, 90, 30));
        host->addSubview(button);
    }
    // Titles count from 1 while rows count from 0, so row 1 carries the number 2.
    std::vector<std::string> titles(size_t n) {
        std::vector<std::string> out;
        for (size_t i = 0; i < n; ++i) out.push_back("第" + std::to_string(i + 1) + "课时");
        return out;
    }
    // Records what the two closures report: each chosen value with its row, and how often the
    // dismissal was told.
    struct Chosen {
        std::vector<std::pair<Json, long>> rows;
        int dismissed = 0;
    };
    // The closures hold chosen by reference, so it has to outlive every call the drop-down can
    // still make. The panel is 120 wide, unlike the button's 90, which tells a given width from
    // the button's own.
    void open(const Ref<DropDown>& drop, size_t rows, CGFloat height, Chosen& chosen) {
        drop->showDropDown(
            button, host, height, 120, titles(rows),
            [&chosen](const Json& value, long row) { chosen.rows.emplace_back(value, row); }, [&chosen] { ++chosen.dismissed; });
    }
    Ref<UIViewController> screen;
    Ref<UIView> host;
    Ref<UIButton> button;
};

// The panel shows at most five rows. Eight rows of 35 give 5 * 35 = 175 and scroll, while exactly
// five rows of 40 give 200 and do not.
TEST_F(DropDownTest, PanelHeightPlacementAndScrollingFollowTheRowsAndDirection) {
    struct Case {
        size_t titles;
        CGFloat rowHeight;
        int32_t dirction;
        CGFloat panelHeight;
        bool scrolls;
    };
    for (const Case& c : {Case{3, 30, 1, 90, false}, Case{8, 35, 1, 175, true}, Case{5, 40, 1, 200, false},
                          Case{3, 30, 0, 90, false}, Case{6, 30, 2, 150, true}}) {
        SCOPED_TRACE(testing::Message() << c.titles << " rows, dirction " << c.dirction);
        auto drop = make<DropDown>();
        drop->setDirction(c.dirction);
        Chosen chosen;
        open(drop, c.titles, c.rowHeight, chosen);
        EXPECT_TRUE(drop->isopen);
        EXPECT_EQ(drop->superview(), host);
        // The drop-down covers the whole host and only its panel is small; the clear rest is what
        // catches taps outside.
        EXPECT_EQ(drop->frame(), host->bounds());
        auto panel = drop->contentView();
        EXPECT_TRUE(CGAffineTransformIsIdentity(panel->transform()));
        const CGRect f = panel->frame();
        EXPECT_EQ(f.origin.x, 40);
        EXPECT_EQ(f.size.width, 120);
        EXPECT_EQ(f.size.height, c.panelHeight);
        if (c.dirction == 1) {
            // Downward, the panel's top meets the button's bottom, 200 + 30, and the shadow falls
            // away from the button.
            EXPECT_EQ(f.origin.y, 230);
            EXPECT_EQ(panel->layer()->shadowOffset.height, 2);
        } else {
            // Any other value opens upward: the panel's bottom lies on the button's top.
            EXPECT_EQ(CGRectGetMaxY(f), 200);
            EXPECT_EQ(panel->layer()->shadowOffset.height, -2);
        }
        EXPECT_EQ(drop->table()->scrollEnabled, c.scrolls);
        EXPECT_EQ(drop->table()->numberOfRowsInSection(0), static_cast<long>(c.titles));
        EXPECT_EQ(drop->table()->frame().size.height, c.panelHeight);
        // Closing and waiting out the fade takes this drop-down off the host before the next case
        // opens its own.
        drop->hideDropDown();
        advance(0.25);
    }
}

// The value handed over comes from data when it is set: row 1 of the second case is 17. Without
// data the row's title is used, and an array too short for the row gives a null value, not the
// title.
TEST_F(DropDownTest, ChoosingARowClosesAtOnceHandsTheValueAndTellsTheDismissalAfterTheFade) {
    struct Case {
        Json data;
        Json expected;
    };
    for (const Case& c :
         {Case{Json(), Json("第2课时")}, Case{Json::array({"a", 17, "c"}), Json(17)}, Case{Json::array({"only"}), Json()}}) {
        SCOPED_TRACE(c.data.dump());
        auto drop = make<DropDown>();
        drop->setData(c.data);
        Chosen chosen;
        open(drop, 3, 30, chosen);
        layout();
        ASSERT_TRUE(drop->table()->userTapRowAtIndexPath(NSIndexPath::indexPathForRow(1, 0)));
        EXPECT_FALSE(drop->isopen);
        ASSERT_EQ(chosen.rows.size(), 1u);
        EXPECT_EQ(chosen.rows[0].first, c.expected);
        EXPECT_EQ(chosen.rows[0].second, 1);
        // The chosen closure runs while the panel fades; the dismissal follows 0.25 s later.
        EXPECT_EQ(chosen.dismissed, 0);
        EXPECT_EQ(drop->superview(), host);
        // The animation's end value can be read at once, so alpha is already 0 while the view is
        // still on the host.
        EXPECT_EQ(drop->contentView()->alpha(), 0);
        // The steps of 0.24 and 0.02 enclose the 0.25 s mark: nothing is told before it,
        // everything after it.
        advance(0.24);
        EXPECT_EQ(chosen.dismissed, 0);
        advance(0.02);
        EXPECT_EQ(chosen.dismissed, 1);
        EXPECT_FALSE(drop->superview());
        // Alpha and transform are put back once the view is gone, so the same drop-down can be
        // shown again.
        EXPECT_EQ(drop->contentView()->alpha(), 1);
        EXPECT_TRUE(CGAffineTransformIsIdentity(drop->contentView()->transform()));
    }
}

TEST_F(DropDownTest, ASecondOpeningOnlyReplacesTheClosuresAndATapOutsideCloses) {
    auto drop = make<DropDown>();
    Chosen first, second;
    open(drop, 3, 30, first);
    // Every argument differs from the first opening, so the checks can tell which ones were taken.
    // Row height, width and titles stay as they were (3 * 30 = 90 high, 120 wide); only the
    // closures change.
    drop->showDropDown(
        button, host, 44, 200, titles(6), [&second](const Json& v, long row) { second.rows.emplace_back(v, row); },
        [&second] { ++second.dismissed; });
    EXPECT_EQ(drop->list().size(), 3u);
    EXPECT_EQ(drop->height(), 30);
    EXPECT_EQ(drop->contentView()->frame().size, CGSizeMake(120, 90));
    layout();
    ASSERT_TRUE(drop->table()->userTapRowAtIndexPath(NSIndexPath::indexPathForRow(2, 0)));
    advance(0.25);
    // The first pair of closures is dropped without being called, not even to tell a dismissal.
    EXPECT_TRUE(first.rows.empty());
    ASSERT_EQ(second.rows.size(), 1u);
    EXPECT_EQ(second.rows[0].first, Json("第3课时"));
    EXPECT_EQ(second.dismissed, 1);

    // The same drop-down opens again; a tap on the clear layer outside the panel closes it.
    Chosen third;
    open(drop, 2, 30, third);
    // The panel spans x 40 to 160 and y 230 to 290, so this point lies well outside it. Converting
    // to a null view gives window coordinates, which the tap needs.
    tapAt(host->convertPoint(CGPointMake(300, 500), nullptr));
    EXPECT_FALSE(drop->isopen);
    advance(0.25);
    EXPECT_FALSE(drop->superview());
    EXPECT_EQ(third.dismissed, 1);
    EXPECT_TRUE(third.rows.empty());

    // The button-width and button's-superview forms.
    auto narrow = make<DropDown>();
    // This form takes the width of 90 from the button and the host from the button's superview.
    // With no direction set the panel opens downward, at 230, and is 2 * 30 = 60 high.
    narrow->showDropDown(button, 30, titles(2), nullptr, nullptr);
    EXPECT_EQ(narrow->superview(), host);
    EXPECT_EQ(narrow->contentView()->frame(), CGRectMake(40, 230, 90, 60));
    layout();
    // No closures set: a row choice calls nothing.
    ASSERT_TRUE(narrow->table()->userTapRowAtIndexPath(NSIndexPath::indexPathForRow(0, 0)));
    advance(0.25);
    EXPECT_FALSE(narrow->superview());
}

// The first closing would finish 0.25 s after the hide. Reopening at 0.1 s and looking at 0.3 s
// goes past that moment, so a late completion that still removed the view or told a dismissal
// would show here.
TEST_F(DropDownTest, ReopeningWhileTheListFadesKeepsItOpen) {
    auto drop = make<DropDown>();
    Chosen chosen;
    open(drop, 3, 30, chosen);
    drop->hideDropDown();
    advance(0.1);
    open(drop, 3, 30, chosen);
    advance(0.2);
    EXPECT_TRUE(drop->isopen);
    EXPECT_EQ(drop->superview(), host);
    EXPECT_EQ(chosen.dismissed, 0);
}

// The index arrives as text. Blank or missing text marks no row and is not read as 0; the case "0"
// shows that row 0 can still be marked.
TEST_F(DropDownTest, TheDefaultIndexTextMarksItsRowOrange) {
    struct Case {
        std::optional<std::string> defaultIndex;
        long marked;  // -1: none
    };
    for (const Case& c : {Case{"2", 2}, Case{" \n", -1}, Case{"", -1}, Case{std::nullopt, -1}, Case{"0", 0}}) {
        SCOPED_TRACE(c.defaultIndex.value_or("(none)"));
        auto drop = make<DropDown>();
        drop->setDefaultIndex(c.defaultIndex);
        drop->setTextAlignment(NSTextAlignmentLeft);
        Chosen chosen;
        open(drop, 4, 30, chosen);
        for (long row = 0; row < 4; ++row) {
            auto cell = drop->table()->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(row, 0));
            ASSERT_TRUE(cell);
            auto label = cell->textLabel();
            EXPECT_EQ(label->textAlignment, NSTextAlignmentLeft);
            EXPECT_EQ(label->font()->pointSize(), 14);
            // A marked value of -1 equals no row, so all four labels are then expected in grey.
            EXPECT_TRUE(UIColorEqual(label->textColor,
                                     row == c.marked ? UIColor_VXCommon::vx_orange_600() : UIColor_VXCommon::vx_grey_600()))
                << row;
        }
        drop->hideDropDown();
        advance(0.25);
    }
}

// --- the filter bar

class FilterBarDelegate : public NSObject, public VXDropDownChooseDelegate {
public:
    // The title is read inside the callback, which shows whether the section was renamed before
    // the delegate was told.
    struct Choice {
        long section, index;
        std::string titleDuringCall;
    };
    std::vector<Choice> choices;
    // Returning true means that the choice was handled.
    bool vxDropDownListView_chooseAtSection_index(const Ref<VXDropDownListView>& view, long section, long index) override {
        choices.push_back({section, index, view->sectionButton(section)->currentTitle()});
        return true;
    }
};

// Overrides nothing and so leaves the interface's default answer in place, standing for a delegate
// that does not handle choices.
class NotAnsweringDelegate : public NSObject, public VXDropDownChooseDelegate {};

class FilterBarTest : public DropDownTest {
protected:
    // Three sections with four, four and two choices. The bar's bottom lies at 64 + 40 = 104,
    // where the lists start. The host is also set as the view that receives the list and the layer
    // under it.
    Ref<VXDropDownListView> bar(CGFloat width = 320) {
        auto b = VXDropDownListView::initWithFrame(
            CGRectMake(0, 64, width, 40),
            {{"全部", "班课", "一对一", "试听课"}, {"学习中", "待评价", "已结束", "已申诉"}, {"最新", "最热"}});
        host->addSubview(b);
        b->setMSuperView(host);
        return b;
    }
};

// The whole-point column is 106 wide and the list is inset by 10 on each side. Section 2 therefore
// starts at 2 * 106 + 10 = 222 and is 106 - 20 = 86 wide; its two rows of 40 make 80.
TEST_F(FilterBarTest, ColumnsAreWholePointsAndEachListOpensInItsColumn) {
    auto b = bar();
    // A bar without sections is refused with a null result, so callers have to check what they
    // get.
    EXPECT_EQ(VXDropDownListView::initWithFrame(CGRectMake(0, 0, 320, 40), {}), nullptr);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->currentExtendSection, -1);
    EXPECT_FALSE(b->isShow());
    // Buttons split the bar exactly; the lists use whole-point columns (106, not 106.67).
    auto third = b->sectionButton(2);
    ASSERT_TRUE(third);
    // A button's tag is 1000 plus its section.
    EXPECT_EQ(third->tag, 1002);
    EXPECT_NEAR(third->frame().origin.x, 320.0 / 3 * 2, 1e-9);
    EXPECT_EQ(third->frame().origin.y, 1);
    EXPECT_EQ(third->frame().size.height, 38);
    EXPECT_EQ(third->currentTitle(), "最新");
    // The list is made on the first opening, so it is null until a section has been tapped.
    EXPECT_FALSE(b->mTableView());

    struct Case {
        long section;
        CGFloat x, width, height;
    };
    // The sections are tapped one after another without closing, so the same pass also covers a
    // list that changes its column and its height while open.
    for (const Case& c : {Case{2, 222, 86, 80}, Case{0, 10, 86, 160}, Case{1, 116, 86, 160}}) {
        SCOPED_TRACE(c.section);
        tap(b->sectionButton(c.section));
        EXPECT_EQ(b->currentExtendSection, c.section);
        auto list = b->mTableView();
        ASSERT_TRUE(list);
        EXPECT_EQ(list->superview(), host);
        // The list has to be the topmost subview; under the base layer its rows could not be
        // tapped.
        EXPECT_EQ(host->subviews().back(), list);
        EXPECT_EQ(b->mTableBaseView()->superview(), host);
        EXPECT_EQ(b->mTableBaseView()->frame(), CGRectMake(0, 104, 320, host->frame().size.height - 104));
        EXPECT_EQ(list->frame(), CGRectMake(c.x, 104, c.width, c.height));
        EXPECT_EQ(list->numberOfRowsInSection(0), c.height / 40);
        EXPECT_EQ(list->layer()->borderWidth, 0.5);
        advance(0.25);
    }
}

TEST_F(FilterBarTest, TappingTheOpenSectionClosesAnotherMovesAndTheTriangleFollows) {
    auto b = bar();
    // An untransformed triangle means a closed section; opening one turns its triangle.
    auto triangleDown = [&](long s) { return CGAffineTransformIsIdentity(b->triangle(s)->transform()); };
    ASSERT_TRUE(b->triangle(0));
    EXPECT_EQ(b->triangle(0)->tag, 3000);
    layout();
    // The triangle sits 5 points right of the centred title, on its vertical centre.
    auto title = b->sectionButton(0)->titleLabel();
    // The first button is 320 / 3 wide, so its centre is at 320 / 6, about 53.33. The triangle is
    // placed from the title's right edge and moves when the title's width changes.
    EXPECT_NEAR(CGRectGetMidX(title->frame()), 320.0 / 6, 1e-9);
    EXPECT_EQ(b->triangle(0)->frame().size, CGSizeMake(7, 4));
    EXPECT_NEAR(b->triangle(0)->frame().origin.x, CGRectGetMaxX(title->frame()) + 5, 1e-9);
    EXPECT_NEAR(CGRectGetMidY(b->triangle(0)->frame()), CGRectGetMidY(title->frame()), 1e-9);

    tap(b->sectionButton(0));
    advance(0.25);
    EXPECT_FALSE(triangleDown(0));
    // Another section: the list moves to its column without closing first.
    tap(b->sectionButton(1));
    // Both triangles change with the tap itself, before any time passes.
    EXPECT_TRUE(triangleDown(0));
    EXPECT_FALSE(triangleDown(1));
    advance(0.25);
    EXPECT_EQ(b->mTableView()->superview(), host);
    EXPECT_EQ(b->mTableView()->frame().origin.x, 116);
    // The open section again: the list collapses and leaves after 0.25 s.
    tap(b->sectionButton(1));
    EXPECT_TRUE(triangleDown(1));
    // The bar counts as closed from the tap on: -1 stands for no open section, although the list
    // stays on the host until the animation ends.
    EXPECT_EQ(b->currentExtendSection, -1);
    // These are the end values of the closing animation, height 0 and alpha 0.2, readable as soon
    // as it starts.
    EXPECT_EQ(b->mTableView()->frame().size.height, 0);
    EXPECT_NEAR(b->mTableView()->alpha(), 0.2, 1e-6);
    advance(0.25);
    EXPECT_FALSE(b->mTableView()->superview());
    EXPECT_FALSE(b->mTableBaseView()->superview());

    // A reopening grows back from the faded state; the layer under it closes on a tap.
    tap(b->sectionButton(2));
    EXPECT_EQ(b->mTableView()->alpha(), 1);
    advance(0.25);
    // The list of section 2 covers x 222 to 308 and y 104 to 184, so this tap misses it and lands
    // on the layer below.
    tapAt(host->convertPoint(CGPointMake(160, 400), nullptr));
    EXPECT_TRUE(triangleDown(2));
    EXPECT_FALSE(b->isShow());
    advance(0.25);
    EXPECT_FALSE(b->mTableView()->superview());
}

// The check mark is found by comparing row titles with the section button's title. It follows a
// choice because the choice renames the button, and a reopened list compares again.
TEST_F(FilterBarTest, ChoosingARowRetitlesTheSectionSoItsRowShowsTheCheckMark) {
    auto b = bar();
    auto delegate = make<FilterBarDelegate>();
    b->setDelegate(delegate);
    tap(b->sectionButton(1));
    advance(0.25);
    auto list = b->mTableView();
    // A row with no cell counts as unchecked here, so a false result alone does not prove that the
    // row is visible.
    auto check = [&](long row) {
        auto cell = list->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(row, 0));
        return cell && cell->accessoryView();
    };
    EXPECT_TRUE(check(0));
    EXPECT_FALSE(check(2));
    auto cell = list->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(2, 0));
    EXPECT_EQ(cell->textLabel()->text(), "已结束");
    EXPECT_EQ(cell->textLabel()->frame().origin.x, 15);
    ASSERT_TRUE(list->userTapRowAtIndexPath(NSIndexPath::indexPathForRow(2, 0)));
    ASSERT_EQ(delegate->choices.size(), 1u);
    EXPECT_EQ(delegate->choices[0].section, 1);
    EXPECT_EQ(delegate->choices[0].index, 2);
    // The button already carries the new title when the delegate is called, so a delegate may read
    // the choice from the bar.
    EXPECT_EQ(delegate->choices[0].titleDuringCall, "已结束");
    EXPECT_FALSE(b->isShow());
    EXPECT_TRUE(CGAffineTransformIsIdentity(b->triangle(1)->transform()));
    advance(0.25);

    tap(b->sectionButton(1));
    advance(0.25);
    EXPECT_FALSE(check(0));
    EXPECT_TRUE(check(2));
    auto mark =
        std::dynamic_pointer_cast<UIImageView>(list->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(2, 0))->accessoryView());
    ASSERT_TRUE(mark);
    EXPECT_EQ(mark->frame().size, CGSizeMake(11, 8));

    // By call: the title shows the choice; the index of a title, or not found.
    b->setSelect(3, 0);
    EXPECT_EQ(b->sectionButton(0)->currentTitle(), "试听课");
    b->setSelect(9, 0);
    EXPECT_EQ(b->sectionButton(0)->currentTitle(), "试听课");
    EXPECT_EQ(b->getSelectedIndexOfSection(0, "一对一"), 2u);
    EXPECT_EQ(b->getSelectedIndexOfSection(0, "直播"), NSNotFound);
    // A title does not have to be one of the section's choices.
    b->setTitle("筛选", 2);
    EXPECT_EQ(b->sectionButton(2)->currentTitle(), "筛选");
    // The count is still 1 from the row tap: changes made by call do not reach the delegate, so it
    // cannot be drawn into a loop by setting a selection.
    EXPECT_EQ(delegate->choices.size(), 1u);
}

// With no delegate, or one that does not handle the choice, the bar neither renames the section
// nor closes the list.
TEST_F(FilterBarTest, WithoutAnAnsweringDelegateARowTapChangesNothing) {
    for (bool withDelegate : {false, true}) {
        SCOPED_TRACE(withDelegate);
        auto b = bar();
        auto quiet = make<NotAnsweringDelegate>();
        if (withDelegate) b->setDelegate(quiet);
        tap(b->sectionButton(0));
        advance(0.25);
        ASSERT_TRUE(b->mTableView()->userTapRowAtIndexPath(NSIndexPath::indexPathForRow(1, 0)));
        EXPECT_EQ(b->sectionButton(0)->currentTitle(), "全部");
        EXPECT_TRUE(b->isShow());
        EXPECT_EQ(b->mTableView()->superview(), host);
        // The row tap has left the list open, so it is closed by call and given its 0.25 s before
        // the next bar is added at the same place.
        b->hideExtendedChooseView();
        advance(0.25);
    }
}

// The new choices are used at the next opening, where two rows give 2 * 40 = 80, but the button
// keeps its old title even though the new list does not contain it.
TEST_F(FilterBarTest, NewDataReplacesTheChoicesButNotTheTitles) {
    auto b = bar();
    b->setData({{"甲", "乙"}, {"丙"}, {"丁"}});
    EXPECT_EQ(b->sectionButton(0)->currentTitle(), "全部");
    tap(b->sectionButton(0));
    EXPECT_EQ(b->mTableView()->frame().size.height, 80);
    EXPECT_EQ(b->mTableView()->numberOfRowsInSection(0), 2);
}

// --- the picker sheet

class PickerDelegate : public NSObject, public CustomPickerViewDelegate {
public:
    bool answersDone = true;
    std::vector<std::string> calls;
    long numberOfComponentsInPickerView(const Ref<UIPickerView>&) override { return 1; }
    long pickerView_numberOfRowsInComponent(const Ref<UIPickerView>&, long) override { return 3; }
    // The array is indexed without a check, so it has to hold as many titles as the row count
    // above reports.
    std::optional<std::string> pickerView_titleForRow_forComponent(const Ref<UIPickerView>&, long row, long) override {
        static const char* sexes[] = {"男", "女", "保密"};
        return sexes[row];
    }
    void custonPickerViewCancleBtnpressed(const Ref<CustomPickerView>& picker) override {
        // The selected row is read during the call, which shows that the picker still has its
        // selection when the delegate hears of the button.
        calls.push_back("cancel " + std::to_string(picker->pickerView()->selectedRowInComponent(0)));
    }
};

// Answering the done button is kept in a class of its own, so the base delegate can stand for one
// that leaves that call to the interface's default.
class DonePickerDelegate : public PickerDelegate {
public:
    void custonPickerViewDoneBtnpressed(const Ref<CustomPickerView>& picker) override {
        calls.push_back("done " + std::to_string(picker->pickerView()->selectedRowInComponent(0)));
    }
};

TEST_F(DropDownTest, PickerSlidesUpFromTheBottomAndItsButtonsTellTheDelegateThenDismiss) {
    const CGSize H = host->bounds().size;
    struct Case {
        bool answersDone;
        const char* button;
        std::vector<std::string> calls;
    };
    for (const Case& c : {Case{true, "确认", {"done 2"}}, Case{true, "取消", {"cancel 2"}}, Case{false, "确认", {}}}) {
        SCOPED_TRACE(std::string(c.button) + (c.answersDone ? " answered" : " unanswered"));
        // The picker puts itself on the controller's view while it is built. It waits there with
        // alpha 0, its toolbar and wheel parked just below the bottom edge, until show moves them
        // up.
        auto picker = make<CustomPickerView>(screen);
        Ref<PickerDelegate> delegate = c.answersDone ? make<DonePickerDelegate>() : make<PickerDelegate>();
        picker->setDelegate(delegate);
        picker->setTag(7);
        // The tag is handed on to the wheel, so a delegate that receives only the wheel can tell
        // pickers apart.
        EXPECT_EQ(picker->pickerView()->tag, 7);
        EXPECT_EQ(picker->superview(), host);
        EXPECT_EQ(picker->frame(), host->bounds());
        EXPECT_EQ(picker->alpha(), 0);
        ASSERT_TRUE(std::dynamic_pointer_cast<UIToolbar>(picker->toolView));
        EXPECT_EQ(picker->toolView->frame(), CGRectMake(0, H.height, H.width, 44));
        EXPECT_EQ(picker->pickerView()->frame(), CGRectMake(0, H.height, H.width, 216));

        picker->show();
        EXPECT_EQ(picker->alpha(), 1);
        // The toolbar of 44 sits on top of the wheel of 216, so it stops 260 above the bottom
        // edge.
        EXPECT_EQ(picker->toolView->frame().origin.y, H.height - 216 - 44);
        EXPECT_EQ(picker->pickerView()->frame(), CGRectMake(0, H.height - 216, H.width, 216));
        advance(0.4);
        // Row 2 is chosen without animation, so the selection holds at once and the recorded calls
        // end in 2.
        picker->pickerView()->selectRow(2, 0, false);
        // The dimmed layer keeps every touch and does not close on a tap.
        tapAt(host->convertPoint(CGPointMake(100, 100), nullptr));
        EXPECT_EQ(picker->superview(), host);
        EXPECT_EQ(picker->alpha(), 1);

        auto toolbar = std::dynamic_pointer_cast<UIToolbar>(picker->toolView);
        // The buttons are found by title, so the test does not depend on their order or on spacing
        // items in the toolbar.
        for (const auto& item : toolbar->items())
            if (item->title == c.button) item->press();
        // An unanswered done button records nothing, yet the checks below still expect the sheet
        // to slide away.
        EXPECT_EQ(delegate->calls, c.calls);
        EXPECT_EQ(picker->alpha(), 0);
        EXPECT_EQ(picker->toolView->frame().origin.y, H.height);
        // The steps of 0.39 and 0.02 enclose the 0.4 s slide; the picker leaves the host only when
        // the slide has ended.
        advance(0.39);
        EXPECT_EQ(picker->superview(), host);
        advance(0.02);
        EXPECT_FALSE(picker->superview());
    }
}

}  // namespace
