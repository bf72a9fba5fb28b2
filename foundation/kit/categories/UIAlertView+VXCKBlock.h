#pragma once
// Alerts that report the tapped button to a closure, through a proxy the alert keeps.
#include <functional>

#include "foundation/kit/VXCKAlertViewProxy.h"

namespace UIAlertView_VXCKBlock {
using CompleteBlock = std::function<void(long buttonIndex)>;
void vxck_showAlertViewWithCompleteBlock(const Ref<UIAlertView>& alert, CompleteBlock block);
// The attached closure (empty when none).
CompleteBlock vxck_block(const Ref<UIAlertView>& alert);
}  // namespace UIAlertView_VXCKBlock
