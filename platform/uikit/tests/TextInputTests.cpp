// Typing into text fields and text views as the system keyboard does, the delegate's say
// over each change, composing text of an input method, and the keyboard notifications.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/foundation/NSNotificationCenter.h"
#include "platform/testing/PlatformTest.h"
#include "platform/uikit/text/TextMeasurer.h"
#include "platform/uikit/text/TextUTF16.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/editing/UIKeyboard.h"
#include "platform/uikit/UIWindow.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/editing/UITextField.h"
#include "platform/uikit/editing/UITextView.h"
#include "platform/uikit/testing/TextTyping.h"

namespace {

class FieldDelegate : public NSObject, public UITextFieldDelegate {
public:
    std::vector<std::string>* log = nullptr;
    long maxLength = -1;  // refuse changes that would pass it
    bool refuseReturn = false;
    bool textField_shouldChangeCharactersInRange_replacementString(const Ref<UITextField>& f, NSRange range,
                                                                   const std::string& s) override {
        log->push_back("should " + std::to_string(range.location) + "," + std::to_string(range.length) + " '" + s + "'");
        if (maxLength < 0) return true;
        return static_cast<long>(f->textLength() - range.length + TextUTF16::length(s)) <= maxLength;
    }
    void textFieldDidBeginEditing(const Ref<UITextField>&) override { log->push_back("didBegin"); }
    void textFieldDidEndEditing(const Ref<UITextField>&) override { log->push_back("didEnd"); }
    bool textFieldShouldReturn(const Ref<UITextField>&) override {
        log->push_back("shouldReturn");
        return !refuseReturn;
    }
};

class Listener : public NSObject {
public:
    std::vector<std::string>* log = nullptr;
    void changed() { log->push_back("editingChanged"); }
};

class TextInputTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        UIResponder::resetFirstResponder();
        TextMeasurer::setCurrent(make<FixedAdvanceTextMeasurer>());
        field = make<UITextField>(CGRectMake(0, 0, 200, 30));
        delegate = make<FieldDelegate>();
        delegate->log = &log;
        field->delegate = delegate;
        listener = make<Listener>();
        listener->log = &log;
        field->addTarget(listener, &Listener::changed, UIControlEventEditingChanged);
        observer = make<NSObject>();
        for (const char* name : {UITextFieldTextDidChangeNotification, UIKeyboardWillShowNotification,
                                 UIKeyboardDidShowNotification, UIKeyboardWillHideNotification, UIKeyboardDidHideNotification}) {
            NSNotificationCenter::defaultCenter()->addObserver(
                observer,
                [this, name](const NSNotification& n) {
                    log.push_back(std::string(name) == UITextFieldTextDidChangeNotification ? "didChange" : name);
                    last[name] = n.userInfo;
                },
                name);
        }
    }
    void TearDown() override {
        UIResponder::resetFirstResponder();
        TextMeasurer::useDefault();
        PlatformTest::TearDown();
    }
    std::vector<std::string> take() {
        auto out = std::move(log);
        log.clear();
        return out;
    }
    std::vector<std::string> log;
    std::map<std::string, Json> last;
    Ref<UITextField> field;
    Ref<FieldDelegate> delegate;
    Ref<Listener> listener;
    Ref<NSObject> observer;
};

