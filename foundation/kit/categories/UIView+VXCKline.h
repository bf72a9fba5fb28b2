#pragma once
// Plain coloured views used as separator lines.
#include "platform/uikit/drawing/UIColor.h"
#include "platform/uikit/views/UIView.h"

namespace UIView_VXCKline {
Ref<UIView> vxck_lineWithColor(const Ref<UIColor>& color, CGRect frame);
Ref<UIView> vxck_lineWithColor(const Ref<UIColor>& color, CGSize size);
Ref<UIView> vxck_graylineWithFrame(CGRect frame);
Ref<UIView> vxck_graylineWithSize(CGSize size);
Ref<UIView> vxck_graylineWithWidth(CGFloat width);
}  // namespace UIView_VXCKline
