/*
 * Draws border lines as thin subviews held in place by constraints, so they follow the view when
 * it changes size. The short overloads call the long ones with zero offsets, and those list the
 * edges to pin and hand them to one helper. Three pinned edges plus a fixed thickness settle the
 * line's frame, leaving the fourth edge free. The middle line pins two sides and is then centred.
 */
#include "foundation/kit/categories/UIView+VXCKBorders.h"

#include <utility>
#include <vector>

#include "platform/uikit/layout/Constraints.h"

namespace UIView_VXCKBorders {
namespace {
using Pin = std::pair<NSLayoutAttribute, CGFloat>;

// A coloured subview with its edges pinned inside the view and one fixed dimension.
void addBorder(const Ref<UIView>& v, const Ref<UIColor>& color, const std::vector<Pin>& pins, bool fixedHeight,
               CGFloat thickness) {
    // A null view ends here, before any line is made.
    if (!v) return;
    auto line = make<UIView>();
    line->setBackgroundColor(color);
    // The line must be in the view before it is pinned, since the pins refer to its superview.
    // Nothing looks for an earlier line, so a second call adds another on top.
    v->addSubview(line);
    for (const auto& [edge, inset] : pins) Constraints::pinEdgeToSuperview(line, edge, inset);
    // Horizontal lines fix their height and vertical ones their width; the other dimension follows
    // from the pins.
    if (fixedHeight) Constraints::setHeight(line, thickness);
    else Constraints::setWidth(line, thickness);
}
}  // namespace

void vxck_addTopBorderWithHeight(const Ref<UIView>& v, CGFloat height, const Ref<UIColor>& color) {
    vxck_addTopBorderWithHeight(v, height, color, 0, 0, 0);
}
void vxck_addTopBorderWithHeight(const Ref<UIView>& v, CGFloat height, const Ref<UIColor>& color, CGFloat left, CGFloat right,
                                 CGFloat top) {
    // Left and right map to leading and trailing, which trade sides in right-to-left layouts.
    addBorder(v, color, {{NSLayoutAttributeTop, top}, {NSLayoutAttributeLeading, left}, {NSLayoutAttributeTrailing, right}}, true,
              height);
}
void vxck_addRightBorderWithWidth(const Ref<UIView>& v, CGFloat width, const Ref<UIColor>& color) {
    vxck_addRightBorderWithWidth(v, width, color, 0, 0, 0);
}
void vxck_addRightBorderWithWidth(const Ref<UIView>& v, CGFloat width, const Ref<UIColor>& color, CGFloat right, CGFloat top,
                                  CGFloat bottom) {
    addBorder(v, color, {{NSLayoutAttributeTrailing, right}, {NSLayoutAttributeTop, top}, {NSLayoutAttributeBottom, bottom}},
              false, width);
}
void vxck_addBottomBorderWithHeight(const Ref<UIView>& v, CGFloat height, const Ref<UIColor>& color) {
    vxck_addBottomBorderWithHeight(v, height, color, 0, 0, 0);
}
void vxck_addBottomBorderWithHeight(const Ref<UIView>& v, CGFloat height, const Ref<UIColor>& color, CGFloat left, CGFloat right,
                                    CGFloat bottom) {
    addBorder(v, color, {{NSLayoutAttributeBottom, bottom}, {NSLayoutAttributeLeading, left}, {NSLayoutAttributeTrailing, right}},
              true, height);
}
void vxck_addLeftBorderWithWidth(const Ref<UIView>& v, CGFloat width, const Ref<UIColor>& color) {
    vxck_addLeftBorderWithWidth(v, width, color, 0, 0, 0);
}
void vxck_addLeftBorderWithWidth(const Ref<UIView>& v, CGFloat width, const Ref<UIColor>& color, CGFloat left, CGFloat top,
                                 CGFloat bottom) {
    addBorder(v, color, {{NSLayoutAttributeLeading, left}, {NSLayoutAttributeTop, top}, {NSLayoutAttributeBottom, bottom}}, false,
              width);
}
void vxck_addVerMiddleLineWithWidth(const Ref<UIView>& v, CGFloat width, const Ref<UIColor>& color) {
    // The width argument is used as the line's height, because the line runs horizontally.
    addBorder(v, color, {{NSLayoutAttributeLeft, 0}, {NSLayoutAttributeRight, 0}}, true, width);
    // The helper returns nothing, but addSubview appends, so the last subview is the line just
    // added. The null check is needed again because the helper skips a null view silently.
    if (v) Constraints::centerInSuperview(v->subviews().back(), NSLayoutAttributeCenterY);
}
}  // namespace UIView_VXCKBorders
