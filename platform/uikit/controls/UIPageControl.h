#pragma once
// Dots for pages: a tap on the right half goes one page on, on the left half one back, and
// sends UIControlEventValueChanged. With hidesForSinglePage one page draws no dot (the
// control's own `hidden` stays as the app set it).

#include "platform/uikit/controls/UIControl.h"

class UIPageControl : public UIControl {
public:
    using UIControl::UIControl;
    long numberOfPages() const { return pages_; }
    void setNumberOfPages(long pages);
    long currentPage() const { return current_; }
    void setCurrentPage(long page);
    bool hidesForSinglePage = false;
    bool defersCurrentPageDisplay = false;
    Ref<UIColor> pageIndicatorTintColor;
    Ref<UIColor> currentPageIndicatorTintColor;
    CGSize sizeForNumberOfPages(long pages) const { return {pages > 0 ? pages * 16.0 : 0, 37}; }
    void endTrackingWithTouch(const Ref<UITouch>& touch, const Ref<UIEvent>& event) override;

private:
    long pages_ = 0;
    long current_ = 0;
};
