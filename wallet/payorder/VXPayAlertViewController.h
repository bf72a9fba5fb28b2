#pragma once
// The pay alert: the pay panel in the alert package's box, which rises above the keyboard while
// the panel's code field is typed in (its centre at (wrapper height − keyboard height) · 4/7).

#include "platform/foundation/NSNotificationCenter.h"
#include "platform/uikit/alerts/TitledContentAlertController.h"
#include "wallet/payorder/VXPayPanelView.h"

class VXPayAlertViewController : public TitledContentAlertController {
public:
    // The second argument is not used: the content is always the pay panel.
    VXPayAlertViewController(std::string title, Ref<UIView> customView);
    ~VXPayAlertViewController() override;

    Ref<VXPayPanelView> payPanelView;
    double keyboardBoundHeight = 0;

    void didInit() override;
    // The argument is not used: the alert shows with animation 3, offset (0, −200).
    void showWithAnimationType(long type);
    // The box's centre above the keyboard.
    CGPoint raisedCenter() const;

    void keyboardWillChangeFrame(const NSNotification& notification);
    void keyboardWillHide(const NSNotification& notification);
    void viewWillTransitionToSize(CGSize size) override;
    void didRotateFromInterfaceOrientation(UIInterfaceOrientation from) override;
};
