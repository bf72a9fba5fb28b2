#pragma once
// The help-and-feedback page ("帮助与反馈"): four tiles (common questions, the online service
// chat, a call to the service line, the forum's feedback group) over a form that sends a
// suggestion with the user's contact.

#include "me/feedback/FeedBackTapButton.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/editing/UITextField.h"
#include "platform/webkit/UIWebView.h"
#include "ui/base/screens/ScrollableBaseViewController.h"
#include "ui/widgets/labels/UIPlaceHolderTextView.h"

class FeedBackViewController : public ScrollableBaseViewController {
public:
    static constexpr long kFirstTileTag = 1430;
    static constexpr long kMessageLimit = 255;

    Ref<UIPlaceHolderTextView> messageTextView;
    Ref<UITextField> contantTextField;
    Ref<UIButton> sendButton;
    Ref<UIWebView> phoneCallWebView;

    // nil, null, or nothing once blanks and line breaks are trimmed.
    static bool isBlankString(const std::optional<std::string>& text);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    void setUpView() override;
    void backAction(const Ref<NSObject>& sender) override;

    void feedBackTapButtonAction(const Ref<NSObject>& sender);
    void sendBtnAction();
    void textchanged();
    void serviceBtnPressed();
    void chatCustomWaiter();
    void phoneBtnPressed();
    void gotoBBS();

    bool textView_shouldChangeTextInRange_replacementText(const Ref<UITextView>& textView, NSRange range,
                                                          const std::string& text) override;
    bool textFieldShouldReturn(const Ref<UITextField>& textField) override;
    void scrollViewDidScroll(const Ref<UIScrollView>& scrollView) override;

private:
    void push(const Ref<UIViewController>& screen);
};
