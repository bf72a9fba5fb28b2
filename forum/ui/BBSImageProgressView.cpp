/*
 * Shows the progress of an upload as a veil with a percentage label. Visibility doubles as the
 * completion state: setProgress reveals the view through setCompleted(false), and
 * setCompleted(true) resets the progress and hides the view again.
 */
#include "forum/ui/BBSImageProgressView.h"

#include <algorithm>
#include <fmt/format.h>

void BBSImageProgressView::didInit() {
    UIView::didInit();
    setBackgroundColor(UIColor::colorWithWhite(0, 0.15));
    progressView = make<UIView>();
    progressView->setBackgroundColor(UIColor::colorWithWhite(0, 0.25));
    addSubview(progressView);
    progressLabel = make<UILabel>(bounds());
    progressLabel->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
    progressLabel->textColor = UIColor::whiteColor();
    progressLabel->setBackgroundColor(UIColor::clearColor());
    progressLabel->textAlignment = NSTextAlignmentCenter;
    addSubview(progressLabel);
    // A new view counts as completed until the first setProgress reveals it.
    setHidden(true);
}

void BBSImageProgressView::setProgress(double value) {
    setCompleted(false);
    progress = std::clamp(value, 0.0, 1.0);
    // The cast drops the fraction: 0.256 shows 25%, and 100% appears only at a full 1.0.
    progressLabel->setText(fmt::format(" {}%", static_cast<long>(progress * 100)));
    setNeedsLayout();
}

void BBSImageProgressView::setCompleted(bool completed) {
    if (!completed) {
        setHidden(false);
        return;
    }
    // setProgress calls back with false and reveals the view, so the hiding has to come after it.
    setProgress(0);
    if (!removeFromSuperViewOnCompleted) {
        setHidden(true);
        return;
    }
    const bool wasHidden = isHidden();
    setHidden(true);
    if (!wasHidden) removeFromSuperview();
}

// The veil starts `progress` of the height down and reaches the bottom.
void BBSImageProgressView::layoutSubviews() {
    UIView::layoutSubviews();
    const CGSize size = bounds().size;
    // At progress 0.25 and height 200 the veil covers 50 to 200.
    const CGFloat top = static_cast<CGFloat>(progress) * size.height;
    progressView->setFrame({0, top, size.width, size.height - top});
    progressLabel->setFrame(bounds());
}
