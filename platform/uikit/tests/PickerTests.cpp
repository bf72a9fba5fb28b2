// Pickers, the pasteboard and the edit menu: what the user's turns and taps send, and what
// code's changes do not.

#include <gtest/gtest.h>

#include "platform/foundation/NSNotificationCenter.h"
#include "platform/testing/PlatformTest.h"
#include "platform/uikit/UIDatePicker.h"
#include "platform/uikit/UIMenuController.h"
#include "platform/uikit/UIPasteboard.h"
#include "platform/uikit/UIPickerView.h"

namespace {

class PickerTest : public PlatformTest {};

TEST_F(PickerTest, TheDatePickerKeepsItsBoundsAndOnlyTheUserSendsValueChanged) {
    auto picker = make<UIDatePicker>();
    int changes = 0;
    picker->addBlock([&](NSObject*) { ++changes; }, UIControlEventValueChanged);
    picker->setMinimumDate(NSDate(1000));
    picker->setMaximumDate(NSDate(2000));
    EXPECT_EQ(picker->date().timeIntervalSince1970(), 2000);  // "now" is past the maximum
    picker->setDate(NSDate(500));
    EXPECT_EQ(picker->date().timeIntervalSince1970(), 1000);
    EXPECT_EQ(changes, 0);
    picker->userPickDate(NSDate(1500));
    EXPECT_EQ(picker->date().timeIntervalSince1970(), 1500);
    picker->userPickDate(NSDate(9000));
    EXPECT_EQ(picker->date().timeIntervalSince1970(), 2000);
    EXPECT_EQ(changes, 2);
}

class Wheels : public NSObject, public UIPickerViewDataSource, public UIPickerViewDelegate {
public:
    std::vector<long> rows{3, 0};
    std::vector<std::pair<long, long>> picked;
    long numberOfComponentsInPickerView(const Ref<UIPickerView>&) override { return static_cast<long>(rows.size()); }
    long pickerView_numberOfRowsInComponent(const Ref<UIPickerView>&, long c) override { return rows[c]; }
    std::optional<std::string> pickerView_titleForRow_forComponent(const Ref<UIPickerView>&, long r, long c) override {
        return std::to_string(c) + ":" + std::to_string(r);
    }
    void pickerView_didSelectRow_inComponent(const Ref<UIPickerView>&, long r, long c) override { picked.push_back({r, c}); }
};

TEST_F(PickerTest, PickerViewRowsTitlesAndSelections) {
    auto wheels = make<Wheels>();
    auto picker = make<UIPickerView>();
    picker->dataSource = wheels;
    picker->delegate = wheels;
    EXPECT_EQ(picker->numberOfComponents(), 2);
    EXPECT_EQ(picker->titleForRow(2, 0), "0:2");
    EXPECT_EQ(picker->titleForRow(3, 0), std::nullopt);
    EXPECT_EQ(picker->selectedRowInComponent(1), -1);  // no rows
    picker->selectRow(9, 0, false);
    EXPECT_EQ(picker->selectedRowInComponent(0), 2);
    EXPECT_TRUE(wheels->picked.empty());
    EXPECT_TRUE(picker->userSelectRow(1, 0));
    EXPECT_FALSE(picker->userSelectRow(0, 1));
    EXPECT_EQ(wheels->picked, (std::vector<std::pair<long, long>>{{1, 0}}));
    wheels->rows[0] = 1;
    picker->reloadComponent(0);
    EXPECT_EQ(picker->selectedRowInComponent(0), 0);
}

TEST_F(PickerTest, PasteboardAndMenu) {
    auto board = UIPasteboard::generalPasteboard();
    int notes = 0;
    auto observer = make<NSObject>();
    NSNotificationCenter::defaultCenter()->addObserver(observer, [&](const NSNotification&) { ++notes; },
                                                       UIPasteboardChangedNotification);
    board->setString(std::string("复制的文字"));
    EXPECT_EQ(board->string(), "复制的文字");
    board->setURL(std::string("http://127.0.0.1/a"));
    EXPECT_FALSE(board->hasStrings());
    EXPECT_EQ(board->changeCount(), 2);
    EXPECT_EQ(notes, 2);

    auto menu = UIMenuController::sharedMenuController();
    bool copied = false;
    menu->menuItems = {make<UIMenuItem>("复制", "copy:", [&] { copied = true; })};
    menu->setMenuVisible(true);
    EXPECT_FALSE(menu->isMenuVisible());  // no target yet
    auto view = make<UIView>(CGRectMake(0, 0, 100, 100));
    menu->setTargetRect(CGRectMake(10, 10, 20, 20), view);
    menu->setMenuVisible(true);
    EXPECT_TRUE(menu->isMenuVisible());
    EXPECT_TRUE(menu->userTapItem("复制"));
    EXPECT_TRUE(copied);
    EXPECT_FALSE(menu->isMenuVisible());
}

}  // namespace
