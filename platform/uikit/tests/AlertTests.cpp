/*
 * Tests alert views, action sheets and alert controllers in two groups. AlertTest covers button
 * numbering, delegate calls and action handlers, while DrawnAlertTest checks where buttons are
 * drawn, in which window, and that touches reach them. Both press drawn buttons through the
 * UIKitTest fixture. Delegates and handlers write to a log in the order they are called, so
 * comparing it checks both which calls came and their sequence.
 */
#include <gtest/gtest.h>

#include "platform/uikit/alerts/UIActionSheet.h"
#include "platform/uikit/alerts/UIAlertController.h"
#include "platform/uikit/alerts/UIAlertView.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/drawing/UIColor.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/editing/UITextField.h"
#include "platform/uikit/UIWindow.h"
#include "platform/uikit/testing/UIKitTest.h"

namespace {

// One delegate serves alert views and action sheets; the first word of an entry, such as "clicked
// 1" or "sheet 2", tells which call it was.
struct AlertDelegate : UIAlertViewDelegate, UIActionSheetDelegate {
    std::vector<std::string> log;
    // Empty unless a test sets it, in which case it is returned as the delegate's answer.
    std::optional<bool> enableFirstOther;
    void alertView_clickedButtonAtIndex(const Ref<UIAlertView>&, long i) override {
        log.push_back("clicked " + std::to_string(i));
    }
    void alertView_willDismissWithButtonIndex(const Ref<UIAlertView>&, long i) override {
        log.push_back("will " + std::to_string(i));
    }
    void alertView_didDismissWithButtonIndex(const Ref<UIAlertView>&, long i) override {
        log.push_back("did " + std::to_string(i));
    }
    std::optional<bool> alertViewShouldEnableFirstOtherButton(const Ref<UIAlertView>&) override { return enableFirstOther; }
    void actionSheet_clickedButtonAtIndex(const Ref<UIActionSheet>&, long i) override {
        log.push_back("sheet " + std::to_string(i));
    }
};

class AlertTest : public UIKitTest {};

TEST_F(AlertTest, AlertButtonIndexesPutCancelFirst) {
    struct Case {
        std::optional<std::string> cancel;
        std::vector<std::string> others;
        std::vector<std::string> titles;
        // An index of -1 means there is no such button. Without a cancel title the others start at
        // 0, and with a cancel title alone there is no first other button.
        long cancelIndex, firstOther;
    } cases[] = {
        {"取消", {"确定", "稍后"}, {"取消", "确定", "稍后"}, 0, 1},
        {std::nullopt, {"确定"}, {"确定"}, -1, 0},
        {"知道了", {}, {"知道了"}, 0, -1},
    };
    for (auto& c : cases) {
        auto alert = make<UIAlertView>("提示", "内容", nullptr, c.cancel, c.others);
        std::vector<std::string> titles;
        for (long i = 0; i < alert->numberOfButtons(); ++i) titles.push_back(alert->buttonTitleAtIndex(i));
        EXPECT_EQ(titles, c.titles);
        EXPECT_EQ(alert->cancelButtonIndex, c.cancelIndex);
        EXPECT_EQ(alert->firstOtherButtonIndex(), c.firstOther);
    }
    auto alert = make<UIAlertView>("t", "m", nullptr, "取消");
    // Cancel already holds index 0, so the added button gets 1.
    EXPECT_EQ(alert->addButtonWithTitle("确定"), 1);
}

TEST_F(AlertTest, PressingAButtonClicksThenDismisses) {
    auto delegate = std::make_shared<AlertDelegate>();
    auto alert = make<UIAlertView>("提示", "确定退出吗？", delegate, "取消", std::vector<std::string>{"退出"});
    alert->tag = 7;
    alert->show();
    ASSERT_EQ(shownAlerts().size(), 1u);
    EXPECT_EQ(shownAlerts()[0]->tag, 7);
    pressAlertButton(5);  // no such button
    EXPECT_TRUE(delegate->log.empty());
    EXPECT_TRUE(pressAlertButton("退出"));
    // The click is reported before the dismissal starts, and "did" follows "will". The index is 1
    // because cancel holds 0.
    EXPECT_EQ(delegate->log, (std::vector<std::string>{"clicked 1", "will 1", "did 1"}));
    EXPECT_TRUE(shownAlerts().empty());
}

TEST_F(AlertTest, PlainTextInputAndShouldEnableFirstOther) {
    auto delegate = std::make_shared<AlertDelegate>();
    auto alert = make<UIAlertView>("备注", "", delegate, "取消", std::vector<std::string>{"保存"});
    alert->setAlertViewStyle(UIAlertViewStylePlainTextInput);
    ASSERT_NE(alert->textFieldAtIndex(0), nullptr);
    EXPECT_EQ(alert->textFieldAtIndex(1), nullptr);
    // Set before the alert is shown; the last check makes sure the text is still there after the
    // alert has been drawn and pressed.
    alert->textFieldAtIndex(0)->setText("hello");
    alert->show();
    delegate->enableFirstOther = false;
    pressAlertButton(1);
    EXPECT_TRUE(delegate->log.empty()) << "a disabled first other button does nothing";
    delegate->enableFirstOther = true;
    // This press can work only if the refused one left the alert on screen. The delegate is asked
    // again, so the changed answer counts without showing the alert anew.
    pressAlertButton(1);
    EXPECT_EQ(delegate->log.front(), "clicked 1");
    EXPECT_EQ(alert->textFieldAtIndex(0)->text(), "hello");
}

TEST_F(AlertTest, ActionSheetOrdersDestructiveOthersThenCancel) {
    auto delegate = std::make_shared<AlertDelegate>();
    auto sheet = make<UIActionSheet>("", delegate, "取消", "删除", std::vector<std::string>{"拍照", "相册"});
    // Numbering follows the sheet's own order and not that of the constructor, which takes cancel
    // before destructive: 删除 is 0, 拍照 1, 相册 2 and 取消 3.
    EXPECT_EQ(sheet->destructiveButtonIndex, 0);
    EXPECT_EQ(sheet->firstOtherButtonIndex(), 1);
    EXPECT_EQ(sheet->cancelButtonIndex, 3);
    EXPECT_EQ(sheet->buttonTitleAtIndex(3), "取消");
    auto root = make<UIViewController>();
    showWindow(root);
    sheet->showInView(root->view());
    EXPECT_EQ(sheet->shownFrom(), "view");
    pressActionSheetButton(2);
    EXPECT_EQ(delegate->log, (std::vector<std::string>{"sheet 2"}));
    EXPECT_TRUE(shownActionSheets().empty());
}

TEST_F(AlertTest, AlertControllerRunsTheHandlerAfterDismissal) {
    auto root = make<UIViewController>();
    showWindow(root);
    auto alert = UIAlertController::alertControllerWithTitle("提示", "确认支付？", UIAlertControllerStyleAlert);
    std::vector<std::string> log;
    alert->addAction(UIAlertAction::actionWithTitle("取消", UIAlertActionStyleCancel, [&](auto&) { log.push_back("cancel"); }));
    // The alert keeps the first cancel action and ignores this one, so 支付 is the second action.
    alert->addAction(UIAlertAction::actionWithTitle("再取消", UIAlertActionStyleCancel, nullptr));
    alert->addAction(UIAlertAction::actionWithTitle("支付", UIAlertActionStyleDefault, [&](auto&) {
        // Records whether the alert was still presented when the handler ran, so "gone" shows that
        // the dismissal came first.
        log.push_back(root->presentedViewController() ? "still shown" : "gone");
    }));
    EXPECT_EQ(alert->actions().size(), 2u) << "one cancel action only";
    alert->addTextFieldWithConfigurationHandler([](const Ref<UITextField>& f) { f->placeholder = "密码"; });
    root->presentViewController(alert, true);
    // The presentation is animated, so the clock is moved on before the button is pressed.
    advance(1);
    EXPECT_EQ(shownAlertController(), alert);
    EXPECT_TRUE(pressAlertButton("支付"));
    EXPECT_EQ(log, std::vector<std::string>{"gone"});
    EXPECT_EQ(shownAlertController(), nullptr);
}

}  // namespace

