/*
 * Keeps the scroll position as the origin of the view's bounds and moves it on request, under a
 * finger, or by a deceleration timer. The moves made here end in the one-argument
 * setContentOffset, which writes the bounds and then lets didChangeContentOffset tell the delegate
 * and observers. A drag runs through touchDown, dragBy and touchUp; touchUp works out a resting
 * target, lets the delegate change it and hands it to startDeceleration, whose timer steps towards
 * it until finishDeceleration lands there. stopScrolling cuts a deceleration short and, by raising
 * animationSerial_, silences a pending end-of-animation message.
 */
#include "platform/uikit/scrolling/UIScrollView.h"

#include <algorithm>
#include <cmath>

#include "platform/foundation/threads/NSRunLoop.h"
#include "platform/foundation/time/PlatformClock.h"
#include "platform/uikit/events/UIPanGestureRecognizer.h"

namespace {
// Sets only how often the deceleration moves; decelerationStep takes the position from the clock,
// so late ticks do not bend its path.
constexpr double kFrameInterval = 1.0 / 60;
// Speed (points per millisecond) under which a released scroll stops.
constexpr double kStopVelocity = 0.01;
}  // namespace

UIScrollView::UIScrollView() = default;
UIScrollView::UIScrollView(CGRect frame) : UIView(frame) {}
// The mode stack belongs to the shared main run loop: a view that dies with the finger still down
// must take back the mode it pushed, or the loop stays in tracking mode.
UIScrollView::~UIScrollView() {
    if (decelerationTimer_) decelerationTimer_->invalidate();
    if (pushedTrackingMode_) NSRunLoop::mainRunLoop()->popMode();
}

void UIScrollView::didInit() {
    UIView::didInit();
    setClipsToBounds(true);
}

// Made on the first request and then kept, so callers share one recogniser; pan_ is mutable to
// allow this in a const getter.
Ref<UIPanGestureRecognizer> UIScrollView::panGestureRecognizer() const {
    if (!pan_) pan_ = make<UIPanGestureRecognizer>();
    return pan_;
}

void UIScrollView::setFrame(CGRect frame) {
    UIView::setFrame(frame);
    frameKVO.set(this->frame());
}

namespace {
// Set while a drag applies the finger's move; any other change of the offset during a drag
// moves the place the drag continues from, so the finger goes on from the new offset.
bool gApplyingDragMove = false;
}  // namespace

// A drag works from its start offset plus the finger's total move, so an outside change must shift
// that start. Example: start 100, finger at -20, offset 120. Setting 220 makes the start 200, and
// the next move to -30 gives 230 instead of jumping back to 130.
void UIScrollView::setContentOffset(CGPoint offset) {
    CGRect b = bounds();
    if (dragging_ && !gApplyingDragMove) {
        dragStartOffset_.x += offset.x - b.origin.x;
        dragStartOffset_.y += offset.y - b.origin.y;
    }
    if (b.origin == offset) {
        contentOffsetKVO.set(offset);  // observers hear every set, as KVO does
        return;
    }
    // The bounds change before anyone is told, so a delegate reading contentOffset() gets the new
    // value.
    b.origin = offset;
    setBounds(b);
    setNeedsLayout();
    didChangeContentOffset();
}

// A delegate may set another offset from scrollViewDidScroll, which runs this nested. The offset
// is read afresh afterwards, so observers end on the final value.
void UIScrollView::didChangeContentOffset() {
    if (auto d = delegate_.lock()) d->scrollViewDidScroll(selfRef());
    contentOffsetKVO.set(contentOffset());
}

void UIScrollView::setContentOffset(CGPoint offset, bool animated) {
    if (!animated) {
        stopScrolling();
        setContentOffset(offset);
        return;
    }
    if (offset == contentOffset()) return;
    stopScrolling();
    setContentOffset(offset);
    // The timer is not kept, so it cannot be invalidated; its block compares serials instead. If
    // this call takes serial 6, a later touch makes it 7 and the old timer fires without a
    // message.
    uint64_t serial = ++animationSerial_;
    Weak<UIScrollView> weak = selfRef();
    auto timer = NSTimer::timerWithTimeInterval(kScrollAnimationDuration, false, [weak, serial](const Ref<NSTimer>&) {
        auto sv = weak.lock();
        if (!sv || sv->animationSerial_ != serial) return;
        if (auto d = sv->delegate_.lock()) d->scrollViewDidEndScrollingAnimation(sv);
    });
    // The common modes include the tracking mode, so the message also comes while a finger holds
    // some scroll view.
    NSRunLoop::mainRunLoop()->addTimer(timer, NSRunLoopCommonModes);
}

