// Pickers, the pasteboard and the edit menu: what the user's turns and taps send, and what
// code's changes do not.

#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "platform/foundation/NSNotificationCenter.h"
#include "platform/testing/PlatformTest.h"
#include "platform/uikit/controls/UIDatePicker.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/editing/UIMenuController.h"
#include "platform/uikit/editing/UIPasteboard.h"
#include "platform/uikit/controls/UIPickerView.h"

namespace {

class PickerTest : public PlatformTest {};

TEST_F(PickerTest, TheDatePickerKeepsItsBoundsAndOnlyTheUserSendsValueChanged) {
    auto picker = make<UIDatePicker>();
    int changes = 0;
    // Counts the events the control sends, so the test can tell changes made by code from those
    // made by the user.
    picker->addBlock([&](NSObject*) { ++changes; }, UIControlEventValueChanged);
    picker->setMinimumDate(NSDate(1000));
    picker->setMaximumDate(NSDate(2000));
    // Setting the maximum moves the current date at once; no setDate call is needed for the bound
    // to apply.
    EXPECT_EQ(picker->date().timeIntervalSince1970(), 2000);  // "now" is past the maximum
    picker->setDate(NSDate(500));
    EXPECT_EQ(picker->date().timeIntervalSince1970(), 1000);
    // Three dates were set from code and two of them moved the picker's date, yet no event was
    // sent.
    EXPECT_EQ(changes, 0);
    picker->userPickDate(NSDate(1500));
    EXPECT_EQ(picker->date().timeIntervalSince1970(), 1500);
    // A pick beyond the maximum is pulled back to 2000 and still counts as a change, since the
    // date moves there from 1500.
    picker->userPickDate(NSDate(9000));
    EXPECT_EQ(picker->date().timeIntervalSince1970(), 2000);
    EXPECT_EQ(changes, 2);
}

// Plays both data source and delegate, and records the selections reported to it. Tests change the
// row counts directly and then reload the picker, since it is not told of the change.
class Wheels : public NSObject, public UIPickerViewDataSource, public UIPickerViewDelegate {
public:
    // The number of rows per component; the default has three in the first and none in the second.
    std::vector<long> rows{3, 0};
    std::vector<std::pair<long, long>> picked;
    long numberOfComponentsInPickerView(const Ref<UIPickerView>&) override { return static_cast<long>(rows.size()); }
    long pickerView_numberOfRowsInComponent(const Ref<UIPickerView>&, long c) override { return rows[c]; }
    // Titles read "component:row", so a label found in the view tree tells which wheel and row it
    // belongs to.
    std::optional<std::string> pickerView_titleForRow_forComponent(const Ref<UIPickerView>&, long r, long c) override {
        return std::to_string(c) + ":" + std::to_string(r);
    }
    // Pairs are stored as row first, then component, in the order of the callback's arguments.
    void pickerView_didSelectRow_inComponent(const Ref<UIPickerView>&, long r, long c) override { picked.push_back({r, c}); }
};

TEST_F(PickerTest, PickerViewRowsTitlesAndSelections) {
    auto wheels = make<Wheels>();
    auto picker = make<UIPickerView>();
    picker->dataSource = wheels;
    picker->delegate = wheels;
    EXPECT_EQ(picker->numberOfComponents(), 2);
    EXPECT_EQ(picker->titleForRow(2, 0), "0:2");
    // Row indexes run from 0 to 2 here, so 3 is past the end and has no title.
    EXPECT_EQ(picker->titleForRow(3, 0), std::nullopt);
    EXPECT_EQ(picker->selectedRowInComponent(1), -1);  // no rows
    // A row past the end is pulled back to the last one, and selecting from code does not call the
    // delegate.
    picker->selectRow(9, 0, false);
    EXPECT_EQ(picker->selectedRowInComponent(0), 2);
    EXPECT_TRUE(wheels->picked.empty());
    EXPECT_TRUE(picker->userSelectRow(1, 0));
    // The second component has no rows, so the turn is refused and nothing is added to the
    // recorded picks.
    EXPECT_FALSE(picker->userSelectRow(0, 1));
    EXPECT_EQ(wheels->picked, (std::vector<std::pair<long, long>>{{1, 0}}));
    // Row 1 was selected and one row remains, so the reload has to move the selection to row 0.
    wheels->rows[0] = 1;
    picker->reloadComponent(0);
    EXPECT_EQ(picker->selectedRowInComponent(0), 0);
}

// The title labels a picker shows, by text, with their frames in the picker and their alpha.
struct ShownRow {
    CGRect frame;
    CGFloat alpha;
};
// Walks the whole view tree below the picker and collects its labels. Entries are keyed by text,
// so two labels with the same title would leave one entry; the unique titles of Wheels avoid that.
std::map<std::string, ShownRow> shownTitles(const Ref<UIPickerView>& picker) {
    std::map<std::string, ShownRow> out;
    // A std::function and not a plain lambda, because the body has to call itself by name for the
    // subviews.
    std::function<void(const Ref<UIView>&)> walk = [&](const Ref<UIView>& v) {
        if (auto label = std::dynamic_pointer_cast<UILabel>(v))
            out[label->text()] = {label->convertRect(label->bounds(), picker), label->alpha()};
        for (auto& s : v->subviews()) walk(s);
    };
    walk(picker);
    return out;
}

// Rows given as views of their own: the delegate's views stand centred in their rows.
class ViewWheels : public Wheels {
public:
    // Keeps one view per row and returns it on later requests, which lets the test look at the
    // very views the picker placed. The key leaves out the component, so this suits a picker with
    // a single wheel.
    std::map<long, Ref<UIView>> made;
    Ref<UIView> pickerView_viewForRow_forComponent_reusingView(const Ref<UIPickerView>&, long r, long,
                                                               const Ref<UIView>&) override {
        // The lookup inserts a null reference for a new row, which the next line fills.
        auto& v = made[r];
        if (!v) v = make<UIView>(CGRectMake(0, 0, 40, 20));
        return v;
    }
};

TEST_F(PickerTest, TheWheelShowsTheRowsAroundTheSelectedOneCentredInTheBand) {
    auto wheels = make<Wheels>();
    wheels->rows = {7, 2};
    // With rows of 32 points a height of 160 holds five, and the band for the selected row is the
    // middle one, from 64 to 96.
    auto picker = make<UIPickerView>(CGRectMake(0, 0, 320, 160));  // two rows above the band, two below
    picker->dataSource = wheels;
    picker->delegate = wheels;
    picker->selectRow(3, 0, false);
    // The rows get their frames during layout, so it has to run before the labels are read, here
    // and after each change below.
    picker->layoutIfNeeded();
    auto rows = shownTitles(picker);
    // Component 0 in the left half: rows 1 … 5, row 3 centred (y 64 … 96) at full strength.
    for (long r = 1; r <= 5; ++r) {
        SCOPED_TRACE(r);
        ASSERT_TRUE(rows.count("0:" + std::to_string(r)));
        // Row 1 starts at 64 - 2 * 32 = 0 and row 5 at 64 + 2 * 32 = 128, ending at the picker's
        // lower edge of 160.
        EXPECT_EQ(rows["0:" + std::to_string(r)].frame, CGRectMake(0, 64 + 32 * (r - 3), 160, 32));
    }
    EXPECT_EQ(rows["0:3"].alpha, 1);
    // Rows fade with their distance from the band: one step away is dimmer than the selected row,
    // two steps dimmer still.
    EXPECT_LT(rows["0:2"].alpha, 1);
    EXPECT_LT(rows["0:1"].alpha, rows["0:2"].alpha);
    EXPECT_FALSE(rows.count("0:0") || rows.count("0:6"));
    // Component 1 in the right half, at its first row.
    EXPECT_EQ(rows["1:0"].frame, CGRectMake(160, 64, 160, 32));
    EXPECT_EQ(rows["1:1"].frame, CGRectMake(160, 96, 160, 32));
    // Five labels from component 0 and two from component 1; any leftover label would raise the
    // count.
    EXPECT_EQ(rows.size(), 7u);

    // The user's turn and code's selection both move the wheel; a reload shows the new rows.
    picker->userSelectRow(6, 0);
    picker->layoutIfNeeded();
    rows = shownTitles(picker);
    // Row 6 is now in the band, which puts row 3 at 64 - 3 * 32 = -32, outside the picker.
    EXPECT_EQ(rows["0:6"].frame, CGRectMake(0, 64, 160, 32));
    EXPECT_FALSE(rows.count("0:3"));
    wheels->rows[1] = 0;
    picker->reloadComponent(1);
    picker->layoutIfNeeded();
    rows = shownTitles(picker);
    EXPECT_FALSE(rows.count("1:0"));
    // Reloading one component leaves the other wheel where the user turned it.
    EXPECT_TRUE(rows.count("0:6"));

    // The delegate's own views instead of titles, centred in their rows.
    auto views = make<ViewWheels>();
    views->rows = {3};
    picker->dataSource = views;
    picker->delegate = views;
    // Both the source and the number of components changed, so the whole picker is reloaded before
    // a row is selected.
    picker->reloadAllComponents();
    picker->selectRow(1, 0, false);
    picker->layoutIfNeeded();
    EXPECT_TRUE(shownTitles(picker).empty());
    ASSERT_EQ(views->made.size(), 3u);
    // The single component is 320 wide and row 1 is in the band: x is (320 - 40) / 2 = 140 and y
    // is 64 + (32 - 20) / 2 = 70. Row 0 stands one row of 32 higher, at 38.
    EXPECT_EQ(views->made[1]->convertRect(views->made[1]->bounds(), picker), CGRectMake(140, 70, 40, 20));
    EXPECT_EQ(views->made[0]->convertRect(views->made[0]->bounds(), picker), CGRectMake(140, 38, 40, 20));
}

TEST_F(PickerTest, PasteboardAndMenu) {
    auto board = UIPasteboard::generalPasteboard();
    int notes = 0;
    auto observer = make<NSObject>();
    NSNotificationCenter::defaultCenter()->addObserver(
        observer, [&](const NSNotification&) { ++notes; }, UIPasteboardChangedNotification);
    board->setString(std::string("复制的文字"));
    EXPECT_EQ(board->string(), "复制的文字");
    board->setURL(std::string("http://127.0.0.1/a"));
    // Setting the URL replaces the text, so the pasteboard no longer reports a string.
    EXPECT_FALSE(board->hasStrings());
    // One change and one notification for each of the two set calls.
    EXPECT_EQ(board->changeCount(), 2);
    EXPECT_EQ(notes, 2);

    auto menu = UIMenuController::sharedMenuController();
    bool copied = false;
    menu->menuItems = {make<UIMenuItem>("复制", "copy:", [&] { copied = true; })};
    // Without a target rectangle and view the request is ignored, so the menu must be shown again
    // once the target is set.
    menu->setMenuVisible(true);
    EXPECT_FALSE(menu->isMenuVisible());  // no target yet
    auto view = make<UIView>(CGRectMake(0, 0, 100, 100));
    menu->setTargetRect(CGRectMake(10, 10, 20, 20), view);
    menu->setMenuVisible(true);
    EXPECT_TRUE(menu->isMenuVisible());
    // The tap finds the item by its title, runs its block and hides the menu.
    EXPECT_TRUE(menu->userTapItem("复制"));
    EXPECT_TRUE(copied);
    EXPECT_FALSE(menu->isMenuVisible());
}

}  // namespace