TEST_F(TextInputTest, SideViewsSitAtTheEdgesWhileTheirModesShowThem) {
    auto margin = make<UIView>(CGRectMake(50, 50, 10, 20));
    auto scan = make<UIButton>(CGRectMake(0, 0, 30, 30));
    field->leftView = margin;
    field->leftViewMode = UITextFieldViewModeAlways;
    field->rightView = scan;
    field->rightViewMode = UITextFieldViewModeUnlessEditing;
    field->layoutIfNeeded();
    EXPECT_EQ(margin->superview(), field);
    EXPECT_EQ(margin->frame(), CGRectMake(0, 5, 10, 20));
    EXPECT_EQ(scan->frame(), CGRectMake(170, 0, 30, 30));
    EXPECT_EQ(field->hitTest(CGPointMake(185, 15), nullptr), scan) << "the right view takes its touches";

    ASSERT_TRUE(field->becomeFirstResponder());
    field->layoutIfNeeded();
    EXPECT_FALSE(scan->superview()) << "hidden while editing";
    EXPECT_EQ(margin->superview(), field);
    field->resignFirstResponder();
    field->layoutIfNeeded();
    EXPECT_EQ(scan->superview(), field);

    auto other = make<UIView>(CGRectMake(0, 0, 8, 8));
    field->leftView = other;  // a replaced view leaves the field
    field->setNeedsLayout();
    field->layoutIfNeeded();
    EXPECT_FALSE(margin->superview());
    EXPECT_EQ(other->frame(), CGRectMake(0, 11, 8, 8));
}

TEST_F(TextInputTest, EachTypedCharacterIsAskedAppliedAndAnnouncedInOrder) {
    ASSERT_TRUE(field->becomeFirstResponder());
    take();
    EXPECT_EQ(TextTyping::type(*field, "a中"), 2);
    EXPECT_EQ(take(), (std::vector<std::string>{"should 0,0 'a'", "editingChanged", "didChange", "should 1,0 '中'",
                                                "editingChanged", "didChange"}));
    EXPECT_EQ(field->text(), "a中");
    EXPECT_EQ(field->selectedRange(), NSMakeRange(2, 0));
}

TEST_F(TextInputTest, ARefusedChangeLeavesTheTextAndTellsNoOne) {
    delegate->maxLength = 3;
    field->becomeFirstResponder();
    EXPECT_EQ(TextTyping::type(*field, "abcd"), 3);
    EXPECT_EQ(field->text(), "abc");
    auto l = take();
    EXPECT_EQ(l.back(), "should 3,0 'd'");  // asked, refused, nothing after
    EXPECT_FALSE(TextTyping::paste(*field, "xy"));
    EXPECT_EQ(field->text(), "abc");
    // A field that is not editing takes no typing at all.
    field->resignFirstResponder();
    EXPECT_EQ(TextTyping::type(*field, "z"), 0);
}

TEST_F(TextInputTest, RangesCountUTF16UnitsAndBackspaceDeletesASurrogatePairWhole) {
    field->becomeFirstResponder();
    TextTyping::type(*field, "a😀b");
    take();
    EXPECT_EQ(field->textLength(), 4u);
    TextTyping::backspace(*field);  // b
    TextTyping::backspace(*field);  // the emoji, both units
    EXPECT_EQ(field->text(), "a");
    EXPECT_EQ(take(), (std::vector<std::string>{"should 3,1 ''", "editingChanged", "didChange", "should 1,2 ''", "editingChanged",
                                                "didChange"}));
}

TEST_F(TextInputTest, PasteIsOneReplacementOfTheSelection) {
    field->becomeFirstResponder();
    TextTyping::type(*field, "hello");
    field->setSelectedRange(NSMakeRange(1, 3));
    take();
    EXPECT_TRUE(TextTyping::paste(*field, "EY, J"));
    EXPECT_EQ(field->text(), "hEY, Jo");
    EXPECT_EQ(take(), (std::vector<std::string>{"should 1,3 'EY, J'", "editingChanged", "didChange"}));
}

