#pragma once
// The captcha content of the code pages' alert: a heading, the server's picture of digits
// (tap it, or "换一张", for another), and the entry for the digits. Each load replaces the
// one under way, so only the latest download may set the picture.

#include <optional>
#include <string>

#include "platform/uikit/controls/UIActivityIndicatorView.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/editing/UITextField.h"

class HTTPTask;
class UITapGestureRecognizer;

class ImageCodePopView : public UIView {
public:
    // The plain form of the registration, password-reset and phone-binding pages: another
    // heading, the default keyboard, no spinner and no failure picture, shown at once.
    enum Style { Popup, Plain };

    ImageCodePopView(CGRect frame, Style style = Popup);
    ~ImageCodePopView() override;
    void didInit() override;

    Ref<UIImageView> codeImageView;
    Ref<UITextField> popCodeTextField;
    Ref<UIButton> changeButton;
    Ref<UIActivityIndicatorView> loadingView;
    Ref<HTTPTask> operation() const { return operation_; }

    // Empties the entry and loads a new picture.
    void reset();
    // Loads a new picture; the sender (the "换一张" button, or none) is disabled meanwhile.
    void changeImageCode(const Ref<UIButton>& sender);
    void changeImageTap();
    // The entry's text, kept in `codeString`.
    std::string codeString();
    void setCodeString(const std::string& code) { codeString_ = code; }
    void becomeResponder();
    void showLoadingView();
    void hidLoadingView();

    // "<base>/captcha?auth_token=<token, percent-encoded>": the picture tied to the stored token.
    static std::string captchaURL();
    // The same address as it may be written to a log: the token replaced.
    static std::string redactedCaptchaURL();
    // Seconds between a finished download and the picture shown (popup form).
    static constexpr double kShowDelay = 0.3;

private:
    void changeImageCodeButton(const Ref<UIButton>& sender) { changeImageCode(sender); }
    void finished(const Ref<HTTPTask>& task, const Bytes& body, bool ok, const Ref<UIButton>& sender);
    Style style_;
    std::string codeString_;
    Ref<HTTPTask> operation_;
    Ref<UITapGestureRecognizer> tap_;
};
