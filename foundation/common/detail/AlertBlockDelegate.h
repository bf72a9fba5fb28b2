#pragma once
// The delegate events of an alert answered from the closure attached to it: the tapped
// button goes to the closure; the first other button of a plain-text-input alert is enabled
// only while its field holds text.
#include <string>

#include "platform/uikit/alerts/UIAlertView.h"

namespace detail {
inline constexpr const char* kAlertCompleteBlockKey = "alert.completeBlock";

class AlertBlockDelegate : public NSObject, public UIAlertViewDelegate {
public:
    AlertBlockDelegate() = default;
    explicit AlertBlockDelegate(const Ref<UIAlertView>& alert) : alertView(alert) {}
    Weak<UIAlertView> alertView;

    void alertView_clickedButtonAtIndex(const Ref<UIAlertView>& alert, long index) override;
    std::optional<bool> alertViewShouldEnableFirstOtherButton(const Ref<UIAlertView>& alert) override;
};

// Drops the alert's attached values, attaches the closure and `delegate` (kept by the alert),
// makes it the alert's delegate.
void attachAlertBlock(const Ref<UIAlertView>& alert, std::function<void(long)> block, const Ref<AlertBlockDelegate>& delegate);
}  // namespace detail