// Leaves the offset alone even when it falls out of range; code that shrinks the content moves it
// back itself, as UITableView::applyUpdates does.
void UIScrollView::setContentSize(CGSize size) {
    contentSize_ = size;
    contentSizeKVO.set(size);
}

void UIScrollView::setContentInset(UIEdgeInsets inset) {
    contentInset_ = inset;
    contentInsetKVO.set(inset);
    // A resting offset the new insets leave out of range moves into it, as the platform does:
    // an empty list given room for bars above it starts below them.
    if (tracking_ || dragging_ || decelerating_) return;
    // With no content, a height of 480 and a new top inset of 64, both limits are -64, so an
    // offset of 0 moves to -64.
    CGPoint offset = contentOffset(), min = minimumContentOffset(), max = maximumContentOffset();
    CGPoint moved{std::clamp(offset.x, min.x, max.x), std::clamp(offset.y, min.y, max.y)};
    if (moved != offset) setContentOffset(moved);
}

void UIScrollView::setScrollIndicatorInsets(UIEdgeInsets insets) { scrollIndicatorInsets_ = insets; }

CGPoint UIScrollView::minimumContentOffset() const { return {-contentInset_.left, -contentInset_.top}; }

// The lower limit wins for content shorter than the view, which also keeps the range valid for
// std::clamp. Without insets and at height 480, content of 1000 gives 520, content of 100 gives 0
// and not -380.
CGPoint UIScrollView::maximumContentOffset() const {
    CGSize visible = bounds().size;
    CGPoint min = minimumContentOffset();
    return {std::max(min.x, contentSize_.width + contentInset_.right - visible.width),
            std::max(min.y, contentSize_.height + contentInset_.bottom - visible.height)};
}

CGPoint UIScrollView::clamped(CGPoint offset) const {
    CGPoint min = minimumContentOffset(), max = maximumContentOffset();
    return {std::clamp(offset.x, min.x, max.x), std::clamp(offset.y, min.y, max.y)};
}

// The far edges are tested first and the near ones last, so a rectangle larger than the window
// shows its top left part. Window 0 to 480, rectangle 500 to 1100: first 620, then 500.
void UIScrollView::scrollRectToVisible(CGRect rect, bool animated) {
    CGRect visible = bounds();
    CGPoint offset = visible.origin;
    if (CGRectGetMaxY(rect) > CGRectGetMaxY(visible)) offset.y = CGRectGetMaxY(rect) - visible.size.height;
    if (rect.origin.y < offset.y) offset.y = rect.origin.y;
    if (CGRectGetMaxX(rect) > CGRectGetMaxX(visible)) offset.x = CGRectGetMaxX(rect) - visible.size.width;
    if (rect.origin.x < offset.x) offset.x = rect.origin.x;
    offset = clamped(offset);
    if (offset != contentOffset()) setContentOffset(offset, animated);
}

bool UIScrollView::scrollToTop() {
    if (!scrollsToTop) return false;
    auto d = delegate_.lock();
    if (d && !d->scrollViewShouldScrollToTop(selfRef())) return false;
    CGPoint top{contentOffset().x, -contentInset_.top};
    setContentOffset(top);
    // Locked again because the did-scroll call may have put another delegate in place.
    if (auto d2 = delegate_.lock()) d2->scrollViewDidScrollToTop(selfRef());
    return true;
}

// --- zoom

void UIScrollView::setZoomScale(CGFloat scale) { setZoomScale(scale, false); }

