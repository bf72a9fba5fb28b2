/*
 * Runs the captcha alert for a page that asks for codes. requestImageCode() loads a picture and
 * can show the alert; "确定" stores the typed text in imageCode and calls the page's resend closure
 * with the current kind. The alert stays open after that: replied() drops the used text, and
 * succeeded() closes the alert. "取消" clears the text and then calls the page's cancelled closure.
 */
#include "account/codes/CaptchaStep.h"

#include "platform/foundation/threads/Dispatch.h"
#include "account/codes/AccountAlert.h"
#include "ui/base/hud/HUDView.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

CaptchaStep::CaptchaStep(Rows rows) : rows_(std::move(rows)) {}

void CaptchaStep::didInit() {
    NSObject::didInit();
    imageCodeView = make<ImageCodePopView>(CGRectMake(0, 0, 270, 138), rows_.style);
    vxAlertVC = make<CustomAlertView>("", imageCodeView);
    vxAlertVC->boxBackgroundColor = UIColor::whiteColor();
    vxAlertVC->delegate = std::static_pointer_cast<CustomAlertViewDelegate>(self<CaptchaStep>());
    Weak<CaptchaStep> weak = self<CaptchaStep>();
    vxAlertVC->addButtonWithTitle("取消", CustomAlertButtonKindCancel, [weak](const Ref<CustomAlertView>&) {
        if (auto step = weak.lock()) step->cancel();
    });
    // This button has no closure of its own: as the second one added it is index 1, which
    // alertView_shouldDismissWithButtonIndex() handles.
    vxAlertVC->addButtonWithTitle("确定", CustomAlertButtonKindDestructive);
}

Ref<UIView> CaptchaStep::host(const Ref<UIView>& page) const {
    return vxAlertVC->isVisible() ? std::static_pointer_cast<UIView>(vxAlertVC) : page;
}

void CaptchaStep::prepare() {
    if (rows_.style == ImageCodePopView::Popup) imageCodeView->reset();
    else imageCodeView->changeImageCode(nullptr);
}

void CaptchaStep::requestImageCode(bool show) {
    // While the alert shows, a further request is ignored, so neither the picture nor the digits
    // being typed are replaced.
    if (vxAlertVC->isVisible()) return;
    prepare();
    if (!show) return;
    vxAlertVC->show();
    if (rows_.focusDelay <= 0) return;
    Weak<CaptchaStep> weak = self<CaptchaStep>();
    // The delay is turned into whole nanoseconds: 0.5 seconds becomes 500000000. The step may be
    // gone by then, hence the weak reference.
    dispatch_after(dispatch_time(DISPATCH_TIME_NOW, static_cast<int64_t>(rows_.focusDelay * NSEC_PER_SEC)),
                   dispatch_get_main_queue(), [weak] {
                       if (auto step = weak.lock()) step->imageCodeView->becomeResponder();
                   });
}

void CaptchaStep::replied() {
    imageCode.clear();
    if (rows_.style == ImageCodePopView::Plain) imageCodeView->popCodeTextField->setText("");
}

void CaptchaStep::succeeded() { vxAlertVC->dismissWithClickedButtonIndex(-1, true); }

bool CaptchaStep::alertView_shouldDismissWithButtonIndex(const Ref<CustomAlertView>&, long index) {
    if (index != 1) return true;
    if (rows_.endEditing) rows_.endEditing();
    vxAlertVC->endEditing(true);
    std::string code = imageCodeView->codeString();
    if (code.empty()) {
        if (rows_.style == ImageCodePopView::Popup) imageCodeView->reset();
        else imageCodeView->popCodeTextField->setText("");
        HUDView::showMessage("请输入正确图形验证码", vxAlertVC, 3.0);
    } else {
        // The text is stored before resend runs, because the repeated request is meant to carry
        // it.
        imageCode = code;
        if (rows_.resend) rows_.resend(voice);
    }
    // False keeps the alert open for both an empty entry and a sent one, so the user can try again
    // in place.
    return false;
}

void CaptchaStep::cancel() {
    if (rows_.endEditing) rows_.endEditing();
    vxAlertVC->endEditing(true);
    imageCode.clear();
    if (rows_.style == ImageCodePopView::Plain) imageCodeView->popCodeTextField->setText("");
    if (rows_.cancelled) rows_.cancelled();
}

Ref<CustomAlertView> CaptchaStep::confirmVoiceCall(const std::string& message, std::function<void()> confirmed) {
    return showAccountAlert("获取语音验证码", message, "取消", nullptr, "确定", UIColor_VXCommon::vx_orange(),
                            std::move(confirmed));
}