namespace {

// Frames of drawn views in screen points.
CGRect onScreen(const Ref<UIView>& v) { return v->convertRectToView(v->bounds(), nullptr); }

class DrawnAlertTest : public UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        root = make<UIViewController>();
        showWindow(root);
        // The screen under the alert shows a text the alert shows too: a finger reaches the alert's.
        auto label = make<UILabel>(CGRectMake(0, 300, 100, 44));
        label->setText("取消");
        root->view()->addSubview(label);
    }
    // The one shown window above the key window (nil when none).
    Ref<UIWindow> alertWindow() const {
        // If several windows match, the last in the list is returned.
        Ref<UIWindow> found;
        for (auto& w : windows())
            if (!w.window->isHidden() && w.level >= UIWindowLevelAlert) found = w.window;
        return found;
    }
    Ref<UIViewController> root;
};

TEST_F(DrawnAlertTest, AlertButtonsSitInTheSystemsOrderAndATouchPressesThem) {
    // With one other button, cancel shares the row and sits on the left. With two, the buttons are
    // stacked and cancel moves to the bottom, though its index stays 0 in both cases.
    struct Case {
        std::vector<std::string> others;
        // Button indexes left to right for one row, else top to bottom.
        std::vector<long> shownOrder;
        bool oneRow;
    } cases[] = {
        {{"退出"}, {0, 1}, true},
        {{"拍照", "相册"}, {1, 2, 0}, false},
    };
    for (auto& c : cases) {
        auto delegate = std::make_shared<AlertDelegate>();
        auto alert = make<UIAlertView>("提示", "确定退出吗？", delegate, "取消", c.others);
        alert->show();
        runUntilIdle();
        auto window = alertWindow();
        ASSERT_TRUE(window);
        EXPECT_FALSE(window->isKeyWindow()) << "the screen under it stays the key window";
        std::vector<CGRect> frames;
        for (long index : c.shownOrder) {
            auto button = alertButton(alert, index);
            ASSERT_TRUE(button && button->window() == window) << index;
            frames.push_back(onScreen(button));
        }
        CGSize screen = UIScreen::mainScreen()->bounds().size;
        // The panel is 270 wide and centred: on a screen 320 wide it starts at 25, so two buttons
        // of 135 start at 25 and 160.
        CGFloat left = (screen.width - 270) / 2;
        for (size_t i = 0; i < frames.size(); ++i) {
            EXPECT_DOUBLE_EQ(frames[i].size.height, 44);
            EXPECT_NEAR(frames[i].size.width, c.oneRow ? 135 : 270, 0.01);
            EXPECT_NEAR(frames[i].origin.x, c.oneRow ? left + 135 * i : left, 0.5);
            if (i > 0) {
                // Stacked buttons follow one another without gaps, so the third starts 88 below
                // the first.
                EXPECT_NEAR(frames[i].origin.y, frames[0].origin.y + (c.oneRow ? 0 : 44 * i), 0.01);
            }
        }
        // The screen underneath shows the same text, so this passes only when both the search and
        // the touch go to the alert's window.
        EXPECT_TRUE(tapText("取消"));
        EXPECT_EQ(delegate->log, (std::vector<std::string>{"clicked 0", "will 0", "did 0"}));
        EXPECT_FALSE(alertWindow()) << "the alert's window has gone";
        EXPECT_TRUE(shownAlerts().empty());
    }
}

