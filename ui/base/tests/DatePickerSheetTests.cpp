// The date picker sheet over a screen: its date range, how it is closed, and what its
// delegate hears first.

#include <gtest/gtest.h>

#include "platform/foundation/time/NSCalendar.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/bars/UIToolbar.h"
#include "platform/uikit/testing/UIKitTest.h"
#include "ui/base/popups/CustomDatePickerView.h"

namespace {

// Keeps the delegate calls in the order they arrive. The done call also samples the sheet's state
// at that moment, because by the time a test looks again the closing may already have run.
struct Listener : NSObject, CustomDatePickerViewDelegate {
    std::vector<std::string> heard;
    // Stays false unless done arrives while the sheet is still attached and fully opaque, which is
    // how a test proves that the delegate is told before the closing starts.
    bool sheetShownWhenTold = false;
    void custonDatePickerViewDoneBtnpressed(const Ref<CustomDatePickerView>& sheet) override {
        heard.push_back("done");
        sheetShownWhenTold = sheet->superview() && sheet->alpha() == 1;
    }
    void custonDatePickerViewCancleBtnpressed(const Ref<CustomDatePickerView>&) override { heard.push_back("cancel"); }
};

class DatePickerSheetTest : public UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        screen = make<UIViewController>();
        showWindow(screen);
        listener = make<Listener>();
    }
    Ref<UIViewController> screen;
    Ref<Listener> listener;
};

TEST_F(DatePickerSheetTest, RangeIsCalendarYearsAroundNowAndTheSheetSlidesUp) {
    // The two numbers are the years back and the years ahead, so 1, 1 allows dates from one
    // calendar year before now to one calendar year after it.
    auto sheet = make<CustomDatePickerView>(screen, 1, 1);
    EXPECT_EQ(sheet->superview(), screen->view());
    EXPECT_EQ(sheet->alpha(), 0);
    auto calendar = NSCalendar::currentCalendar();
    NSDate now = NSDate::date();
    EXPECT_EQ(sheet->pickerView()->minimumDate()->timeIntervalSince1970(),
              calendar->dateByAddingUnit(NSCalendarUnitYear, -1, now)->timeIntervalSince1970());
    EXPECT_EQ(sheet->pickerView()->maximumDate()->timeIntervalSince1970(),
              calendar->dateByAddingUnit(NSCalendarUnitYear, 1, now)->timeIntervalSince1970());
    CGFloat H = screen->view()->bounds().size.height;
    // Before show the picker's top is at the bottom edge H. Afterwards it rests at H - 216, with
    // the 44-point tool view directly on top of it at H - 260.
    EXPECT_EQ(sheet->pickerView()->frame().origin.y, H);
    sheet->show();
    advance(0.41);
    EXPECT_EQ(sheet->alpha(), 1);
    EXPECT_EQ(sheet->pickerView()->frame().origin.y, H - 216);
    EXPECT_EQ(sheet->toolView()->frame().origin.y, H - 216 - 44);
    sheet->setTag(3);
    EXPECT_EQ(sheet->pickerView()->tag, 3);
}

TEST_F(DatePickerSheetTest, DelegateHearsFirstThenTheSheetCloses) {
    auto sheet = make<CustomDatePickerView>(screen, 10, 0);
    sheet->delegate = listener;
    sheet->show();
    advance(0.41);
    auto toolbar = std::dynamic_pointer_cast<UIToolbar>(sheet->toolView());
    ASSERT_TRUE(toolbar);
    ASSERT_EQ(toolbar->items().size(), 4u);
    EXPECT_EQ(toolbar->items().front()->title, "取消");
    ASSERT_TRUE(toolbar->items().back()->action);
    // Runs the last item's action directly, with the item as sender, instead of tapping the bar;
    // the action must therefore work without a touch.
    toolbar->items().back()->action->perform(toolbar->items().back().get());
    EXPECT_EQ(listener->heard, std::vector<std::string>{"done"});
    EXPECT_TRUE(listener->sheetShownWhenTold);
    advance(0.41);
    EXPECT_FALSE(sheet->superview());
}

TEST_F(DatePickerSheetTest, DimAreaCancelsOnlyWithACustomToolView) {
    struct Case {
        bool custom;
        bool closes;
    };
    // With the built-in toolbar a tap on the dim area is ignored and nobody is told; with a tool
    // view passed in, the same tap cancels and closes.
    for (const auto& c : std::vector<Case>{{false, false}, {true, true}}) {
        SCOPED_TRACE(c.custom);
        listener->heard.clear();
        auto tool = c.custom ? make<UIView>(CGRectMake(0, 0, 375, 50)) : nullptr;
        auto sheet = make<CustomDatePickerView>(screen, tool, 1, 1);
        sheet->delegate = listener;
        sheet->show();
        advance(0.41);
        tapAt({100, 100});
        advance(0.41);
        EXPECT_EQ(sheet->superview() == nullptr, c.closes);
        EXPECT_EQ(listener->heard, c.closes ? std::vector<std::string>{"cancel"} : std::vector<std::string>{});
        // The case that ignores the tap leaves its sheet up, and it would cover the screen in the
        // next case.
        sheet->removeFromSuperview();
    }
}

TEST_F(DatePickerSheetTest, ConfirmControlOfACustomToolViewIsTheDoneAction) {
    auto tool = make<UIView>(CGRectMake(0, 0, 375, 50));
    auto confirm = make<UIButton>(CGRectMake(300, 0, 75, 50));
    // The tag is all that marks this button as the confirm control, since the test wires no action
    // to it.
    confirm->tag = CustomDatePickerView::kConfirmTag;
    tool->addSubview(confirm);
    auto sheet = make<CustomDatePickerView>(screen, tool, 1, 1);
    sheet->show();
    advance(0.41);
    tap(confirm);  // no delegate: still closes
    advance(0.41);
    EXPECT_FALSE(sheet->superview());
}

}  // namespace
