#pragma once
// Border lines: new subviews pinned by constraints, so they follow the view when it resizes.
// Offsets are inward distances from the view's edges. The maker's kit adds its borders the
// same way; these forward to that one mechanism.
#include "foundation/kit/categories/UIView+VXCKBorders.h"

namespace UIView_Borders {
inline void addTopBorderWithHeight(const Ref<UIView>& v, CGFloat height, const Ref<UIColor>& color, CGFloat leftOffset,
                                   CGFloat rightOffset, CGFloat topOffset) {
    UIView_VXCKBorders::vxck_addTopBorderWithHeight(v, height, color, leftOffset, rightOffset, topOffset);
}
inline void addBottomBorderWithHeight(const Ref<UIView>& v, CGFloat height, const Ref<UIColor>& color, CGFloat leftOffset,
                                      CGFloat rightOffset, CGFloat bottomOffset) {
    UIView_VXCKBorders::vxck_addBottomBorderWithHeight(v, height, color, leftOffset, rightOffset, bottomOffset);
}
inline void addLeftBorderWithWidth(const Ref<UIView>& v, CGFloat width, const Ref<UIColor>& color, CGFloat leftOffset,
                                   CGFloat topOffset, CGFloat bottomOffset) {
    UIView_VXCKBorders::vxck_addLeftBorderWithWidth(v, width, color, leftOffset, topOffset, bottomOffset);
}
inline void addRightBorderWithWidth(const Ref<UIView>& v, CGFloat width, const Ref<UIColor>& color, CGFloat rightOffset,
                                    CGFloat topOffset, CGFloat bottomOffset) {
    UIView_VXCKBorders::vxck_addRightBorderWithWidth(v, width, color, rightOffset, topOffset, bottomOffset);
}
inline void addTopBorderWithHeight(const Ref<UIView>& v, CGFloat height, const Ref<UIColor>& color) {
    addTopBorderWithHeight(v, height, color, 0, 0, 0);
}
inline void addBottomBorderWithHeight(const Ref<UIView>& v, CGFloat height, const Ref<UIColor>& color) {
    addBottomBorderWithHeight(v, height, color, 0, 0, 0);
}
inline void addLeftBorderWithWidth(const Ref<UIView>& v, CGFloat width, const Ref<UIColor>& color) {
    addLeftBorderWithWidth(v, width, color, 0, 0, 0);
}
inline void addRightBorderWithWidth(const Ref<UIView>& v, CGFloat width, const Ref<UIColor>& color) {
    addRightBorderWithWidth(v, width, color, 0, 0, 0);
}
// A horizontal line `width` high through the vertical middle, edge to edge.
inline void addVerMiddleLineWithWidth(const Ref<UIView>& v, CGFloat width, const Ref<UIColor>& color) {
    UIView_VXCKBorders::vxck_addVerMiddleLineWithWidth(v, width, color);
}
}  // namespace UIView_Borders
