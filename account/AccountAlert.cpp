/*
 * Puts the message in a label, wraps the label in a two-button alert, shows the alert and returns
 * it, so that the caller can hold on to the one on screen.
 */
#include "account/AccountAlert.h"

#include "platform/uikit/UILabel.h"
#include "ui/widgets/UIColor+VXCommon.h"

Ref<ContentAlertView> showAccountAlert(const std::string& title, const std::string& message, const std::string& cancel,
                                       std::function<void()> onCancel, const std::string& go,
                                       const Ref<UIColor>& goColor, std::function<void()> onGo) {
    auto label = make<UILabel>(CGRectMake(0, 0, 270, 70));
    label->setText(message);
    label->setNumberOfLines(0);
    label->setFont(UIFont::systemFontOfSize(14));
    label->textAlignment = NSTextAlignmentCenter;
    auto alert = make<ContentAlertView>(title, label);
    // Either callback may be empty. Calling an empty std::function throws, so each button tests
    // its own first.
    alert->addButtonWithTitle(cancel, ContentAlertButtonKindCancel, [onCancel](const Ref<ContentAlertView>&) {
        if (onCancel) onCancel();
    });
    alert->addButtonWithTitle(go, ContentAlertButtonKindNormal, [onGo](const Ref<ContentAlertView>&) {
        if (onGo) onGo();
    });
    // Buttons are reached by the order they were added, 0 for cancel and 1 for go, so the
    // colouring has to follow both additions.
    alert->buttonAtIndex(0)->setTitleColor(UIColor_VXCommon::vx_grey_500(), UIControlStateNormal);
    alert->buttonAtIndex(1)->setTitleColor(goColor, UIControlStateNormal);
    alert->show();
    return alert;
}
