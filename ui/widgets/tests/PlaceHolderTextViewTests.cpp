// The placeholder text view typed into through the keyboard's operations: the placeholder
// shown exactly while the text is empty, the limit and its counter, composing text.

#include <gtest/gtest.h>

#include <vector>

#include "platform/foundation/text/NSString.h"
#include "platform/uikit/editing/UIKeyboard.h"
#include "platform/uikit/testing/UIKitTest.h"
#include "ui/widgets/labels/UIPlaceHolderTextView.h"

namespace {

// Delegate whose answers a test can switch, and which records the change calls that the view
// passes on to it.
class Forwarded : public NSObject, public UITextViewDelegate {
public:
    int changes = 0;
    bool allow = true;
    bool allowBegin = true;
    Ref<UITextView> last;
    bool textViewShouldBeginEditing(const Ref<UITextView>&) override { return allowBegin; }
    void textViewDidChange(const Ref<UITextView>& tv) override {
        ++changes;
        last = tv;
    }
    bool textView_shouldChangeTextInRange_replacementText(const Ref<UITextView>&, NSRange, const std::string&) override {
        return allow;
    }
};

class PlaceHolderTextViewTest : public UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        // A fixed advance per character makes the expected label sizes plain arithmetic.
        useFixedAdvanceText();
        root = make<UIViewController>();
        showWindow(root);
        view = make<UIPlaceHolderTextView>(CGRectMake(0, 0, 300, 120));
        root->view()->addSubview(view);
    }
    // Types the way the keyboard does, through the inner text view. Focus comes first, and the
    // whole string arrives as one insertion, so it counts as one change.
    void typeIn(const std::string& text) {
        view->textView()->becomeFirstResponder();
        view->textView()->insertText(text);
    }
    Ref<UIViewController> root;
    Ref<UIPlaceHolderTextView> view;
};

TEST_F(PlaceHolderTextViewTest, FreshViewShowsThePlaceholderAndTheLimitBelowTheCorner) {
    view->setPlaceholder(std::string("说点什么吧"));
    view->showCharacterLimit = true;
    view->layoutIfNeeded();
    auto tv = view->textView();
    // A margin of 10 on each side: 300 - 20 = 280 and 120 - 20 = 100.
    EXPECT_EQ(tv->frame(), CGRectMake(10, 10, 280, 100));
    EXPECT_EQ(tv->returnKeyType, UIReturnKeyDone);
    EXPECT_EQ(view->placeHolderLabel()->alpha(), 1);
    EXPECT_EQ(view->placeHolderLabel()->text(), "说点什么吧");
    EXPECT_EQ(view->placeHolderLabel()->superview(), tv);
    auto counter = view->lastWordLable();
    EXPECT_FALSE(counter->isHidden());
    // The default limit is 100 and nothing is typed yet, so the whole limit is left.
    EXPECT_EQ(counter->text(), "100字");
    // The counter starts where the text view ends, at 10 + 100.
    EXPECT_EQ(counter->frame().origin.y, 110);
    EXPECT_DOUBLE_EQ(CGRectGetMaxX(counter->frame()), 290) << "ends at the text view's right edge";

    // Passing no value keeps the earlier placeholder instead of clearing it.
    view->setPlaceholder(std::nullopt);
    EXPECT_EQ(view->placeholder(), "说点什么吧");

    // Only a placeholder wider than the view less 26 (274; 7 points a character) wraps: two
    // lines of 16.8, plus 1, rounded up.
    const struct {
        size_t characters;
        CGFloat height;
    } widths[]{{39, 14}, {40, 35}};
    // 39 characters are 273 wide and stay on one line; 40 are 280, over 274, and wrap: 2 × 16.8 +
    // 1 = 34.6, rounded up to 35. The label's width is 272 in both cases.
    for (const auto& w : widths) {
        SCOPED_TRACE(w.characters);
        view->setPlaceholder(std::string(w.characters, 'x'));
        view->layoutIfNeeded();
        EXPECT_EQ(view->placeHolderLabel()->frame(), CGRectMake(4, 8, 272, w.height));
    }
}

TEST_F(PlaceHolderTextViewTest, InsetsPlaceTheTextViewAndTheCounterBelowItsRightEdge) {
    view->showCharacterLimit = true;
    // The order is top, left, bottom, right: the width is 300 - 20 - 30 = 250 and the height 120 -
    // 5 - 15 = 100.
    view->setTextViewInsert({5, 20, 15, 30});
    view->setLastWordLableInsert({4, 0, 0, 6});
    view->layoutIfNeeded();
    EXPECT_EQ(view->textView()->frame(), CGRectMake(20, 5, 250, 100));
    const CGRect counter = view->lastWordLable()->frame();
    // The text view ends at 5 + 100 = 105, and the top inset of 4 gives 109.
    EXPECT_EQ(counter.origin.y, 109) << "the text view's bottom plus the gap";
    // 20 + 250 = 270; the 6 given as the counter's right inset does not move this edge.
    EXPECT_DOUBLE_EQ(CGRectGetMaxX(counter), 270) << "ends at the text view's right edge";
    EXPECT_EQ(view->lastWordLable()->font()->pointSize(), 12);
}