TEST_F(DrawnAlertTest, ASecondAlertCoversTheFirstUntilItGoes) {
    auto delegate = std::make_shared<AlertDelegate>();
    auto first = make<UIAlertView>("", "第一个", delegate, "好");
    auto second = make<UIAlertView>("", "第二个", delegate, "知道了");
    first->show();
    second->show();
    runUntilIdle();
    // Both alerts count as shown, oldest first, although the first is not drawn while the second
    // covers it.
    EXPECT_EQ(shownAlerts(), (std::vector<Ref<UIAlertView>>{first, second}));
    EXPECT_FALSE(findViewByText("第一个")) << "only the newest is drawn";
    EXPECT_TRUE(tapText("知道了"));
    // The first alert is drawn again once the second has gone, and can then be pressed itself.
    ASSERT_TRUE(findViewByText("第一个"));
    EXPECT_TRUE(tapText("好"));
    EXPECT_TRUE(shownAlerts().empty());
    // Two alerts with three calls each: clicked, will and did.
    EXPECT_EQ(delegate->log.size(), 6u);
}

TEST_F(DrawnAlertTest, SheetRowsRiseFromTheBottomAndTheDimmedAreaCancels) {
    auto delegate = std::make_shared<AlertDelegate>();
    auto sheet = make<UIActionSheet>("", delegate, "取消", "删除", std::vector<std::string>{"拍照"});
    sheet->showInView(root->view());
    runUntilIdle();
    CGSize screen = UIScreen::mainScreen()->bounds().size;
    // The destructive row is 0, the other row 1 and cancel 2, which is also their order from top
    // to bottom.
    CGRect remove = onScreen(alertButton(sheet, 0)), photo = onScreen(alertButton(sheet, 1)),
           cancel = onScreen(alertButton(sheet, 2));
    // On a screen of 320 by 568 the cancel row starts at 503 and is 304 wide; the row above starts
    // at 438 and the destructive one at 381.
    EXPECT_TRUE(CGRectEqualToRect(cancel, CGRectMake(8, screen.height - 8 - 57, screen.width - 16, 57)));
    EXPECT_NEAR(photo.origin.y, cancel.origin.y - 8 - 57, 0.01) << "the cancel row stands apart";
    EXPECT_NEAR(remove.origin.y, photo.origin.y - 57, 0.01) << "the destructive row comes first";
    // This point lies in the dimmed area above the rows. Touching it counts as pressing cancel,
    // hence index 2 in the log.
    tapAt({screen.width / 2, 100});
    EXPECT_EQ(delegate->log, (std::vector<std::string>{"sheet 2"}));
    EXPECT_TRUE(shownActionSheets().empty());
}

