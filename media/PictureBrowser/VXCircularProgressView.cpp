/*
 * Keeps the percentage label centred over the ring by giving it the full bounds again on each
 * layout pass; its text is set elsewhere.
 */
#include "media/PictureBrowser/VXCircularProgressView.h"

#include "platform/uikit/drawing/UIColor.h"

void VXCircularProgressView::didInit() {
    UIView::didInit();
    progressLabel = make<UILabel>(bounds());
    progressLabel->textAlignment = NSTextAlignmentCenter;
    progressLabel->setBackgroundColor(UIColor::clearColor());
    addSubview(progressLabel);
}

void VXCircularProgressView::layoutSubviews() {
    UIView::layoutSubviews();
    progressLabel->setFrame(bounds());
}
