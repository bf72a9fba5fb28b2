#include "foundation/kit/categories/UIView+VXCKline.h"

namespace UIView_VXCKline {
namespace {
constexpr CGFloat kGrey = 229.0 / 255;
constexpr CGFloat kHairline = 0.5;
}  // namespace

Ref<UIView> vxck_lineWithColor(const Ref<UIColor>& color, CGRect frame) {
    auto line = make<UIView>(frame);
    line->setBackgroundColor(color);
    return line;
}
Ref<UIView> vxck_lineWithColor(const Ref<UIColor>& color, CGSize size) {
    return vxck_lineWithColor(color, CGRectMake(0, 0, size.width, size.height));
}
Ref<UIView> vxck_graylineWithFrame(CGRect frame) {
    return vxck_lineWithColor(UIColor::colorWithRed(kGrey, kGrey, kGrey, 1), frame);
}
Ref<UIView> vxck_graylineWithSize(CGSize size) { return vxck_graylineWithFrame(CGRectMake(0, 0, size.width, size.height)); }
Ref<UIView> vxck_graylineWithWidth(CGFloat width) { return vxck_graylineWithSize({width, kHairline}); }
}  // namespace UIView_VXCKline
