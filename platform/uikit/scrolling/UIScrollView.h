#pragma once
// A view that shows a movable window onto larger content. The content offset is the
// bounds' origin; every change of it lays the view out again, tells the delegate
// (scrollViewDidScroll) and the observers of contentOffsetKVO. Drags come from the
// harness (or the pan recogniser) through beginDragging / dragTo / endDragging and follow
// UIKit's order: will begin dragging, did scroll…, will end dragging (velocity, target),
// did end dragging (decelerate), will begin decelerating, did scroll…, did end
// decelerating. While the finger is down the main run loop runs in the tracking mode.

#include <optional>

#include "platform/foundation/NSNotificationCenter.h"
#include "platform/uikit/views/UIView.h"

class UIScrollView;
class UIPanGestureRecognizer;
class NSTimer;

class UIScrollViewDelegate {
public:
    virtual ~UIScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(const Ref<UIScrollView>& scrollView) { (void)scrollView; }
    virtual void scrollViewWillBeginDragging(const Ref<UIScrollView>& scrollView) { (void)scrollView; }
    // Velocity in points per millisecond, as the platform gives it; the delegate may move
    // the target.
    virtual void scrollViewWillEndDragging_withVelocity_targetContentOffset(const Ref<UIScrollView>& scrollView, CGPoint velocity,
                                                                            CGPoint* targetContentOffset) {
        (void)scrollView, (void)velocity, (void)targetContentOffset;
    }
    virtual void scrollViewDidEndDragging_willDecelerate(const Ref<UIScrollView>& scrollView, bool decelerate) {
        (void)scrollView, (void)decelerate;
    }
    virtual void scrollViewWillBeginDecelerating(const Ref<UIScrollView>& scrollView) { (void)scrollView; }
    virtual void scrollViewDidEndDecelerating(const Ref<UIScrollView>& scrollView) { (void)scrollView; }
    virtual void scrollViewDidEndScrollingAnimation(const Ref<UIScrollView>& scrollView) { (void)scrollView; }
    virtual Ref<UIView> viewForZoomingInScrollView(const Ref<UIScrollView>& scrollView) {
        (void)scrollView;
        return nullptr;
    }
    virtual void scrollViewWillBeginZooming_withView(const Ref<UIScrollView>& scrollView, const Ref<UIView>& view) {
        (void)scrollView, (void)view;
    }
    virtual void scrollViewDidZoom(const Ref<UIScrollView>& scrollView) { (void)scrollView; }
    virtual void scrollViewDidEndZooming_withView_atScale(const Ref<UIScrollView>& scrollView, const Ref<UIView>& view,
                                                          CGFloat scale) {
        (void)scrollView, (void)view, (void)scale;
    }
    virtual bool scrollViewShouldScrollToTop(const Ref<UIScrollView>& scrollView) {
        (void)scrollView;
        return true;
    }
    virtual void scrollViewDidScrollToTop(const Ref<UIScrollView>& scrollView) { (void)scrollView; }
};

typedef enum {
    UIScrollViewIndicatorStyleDefault = 0,
    UIScrollViewIndicatorStyleBlack = 1,
    UIScrollViewIndicatorStyleWhite = 2,
} UIScrollViewIndicatorStyle;

typedef enum {
    UIScrollViewKeyboardDismissModeNone = 0,
    UIScrollViewKeyboardDismissModeOnDrag = 1,
    UIScrollViewKeyboardDismissModeInteractive = 2,
} UIScrollViewKeyboardDismissMode;

inline constexpr CGFloat UIScrollViewDecelerationRateNormal = 0.998;
inline constexpr CGFloat UIScrollViewDecelerationRateFast = 0.99;

class UIScrollView : public UIView {
public:
    // Duration of setContentOffset:animated:, of paging snaps and of bouncing back.
    static constexpr double kScrollAnimationDuration = 0.3;

    UIScrollView();
    explicit UIScrollView(CGRect frame);
    ~UIScrollView() override;

    Weak<UIScrollViewDelegate> delegate() const { return delegate_; }
    virtual void setDelegate(const Weak<UIScrollViewDelegate>& delegate) { delegate_ = delegate; }

