#pragma once
// The recommend-a-teacher pop-up: a card sliding in from the right over a dimmed screen with the
// course, the lesson way (from a list), a name and a contact number, checked in that order and
// sent with "帮我推荐"; a second button calls the service line. A success alert's "确定" closes it.

#include "platform/foundation/NSNotificationCenter.h"
#include "platform/uikit/alerts/UIAlertView.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/editing/UITextField.h"
#include "ui/base/popups/SpringAnimation.h"

class DropDown;
class UIGestureRecognizer;
class UIWebView;

class RecommandPopView : public UIView, public UITextFieldDelegate, public SpringAnimationDelegate, public UIAlertViewDelegate {
public:
    enum : long { kCourseTag = 11, kMethodTag = 12, kNameTag = 13, kContactTag = 14 };
    enum : long { kCourseLimit = 10, kNameLimit = 8, kContactLimit = 12 };
    static constexpr CGSize kContentSize{270, 415};
    static constexpr CGFloat kKeyboardMargin = 60;
    static constexpr const char* kShowName = "show";
    static constexpr const char* kDismissName = "dismiss";

    RecommandPopView();
    ~RecommandPopView() override;
    void didInit() override;

    Ref<UIView> contentView, bgColorView, bgView;
    Ref<UITextField> courseTextField, courseMethod, nameTextField, contactTextField;
    Ref<UIButton> recommendBtn, phoneBtn;
    Ref<DropDown> dropDown;
    Ref<UIWebView> phoneCallWebView;

    void setUpView();
    void show();
    void dismiss();
    void requestServer();
    void recommendBtnAction(const Ref<NSObject>& sender);
    void phoneAction(const Ref<NSObject>& sender);
    void courseMethodArrawBtnAction(const Ref<NSObject>& sender);
    void dropDownDelegateSelectedContent(const std::string& content);
    void backgroundTapAction(const Ref<UIGestureRecognizer>& recognizer);
    void cancelTextEdit();
    void keybordWillShow(const NSNotification& note);
    void keybordWillHide(const NSNotification& note);
    void textFieldDidChange(const Ref<UITextField>& textField);
    static Ref<UIView> findFistResponder(const Ref<UIView>& view);

    bool textFieldShouldBeginEditing(const Ref<UITextField>& textField) override;
    bool textFieldShouldReturn(const Ref<UITextField>& textField) override;
    void pop_animationDidStart(const Ref<SpringAnimation>& animation) override;
    void pop_animationDidStop_finished(const Ref<SpringAnimation>& animation, bool finished) override;
    void alertView_clickedButtonAtIndex(const Ref<UIAlertView>& alert, long index) override;

private:
    CGPoint parkedCenter() const;
    void animateCard(const char* name, CGPoint to, std::optional<CGPoint> scaleFrom, CGPoint scaleTo, double alphaFrom,
                     double alphaTo, double dimFrom, double dimTo, bool scaleBothAxes);
    Ref<UITextField> makeField(CGRect frame, long tag, const std::string& placeholder, const Ref<UIView>& in, bool framed);
    void toast(const std::string& text);
};
