/*
 * Adds coloured lines along a view's edges or across its middle. The lines are ordinary subviews
 * and no handle to them is returned, so vxck_removeAllSubviews removes them along with the rest.
 */
#pragma once
// Coloured border lines added as subviews laid out by constraints.
#include "platform/uikit/drawing/UIColor.h"
#include "platform/uikit/views/UIView.h"

namespace UIView_VXCKBorders {
void vxck_addTopBorderWithHeight(const Ref<UIView>& v, CGFloat height, const Ref<UIColor>& color);
// The order of the offsets differs between the four edges: top takes left, right, top, whereas the
// right border takes right, top, bottom. They are all CGFloat, so the compiler will not notice a
// swap.
void vxck_addTopBorderWithHeight(const Ref<UIView>& v, CGFloat height, const Ref<UIColor>& color, CGFloat leftOffset,
                                 CGFloat rightOffset, CGFloat topOffset);
void vxck_addRightBorderWithWidth(const Ref<UIView>& v, CGFloat width, const Ref<UIColor>& color);
void vxck_addRightBorderWithWidth(const Ref<UIView>& v, CGFloat width, const Ref<UIColor>& color, CGFloat rightOffset,
                                  CGFloat topOffset, CGFloat bottomOffset);
void vxck_addBottomBorderWithHeight(const Ref<UIView>& v, CGFloat height, const Ref<UIColor>& color);
void vxck_addBottomBorderWithHeight(const Ref<UIView>& v, CGFloat height, const Ref<UIColor>& color, CGFloat leftOffset,
                                    CGFloat rightOffset, CGFloat bottomOffset);
// The short form runs the line along the full edge, with all offsets zero.
void vxck_addLeftBorderWithWidth(const Ref<UIView>& v, CGFloat width, const Ref<UIColor>& color);
void vxck_addLeftBorderWithWidth(const Ref<UIView>& v, CGFloat width, const Ref<UIColor>& color, CGFloat leftOffset,
                                 CGFloat topOffset, CGFloat bottomOffset);
// A horizontal line through the vertical middle, edge to edge.
void vxck_addVerMiddleLineWithWidth(const Ref<UIView>& v, CGFloat width, const Ref<UIColor>& color);
}  // namespace UIView_VXCKBorders