    CGPoint contentOffset() const { return bounds().origin; }
    virtual void setContentOffset(CGPoint offset);
    // Animated: the offset changes at once (one did-scroll) and did end scrolling animation
    // follows after the animation's duration; an unchanged offset sends nothing.
    virtual void setContentOffset(CGPoint offset, bool animated);
    virtual CGSize contentSize() const { return contentSize_; }
    virtual void setContentSize(CGSize size);
    UIEdgeInsets contentInset() const { return contentInset_; }
    virtual void setContentInset(UIEdgeInsets inset);
    UIEdgeInsets scrollIndicatorInsets() const { return scrollIndicatorInsets_; }
    virtual void setScrollIndicatorInsets(UIEdgeInsets insets);

    // Key-value observation of the four properties (each set tells its observers).
    Observable<CGPoint> contentOffsetKVO;
    Observable<CGSize> contentSizeKVO;
    Observable<UIEdgeInsets> contentInsetKVO;
    Observable<CGRect> frameKVO;

    bool bounces = true;
    bool alwaysBounceVertical = false;
    bool alwaysBounceHorizontal = false;
    bool pagingEnabled = false;
    bool scrollEnabled = true;
    bool scrollsToTop = true;
    bool showsHorizontalScrollIndicator = true;
    bool showsVerticalScrollIndicator = true;
    bool directionalLockEnabled = false;
    bool delaysContentTouches = true;
    bool canCancelContentTouches = true;
    bool bouncesZoom = true;
    CGFloat decelerationRate = UIScrollViewDecelerationRateNormal;
    UIScrollViewIndicatorStyle indicatorStyle = UIScrollViewIndicatorStyleDefault;
    UIScrollViewKeyboardDismissMode keyboardDismissMode = UIScrollViewKeyboardDismissModeNone;

    bool isTracking() const { return tracking_; }
    bool isDragging() const { return dragging_; }
    bool isDecelerating() const { return decelerating_; }
    bool isZooming() const { return zooming_; }
    bool isZoomBouncing() const { return false; }

    // The smallest and largest offsets the content rests at (insets included).
    CGPoint minimumContentOffset() const;
    CGPoint maximumContentOffset() const;
    // Scrolls the least that shows the rectangle (content coordinates).
    void scrollRectToVisible(CGRect rect, bool animated);
    // The status-bar tap: asks the delegate, scrolls to the top, tells it.
    bool scrollToTop();
    void flashScrollIndicators() {}

    // --- zoom
    CGFloat minimumZoomScale = 1;
    CGFloat maximumZoomScale = 1;
    CGFloat zoomScale() const { return zoomScale_; }
    void setZoomScale(CGFloat scale);
    void setZoomScale(CGFloat scale, bool animated);
    void zoomToRect(CGRect rect, bool animated);

    // --- dragging (the harness's finger): location in this view's coordinates
    void touchDown();
    // Moves the content by the finger's translation since touchDown (a drag begins with the
    // first move). Without bounces the offset stops at the edges; with, it moves half as far
    // past them.
    void dragBy(CGVector translation);
    // The finger lifts; `velocity` is the content offset's rate of change in points per
    // millisecond (a finger flicking upwards gives a positive y).
    void touchUp(CGPoint velocity);
    // Stops a deceleration or animation where it is (a touch on moving content).
    void stopScrolling();
    // The scrolling pan recogniser of every scroll view: its state follows the drag
    // operations above (began, changed, ended), for recognisers that look at it.
    Ref<UIPanGestureRecognizer> panGestureRecognizer() const;

    void setFrame(CGRect frame) override;
    void didInit() override;

protected:
    // Tells the delegate and observers, after any offset change.
    virtual void didChangeContentOffset();

private:
    CGPoint clamped(CGPoint offset) const;
    CGPoint targetForRelease(CGPoint velocity) const;
    void startDeceleration(CGPoint target, double duration);
    void decelerationStep();
    void finishDeceleration();
    Ref<UIScrollView> selfRef() { return self<UIScrollView>(); }

    Weak<UIScrollViewDelegate> delegate_;
    CGSize contentSize_;
    UIEdgeInsets contentInset_;
    UIEdgeInsets scrollIndicatorInsets_;
    CGFloat zoomScale_ = 1;
    bool tracking_ = false;
    bool dragging_ = false;
    bool decelerating_ = false;
    bool zooming_ = false;
    bool pushedTrackingMode_ = false;
    CGPoint dragStartOffset_;
    CGPoint decelerationStart_;
    CGPoint decelerationTarget_;
    double decelerationBegan_ = 0;
    double decelerationDuration_ = 0;
    Ref<NSTimer> decelerationTimer_;
    uint64_t animationSerial_ = 0;
    mutable Ref<UIPanGestureRecognizer> pan_;
};
