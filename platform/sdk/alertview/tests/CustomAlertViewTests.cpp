/*
 * Drives the alert as a user would, with taps sent through the window, a posted keyboard
 * notification and a clock the tests move forward. The fixture prepares one hidden alert with two
 * buttons, and a recording delegate notes what it was asked and told. By comparing those records
 * with the handler's count, the tests tell a refused press, an accepted press and a dismissal from
 * code apart. Sheets and entrances use further alerts where the prepared one does not fit.
 */
#include <gtest/gtest.h>

#include "platform/foundation/NSNotificationCenter.h"
#include "platform/sdk/alertview/AlertViewAppearance.h"
#include "platform/sdk/alertview/CustomAlertView.h"
#include "platform/uikit/editing/UIKeyboard.h"
#include "platform/uikit/editing/UITextField.h"
#include "platform/uikit/testing/UIKitTest.h"
#include "platform/uikit/animation/CAAnimation.h"
#include "platform/uikit/drawing/CALayer.h"

namespace {

// Answers with a switch the test sets and keeps the indexes in call order, so a missing, doubled
// or wrong call shows up in a comparison of lists.
class Decider : public CustomAlertViewDelegate {
public:
    bool allow = true;
    std::vector<long> asked, dismissed;
    bool alertView_shouldDismissWithButtonIndex(const Ref<CustomAlertView>&, long index) override {
        asked.push_back(index);
        return allow;
    }
    void alertView_didDismissWithButtonIndex(const Ref<CustomAlertView>&, long index) override { dismissed.push_back(index); }
};

class CustomAlertViewTest : public UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        showWindow(make<UIViewController>());
        content = make<UIView>(CGRectMake(0, 0, 270, 138));
        field = make<UITextField>(CGRectMake(15, 86, 240, 44));
        content->addSubview(field);
        alert = make<CustomAlertView>("", content);
        alert->delegate = decider;
        // Index 0 counts its runs; index 1, added next, has no handler.
        alert->addButtonWithTitle("取消", CustomAlertButtonKindCancel, [this](const Ref<CustomAlertView>&) { ++cancels; });
        alert->addButtonWithTitle("确定", CustomAlertButtonKindDestructive);
    }
    Ref<UIView> content;
    Ref<UITextField> field;
    Ref<CustomAlertView> alert;
    // The alert holds its delegate weakly, so the fixture has to own it for the whole test.
    std::shared_ptr<Decider> decider = std::make_shared<Decider>();
    int cancels = 0;
};

// The same button is tapped twice, first refused and then allowed, so the delegate's answer is the
// only thing that differs.
TEST_F(CustomAlertViewTest, ARefusedPressKeepsTheAlertAndRunsNoHandler) {
    alert->show();
    ASSERT_TRUE(alert->isVisible());
    EXPECT_EQ(alert->superview(), keyWindow());

    decider->allow = false;
    tap(alert->buttonAtIndex(0));  // through hit testing: the button is on screen
    EXPECT_EQ(decider->asked, (std::vector<long>{0}));
    EXPECT_TRUE(alert->isVisible());
    EXPECT_EQ(cancels, 0);
    EXPECT_TRUE(decider->dismissed.empty());

    decider->allow = true;
    tap(alert->buttonAtIndex(0));
    EXPECT_FALSE(alert->isVisible());
    EXPECT_EQ(alert->superview(), nullptr);
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(decider->dismissed, (std::vector<long>{0}));
}

// The delegate is still told of the closing, with -1 for no button, although it was not asked.
TEST_F(CustomAlertViewTest, ClosingFromCodeAsksNothingAndRunsNoHandler) {
    alert->show();
    alert->show();  // a second show changes nothing
    alert->dismissWithClickedButtonIndex(-1, true);
    EXPECT_FALSE(alert->isVisible());
    EXPECT_TRUE(decider->asked.empty());
    EXPECT_EQ(cancels, 0);
    EXPECT_EQ(decider->dismissed, (std::vector<long>{-1}));
    alert->pressButtonAtIndex(0);  // hidden: nothing
    EXPECT_EQ(cancels, 0);
}