TEST_F(PlaceHolderTextViewTest, LimitCutsTheTextAndReportsWhatIsLeft) {
    struct Case {
        const char* name;
        bool counterShown;
        bool afterLayout;  // switched on after the layout pass
        bool withBlock;
        std::string format;
        unsigned long limit;
        std::string typed;
        std::string kept;
        std::string counter;  // empty: not updated
        std::vector<long> told;
    };
    const std::string hundred(100, 'a');
    // The limit applies when the counter is shown or a closure is set; with neither, "abcdef"
    // passes a limit of 3. Length is counted in UTF-16 units: the emoji takes two, so "ab" plus it
    // is 4 against 3. Cutting at 3 would halve the pair, so the whole emoji goes and "ab" stays,
    // with the counter at 0.
    const std::vector<Case> cases{
        {"within the limit", true, false, false, "%@字", 100, "abc", "abc", "97字", {}},
        {"101st character cut back", true, false, true, "%@字", 100, hundred + "b", hundred, "0字", {0}},
        {"bare number format", true, false, false, "%@", 10, "abcd", "abcd", "6", {}},
        {"closure alone limits", false, false, true, "%@字", 3, "abcdef", "abc", "", {0}},
        {"neither: no limit", false, false, false, "%@字", 3, "abcdef", "abcdef", "", {}},
        {"counter switched on after the layout", true, true, false, "%@字", 3, "abcdef", "abc", "0字", {}},
        {"a pair of code units is never split", true, false, false, "%@字", 3, "ab\xF0\x9F\x98\x80", "ab", "0字", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets a new view, so no text, counter or closure carries over from the row
        // before.
        view = make<UIPlaceHolderTextView>(CGRectMake(0, 0, 300, 120));
        root->view()->addSubview(view);
        // For the late row the counter is off during layout and switched on just before typing, so
        // the setting has to be read when the text changes, not only at layout.
        view->showCharacterLimit = c.counterShown && !c.afterLayout;
        view->limitNumber = c.limit;
        view->limitNumberFormateStr = c.format;
        std::vector<long> told;
        if (c.withBlock) view->limitNumberBlock = [&](long left) { told.push_back(left); };
        view->layoutIfNeeded();
        if (c.afterLayout) view->showCharacterLimit = true;
        typeIn(c.typed);
        EXPECT_EQ(view->text(), c.kept);
        if (!c.counter.empty()) {
            EXPECT_EQ(view->lastWordLable()->text(), c.counter);
        }
        // Compares the whole list, so the closure must be called exactly as often as the row says,
        // and not at all where the list is empty.
        EXPECT_EQ(told, c.told);
        EXPECT_TRUE(view->textView()->isFirstResponder()) << "the keyboard stays up";
        view->removeFromSuperview();
    }
}

TEST_F(PlaceHolderTextViewTest, PlaceholderFollowsTheTextAndCallsArePassedOn) {
    auto forwarded = make<Forwarded>();
    view->delegate = forwarded;
    view->setPlaceholder(std::string("写点什么"));
    view->layoutIfNeeded();
    // The outer view's becomeFirstResponder() goes through the forwarded delegate, so a refusal
    // there comes back as false.
    forwarded->allowBegin = false;
    EXPECT_FALSE(view->becomeFirstResponder()) << "the delegate may keep the keyboard down";
    forwarded->allowBegin = true;
    EXPECT_TRUE(view->becomeFirstResponder());
    EXPECT_TRUE(view->textView()->isFirstResponder());
    typeIn("hi");
    EXPECT_EQ(view->placeHolderLabel()->alpha(), 0);
    EXPECT_EQ(forwarded->changes, 1);
    // The delegate receives the inner text view, not the view that wraps it.
    EXPECT_EQ(forwarded->last, view->textView());
    // One deletion for each letter of "hi"; the placeholder comes back once the text is empty
    // again.
    view->textView()->deleteBackward();
    view->textView()->deleteBackward();
    EXPECT_EQ(view->placeHolderLabel()->alpha(), 1);

    forwarded->allow = false;
    view->textView()->insertText("no");
    EXPECT_EQ(view->text(), "") << "the delegate's refusal holds";

    // The stored text goes in at the next layout and is not put back over typed text later.
    view->setText("起始");
    // The delegate is still refusing changes here, yet the stored text goes in: the refusal holds
    // for typed text, not for text set by code.
    view->layoutIfNeeded();
    EXPECT_EQ(view->text(), "起始");
    forwarded->allow = true;
    view->textView()->insertText("!");
    // Forces another layout after typing. If the stored text were applied each time, the "!" would
    // be lost.
    view->setNeedsLayout();
    view->layoutIfNeeded();
    EXPECT_EQ(view->text(), "起始!");
}

TEST_F(PlaceHolderTextViewTest, PinyinCompositionIsCountedOnlyWhenCommitted) {
    UITextInputMode::setCurrentPrimaryLanguage("zh-Hans");
    view->showCharacterLimit = true;
    view->limitNumber = 4;
    view->layoutIfNeeded();
    view->textView()->becomeFirstResponder();
    // Marked text is the unfinished input of a composition. Its seven letters exceed the limit of
    // 4, but they are neither cut nor counted, so the counter stays at 4.
    view->textView()->setMarkedText("nihaoma");
    EXPECT_EQ(view->text(), "nihaoma");
    EXPECT_EQ(view->lastWordLable()->text(), "4字");
    view->textView()->commitMarkedText("你好吗");
    // Committing replaces the seven letters with three characters, and 4 - 3 = 1.
    EXPECT_EQ(view->lastWordLable()->text(), "1字");
}

}  // namespace
