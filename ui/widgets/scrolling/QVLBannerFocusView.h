#pragma once
// A paged strip of pictures by URL with a copy of the last picture before the first and of the
// first after the last (m pictures give m + 2 pages), so it wraps both ways; it steps on by
// itself every few seconds while more than one picture shows, and reports taps and the picture
// shown by picture index. It opens and logs nothing itself.

#include <string>
#include <vector>

#include "platform/foundation/threads/NSRunLoop.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/controls/UIPageControl.h"
#include "platform/uikit/scrolling/UIScrollView.h"
#include "platform/uikit/events/UITapGestureRecognizer.h"

class QVLBannerFocusView;

class QVLBannerFocusViewDelegate {
public:
    virtual ~QVLBannerFocusViewDelegate() = default;
    virtual void focusView_didTapImageAtIndex(const Ref<QVLBannerFocusView>& view, unsigned long index) {
        (void)view, (void)index;
    }
    virtual void focusView_didShowImageAtIndex(const Ref<QVLBannerFocusView>& view, unsigned long index) {
        (void)view, (void)index;
    }
};

class QVLBannerFocusView : public UIView, public UIScrollViewDelegate {
public:
    static constexpr long kImageTagBase = 80000;
    static constexpr double kDefaultInterval = 4;

    explicit QVLBannerFocusView(CGRect frame) : UIView(frame) {}
    ~QVLBannerFocusView() override;
    void didInit() override;

    std::vector<std::string> focusItems;
    std::vector<Ref<UIImageView>> imageViews;
    Ref<UIScrollView> scrollView();
    Ref<UIPageControl> pageControl();
    bool autoScrollEnabled() const { return autoScrollEnabled_; }
    void setAutoScrollEnabled(bool enabled);
    double autoScrollTimeInterval = kDefaultInterval;
    Weak<QVLBannerFocusViewDelegate> delegate;
    // Whether a step is pending.
    bool isAutoScrollPending() const { return step_ != nullptr; }

    void updateWithFocusItems(const std::vector<std::string>& items);
    void resumeAutoScroll();
    void pauseAutoScroll();
    void scrollToNextPage();
    void showImageAtIndex(unsigned long index, bool animated);
    void didShowImageAtIndex(unsigned long index);
    void didTapOnPageControl();
    void imageTapped(const Ref<UITapGestureRecognizer>& tap);

    void scrollViewWillBeginDragging(const Ref<UIScrollView>& scrollView) override;
    void scrollViewDidEndDragging_willDecelerate(const Ref<UIScrollView>& scrollView, bool decelerate) override;
    void scrollViewDidEndDecelerating(const Ref<UIScrollView>& scrollView) override;
    void scrollViewDidEndScrollingAnimation(const Ref<UIScrollView>& scrollView) override;

private:
    Ref<UIImageView> placeImage(unsigned long picture, long page);
    double interval();
    Ref<UIScrollView> scrollView_;
    Ref<UIPageControl> pageControl_;
    Ref<NSTimer> step_;
    bool autoScrollEnabled_ = true;
};
