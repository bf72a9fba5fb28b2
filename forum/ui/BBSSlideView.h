#pragma once
// A row of pages shown one at a time in a paged scroll view that loops: the scroll view holds
// N + 2 page-wide containers, the first showing a snapshot of the last page and the last one of
// the first page. Dragging onto a copy jumps to the real page that looks the same; auto-play past
// the last page jumps to the copy before the first and animates onto the first.

#include <vector>

#include "forum/ui/BBSPageControl.h"
#include "platform/foundation/threads/NSRunLoop.h"
#include "platform/uikit/scrolling/UIScrollView.h"

class BBSSlideView : public UIView, public UIScrollViewDelegate {
public:
    using UIView::UIView;
    ~BBSSlideView() override;
    void didInit() override;

    std::vector<Ref<UIView>> slideViews;
    std::vector<Ref<UIView>> containerViews;
    Ref<UIScrollView> scrollView;
    Ref<BBSPageControl> pageControl;
    bool autoPlayingEnabled = false;
    bool autoPlaying = false;
    double autoPlayingTimeInterval = 0;

    void setupSlideViews(const std::vector<Ref<UIView>>& views);
    void snapshotSlideView(const Ref<UIView>& slide, const Ref<UIView>& container);
    // Refreshes the copy of the first or the last page after its look changed.
    void updateSlideViewAtIndex(long index);
    void setupPageControlWithDotSize(CGFloat dotSize, CGFloat dotSpace, const Ref<UIImage>& dotImage,
                                     const Ref<UIImage>& dotImageHighlighted);
    // -1 is the copy of the last page, N the copy of the first.
    long currentPage() const;
    void scrollToPage(long page, bool animated);
    void autoScrollToNextPageAnimated();
    // NO for fewer than two pages; the interval is at least 1 second.
    bool enableAutoPlayingWithTimeInterval(double seconds);
    void resumeAutoPlaying();
    void pauseAutoPlaying();
    void disableAutoPlaying();

    void layoutSubviews() override;
    void scrollViewDidScroll(const Ref<UIScrollView>& scrollView) override;
    void scrollViewWillBeginDragging(const Ref<UIScrollView>& scrollView) override;
    void scrollViewDidEndDragging_willDecelerate(const Ref<UIScrollView>& scrollView, bool decelerate) override;
    void scrollViewDidEndDecelerating(const Ref<UIScrollView>& scrollView) override;

private:
    long pageCount() const { return static_cast<long>(slideViews.size()); }
    Ref<NSTimer> autoPlayingTimer_;
};
