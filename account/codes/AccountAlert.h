#pragma once
// The two-button alerts of the account pages: an optional title, a message, a cancel-kind
// button in grey and a button that goes on in the page's colour. Shown at once.

#include <functional>
#include <string>

#include "platform/sdk/alertview/CustomAlertView.h"

Ref<CustomAlertView> showAccountAlert(const std::string& title, const std::string& message, const std::string& cancel,
                                      std::function<void()> onCancel, const std::string& go, const Ref<UIColor>& goColor,
                                      std::function<void()> onGo);
