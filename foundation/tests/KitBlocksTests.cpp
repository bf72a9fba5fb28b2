/*
 * Checks that closures attached to alerts and action sheets receive the button taps and work
 * alongside ordinary delegates. Two alert variants exist with the same behaviour, so the shared
 * tests loop over both through one function type. For sheets, a proxy becomes the delegate, runs
 * the closure and then passes the event to the delegate that was there before. Without a closure
 * the delegate stays as it was, which the tests check for alerts and sheets alike.
 */
#include <gtest/gtest.h>

#include "foundation/common/UIAlertView+Block.h"
#include "foundation/kit/categories/UIActionSheet+VXCKBlocks.h"
#include "foundation/kit/categories/UIAlertView+VXCKBlock.h"
#include "platform/uikit/editing/UITextField.h"
#include "platform/uikit/testing/UIKitTest.h"

namespace {
// The cancel button has index 0 and the other button index 1, the numbers that pressAlertButton
// and the closures use below. The alert starts without a delegate.
Ref<UIAlertView> makeAlert() {
    return make<UIAlertView>("标题", "内容", nullptr, std::string("取消"), std::vector<std::string>{"确定"});
}

using ShowAlert = void (*)(const Ref<UIAlertView>&, std::function<void(long)>);
void showCommon(const Ref<UIAlertView>& a, std::function<void(long)> b) {
    UIAlertView_Block::showAlertViewWithCompleteBlock(a, std::move(b));
}
void showKit(const Ref<UIAlertView>& a, std::function<void(long)> b) {
    UIAlertView_VXCKBlock::vxck_showAlertViewWithCompleteBlock(a, std::move(b));
}

// Writes into a vector owned by the test, the same one the closures write to, so that the order of
// both can be compared. The vector has to outlive the delegate.
struct RecordingSheetDelegate : NSObject, UIActionSheetDelegate {
    std::vector<std::string>* log;
    explicit RecordingSheetDelegate(std::vector<std::string>* log) : log(log) {}
    void actionSheet_clickedButtonAtIndex(const Ref<UIActionSheet>&, long i) override {
        log->push_back("delegate:" + std::to_string(i));
    }
    void actionSheet_didDismissWithButtonIndex(const Ref<UIActionSheet>&, long i) override {
        log->push_back("delegate-dismissed:" + std::to_string(i));
    }
};
}  // namespace

class KitBlocksTest : public UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        useFixedAdvanceText();
        // The sheets are shown in this controller's view, so it is created and put in the window
        // before a test body runs.
        root = make<UIViewController>();
        showWindow(root);
    }
    Ref<UIViewController> root;
};

TEST_F(KitBlocksTest, BothAlertVariantsReportTheTappedButtonAndReplaceTheClosure) {
    for (ShowAlert show : {&showCommon, &showKit}) {
        auto alert = makeAlert();
        std::vector<std::string> got;
        show(alert, [&](long i) { got.push_back("first:" + std::to_string(i)); });
        pressAlertButton(1);
        // The same alert is shown again with a new closure. If the old one were still attached,
        // the log would also hold "first:0".
        show(alert, [&](long i) { got.push_back("second:" + std::to_string(i)); });
        pressAlertButton(0);
        EXPECT_EQ(got, (std::vector<std::string>{"first:1", "second:0"}));
    }
    auto alert = makeAlert();
    showKit(alert, [](long) {});
    // The stored closure can be read back from the alert while it is showing.
    EXPECT_TRUE(static_cast<bool>(UIAlertView_VXCKBlock::vxck_block(alert)));
}

TEST_F(KitBlocksTest, AlertWithoutClosureKeepsItsDelegateAndShows) {
    auto alert = makeAlert();
    UIAlertView_VXCKBlock::vxck_showAlertViewWithCompleteBlock(alert, nullptr);
    EXPECT_TRUE(alert->isVisible());
    // A null closure installs nothing, so the delegate stays empty as makeAlert() left it.
    EXPECT_EQ(alert->delegate.lock(), nullptr);
    EXPECT_FALSE(static_cast<bool>(UIAlertView_VXCKBlock::vxck_block(alert)));
    pressAlertButton(0);  // nothing to report to, nothing breaks
    EXPECT_FALSE(alert->isVisible());
}

