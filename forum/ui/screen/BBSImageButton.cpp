/*
 * Lays out the button by taking the content insets off its bounds, then the image insets off the
 * result, and sizes it by adding the same insets back.
 */
#include "forum/ui/screen/BBSImageButton.h"

#include "platform/uikit/images/UIImageView.h"

namespace {
CGRect inset(CGRect r, const UIEdgeInsets& i) {
    return {r.origin.x + i.left, r.origin.y + i.top, r.size.width - i.left - i.right, r.size.height - i.top - i.bottom};
}
}  // namespace

CGRect BBSImageButton::contentRectForBounds(CGRect bounds) { return inset(bounds, contentEdgeInsets); }

CGRect BBSImageButton::imageRectForContentRect(CGRect contentRect) { return inset(contentRect, imageEdgeInsets); }

CGSize BBSImageButton::sizeThatFits(CGSize size) {
    CGSize fit = imageView() ? imageView()->sizeThatFits(size) : CGSize{0, 0};
    // A 20-point-wide image with side insets of 5 (image) and 3 (content) gives 20 + 10 + 6 = 36.
    // Without an image view the insets alone make the size.
    fit.width += imageEdgeInsets.left + imageEdgeInsets.right + contentEdgeInsets.left + contentEdgeInsets.right;
    fit.height += imageEdgeInsets.top + imageEdgeInsets.bottom + contentEdgeInsets.top + contentEdgeInsets.bottom;
    return fit;
}
