#pragma once
// The recommend-a-teacher form: a subject, a lesson way from a list, a name and a mobile
// number, sent with "帮我推荐" once subject, name and number hold text; a second button calls the
// service line. The form area moves clear of the keyboard.

#include "platform/foundation/NSNotificationCenter.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/editing/UITextField.h"

class DropDown;
class SuccessAndErrorPopView;
class UIGestureRecognizer;
class UIWebView;

class RecommendTeacherView : public UIView, public UITextFieldDelegate {
public:
    enum : long { kSubjectTag = 10, kLessonWayTag = 11, kNameTag = 12, kPhoneTag = 13 };
    static constexpr CGFloat kKeyboardMargin = 70;
    static constexpr const char* kNetworkError = "网络已断开";

    explicit RecommendTeacherView(CGRect frame) : UIView(frame) {}
    ~RecommendTeacherView() override;
    void didInit() override;

    Ref<UIView> formView;
    Ref<UITextField> subjectField, lessonWayField, nameField, phoneField;
    Ref<UIButton> recommendBtn, phoneBtn;
    Ref<DropDown> dropDown;
    Ref<UIWebView> callView;
    Weak<SuccessAndErrorPopView> resultPopView;  // the last answer shown

    void requestServer();
    void recommendBtnAction(const Ref<NSObject>& sender);
    void phoneAction(const Ref<NSObject>& sender);
    void courseMethodArrawBtnAction(const Ref<NSObject>& sender);
    void dropDownDelegateSelectedContent(const std::string& content);
    void TextFieldTextDidChange(const NSNotification& note);
    void keyboardWillShow(const NSNotification& note);
    void keyboardWillHide(const NSNotification& note);
    void cancelTextEdit();
    // Subject, name and number each hold at least one character.
    bool isComplete() const;

    bool textFieldShouldBeginEditing(const Ref<UITextField>& textField) override;
    bool textFieldShouldReturn(const Ref<UITextField>& textField) override;

private:
    Ref<UITextField> makeField(CGRect frame, long tag, const std::string& placeholder, const Ref<UIView>& in);
};
