// The text input bar: its geometry for two bar sizes, the limit it passes on, and its text.

#include <gtest/gtest.h>

#include "platform/uikit/testing/UIKitTest.h"
#include "ui/base/popups/EditingTextPopView.h"
#include "ui/base/tests/ScreenTest.h"

namespace {

class InputBarTest : public ScreenTest {};

// Stands in for the screen that owns the bar and counts the change calls that reach it through the
// delegate set on the bar.
class Owner : public NSObject, public UITextViewDelegate {
public:
    int changes = 0;
    void textViewDidChange(const Ref<UITextView>&) override { ++changes; }
};

TEST_F(InputBarTest, FieldAndButtonSitSideBySideInsideTheBar) {
    struct Case {
        CGSize bar;
        CGRect field;
        CGRect button;
    };
    // The margins are 15 at the sides and 7.5 above and below, with a gap of 10 and a button 43
    // wide. At 320 the field gets 320 - 15 - 10 - 43 - 15 = 237, and at 375 it gets 292. The
    // height is the bar's less 15.
    for (const auto& c :
         {Case{{320, 60}, {15, 7.5, 237, 45}, {262, 7.5, 43, 45}}, Case{{375, 50}, {15, 7.5, 292, 35}, {317, 7.5, 43, 35}}}) {
        SCOPED_TRACE(c.bar.width);
        auto bar = make<EditingTextPopView>(CGRect{0, 0, c.bar.width, c.bar.height});
        EXPECT_EQ(bar->textView->frame(), c.field);
        EXPECT_EQ(bar->sendButton->frame(), c.button);
        EXPECT_EQ(bar->sendButton->titleForState(UIControlStateNormal), "发送");
        EXPECT_EQ(bar->textView->layer()->borderWidth, 1);
        EXPECT_EQ(bar->textView->layer()->cornerRadius, 2);
        EXPECT_TRUE(bar->textView->showCharacterLimit);
        EXPECT_EQ(bar->textView->limitNumber, 100u);
        EXPECT_EQ(bar->layer()->shadowOpacity, 0.5f);
        EXPECT_EQ(bar->gestureRecognizers().size(), 1u);
    }
}

TEST_F(InputBarTest, LimitTakesOnlyPositiveCountsAndTextAndDelegateReachTheField) {
    auto root = make<UIViewController>();
    showWindow(root);
    auto bar = make<EditingTextPopView>(CGRect{0, 0, 320, 60});
    root->view()->addSubview(bar);
    // Zero and negative counts are ignored and leave the initial limit of 100 in place.
    for (long count : {0L, -5L}) bar->setLimitCount(count);
    EXPECT_EQ(bar->textView->limitNumber, 100u);
    bar->setLimitCount(3);
    EXPECT_EQ(bar->textView->limitNumber, 3u);

    auto owner = make<Owner>();
    // Set before any text, yet only one change is counted at the end, for setting the text and
    // typing together.
    bar->setDelegate(owner);
    bar->setPlaceholder("说点什么");
    bar->setText("ab");
    bar->layoutIfNeeded();
    EXPECT_EQ(bar->text(), "ab");
    EXPECT_EQ(bar->textView->placeHolderLabel()->alpha(), 0);
    bar->textView->textView()->becomeFirstResponder();
    // With a limit of 3 and "ab" already there, one character still fits, so "cdef" is cut to "c"
    // and not refused as a whole.
    bar->textView->textView()->insertText("cdef");
    EXPECT_EQ(bar->text(), "abc");
    EXPECT_EQ(owner->changes, 1);
}

}  // namespace