TEST_F(DrawnAlertTest, AlertControllerLiesOverItsPresenterAndGoesOnATouch) {
    // Counts the calls that would come if the presenter were taken off screen. An alert lies over
    // it, so the count has to stay 0.
    struct Appearances : UIViewController {
        int disappeared = 0;
        void viewWillDisappear(bool) override { ++disappeared; }
    };
    auto presenter = make<Appearances>();
    // This window takes over as key window from the one made in SetUp, so visibleController and
    // shownAlertController look here.
    auto window = showWindow(presenter);
    std::vector<std::string> log;
    // Both styles run with the same actions and one log: the alert is left by paying and the sheet
    // by cancelling, which gives the two entries checked at the end.
    for (auto style : {UIAlertControllerStyleAlert, UIAlertControllerStyleActionSheet}) {
        auto alert = UIAlertController::alertControllerWithTitle("提示", "确认支付？", style);
        alert->addAction(UIAlertAction::actionWithTitle("支付", UIAlertActionStyleDefault, [&](auto&) { log.push_back("pay"); }));
        alert->addAction(
            UIAlertAction::actionWithTitle("取消", UIAlertActionStyleCancel, [&](auto&) { log.push_back("cancel"); }));
        presenter->presentViewController(alert, true);
        advance(1);
        EXPECT_EQ(presenter->view()->window(), window) << "the presenter stays shown under it";
        EXPECT_EQ(presenter->disappeared, 0);
        // Indexes follow the order in which the actions were added, so 支付 is 0 and 取消 is 1, even
        // where cancel is drawn first.
        auto pay = onScreen(alertButton(alert->view(), 0)), cancel = onScreen(alertButton(alert->view(), 1));
        if (style == UIAlertControllerStyleAlert) {
            EXPECT_LT(cancel.origin.x, pay.origin.x) << "cancel on the left";
            EXPECT_TRUE(pressAlertButton("支付"));
        } else {
            EXPECT_GT(cancel.origin.y, pay.origin.y) << "cancel apart at the bottom";
            // Touches the dimmed area, which for a sheet runs the cancel action's handler.
            tapAt({10, 100});
        }
        EXPECT_EQ(shownAlertController(), nullptr);
        EXPECT_EQ(visibleController(), presenter);
    }
    EXPECT_EQ(log, (std::vector<std::string>{"pay", "cancel"}));
}

TEST_F(DrawnAlertTest, AnActionsTitleColourReplacesItsStyles) {
    auto alert = UIAlertController::alertControllerWithTitle("提示", "您已咨询过", UIAlertControllerStyleAlert);
    alert->addAction(UIAlertAction::actionWithTitle("确定", UIAlertActionStyleCancel, nullptr));
    auto call = UIAlertAction::actionWithTitle("拨打电话", UIAlertActionStyleDestructive, nullptr);
    const auto orange = UIColor::colorWithRed(1, 0.5, 0, 1);
    call->titleTextColor = orange;
    alert->addAction(call);
    // A second destructive action without a colour of its own, to show that the orange stays with
    // the action it was set on.
    alert->addAction(UIAlertAction::actionWithTitle("删除", UIAlertActionStyleDestructive, nullptr));
    root->presentViewController(alert, false);
    advance(1);
    // Reads the colour from the drawn button and not from the action, so the test sees what is on
    // screen. It gives null when no button is drawn, which is why the callers assert before using
    // it.
    auto titleColour = [&](long index) {
        auto button = std::dynamic_pointer_cast<UIButton>(alertButton(alert->view(), index));
        return button ? button->titleColorForState(UIControlStateNormal) : nullptr;
    };
    ASSERT_TRUE(titleColour(1));
    EXPECT_TRUE(titleColour(1)->isEqual(orange));
    // Without one, a destructive action keeps the system's red.
    ASSERT_TRUE(titleColour(2));
    EXPECT_FALSE(titleColour(2)->isEqual(orange));
    // The cancel button's colour differs as well, so the third button's colour comes from its
    // style and not from a default they share.
    EXPECT_FALSE(titleColour(2)->isEqual(titleColour(0)));
}

}  // namespace
