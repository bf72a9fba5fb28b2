#pragma once
// Alerts that report the tapped button to a closure.
#include <functional>

#include "platform/uikit/alerts/UIAlertView.h"

namespace UIAlertView_Block {
using CompleteBlock = std::function<void(long buttonIndex)>;
// With a closure: drops what was attached to the alert before, attaches the closure and
// answers the alert's delegate events; then shows it. Without: only shows it.
void showAlertViewWithCompleteBlock(const Ref<UIAlertView>& alert, CompleteBlock block);
}  // namespace UIAlertView_Block
