/*
 * Gives the pay tables a customer-service line and turns a tap on it into a phone call that the
 * user confirms first. The number is read from the settings when the button's title is built, and
 * read again on the tap, so the call uses the setting as it stands then. From callAction it goes
 * to VXPSystemInvokeManager, which opens the tel link only from the alert's 拨打 button.
 */
#include "pay/sdk/cashier/VXPServiceCallView.h"
#include "pay/sdk/cashier/VXPSystemInvokeManager.h"

#include "foundation/base/log/VXCFLog.h"
#include "pay/sdk/ui/VXPUIApperance.h"
#include "platform/foundation/storage/Settings.h"
#include "platform/sdk/alertview/CustomAlertView.h"
#include "platform/uikit/layout/Constraints.h"
#include "platform/uikit/text/NSAttributedString.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/UIScreen.h"

void VXPSystemInvokeManager::call(const std::string& number) {
    if (number.empty()) {
        VXCFLog::error("错误电话不能为空");
        return;
    }
    auto look = VXPUIApperance::shareInstance();
    auto label = make<UILabel>(CGRect{{0, 0}, {250, 40}});
    label->setText("拨打 " + number);
    label->setFont(look->midFont);
    label->textAlignment = NSTextAlignmentCenter;
    auto alert = make<CustomAlertView>("", label);
    alert->addButtonWithTitle("取消", CustomAlertButtonKindCancel);
    // The handler runs on a later tap, after call has returned, so it captures its own copy of the
    // number instead of the caller's reference.
    alert->addButtonWithTitle("拨打", CustomAlertButtonKindNormal, [number](const Ref<CustomAlertView>&) {
        UIApplication::sharedApplication()->openURL("tel://" + number);
    });
    alert->show();
}

VXPServiceCallView::VXPServiceCallView() { setFrame({{0, 0}, {UIScreen::mainScreen()->bounds().size.width, 45}}); }

void VXPServiceCallView::didInit() {
    UIView::didInit();
    callButton = makeCallButton();
    callButton->addTarget(self<VXPServiceCallView>(), &VXPServiceCallView::callAction, UIControlEventTouchUpInside);
    addSubview(callButton);
    Constraints::pinEdgesToSuperview(callButton);
}

std::string VXPServiceCallView::servicePhone() {
    Json numbers = Settings::shared()->value("service.phoneNumbers");
    // Only the first entry counts: ["111", "222"] gives "111". A value that is no array, an empty
    // array or a first entry that is no string gives "", which leaves the button with its prompt
    // alone.
    return numbers.is_array() && !numbers.empty() && numbers[0].is_string() ? numbers[0].get<std::string>() : "";
}

Ref<UIButton> VXPServiceCallView::makeCallButton() {
    auto look = VXPUIApperance::shareInstance();
    TextAttributes prompt, phone;
    prompt.font = phone.font = look->midFont;
    prompt.foregroundColor = look->darkTextColor;
    phone.foregroundColor = look->mainColor;
    auto title = make<NSMutableAttributedString>("支付有问题？拨打", prompt);
    title->appendAttributedString(make<NSAttributedString>(servicePhone(), phone));
    auto button = make<UIButton>();
    button->titleLabel()->setFont(look->midFont);
    button->setAttributedTitle(title, UIControlStateNormal);
    return button;
}

void VXPServiceCallView::callAction() { VXPSystemInvokeManager::call(servicePhone()); }
