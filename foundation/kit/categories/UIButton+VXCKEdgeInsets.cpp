/*
 * Moves a button's image, title or content by writing edge insets whose opposite sides cancel out,
 * so the part shifts without being resized. The point setters measure where the part lies without
 * insets and derive the shift from that, while the offset setters turn a distance and a direction
 * straight into insets.
 */
#include "foundation/kit/categories/UIButton+VXCKEdgeInsets.h"

#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"

namespace UIButton_VXCKEdgeInsets {
namespace {
// Fits the button, clears `insets`, lays out, and moves the part's origin to the point.
void movePartTo(const Ref<UIButton>& button, UIEdgeInsets& insets, const Ref<UIView>& part, CGPoint point) {
    // This changes the button's own size as well, before the part is measured.
    button->sizeToFit();
    insets = UIEdgeInsetsZero;
    button->setNeedsLayout();
    // Layout has to run with zero insets first, or the origin read next would still include an
    // earlier shift.
    button->layoutIfNeeded();
    CGPoint origin = part->frame().origin;
    if (point.x == origin.x && point.y == origin.y) return;
    CGFloat dx = point.x - origin.x, dy = point.y - origin.y;
    // Moving from (10, 5) to (14, 2) gives dx 4 and dy -3, hence insets {-3, 4, 3, -4}.
    insets = UIEdgeInsets{dy, dx, -dy, -dx};
    button->setNeedsLayout();
}
}  // namespace

void VXCK_setImagePoint(const Ref<UIButton>& button, CGPoint point) {
    if (button) movePartTo(button, button->imageEdgeInsets, button->imageView(), point);
}
void VXCK_setTitlePoint(const Ref<UIButton>& button, CGPoint point) {
    if (button) movePartTo(button, button->titleEdgeInsets, button->titleLabel(), point);
}

// The fields run top, left, bottom, right, so an offset of 5 with direction 0 gives {-5, 0, 5, 0}.
// A negative offset moves the opposite way.
UIEdgeInsets edgeInsetsWithOffset(CGFloat d, long directin) {
    switch (directin) {
        case 0: return {-d, 0, d, 0};
        case 1: return {d, 0, -d, 0};
        case 2: return {0, -d, 0, d};
        case 3: return {0, d, 0, -d};
        default: return UIEdgeInsetsZero;
    }
}

// The old insets are replaced, not added to, so repeated calls do not accumulate and an unknown
// direction clears them.
void VXCK_setImageEdgeWithOffset(const Ref<UIButton>& button, CGFloat offset, long direction) {
    if (!button) return;
    button->imageEdgeInsets = edgeInsetsWithOffset(offset, direction);
    button->setNeedsLayout();
}
void VXCK_setTitleEdgeWithOffset(const Ref<UIButton>& button, CGFloat offset, long direction) {
    if (!button) return;
    button->titleEdgeInsets = edgeInsetsWithOffset(offset, direction);
    button->setNeedsLayout();
}
void VXCK_setContentEdgeWithOffset(const Ref<UIButton>& button, CGFloat offset, long direction) {
    if (!button) return;
    button->contentEdgeInsets = edgeInsetsWithOffset(offset, direction);
    button->setNeedsLayout();
}
}  // namespace UIButton_VXCKEdgeInsets
