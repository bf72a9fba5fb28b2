/*
 * Keeps one image view per page and swaps pictures to mark the current one. Changes to the count
 * or the current page clamp the index and refresh the pictures; positions are worked out
 * separately at layout.
 */
#include "findteacher/Photo/PictureDotsView.h"

#include <algorithm>

void PictureDotsView::setNumberOfPages(long pages) {
    pages = std::max(0L, pages);
    while (numberOfPages() > pages) {
        dots_.back()->removeFromSuperview();
        dots_.pop_back();
    }
    while (numberOfPages() < pages) {
        auto dot = make<UIImageView>(CGRectMake(0, 0, indicatorDiameter, indicatorDiameter));
        addSubview(dot);
        dots_.push_back(dot);
    }
    // With five pages and index 4, dropping to three gives index 2. The inner max keeps the upper
    // bound at 0 when there are no pages.
    current_ = std::clamp(current_, 0L, std::max(0L, pages - 1));
    showCurrent();
    setNeedsLayout();
}

void PictureDotsView::setCurrentPage(long page) {
    current_ = std::clamp(page, 0L, std::max(0L, numberOfPages() - 1));
    showCurrent();
}

void PictureDotsView::showCurrent() {
    for (long i = 0; i < numberOfPages(); ++i)
        dots_[static_cast<size_t>(i)]->setImage(i == current_ ? currentPageIndicatorImage : pageIndicatorImage);
}

void PictureDotsView::layoutSubviews() {
    UIView::layoutSubviews();
    const auto n = static_cast<CGFloat>(dots_.size());
    // Three dots of 4 with gaps of 2 make a row of 16; in a width of 30 they start at 7, 13 and
    // 19.
    const CGFloat row = n * indicatorDiameter + std::max<CGFloat>(0, n - 1) * indicatorMargin;
    CGFloat x = (bounds().size.width - row) / 2;
    const CGFloat y = (bounds().size.height - indicatorDiameter) / 2;
    for (const auto& dot : dots_) {
        dot->setFrame(CGRectMake(x, y, indicatorDiameter, indicatorDiameter));
        x += indicatorDiameter + indicatorMargin;
    }
}
