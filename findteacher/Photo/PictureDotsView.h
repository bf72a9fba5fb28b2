#pragma once
// Page dots drawn as pictures: one picture for the current page, another for the rest, each
// dot a square of the given diameter with a fixed gap, the row centred in the view.

#include <vector>

#include "platform/uikit/images/UIImageView.h"

class PictureDotsView : public UIView {
public:
    using UIView::UIView;

    CGFloat indicatorDiameter = 4;
    CGFloat indicatorMargin = 2;
    Ref<UIImage> pageIndicatorImage;
    Ref<UIImage> currentPageIndicatorImage;

    long numberOfPages() const { return static_cast<long>(dots_.size()); }
    void setNumberOfPages(long pages);
    long currentPage() const { return current_; }
    // Kept within the pages.
    void setCurrentPage(long page);
    const std::vector<Ref<UIImageView>>& dots() const { return dots_; }

    void layoutSubviews() override;

private:
    void showCurrent();
    std::vector<Ref<UIImageView>> dots_;
    long current_ = 0;
};
