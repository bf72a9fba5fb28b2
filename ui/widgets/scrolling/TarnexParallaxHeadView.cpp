/*
 * Moves and resizes the header's image view from the page's scroll offset, and passes photos,
 * delegate and, in style 2, scroll events on to the strip. The strip is made once in didInit, so
 * photoStripMaker has to be set before then; later calls work without a strip.
 */
#include "ui/widgets/scrolling/TarnexParallaxHeadView.h"

#include <algorithm>

#include "platform/foundation/NSLog.h"

TarnexParallaxHeadView::TarnexParallaxHeadView(CGRect frame, long style) : UIView(frame), style_(style) {}
TarnexParallaxHeadView::TarnexParallaxHeadView(CGRect frame) : TarnexParallaxHeadView(frame, 0) {}
TarnexParallaxHeadView::TarnexParallaxHeadView() : UIView(CGRectZero), built_(false) {}

void TarnexParallaxHeadView::didInit() {
    UIView::didInit();
    if (!built_) return;
    setClipsToBounds(false);
    imageView_ = make<UIImageView>(bounds());
    imageView_->setClipsToBounds(true);
    imageView_->contentMode = UIViewContentModeScaleAspectFill;
    imageView_->setBackgroundColor(UIColor::lightGrayColor());
    addSubview(imageView_);
    if (photoStripMaker) constaionView_ = photoStripMaker(CGRectMake(0, 0, frame().size.width, 200));
    if (constaionView_) {
        // A delegate set before the strip existed is handed over here.
        constaionView_->setDelegate(delegate_);
        addSubview(constaionView_);
    } else {
        NSLog("TarnexParallaxHeadView: no photo strip registered");
    }
}

void TarnexParallaxHeadView::setStyle(long style) {
    if (style != 0) style_ = style;
}

void TarnexParallaxHeadView::setDelegate(const Weak<NSObject>& delegate) {
    delegate_ = delegate;
    if (constaionView_) constaionView_->setDelegate(delegate);
}

void TarnexParallaxHeadView::setData(const std::optional<std::vector<Ref<NSObject>>>& photos) {
    if (!photos) return;
    data_ = *photos;
    // An empty list is stored, but the picture and the strip's photos stay as they are.
    if (data_.empty()) return;
    if (imageView_) imageView_->setImage(nullptr);
    if (constaionView_) constaionView_->setData(data_);
}

void TarnexParallaxHeadView::scrollViewDidScroll(const Ref<UIScrollView>& scrollView) {
    if (!scrollView || !imageView_) return;
    const double y = scrollView->contentOffset().y - contentInsertTop;
    const double H = frame().size.height;
    CGRect f = imageView_->frame();
    // The top follows y and the bottom edge stays at H. With H = 200, y = -50 gives a height of
    // 250, and y = 60 gives 140.
    auto reframe = [&] { imageView_->setFrame(CGRectMake(f.origin.x, y, f.size.width, std::max(0.0, H - y))); };
    if (style_ == 0 && y <= 0) {
        reframe();
    } else if (style_ == 2) {
        reframe();
        if (constaionView_) constaionView_->phscrollViewDidScroll(scrollView);
    } else if (style_ == 1 && y >= 0) {
        // Scrolled further than the header is high, the picture is 0 high rather than negative.
        reframe();
    }
}
