/*
 * Adds load-more handling to a table and draws the header for pull-to-refresh. setLoadingMore
 * shows a spinner under the content, makes room for it and notifies the owner; bounceAmount tells
 * how far the table is pulled past its edges. The header creates its subviews on first use, and
 * setState chooses between arrow and animation and updates the text.
 */
#include "forum/ui/BBSTableView.h"

#include <fstream>
#include <iterator>

#include "platform/foundation/threads/Dispatch.h"
#include "platform/uikit/images/UIImage+GIF.h"

void BBSTableView::didInit() {
    UITableView::didInit();
    loadingMoreView = make<UIActivityIndicatorView>(UIActivityIndicatorViewStyleGray);
}

// Negative while pulled down past the top, positive past the bottom, 0 in between. Without insets
// and at height 500, content of 1000 at offset 530 gives 30. Content of 300 at offset 20 also
// counts from the top and gives 20, since d would add the 200 of empty space.
CGFloat BBSTableView::bounceAmount() const {
    const UIEdgeInsets inset = contentInset();
    const CGFloat y = contentOffset().y, top = inset.top + y;
    if (top < 0) return top;
    if (top > 0) {
        const CGFloat height = frame().size.height, content = contentSize().height;
        const CGFloat d = height + y - inset.bottom - content;
        if (d >= 0) return content < inset.bottom + inset.top + height ? top : d;
    }
    return 0;
}

void BBSTableView::setLoadingMore(bool loadingMore) {
    // A repeated value is ignored, so the inset changes once and the callback is queued once per
    // load. Switching off works even after loading more has been disabled.
    if (loadingMore == loadingMore_ || (loadingMore && !scrollUpToLoadMoreEnabled)) return;
    loadingMore_ = loadingMore;
    UIEdgeInsets inset = contentInset();
    const CGFloat h = loadingMoreView->frame().size.height;
    if (loadingMore) {
        addSubview(loadingMoreView);
        const CGSize size = loadingMoreView->frame().size;
        loadingMoreView->setFrame({(frame().size.width - size.width) * 0.5, contentSize().height + 5, size.width, size.height});
        // The 10 are 5 above and 5 below the spinner. Switching off subtracts the same sum, so the
        // spinner's height must not change in between.
        inset.bottom += h + 10;
        loadingMoreView->startAnimating();
    } else {
        loadingMoreView->stopAnimating();
        inset.bottom -= h + 10;
        loadingMoreView->removeFromSuperview();
    }
    setContentInset(inset);
    if (!loadingMore) return;
    Weak<BBSTableView> weak = self<BBSTableView>();
    // The callback runs in a later turn of the main queue, after the inset is in place, and is
    // skipped if the table is gone by then.
    dispatch_async(dispatch_get_main_queue(), [weak] {
        auto table = weak.lock();
        if (table && table->scrollUpToLoadMoreCallback) table->scrollUpToLoadMoreCallback();
    });
}

// --- refresh header

Ref<UILabel> BBS_BaseRefreshHeaderView::statusLabel() {
    if (!statusLabel_) {
        statusLabel_ = make<UILabel>();
        statusLabel_->setFont(UIFont::boldSystemFontOfSize(13));
        statusLabel_->textColor = UIColor::colorWithWhite(150.0 / 255, 1);
        statusLabel_->setBackgroundColor(UIColor::clearColor());
        statusLabel_->textAlignment = NSTextAlignmentCenter;
        statusLabel_->autoresizingMask = UIViewAutoresizingFlexibleWidth;
        addSubview(statusLabel_);
    }
    return statusLabel_;
}

Ref<UIImageView> BBS_BaseRefreshHeaderView::arrowImage() {
    if (!arrowImage_) {
        arrowImage_ = make<UIImageView>(UIImage::imageNamed("ic_mascot_dropdown.png"));
        arrowImage_->autoresizingMask = UIViewAutoresizingFlexibleLeftMargin | UIViewAutoresizingFlexibleRightMargin;
        addSubview(arrowImage_);
    }
    return arrowImage_;
}

Ref<BBS_T> BBS_BaseRefreshHeaderView::emojiGifImageView() {
    if (!emojiGifImageView_) {
        const CGSize size = bounds().size;
        // The picture's centre lies 40 left of the middle, the same point layoutSubviews uses: at
        // width 320, 98.5 + 21.5 = 120.
        emojiGifImageView_ = make<BBS_T>(CGRect{(size.width - 43) * 0.5 - 40, (size.height - 33) * 0.5, 43, 33});
        Ref<UIImage> gif;
        if (auto path = UIImage::pathForImageNamed("ic_mascot_refresh.gif")) {
            std::ifstream in(*path, std::ios::binary);
            Bytes data((std::istreambuf_iterator<char>(in)), {});
            gif = UIImage_GIF::animatedImageWithGIFData(data);
        }
        // If the file is absent or cannot be decoded as an animation, the image loaded by name is
        // used.
        emojiGifImageView_->setImage(gif ? gif : UIImage::imageNamed("ic_mascot_refresh.gif"));
        emojiGifImageView_->autoresizingMask = UIViewAutoresizingFlexibleLeftMargin | UIViewAutoresizingFlexibleRightMargin;
    }
    return emojiGifImageView_;
}

void BBS_BaseRefreshHeaderView::setState(unsigned long state) {
    if (state == 0 || state == 1) {
        arrowImage()->setHidden(false);
        // The view is only detached; the member keeps it, so the next loading state need not
        // decode the GIF again.
        if (emojiGifImageView_) emojiGifImageView_->removeFromSuperview();
    } else if (state == 2) {
        addSubview(emojiGifImageView());
        arrowImage()->setHidden(true);
    }
    // The state is stored before the text is set, because settingLabelText reads it. Values above
    // 2 leave picture and text unchanged.
    state_ = state;
    settingLabelText();
}

void BBS_BaseRefreshHeaderView::settingLabelText() {
    switch (state_) {
        case 0: statusLabel()->setText("下拉即可刷新..."); break;
        case 1: statusLabel()->setText("释放即可刷新..."); break;
        case 2: statusLabel()->setText("加载中..."); break;
        default: break;
    }
}

void BBS_BaseRefreshHeaderView::layoutSubviews() {
    UIView::layoutSubviews();
    const CGSize size = bounds().size;
    const CGPoint centre{size.width * 0.5 - 40, size.height * 0.5};
    arrowImage()->setCenter(centre);
    if (emojiGifImageView_) emojiGifImageView_->setCenter(centre);
    // Shifted by 35, the text is centred right of the middle, beside the picture: at width 320
    // they are centred at 195 and 120.
    statusLabel()->setFrame({35, 20, size.width, 0.3 * size.height});
}
