#include "ui/base/refresh/BaseRefreshHeaderView.h"

#include "platform/uikit/text/UIFont.h"
#include "ui/base/refresh/VXRefreshConst.h"

Ref<UILabel> BaseRefreshHeaderView::statusLabel() {
    if (!statusLabel_) {
        statusLabel_ = make<UILabel>();
        statusLabel_->setFont(UIFont::boldSystemFontOfSize(13));
        statusLabel_->textColor = UIColor::colorWithWhite(150 / 255.0, 1);
        statusLabel_->setBackgroundColor(UIColor::clearColor());
        statusLabel_->textAlignment = NSTextAlignmentCenter;
        statusLabel_->autoresizingMask = UIViewAutoresizingFlexibleWidth;
        addSubview(statusLabel_);
    }
    return statusLabel_;
}

Ref<UIImageView> BaseRefreshHeaderView::arrowImage() {
    if (!arrowImage_) {
        arrowImage_ = make<UIImageView>(UIImage::imageNamed("ic_mascot_dropdown.png"));
        arrowImage_->autoresizingMask = UIViewAutoresizingFlexibleLeftMargin | UIViewAutoresizingFlexibleRightMargin;
        addSubview(arrowImage_);
    }
    return arrowImage_;
}

Ref<T> BaseRefreshHeaderView::emojiGifImageView() {
    if (!emojiGifImageView_) {
        CGSize size = bounds().size;
        emojiGifImageView_ = make<T>(CGRect{(size.width - 43) / 2 - 40, (size.height - 33) / 2, 43, 33});
        emojiGifImageView_->setImage(GIFImageView::gifImageNamed("ic_mascot_refresh.gif"));
        emojiGifImageView_->autoresizingMask = UIViewAutoresizingFlexibleLeftMargin | UIViewAutoresizingFlexibleRightMargin;
    }
    return emojiGifImageView_;
}

void BaseRefreshHeaderView::setState(uint64_t state) {
    if (state == 0 || state == 1) {
        arrowImage()->setHidden(false);
        if (emojiGifImageView_) emojiGifImageView_->removeFromSuperview();
    } else if (state == 2) {
        addSubview(emojiGifImageView());
        if (arrowImage_) arrowImage_->setHidden(true);
    }
    state_ = state;
    settingLabelText();
}

void BaseRefreshHeaderView::settingLabelText() {
    switch (state_) {
        case 0: statusLabel()->setText(VXRefreshHeaderPullToRefresh); break;
        case 1: statusLabel()->setText(VXRefreshHeaderReleaseToRefresh); break;
        case 2: statusLabel()->setText(VXRefreshHeaderRefreshing); break;
        default: break;
    }
}

void BaseRefreshHeaderView::layoutSubviews() {
    UIView::layoutSubviews();
    CGSize size = bounds().size;
    CGPoint center{size.width / 2 - 40, size.height / 2};
    if (arrowImage_) arrowImage_->setCenter(center);
    if (emojiGifImageView_) emojiGifImageView_->setCenter(center);
    statusLabel()->setFrame({35, 20, size.width, 0.3 * size.height});
}
