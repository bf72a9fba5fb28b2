#pragma once
// The captcha step every code-asking page runs: the alert holding the captcha view, made once
// with the page's view; the captcha text kept for the next code request only; the kind of the
// last request (voice call 1, else SMS), which "确定" repeats; the page's own rows given as
// closures. "确定" never closes the alert: a code-1 reply does (succeeded), or "取消".

#include <functional>
#include <string>

#include "account/codes/ImageCodePopView.h"
#include "platform/sdk/alertview/CustomAlertView.h"

class CaptchaStep : public NSObject, public CustomAlertViewDelegate {
public:
    struct Rows {
        ImageCodePopView::Style style = ImageCodePopView::Popup;
        // Repeats the code request of kind `voice` (with `imageCode` set).
        std::function<void(long voice)> resend;
        // The page's own steps after "取消" has closed the alert and emptied the text.
        std::function<void()> cancelled;
        // Ends editing in the page (the step ends it in the alert itself).
        std::function<void()> endEditing;
        // Seconds after showing the alert before the entry takes the focus (0: it does not).
        double focusDelay = 0;
    };

    explicit CaptchaStep(Rows rows);
    void didInit() override;

    Ref<ImageCodePopView> imageCodeView;
    Ref<CustomAlertView> vxAlertVC;
    std::string imageCode;
    long voice = 0;

    bool isVisible() const { return vxAlertVC->isVisible(); }
    // Where the code request's HUD and toasts go: the alert while it shows, else the page.
    Ref<UIView> host(const Ref<UIView>& page) const;
    // 1007: prepares the view and shows the alert, unless it shows already.
    void requestImageCode(bool show);
    // Every reply: the text is used up (the plain form empties its entry too).
    void replied();
    // A code-1 reply closes the alert without a button.
    void succeeded();
    // A new picture (the plain pages load one on refusals).
    void reloadPicture() { imageCodeView->changeImageCode(nullptr); }

    // The confirmation before a voice-call code: "取消" and "确定" (which runs `confirmed`).
    static Ref<CustomAlertView> confirmVoiceCall(const std::string& message, std::function<void()> confirmed);

    bool alertView_shouldDismissWithButtonIndex(const Ref<CustomAlertView>& alert, long index) override;

private:
    void prepare();
    void cancel();
    Rows rows_;
};
