#pragma once
// The width a label's text needs on one line, rounded up to a whole point.

#include "platform/uikit/text/UILabel.h"

namespace UILabel_vxpUtil {
float vxp_labelMaxWidth(const Ref<UILabel>& label);
}  // namespace UILabel_vxpUtil