TEST_F(CustomAlertViewTest, ButtonsTakeTheColourOfTheirKindAndTheBoxClimbsOverTheKeyboard) {
    AlertViewAppearance::appearance()->setButtonTitleColor(0xff9100, CustomAlertButtonKindDestructive);
    // A new alert is needed because the fixture's buttons took their colours in SetUp, before the
    // colour was set.
    auto other = make<CustomAlertView>("", content);
    other->addButtonWithTitle("确定", CustomAlertButtonKindDestructive);
    auto color = other->buttonAtIndex(0)->titleColorForState(UIControlStateNormal);
    ASSERT_TRUE(color);
    EXPECT_NEAR(color->red(), 1.0, 1e-6);
    EXPECT_NEAR(color->green(), 0x91 / 255.0, 1e-6);

    alert->show();
    CGRect before = alert->box()->frame();
    double windowHeight = keyWindow()->bounds().size.height;
    // The frame array is x, y, width and height: a keyboard 258 high at the bottom of the window.
    // The handler lays out before the post returns, so the box can be read straight after it.
    NSNotificationCenter::defaultCenter()->postNotificationName(
        UIKeyboardWillShowNotification, nullptr,
        Json{{UIKeyboardFrameEndUserInfoKey, Json::array({0, windowHeight - 258, 375, 258})}});
    CGRect after = alert->box()->frame();
    EXPECT_LT(after.origin.y, before.origin.y);
    // The lower edge of the box must not pass the top of the keyboard.
    EXPECT_LE(after.origin.y + after.size.height, windowHeight - 258);
}

}  // namespace

namespace {

TEST_F(CustomAlertViewTest, TheSheetSitsAtTheBottomAndATapOutsideClosesItThenTheCompletionFollows) {
    auto panel = make<UIView>(CGRectMake(0, 0, 100, 200));
    // A mask that follows the box's size would stretch the panel while the box grows from zero;
    // the height check below shows that layout sets it back.
    panel->autoresizingMask = static_cast<UIViewAutoresizing>(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);
    auto sheet = make<CustomAlertView>("", panel);
    sheet->style = CustomAlertStyleSheet;
    int outside = 0;
    sheet->dismissedByTapOutside = [&] { ++outside; };
    sheet->show();
    CGRect window = keyWindow()->bounds();
    // Without a title or buttons the box is exactly as high as the panel, 200.
    EXPECT_EQ(sheet->box()->frame(), CGRectMake(0, window.size.height - 200, window.size.width, 200));
    EXPECT_DOUBLE_EQ(panel->frame().size.height, 200);  // the content keeps its height

    tap(panel);  // on the content: stays
    EXPECT_TRUE(sheet->isVisible());
    // Near the top left corner, far above the sheet, so the touch lands on the cover.
    tapAt(CGPointMake(10, 10));
    EXPECT_FALSE(sheet->isVisible());
    EXPECT_EQ(outside, 1);

    alert->show();
    bool completed = false;
    alert->dismissWithClickedButtonIndex(-1, true, [&] { completed = true; });
    // The alert is closed by now, but its completion waits for the main queue's delay of 0.25
    // seconds.
    EXPECT_FALSE(completed);
    advance(CustomAlertView::kDismissDuration + 0.01);
    runUntilIdle();
    EXPECT_TRUE(completed);
}

}  // namespace

namespace {
TEST_F(CustomAlertViewTest, ThePopEntranceGrowsAndFadesTheBoxInOthersShowItPlainly) {
    alert->showWithAnimationType(CustomAlertView::kAnimationPop);
    ASSERT_TRUE(alert->isVisible());
    // The cast fails for a missing animation or one of another class, so the values below are read
    // only from a keyframe animation.
    auto grow = std::dynamic_pointer_cast<CAKeyframeAnimation>(alert->box()->layer()->animationForKey("entrance"));
    ASSERT_TRUE(grow);
    EXPECT_EQ(grow->keyPath, "transform.scale");
    EXPECT_EQ(std::get<double>(grow->values.front()), 0.5);
    EXPECT_EQ(std::get<double>(grow->values.back()), 1.0);
    EXPECT_TRUE(alert->box()->layer()->animationForKey("entranceFade"));
    // Goes 0.1 seconds past the entrance of 0.3, after which the layer must have let go of it.
    advance(CustomAlertView::kPopDuration + 0.1);
    EXPECT_FALSE(alert->box()->layer()->animationForKey("entrance")) << "the entrance ends";
    alert->dismissWithClickedButtonIndex(-1, false);

    // A fresh alert has a box that was never animated, so an entrance found on it could only come
    // from type 1.
    auto plain = make<CustomAlertView>("", make<UIView>(CGRectMake(0, 0, 270, 100)));
    plain->showWithAnimationType(1);
    ASSERT_TRUE(plain->isVisible());
    EXPECT_FALSE(plain->box()->layer()->animationForKey("entrance"));
    plain->dismissWithClickedButtonIndex(-1, false);
}
}  // namespace
