#pragma once
// Separator line views, returned unattached; the grey is #e5e5e5 and a grey line of a given
// width is half a point high. The maker's kit makes the same lines; one maker serves both.
#include "foundation/kit/categories/UIView+VXCKline.h"

namespace UIView_line {
inline Ref<UIView> lineWithColor(const Ref<UIColor>& color, CGRect frame) {
    return UIView_VXCKline::vxck_lineWithColor(color, frame);
}
inline Ref<UIView> lineWithColor(const Ref<UIColor>& color, CGSize size) {
    return UIView_VXCKline::vxck_lineWithColor(color, size);
}
inline Ref<UIView> graylineWithFrame(CGRect frame) { return UIView_VXCKline::vxck_graylineWithFrame(frame); }
inline Ref<UIView> graylineWithSize(CGSize size) { return UIView_VXCKline::vxck_graylineWithSize(size); }
inline Ref<UIView> graylineWithWidth(CGFloat width) { return UIView_VXCKline::vxck_graylineWithWidth(width); }
}  // namespace UIView_line
