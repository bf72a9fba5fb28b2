/*
 * Drives the sign-in input view with typed keys, taps and a stepped clock, and checks its layouts,
 * length limit, button states, countdown and empty-field messages. The fixture shows one view in a
 * window with a recording delegate, and tests that type first choose a layout with setType. Typing
 * sends change notifications and setText does not, so swapping one for the other changes what a
 * test proves. Timers move only when a test calls advance.
 */
#include <gtest/gtest.h>

#include "platform/uikit/text/TextUTF16.h"

#include "account/signin/LoginInputView.h"
#include "platform/uikit/testing/UIKitTest.h"

namespace {

// Records what the view tells its delegate so a test can read it afterwards. The voice button
// values are kept in order, so back() is the state announced last.
class RecordingInputDelegate : public LoginInputViewDelegate {
public:
    std::vector<bool> voiceEnables;
    int codeRequests = 0, mainTaps = 0;
    void controlVideoButtonIsEnable(bool enable) override { voiceEnables.push_back(enable); }
    void resetCodeBtnWithView_type(const Ref<LoginInputView>&, unsigned long) override { ++codeRequests; }
    void LoginButtonAction(const Ref<LoginInputView>&) override { ++mainTaps; }
};

class LoginInputViewTest : public UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        useFixedAdvanceText();
        auto host = make<UIViewController>();
        // The window goes up before any typing, because a field can become first responder only
        // inside a window.
        showWindow(host);
        view = make<LoginInputView>(CGRectMake(0, 74, 375, 178));
        view->delegate = delegate;
        host->view()->addSubview(view);
    }
    // Each byte goes in as its own insertion, so limits and change notifications work as they do
    // for single key presses. The text must be ASCII, since substr would split a longer UTF-8
    // character. Nothing is cleared first: a second call adds to what the field holds.
    void type(const Ref<UITextField>& field, const std::string& text) {
        field->becomeFirstResponder();
        for (size_t i = 0; i < text.size(); ++i) field->insertText(text.substr(i, 1));
        runUntilIdle();
    }
    Ref<LoginInputView> view;
    // The fixture keeps its own reference, so the recorder lives through the test whatever kind of
    // reference the view holds.
    std::shared_ptr<RecordingInputDelegate> delegate = std::make_shared<RecordingInputDelegate>();
};

TEST_F(LoginInputViewTest, TypesLayOutTheMainButtonAndTheTermsLine) {
    struct Case {
        unsigned long type;
        const char* title;
        bool terms;
        // The terms line pushes the main button down by 23 points: 132.5 with it, 109.5 without.
        double buttonY;
    } cases[] = {{1, "注册", true, 132.5}, {2, "绑定", false, 109.5}, {3, "登录", false, 109.5}};
    for (auto& c : cases) {
        auto v = make<LoginInputView>(CGRectMake(0, 0, 375, 178));
        v->setType(c.type);
        EXPECT_EQ(v->sureButton->titleForState(UIControlStateNormal).value_or(""), c.title) << c.type;
        // Without terms the line is outside the view tree, not merely hidden, so the superview is
        // what tells the layouts apart.
        EXPECT_EQ(v->noticeView->superview() != nullptr, c.terms) << c.type;
        EXPECT_DOUBLE_EQ(v->sureButton->frame().origin.y, c.buttonY) << c.type;
    }
}

// A field takes an insertion while it holds 15 characters or fewer: typing stops at 16, and a
// paste is judged by what the field held before it.
TEST_F(LoginInputViewTest, FieldsTakeASixteenthCharacterAndJudgeAPasteByTheLengthBeforeIt) {
    view->setType(3);
    type(view->accountTxt, "1234567890123456");
    EXPECT_EQ(view->accountTxt->text(), "1234567890123456");
    type(view->accountTxt, "7");
    EXPECT_EQ(view->accountTxt->text(), "1234567890123456");

    // Ten held plus seven pasted makes 17 and is taken, as is 15 plus two; with 16 held even one
    // more character is refused. A taken paste can therefore leave more than 16 characters.
    struct Case {
        const char* held;
        const char* pasted;
        bool taken;
    } cases[] = {{"1234567890", "1234567", true}, {"123456789012345", "67", true}, {"1234567890123456", "7", false}};
    for (const auto& c : cases) {
        view->accountTxt->setText(c.held);
        // Puts the caret at the end so the paste appends. The range counts UTF-16 units, not
        // bytes.
        view->accountTxt->setSelectedRange(NSRange{TextUTF16::length(c.held), 0});
        EXPECT_EQ(view->accountTxt->paste(c.pasted), c.taken) << c.held << " + " << c.pasted;
        // A refused paste leaves the old text whole; it is not cut to fit.
        EXPECT_EQ(view->accountTxt->text(), c.taken ? std::string(c.held) + c.pasted : std::string(c.held));
    }

    // The code field keeps the same limit: a password of at most 16 typed characters.
    view->accountTxt->setText("13800138000");
    // Seventeen letters are typed and the last, q, is refused.
    type(view->codeTxt, "abcdefghijklmnopq");
    EXPECT_EQ(view->codeTxt->text(), "abcdefghijklmnop");
}

