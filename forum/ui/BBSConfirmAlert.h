#pragma once
// The forum's confirmations: an alert with a title only, 取消 and 确定.

#include <functional>
#include <string>

#include "platform/uikit/alerts/UIAlertController.h"

namespace BBSConfirmAlert {
inline void ask(const Ref<UIViewController>& page, const std::string& title, std::function<void()> cancel,
                std::function<void()> confirm) {
    if (!page) return;
    auto alert = UIAlertController::alertControllerWithTitle(title, std::nullopt, UIAlertControllerStyleAlert);
    alert->addAction(UIAlertAction::actionWithTitle("取消", UIAlertActionStyleCancel, [cancel](auto&&...) {
        if (cancel) cancel();
    }));
    alert->addAction(UIAlertAction::actionWithTitle("确定", UIAlertActionStyleDefault, [confirm](auto&&...) {
        if (confirm) confirm();
    }));
    page->presentViewController(alert, true);
}
}  // namespace BBSConfirmAlert