TEST_F(KitBlocksTest, FirstOtherButtonNeedsTextOnlyForPlainTextInput) {
    struct Case {
        UIAlertViewStyle style;
        // Plain text input starts with the first other button disabled until the field has text.
        // The styles with a secure field leave it enabled although their fields are empty too.
        bool enabledWhenEmpty;
    } cases[] = {
        {UIAlertViewStylePlainTextInput, false},
        {UIAlertViewStyleSecureTextInput, true},
        {UIAlertViewStyleLoginAndPasswordInput, true},
        {UIAlertViewStyleDefault, true},
    };
    for (ShowAlert show : {&showCommon, &showKit}) {
        for (const auto& c : cases) {
            auto alert = makeAlert();
            // The style has to be set before showing, since the button's state is checked directly
            // afterwards without any typing.
            alert->setAlertViewStyle(c.style);
            show(alert, [](long) {});
            EXPECT_EQ(alert->isFirstOtherButtonEnabled(), c.enabledWhenEmpty) << c.style;
            if (c.style == UIAlertViewStylePlainTextInput) {
                alert->textFieldAtIndex(0)->setText("a");
                EXPECT_TRUE(alert->isFirstOtherButtonEnabled());
            }
            // Closes the alert before the next case, so that alerts do not pile up across the
            // eight rounds.
            alert->dismissWithClickedButtonIndex(0, false);
        }
    }
}

TEST_F(KitBlocksTest, SheetShowsTenOtherTitlesAndReportsTaps) {
    std::vector<std::string> titles;
    // Twelve titles are offered, two more than the sheet takes; 选项10 and 选项11 are dropped without
    // an error.
    for (int i = 0; i < 12; ++i) titles.push_back("选项" + std::to_string(i));
    // -9 is no button index, so a closure that never ran cannot pass for a tap.
    long tapped = -9;
    auto sheet = UIActionSheet_VXCKBlocks::vxck_showInView(root->view(), "标题", std::string("取消"), std::nullopt, titles,
                                                           [&](const Ref<UIActionSheet>&, long i) { tapped = i; });
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(sheet->numberOfButtons(), 11);  // ten others and the cancel button
    EXPECT_EQ(sheet->buttonTitleAtIndex(sheet->firstOtherButtonIndex() + 9), "选项9");
    // The index is counted from firstOtherButtonIndex() because the position of the cancel button
    // is not assumed.
    long index = sheet->firstOtherButtonIndex() + 2;
    pressActionSheetButton(index);
    EXPECT_EQ(tapped, index);
}

TEST_F(KitBlocksTest, ClosuresRunBeforeTheEarlierDelegateWhichStaysTheSame) {
    std::vector<std::string> log;
    // The sheet does not own its delegate, so this local reference keeps the recorder alive until
    // the events arrive.
    auto earlier = make<RecordingSheetDelegate>(&log);
    auto sheet = make<UIActionSheet>("标题", earlier, std::string("取消"), std::nullopt, std::vector<std::string>{"A"});
    using namespace UIActionSheet_VXCKBlocks;
    // Two closures are set one after the other. The recorder must still be the earlier delegate
    // after the second call, not the proxy from the first.
    setVxck_tapBlock(sheet, [&](const Ref<UIActionSheet>&, long i) { log.push_back("tap:" + std::to_string(i)); });
    setVxck_didDismissBlock(sheet, [&](const Ref<UIActionSheet>&, long i) { log.push_back("dismissed:" + std::to_string(i)); });
    EXPECT_EQ(vxck_earlierDelegate(sheet), earlier);
    // The proxy is converted to the delegate type first, so that both sides point to the same base
    // part of the object.
    EXPECT_EQ(sheet->delegate.lock().get(), static_cast<UIActionSheetDelegate*>(vxck_proxy(sheet).get()));
    sheet->showInView(root->view());
    long a = sheet->firstOtherButtonIndex();
    pressActionSheetButton(a);
    // The dismissal is reported after the tap, once pending work and the clock have moved on;
    // without these two steps the last two entries could be absent.
    runUntilIdle();
    advance(1);
    std::string n = std::to_string(a);
    EXPECT_EQ(log, (std::vector<std::string>{"tap:" + n, "delegate:" + n, "dismissed:" + n, "delegate-dismissed:" + n}));
}

TEST_F(KitBlocksTest, SheetWithoutClosuresNeverGetsTheProxy) {
    auto sheet =
        UIActionSheet_VXCKBlocks::vxck_showInView(root->view(), "标题", std::string("取消"), std::nullopt, {"A"}, nullptr);
    EXPECT_EQ(sheet->delegate.lock(), nullptr);
    // With neither closure nor delegate the tap still closes the sheet.
    pressActionSheetButton(0);
    EXPECT_FALSE(sheet->isVisible());
}
