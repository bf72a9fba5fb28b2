#pragma once
// A row of image dots, one per page, the current one highlighted.

#include "platform/uikit/images/UIImageView.h"

class BBSPageControl : public UIView {
public:
    using UIView::UIView;
    long currentPage() const { return currentPage_; }
    // A page outside the dots is ignored.
    void setCurrentPage(long page);
    // Dots of the size, `dotSpace` apart, centred vertically; the control's width is theirs.
    void setupWithNumberOfPages(long count, CGFloat dotSize, CGFloat dotSpace, const Ref<UIImage>& dotImage,
                                const Ref<UIImage>& dotImageHighlighted);

private:
    long currentPage_ = 0;
};