void UIScrollView::setZoomScale(CGFloat scale, bool animated) {
    (void)animated;
    auto d = delegate_.lock();
    Ref<UIView> view = d ? d->viewForZoomingInScrollView(selfRef()) : nullptr;
    if (!view) return;  // nothing to zoom: the scale stays
    // The inner max keeps the bounds in order when the maximum is set below the minimum; the
    // minimum then wins.
    scale = std::clamp(scale, minimumZoomScale, std::max(minimumZoomScale, maximumZoomScale));
    if (scale == zoomScale_) return;
    zoomScale_ = scale;
    view->setTransform(CGAffineTransformMakeScale(scale, scale));
    // The zoomed view sits at the content's origin and the content is its size.
    CGRect after = view->frame();
    // Scaling works about the centre and pushes the frame's origin out. A 100 by 100 view at the
    // origin scaled by 2 has its frame at -50, -50; moving the centre from 50 to 100 brings the
    // frame back to 0, 0.
    view->setCenter({view->center().x - after.origin.x, view->center().y - after.origin.y});
    setContentSize(view->frame().size);
    if (auto d2 = delegate_.lock()) d2->scrollViewDidZoom(selfRef());
}

void UIScrollView::zoomToRect(CGRect rect, bool animated) {
    if (rect.size.width <= 0 || rect.size.height <= 0) return;
    // The rectangle is in the zooming view's own (unscaled) coordinates.
    CGSize visible = bounds().size;
    // The smaller ratio lets the whole rectangle fit: 100 by 100 in a window of 300 by 400 gives
    // 3, not 4.
    CGFloat scale = std::min(visible.width / rect.size.width, visible.height / rect.size.height);
    setZoomScale(scale, animated);
    // Read back, because setZoomScale may have limited the scale or, without a view to zoom, left
    // it as it was.
    CGFloat factor = zoomScale_;
    setContentOffset(clamped({rect.origin.x * factor, rect.origin.y * factor}), animated);
}

// --- dragging

void UIScrollView::touchDown() {
    stopScrolling();
    tracking_ = true;
    dragStartOffset_ = contentOffset();
    // The flag keeps pushes and pops in pairs when touchDown comes twice without a touchUp.
    if (!pushedTrackingMode_) {
        NSRunLoop::mainRunLoop()->pushMode(UITrackingRunLoopMode);
        pushedTrackingMode_ = true;
    }
}

void UIScrollView::dragBy(CGVector translation) {
    if (!tracking_) touchDown();
    if (!scrollEnabled) return;
    bool canX = alwaysBounceHorizontal || contentSize_.width + contentInset_.left + contentInset_.right > bounds().size.width;
    bool canY = alwaysBounceVertical || contentSize_.height + contentInset_.top + contentInset_.bottom > bounds().size.height;
    if (!dragging_) {
        // Set before the delegate is told, so an offset it sets in will-begin-dragging already
        // shifts the drag's start.
        dragging_ = true;
        panGestureRecognizer()->setState(UIGestureRecognizerStateBegan);
        if (auto d = delegate_.lock()) d->scrollViewWillBeginDragging(selfRef());
    } else {
        panGestureRecognizer()->setState(UIGestureRecognizerStateChanged);
    }
    // The finger moving up (negative dy) moves the content up: the offset grows.
    CGPoint wanted{dragStartOffset_.x - (canX ? translation.dx : 0), dragStartOffset_.y - (canY ? translation.dy : 0)};
    // Past an edge only half the distance counts: with the limit at 0, a wanted offset of -40
    // becomes -20.
    CGPoint limit = clamped(wanted);
    CGPoint offset = bounces ? CGPoint{limit.x + (wanted.x - limit.x) / 2, limit.y + (wanted.y - limit.y) / 2} : limit;
    if (offset != contentOffset()) {
        // Marks this change as the finger's own. Otherwise setContentOffset would shift the start
        // too, and the total translation would count twice.
        gApplyingDragMove = true;
        setContentOffset(offset);
        gApplyingDragMove = false;
    }
}

CGPoint UIScrollView::targetForRelease(CGPoint velocity) const {
    CGPoint offset = contentOffset();
    if (pagingEnabled) {
        // A flick moves one page on from the page the drag started on; a release without
        // speed settles on the nearest page.
        CGSize page = bounds().size;
        auto snap = [](CGFloat at, CGFloat start, CGFloat v, CGFloat size) {
            if (size <= 0) return at;
            CGFloat startPage = std::round(start / size);
            // With pages of 320, a drag begun at 320 and released at 400 goes to 640 for a
            // positive speed, to 0 for a negative one, and back to 320 for none.
            CGFloat index = v > 0 ? startPage + 1 : v < 0 ? startPage - 1 : std::round(at / size);
            return index * size;
        };
        return clamped({snap(offset.x, dragStartOffset_.x, velocity.x, page.width),
                        snap(offset.y, dragStartOffset_.y, velocity.y, page.height)});
    }
    // The sum of a speed that shrinks by the rate each millisecond; the rate must stay below 1. At
    // 0.998 the factor is 499, so 2 points per millisecond travel 998 points.
    double factor = decelerationRate / (1 - decelerationRate);  // distance per (point/ms)
    CGPoint target{offset.x + velocity.x * factor, offset.y + velocity.y * factor};
    return clamped(target);
}