// A length limit run from the editing-changed handler, as the forms do: it waits while a
// simplified-Chinese composition is open and cuts only what was committed.
TEST_F(TextInputTest, ComposingTextIsNotCutByALengthLimitUntilCommitted) {
    constexpr unsigned long limit = 4;
    UITextInputMode::setCurrentPrimaryLanguage("zh-Hans");
    auto limiter = make<NSObject>();
    field->addBlock(
        [this](NSObject*) {
            if (field->textInputMode()->primaryLanguage == "zh-Hans" && field->markedTextRange()) return;
            if (field->textLength() > limit)
                field->setText(TextUTF16::toUTF8(TextUTF16::fromUTF8(field->text()).substr(0, limit)));
        },
        UIControlEventEditingChanged, limiter);
    field->becomeFirstResponder();
    TextTyping::type(*field, "ab");
    TextTyping::compose(*field, "zhongwen");
    EXPECT_EQ(field->text(), "abzhongwen");  // composing: left alone
    EXPECT_EQ(field->markedTextRange(), NSMakeRange(2, 8));
    EXPECT_TRUE(TextTyping::commit(*field, "中文字"));
    EXPECT_FALSE(field->markedTextRange());
    EXPECT_EQ(field->text(), "ab中文");  // committed: cut to the limit

    // Another keyboard's composition is cut at once.
    field->setText("ab");
    UITextInputMode::setCurrentPrimaryLanguage("ja-JP");
    TextTyping::compose(*field, "nihon");
    EXPECT_EQ(field->text(), "abni");
}

TEST_F(TextInputTest, TheReturnKeyAsksTheDelegateAndEndsEditingOnlyForAListener) {
    field->becomeFirstResponder();
    take();
    EXPECT_TRUE(field->userPressReturn());
    EXPECT_TRUE(field->isFirstResponder());
    field->addBlock([](NSObject*) {}, UIControlEventEditingDidEndOnExit);
    delegate->refuseReturn = true;
    EXPECT_FALSE(field->userPressReturn());
    EXPECT_TRUE(field->isFirstResponder());
    delegate->refuseReturn = false;
    EXPECT_TRUE(field->userPressReturn());
    EXPECT_FALSE(field->isFirstResponder());
}

TEST_F(TextInputTest, KeyboardNotificationsCarryFramesAndFollowTheFirstResponder) {
    CGRect screen = UIScreen::mainScreen()->bounds();
    CGFloat h = UIKeyboard::kHeight;
    CGRect shown = CGRectMake(0, screen.size.height - h, screen.size.width, h);
    CGRect hidden = CGRectMake(0, screen.size.height, screen.size.width, h);

    field->becomeFirstResponder();
    EXPECT_EQ(take(), (std::vector<std::string>{"didBegin", UIKeyboardWillShowNotification}));
    Json info = last[UIKeyboardWillShowNotification];
    EXPECT_EQ(UIKeyboardFrameFromUserInfo(info, UIKeyboardFrameBeginUserInfoKey), hidden);
    EXPECT_EQ(UIKeyboardFrameFromUserInfo(info, UIKeyboardFrameEndUserInfoKey), shown);
    EXPECT_EQ(jsonDouble(info, UIKeyboardAnimationDurationUserInfoKey), UIKeyboard::kAnimationDuration);
    EXPECT_EQ(jsonLong(info, UIKeyboardAnimationCurveUserInfoKey), UIKeyboard::kAnimationCurve);
    advance(UIKeyboard::kAnimationDuration);
    EXPECT_EQ(take(), (std::vector<std::string>{UIKeyboardDidShowNotification}));

    // Moving to another field keeps the keyboard up.
    auto other = make<UITextField>(CGRectMake(0, 40, 200, 30));
    other->becomeFirstResponder();
    advance(1);
    EXPECT_EQ(take(), (std::vector<std::string>{"didEnd"}));

    other->resignFirstResponder();
    EXPECT_EQ(take(), (std::vector<std::string>{UIKeyboardWillHideNotification}));
    EXPECT_EQ(UIKeyboardFrameFromUserInfo(last[UIKeyboardWillHideNotification], UIKeyboardFrameEndUserInfoKey), hidden);
    advance(UIKeyboard::kAnimationDuration);
    EXPECT_EQ(take(), (std::vector<std::string>{UIKeyboardDidHideNotification}));
    EXPECT_FALSE(UIKeyboard::shared()->isVisible());
}

TEST_F(TextInputTest, AnInputViewAndAccessorySetTheKeyboardsHeight) {
    auto picker = make<UIView>(CGRectMake(0, 0, 320, 180));
    auto bar = make<UIView>(CGRectMake(0, 0, 320, 44));
    field->setInputView(picker);
    field->setInputAccessoryView(bar);
    field->becomeFirstResponder();
    CGRect end = UIKeyboardFrameFromUserInfo(last[UIKeyboardWillShowNotification], UIKeyboardFrameEndUserInfoKey);
    EXPECT_EQ(end.size.height, 224);
    EXPECT_EQ(CGRectGetMaxY(end), UIScreen::mainScreen()->bounds().size.height);
}

