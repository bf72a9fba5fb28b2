#pragma once
// The endless banner carousel: three page slots at most (previous, current, next), wrapping
// from the last page to the first and back, a page control, and an automatic advance on a
// repeating timer that pauses while the user drags. The owner gives the page count, the view
// of each page and the tap action through closures; it sets the view closure first, since
// setting the count fills the slots.
//
// The timer holds the carousel weakly: it ends with the carousel and does not fire while the
// carousel is out of a window.

#include <functional>
#include <vector>

#include "platform/foundation/threads/NSRunLoop.h"
#include "platform/uikit/controls/UIPageControl.h"
#include "platform/uikit/scrolling/UIScrollView.h"

class UITapGestureRecognizer;

class YYCycleScrollView : public UIView, public UIScrollViewDelegate {
public:
    explicit YYCycleScrollView(CGRect frame);
    // A duration above 0 makes the advance timer, paused until there are two pages or more.
    YYCycleScrollView(CGRect frame, double animationDuration);
    ~YYCycleScrollView() override;
    void didInit() override;

    Ref<UIScrollView> scrollView;
    Ref<UIPageControl> pageControl() const { return pageControl_; }
    // Runs the closure once: its result is the page count; the closure is not kept.
    void setTotalPagesCount(const std::function<long()>& totalPagesCount);
    void setFetchContentViewAtIndex(std::function<Ref<UIView>(long)> fetch) { fetchContentViewAtIndex = std::move(fetch); }
    void setTapActionBlock(std::function<void(long)> tap) { TapActionBlock = std::move(tap); }
    std::function<Ref<UIView>(long)> fetchContentViewAtIndex;
    std::function<void(long)> TapActionBlock;

    long currentPageIndex = 0;
    long totalPageCount = 0;
    std::vector<Ref<UIView>> contentViews;
    Ref<NSTimer> animationTimer;
    double animationDuration = 0;

    // UIScrollViewDelegate
    void scrollViewWillBeginDragging(const Ref<UIScrollView>& scrollView) override;
    void scrollViewDidEndDragging_willDecelerate(const Ref<UIScrollView>& scrollView, bool decelerate) override;
    void scrollViewDidScroll(const Ref<UIScrollView>& scrollView) override;
    void scrollViewDidEndDecelerating(const Ref<UIScrollView>& scrollView) override;

    void animationTimerDidFired(const Ref<NSTimer>& timer);
    void contentViewTapAction(const Ref<UITapGestureRecognizer>& tap);

    void configContentViews();
    void setScrollViewContentDataSource();
    long getValidNextPageIndexWithPageIndex(long currentPageIndex) const;

    void didMoveToWindow() override;

private:
    // Resumes the advance after `animationDuration` when there is more than one page and the
    // carousel is in a window.
    void resumeTimer();
    void pauseTimer();
    Ref<UIPageControl> pageControl_;
};