TEST_F(LoginInputViewTest, CodeLayoutEnablesTheMainButtonOnlyByTypingACode) {
    view->setType(3);
    type(view->accountTxt, "138000");
    EXPECT_FALSE(view->resetCodeBtn->isEnabled());
    EXPECT_EQ(delegate->voiceEnables.back(), false);
    // The seventh digit is the turning point: six leave the code button off, seven turn it on and
    // the voice button with it.
    type(view->accountTxt, "0");
    EXPECT_TRUE(view->resetCodeBtn->isEnabled());
    EXPECT_FALSE(view->sureButton->isEnabled());  // typing the phone never enables it
    EXPECT_EQ(delegate->voiceEnables.back(), true);
    type(view->codeTxt, "1");
    EXPECT_TRUE(view->sureButton->isEnabled());
    // This removes the only character of the code, and the main button goes off again.
    view->codeTxt->deleteBackward();
    runUntilIdle();
    EXPECT_FALSE(view->sureButton->isEnabled());
}

TEST_F(LoginInputViewTest, TypingInAnyTextFieldOfTheAppReevaluatesTheButtons) {
    view->setType(3);
    view->accountTxt->setText("13800000000");  // from code: no notification
    EXPECT_FALSE(view->resetCodeBtn->isEnabled());
    auto other = make<UITextField>(CGRectMake(0, 400, 200, 40));
    keyWindow()->addSubview(other);
    // The other field lies outside the login view, yet its change notification makes the view read
    // its own phone field again, which by now holds 11 digits.
    type(other, "9");
    EXPECT_TRUE(view->resetCodeBtn->isEnabled());
}

TEST_F(LoginInputViewTest, UntickingTheTermsDisablesRegistrationAndStopsTheCodeFieldFromEnablingIt) {
    view->setType(1);
    type(view->accountTxt, "13800000000");
    type(view->codeTxt, "12");
    EXPECT_TRUE(view->sureButton->isEnabled());
    // The box starts ticked, so one tap unticks it.
    tap(view->checkBtn);
    EXPECT_FALSE(view->checkBtn->isSelected());
    EXPECT_FALSE(view->sureButton->isEnabled());
    // The code becomes "123", which would enable the button if the terms were still ticked.
    type(view->codeTxt, "3");
    EXPECT_FALSE(view->sureButton->isEnabled());
}

TEST_F(LoginInputViewTest, PasswordLayoutDeletingFromThePhoneEmptiesThePassword) {
    view->setType(3);
    view->setLoginType("password");
    EXPECT_TRUE(view->resetCodeBtn->isHidden());
    // With the code button hidden the phone field reaches 293 points, 375 less 82.
    EXPECT_DOUBLE_EQ(view->accountTxt->frame().size.width, 375 - 82);
    type(view->accountTxt, "13800000000");
    type(view->codeTxt, "abc");
    EXPECT_TRUE(view->sureButton->isEnabled());
    // Typing the password moved the focus, so the phone field takes it back before the deletion.
    view->accountTxt->becomeFirstResponder();
    view->accountTxt->deleteBackward();
    runUntilIdle();
    // One digit less still leaves ten in the phone field, but the password is emptied and the main
    // button goes off with it.
    EXPECT_EQ(view->codeTxt->text(), "");
    EXPECT_FALSE(view->sureButton->isEnabled());
}

TEST_F(LoginInputViewTest, CountdownRunsSixtyToZeroAndGivesTheButtonBackOnTheTickAfter) {
    view->setType(3);
    type(view->accountTxt, "13800000000");
    tap(view->resetCodeBtn);
    EXPECT_EQ(delegate->codeRequests, 1);
    EXPECT_FALSE(view->resetCodeBtn->isEnabled());
    // The tap only turns the button off and asks the delegate. The recorder starts nothing, so the
    // test starts the countdown itself.
    view->initTimer();
    EXPECT_EQ(view->resetCodeBtn->titleForState(UIControlStateDisabled).value_or(""), "重新发送(60)");
    advance(1);
    EXPECT_EQ(view->resetCodeBtn->titleForState(UIControlStateDisabled).value_or(""), "重新发送(59)");
    type(view->accountTxt, "1");  // a text change while counting leaves the button off
    EXPECT_FALSE(view->resetCodeBtn->isEnabled());
    // One second has passed already, so 59 more make 60 and the title reaches 0. The view still
    // counts at that point; the 61st second ends it.
    advance(59);
    EXPECT_EQ(view->resetCodeBtn->titleForState(UIControlStateDisabled).value_or(""), "重新发送(0)");
    EXPECT_TRUE(view->isCounting());
    advance(1);
    EXPECT_FALSE(view->isCounting());
    EXPECT_TRUE(view->resetCodeBtn->isEnabled());
    EXPECT_EQ(view->resetCodeBtn->titleForState(UIControlStateNormal).value_or(""), "获取验证码");
}

TEST_F(LoginInputViewTest, TheCountdownDoesNotKeepAViewAlive) {
    auto orphan = make<LoginInputView>(CGRectMake(0, 0, 375, 153));
    orphan->initTimer();
    Weak<LoginInputView> weak = orphan;
    orphan.reset();
    // The weak reference does not keep the view, so expiry right after reset shows that the
    // running timer holds no strong reference to it.
    EXPECT_TRUE(weak.expired());
    advance(2);  // the timer finds no view and stops
}

// The phone field is judged first, with the view's own message. The text passed in is shown only
// once a phone number is there and the code field is empty.
TEST_F(LoginInputViewTest, CheckInfoNamesTheEmptyField) {
    view->setType(3);
    view->checkInfo("请输入密码");
    EXPECT_TRUE(findViewByText("请输入手机号"));
    advance(3);
    view->accountTxt->setText("138");
    view->checkInfo("请输入密码");
    EXPECT_TRUE(findViewByText("请输入密码"));
}

}  // namespace
