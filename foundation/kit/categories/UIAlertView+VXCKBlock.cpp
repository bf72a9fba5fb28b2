/*
 * Shows an alert after attaching its closure and proxy, so that both are in place before a tap can
 * arrive.
 */
#include "foundation/kit/categories/UIAlertView+VXCKBlock.h"

#include "foundation/common/detail/AssociatedValues.h"

namespace UIAlertView_VXCKBlock {
void vxck_showAlertViewWithCompleteBlock(const Ref<UIAlertView>& alert, CompleteBlock block) {
    if (!alert) return;
    // With an empty closure no proxy is made and the alert is shown as it stands.
    if (block) detail::attachAlertBlock(alert, std::move(block), make<VXCKAlertViewProxy>(alert));
    alert->show();
}

CompleteBlock vxck_block(const Ref<UIAlertView>& alert) {
    auto block = detail::associated<CompleteBlock>(alert, detail::kAlertCompleteBlockKey);
    return block ? *block : CompleteBlock();
}
}  // namespace UIAlertView_VXCKBlock
