/*
 * Puts a scrolling emoji grid and its page dots into one view and stands between them and the
 * owner: it is the grid's scroll delegate, to move the dots, and its tap delegate, to pass taps
 * on.
 */
#include "chat/input/emoji/VXFaceView.h"

#include <algorithm>
#include <cmath>

void VXFaceView::didInit() {
    UIView::didInit();
    const CGSize size = bounds().size;
    facialView = make<VXFacialView>(CGRect{5, 5, size.width - 10, size.height - 10});
    facialView->setDelegate(std::static_pointer_cast<UIScrollViewDelegate>(self<VXFaceView>()));
    facialView->facialDelegate = std::static_pointer_cast<VXFacialViewDelegate>(self<VXFaceView>());
    facialView->loadFacialView(1, {30, 30});
    addSubview(facialView);
    auto dots = make<UIPageControl>(CGRect{(size.width - 20) / 2, size.height - 5 - 10, 20, 10});
    dots->setNumberOfPages(2);
    dots->setCurrentPage(0);
    dots->currentPageIndicatorTintColor = UIColor::colorWithRed(1, 0.6, 0, 1);
    dots->pageIndicatorTintColor = UIColor::colorWithWhite(0.8, 1);
    addSubview(dots);
    // pageCon is weak, so the dots live on only because they were added as a subview first.
    pageCon = dots;
}

bool VXFaceView::stringIsFace(const Ref<NSObject>& object) const {
    // Compares by identity, so an equal picture in another object does not count.
    return object && std::any_of(facialView->faces.begin(), facialView->faces.end(),
                                 [&](const Ref<UIImage>& face) { return face.get() == object.get(); });
}

void VXFaceView::selectThenSendImage_emoji(const Ref<UIImage>& image, const std::string& emoji) {
    if (auto d = delegate.lock()) d->selectThenSendImage_emoji(image, emoji);
}

void VXFaceView::scrollViewDidEndDecelerating(const Ref<UIScrollView>& scrollView) {
    const CGFloat width = scrollView->frame().size.width;
    // Rounds down: at a width of 310, offset 300 is page 0 and 310 is page 1. A zero width would
    // divide by zero.
    if (auto dots = pageCon.lock(); dots && width > 0)
        dots->setCurrentPage(static_cast<long>(std::floor(scrollView->contentOffset().x / width)));
}