class ViewDelegate : public NSObject, public UITextViewDelegate {
public:
    std::vector<std::string> log;
    bool textView_shouldChangeTextInRange_replacementText(const Ref<UITextView>&, NSRange r, const std::string& t) override {
        log.push_back("should " + std::to_string(r.location) + " '" + t + "'");
        return t != "\n";  // the send key of chat bars
    }
    void textViewDidChange(const Ref<UITextView>& v) override { log.push_back("didChange " + v->text()); }
};

TEST_F(TextInputTest, ATextViewTakesTypingThroughItsDelegateAndGrowsWithItsText) {
    auto view = make<UITextView>(CGRectMake(0, 0, 110, 30));
    auto d = make<ViewDelegate>();
    view->setDelegate(d);
    view->setFont(UIFont::systemFontOfSize(10));
    ASSERT_TRUE(view->becomeFirstResponder());
    TextTyping::type(*view, "ab\n");
    EXPECT_EQ(d->log, (std::vector<std::string>{"should 0 'a'", "didChange a", "should 1 'b'", "didChange ab", "should 2 '\n'"}));
    CGFloat oneLine = view->contentSize().height;
    // Fixed advance: 5 pt per Latin letter, 100 pt of container: 20 letters a line.
    view->setText(std::string(30, 'x'));
    EXPECT_GT(view->contentSize().height, oneLine);
    EXPECT_EQ(view->contentSize().height, view->sizeThatFits(CGSizeMake(110, 0)).height);
    view->editable = false;
    view->resignFirstResponder();
    EXPECT_EQ(TextTyping::type(*view, "z"), 0);
}

}  // namespace

// A window hides itself as it is made; that must not reach the editing field of another one.
TEST_F(TextInputTest, ANewWindowLeavesTheEditingFieldAlone) {
    ASSERT_TRUE(field->becomeFirstResponder());
    auto other = make<UIWindow>(CGRect{0, 0, 100, 100});
    EXPECT_TRUE(other->isHidden());
    EXPECT_TRUE(field->isFirstResponder());
}

// A selection's rectangles, one per line it crosses, where the text view draws those characters.
TEST_F(TextInputTest, ARangesSelectionRectsAreOnePerLineWhereTheTextIsDrawn) {
    auto view = make<UITextView>(CGRectMake(0, 0, 110, 60));
    // Fixed advance: 5 pt per Latin letter of 10 pt, 100 pt of container: 20 letters a line.
    view->setFont(UIFont::systemFontOfSize(10));
    view->setText(std::string(30, 'x'));
    struct Case {
        NSRange range;
        std::vector<std::pair<CGFloat, CGFloat>> xAndWidth;
    };
    const Case cases[] = {
        {NSMakeRange(15, 10), {{5 + 15 * 5, 25}, {5, 25}}},
        {NSMakeRange(2, 3), {{5 + 2 * 5, 15}}},
        {NSMakeRange(4, 0), {}},
        {NSMakeRange(40, 3), {}},
    };
    for (const auto& c : cases) {
        auto rects = view->selectionRectsForRange(c.range);
        ASSERT_EQ(rects.size(), c.xAndWidth.size()) << c.range.location;
        for (size_t i = 0; i < rects.size(); ++i) {
            EXPECT_DOUBLE_EQ(rects[i].origin.x, c.xAndWidth[i].first);
            EXPECT_DOUBLE_EQ(rects[i].size.width, c.xAndWidth[i].second);
            EXPECT_GE(rects[i].origin.y, view->textContainerInset.top);
            if (i > 0) {
                EXPECT_GE(rects[i].origin.y, rects[i - 1].origin.y + rects[i - 1].size.height);
            }
        }
    }
}
