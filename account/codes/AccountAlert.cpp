/*
 * Builds the account pages' two-button alert on CustomAlertView: a wrapped, centred message, a
 * cancel button and a button that goes on. It is already on screen when the caller receives it.
 */
#include "account/codes/AccountAlert.h"

#include "platform/uikit/text/UILabel.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

Ref<CustomAlertView> showAccountAlert(const std::string& title, const std::string& message, const std::string& cancel,
                                      std::function<void()> onCancel, const std::string& go, const Ref<UIColor>& goColor,
                                      std::function<void()> onGo) {
    auto label = make<UILabel>(CGRectMake(0, 0, 270, 70));
    label->setText(message);
    // Zero lifts the limit on lines, so a long message wraps within the fixed 270 by 70 frame.
    label->setNumberOfLines(0);
    label->setFont(UIFont::systemFontOfSize(14));
    label->textAlignment = NSTextAlignmentCenter;
    auto alert = make<CustomAlertView>(title, label);
    // The handler keeps its own copy of the callback, which may be empty when the page has nothing
    // to do on cancel.
    alert->addButtonWithTitle(cancel, CustomAlertButtonKindCancel, [onCancel](const Ref<CustomAlertView>&) {
        if (onCancel) onCancel();
    });
    alert->addButtonWithTitle(go, CustomAlertButtonKindNormal, [onGo](const Ref<CustomAlertView>&) {
        if (onGo) onGo();
    });
    // Index 0 is the cancel button only because it was added first; changing the order above would
    // swap the colours.
    alert->buttonAtIndex(0)->setTitleColor(UIColor_VXCommon::vx_grey_500(), UIControlStateNormal);
    alert->buttonAtIndex(1)->setTitleColor(goColor, UIControlStateNormal);
    alert->show();
    return alert;
}
