#pragma once
// A paging carousel of covers from a data source. Covers are made only for the visible stretch
// and dropped when they leave it; each gets a 3-D transform by its distance from the centre:
// side covers tilt about a diagonal axis and drop, a cover near the centre is enlarged, the
// centred one comes to the front.

#include <functional>
#include <numbers>

#include "platform/uikit/scrolling/UIScrollView.h"
#include "ui/widgets/scrolling/VXCoverCell.h"

class VXCoverFlowView;
class VXCoverFlowScrollView;

class VXCoverFlowViewDataSource {
public:
    virtual ~VXCoverFlowViewDataSource() = default;
    virtual long numberOfCovers(const Ref<VXCoverFlowView>& coverFlowView) = 0;
    // A new cover for the index; the widget sets its frame and adds it.
    virtual Ref<VXCoverCell> coverFlowView_coverViewAtIndex(const Ref<VXCoverFlowView>& coverFlowView, long index) = 0;
    // The page scrolling came to rest on.
    virtual void coverFlowView_pageAtIndex(const Ref<VXCoverFlowView>& coverFlowView, long index) {
        (void)coverFlowView, (void)index;
    }
};

class VXCoverFlowView : public UIView, public UIScrollViewDelegate {
public:
    using UIView::UIView;
    void didInit() override;

    Weak<VXCoverFlowViewDataSource> delegate;
    template <class T> void setDelegate(const Ref<T>& d) { delegate = std::static_pointer_cast<VXCoverFlowViewDataSource>(d); }

    CGSize coverSize() const { return coverSize_; }
    void setCoverSize(CGSize size);
    CGFloat coverSpace() const { return coverSpace_; }
    void setCoverSpace(CGFloat space);
    // Tilt of a cover one pitch or more from the centre, in radians.
    CGFloat coverAngle() const { return coverAngle_; }
    void setCoverAngle(CGFloat angle);
    // Magnification of the centred cover.
    CGFloat coverScale() const { return coverScale_; }
    void setCoverScale(CGFloat scale);
    long numberOfCoverViews() const { return numberOfCoverViews_; }
    // Cover width + space.
    CGFloat pitch() const { return coverSize_.width + coverSpace_; }
    Ref<VXCoverFlowScrollView> scrollView;
    // Kept for the owner; the widget never reads them.
    long count = 0, currentIndex = 0, lastOffsetX = 0;

    // Asks the data source anew; the visible covers are dropped and made again.
    void reloadData();
    void setFrame(CGRect frame) override;
    Ref<VXCoverCell> leftMostVisibleCoverView() const;
    Ref<VXCoverCell> rightMostVisibleCoverView() const;
    // The index nearest to the offset (halves to the even index), in 0…count − 1 (−1 when empty).
    long nearByIndexOfScrollViewContentOffset(CGPoint contentOffset) const;
    CGPoint nearByOffsetOfScrollViewContentOffset(CGPoint contentOffset) const;
    CGPoint offsetWithCenterCoverViewIndex(long index) const;

    void scrollViewDidEndDecelerating(const Ref<UIScrollView>& scrollView) override;

    // The default cover size on this screen: (width, 456 × screenWidthFactor()).
    static CGSize defaultCoverSize();
    // Main screen width ÷ 320 on a 3× screen or a 2× screen 667 points high, else 1.
    static double screenWidthFactor();

private:
    // Moves the geometry with the cover in the middle kept there.
    void geometryChanged(const std::function<void()>& change);
    CGSize coverSize_;
    CGFloat coverSpace_ = 0;
    CGFloat coverAngle_ = std::numbers::pi / 6;
    CGFloat coverScale_ = 1.1;
    long numberOfCoverViews_ = 0;
};
