/*
 * Builds a fixed picture and caption inside a white block, then sizes them from the current width
 * at each layout. didInit creates the views with no useful position; layoutSubviews gives them
 * their frames.
 */
#include "video/course/VideoNOEvaluateView.h"

#include "platform/uikit/text/UIFont.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

using namespace UIColor_VXCommon;

void VideoNOEvaluateView::didInit() {
    UIView::didInit();
    setBackgroundColor(vx_grey_100());
    block = make<UIView>(CGRectZero);
    block->setBackgroundColor(UIColor::whiteColor());
    addSubview(block);
    imageView = make<UIImageView>(UIImage::imageNamed("ic_no_evaluation_n"));
    block->addSubview(imageView);
    textLabel = make<UILabel>(CGRectZero);
    textLabel->setText("暂无评价");
    textLabel->setFont(UIFont::systemFontOfSize(14));
    textLabel->textColor = vx_grey_400();
    textLabel->textAlignment = NSTextAlignmentCenter;
    block->addSubview(textLabel);
}

void VideoNOEvaluateView::setNoEvaluationState(long state) {
    state_ = state;
    setNeedsLayout();
}

void VideoNOEvaluateView::setDelegate(const Weak<VideoNOEvaluateViewDelegate>& delegate) {
    delegate_ = delegate;
    setNeedsLayout();
}

void VideoNOEvaluateView::layoutSubviews() {
    UIView::layoutSubviews();
    const CGFloat w = bounds().size.width;
    // Heights are fixed and only the horizontal measures follow the width. Picture and caption are
    // placed within the block: at width 320 the picture starts at x = 132, and the caption starts
    // at y = 99, which is 12 below the picture's lower edge at 87.
    block->setFrame({0, 0, w, 150});
    imageView->setFrame({(w - 56) / 2, 40, 56, 47});
    textLabel->setFrame({0, 40 + 47 + 12, w, 16});
}
