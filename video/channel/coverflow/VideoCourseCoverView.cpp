/*
 * Shows one picture through an image view that is kept at the view's full size.
 */
#include "video/channel/coverflow/VideoCourseCoverView.h"

void VideoCourseCoverView::didInit() {
    UIView::didInit();
    imageView_ = make<UIImageView>(bounds());
    imageView_->autoresizingMask = UIViewAutoresizing(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);
    addSubview(imageView_);
}
