#include "foundation/common/detail/AlertBlockDelegate.h"

#include "foundation/common/UIAlertView+Block.h"
#include "foundation/common/detail/AssociatedValues.h"
#include "platform/uikit/editing/UITextField.h"

namespace detail {
namespace {
constexpr const char* kDelegateKey = "alert.blockDelegate";
}

void AlertBlockDelegate::alertView_clickedButtonAtIndex(const Ref<UIAlertView>& alert, long index) {
    Ref<UIAlertView> target = alertView.lock();
    if (!target) target = alert;
    auto block = associated<std::function<void(long)>>(target, kAlertCompleteBlockKey);
    if (block && *block) (*block)(index);
}

std::optional<bool> AlertBlockDelegate::alertViewShouldEnableFirstOtherButton(const Ref<UIAlertView>& alert) {
    if (!alert || alert->alertViewStyle() != UIAlertViewStylePlainTextInput) return true;
    auto field = alert->textFieldAtIndex(0);
    return field && !field->text().empty();
}

void attachAlertBlock(const Ref<UIAlertView>& alert, std::function<void(long)> block, const Ref<AlertBlockDelegate>& delegate) {
    removeAssociatedValues(alert);
    setAssociatedValue(alert, kAlertCompleteBlockKey, std::make_shared<std::function<void(long)>>(std::move(block)));
    setAssociatedValue(alert, kDelegateKey, delegate);
    alert->delegate = delegate;
}
}  // namespace detail

namespace UIAlertView_Block {
void showAlertViewWithCompleteBlock(const Ref<UIAlertView>& alert, CompleteBlock block) {
    if (!alert) return;
    if (block) detail::attachAlertBlock(alert, std::move(block), make<detail::AlertBlockDelegate>());
    alert->show();
}
}  // namespace UIAlertView_Block
