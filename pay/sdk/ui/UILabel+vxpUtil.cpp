#include "pay/sdk/ui/UILabel+vxpUtil.h"

#include "pay/sdk/utils/NSString+vxpUtils.h"

namespace UILabel_vxpUtil {
float vxp_labelMaxWidth(const Ref<UILabel>& label) {
    if (!label || label->text().empty()) return 0;
    return float(NSString_vxpUtils::vxp_widthWithSize_font_lineMode(label->text(), {CGFLOAT_MAX, label->frame().size.height},
                                                                    label->font(), label->lineBreakMode));
}
}  // namespace UILabel_vxpUtil