void UIScrollView::touchUp(CGPoint velocity) {
    if (!tracking_) return;
    tracking_ = false;
    if (pushedTrackingMode_) {
        NSRunLoop::mainRunLoop()->popMode();
        pushedTrackingMode_ = false;
    }
    if (!dragging_) return;  // a touch without a move: no drag happened
    panGestureRecognizer()->setState(UIGestureRecognizerStateEnded);
    panGestureRecognizer()->reset();
    CGPoint target = targetForRelease(velocity);
    if (auto d = delegate_.lock()) d->scrollViewWillEndDragging_withVelocity_targetContentOffset(selfRef(), velocity, &target);
    dragging_ = false;
    // Compared after the delegate had its say: a target moved to the present offset ends the
    // scroll here. A release past an edge has a target inside the range, so it springs back even
    // without speed.
    bool decelerate = target != contentOffset();
    if (auto d = delegate_.lock()) d->scrollViewDidEndDragging_willDecelerate(selfRef(), decelerate);
    if (!decelerate) return;
    double duration = kScrollAnimationDuration;
    double speed = std::hypot(velocity.x, velocity.y);
    // The time the speed needs to fall to kStopVelocity: from 1 point per millisecond at 0.998
    // that is about 2300 milliseconds, or 2.3 seconds. Paging and slow releases keep the short
    // standard duration.
    if (!pagingEnabled && speed > kStopVelocity)
        duration = std::clamp(std::log(kStopVelocity / speed) / std::log(decelerationRate) / 1000, kScrollAnimationDuration, 3.0);
    if (auto d = delegate_.lock()) d->scrollViewWillBeginDecelerating(selfRef());
    startDeceleration(target, duration);
}

void UIScrollView::startDeceleration(CGPoint target, double duration) {
    decelerating_ = true;
    decelerationStart_ = contentOffset();
    decelerationTarget_ = target;
    decelerationBegan_ = PlatformClock::now();
    decelerationDuration_ = duration;
    Weak<UIScrollView> weak = selfRef();
    decelerationTimer_ = NSTimer::timerWithTimeInterval(kFrameInterval, true, [weak](const Ref<NSTimer>&) {
        if (auto sv = weak.lock()) sv->decelerationStep();
    });
    NSRunLoop::mainRunLoop()->addTimer(decelerationTimer_, NSRunLoopCommonModes);
}

void UIScrollView::decelerationStep() {
    double t = (PlatformClock::now() - decelerationBegan_) / decelerationDuration_;
    // The small tolerance lets a tick that rounding leaves just short of the end count as the end.
    if (t >= 1 - 1e-9) {
        finishDeceleration();
        return;
    }
    // Half the time covers 1 - 0.125, or 87.5 percent, of the way.
    double eased = 1 - std::pow(1 - t, 3);  // fast first, slowing down
    CGPoint p{decelerationStart_.x + (decelerationTarget_.x - decelerationStart_.x) * eased,
              decelerationStart_.y + (decelerationTarget_.y - decelerationStart_.y) * eased};
    setContentOffset(p);
}

void UIScrollView::finishDeceleration() {
    if (decelerationTimer_) decelerationTimer_->invalidate();
    decelerationTimer_ = nullptr;
    // Lands exactly on the target, which the eased steps only approach. decelerating_ is still
    // true during this last did-scroll and false once the end is told.
    setContentOffset(decelerationTarget_);
    decelerating_ = false;
    if (auto d = delegate_.lock()) d->scrollViewDidEndDecelerating(selfRef());
}

// Sends no end messages: a stopped deceleration or animation just falls silent.
void UIScrollView::stopScrolling() {
    ++animationSerial_;
    if (decelerationTimer_) decelerationTimer_->invalidate();
    decelerationTimer_ = nullptr;
    decelerating_ = false;
}
