/*
 * Installs the effect view's content subview during initialisation.
 */
#include "platform/uikit/views/UIVisualEffectView.h"

void UIVisualEffectView::didInit() {
    UIView::didInit();
    // Bounds, not frame, because a subview's frame uses this view's coordinates.
    contentView_ = make<UIView>(bounds());
    contentView_->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
    addSubview(contentView_);
}
