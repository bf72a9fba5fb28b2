/*
 * Turns streams of window-space touches into tap, long press, pan, swipe and pinch recognitions.
 * The subclass handlers keep the shared touch list current through the base class, measure
 * movement or time, and ask setState for a move. setState checks the failure requirements,
 * consults delegate and view, and sends the actions. A recognition whose requirements are still
 * undecided is parked in a list shared by all recognisers, and requirementsSettled later completes
 * or fails it. Between gestures reset has to bring the state back to Possible, because a
 * recognition can start from there only.
 */
#include "platform/uikit/events/UIGestureRecognizer.h"

#include <algorithm>
#include <cmath>

#include "platform/foundation/threads/NSRunLoop.h"
#include "platform/foundation/time/PlatformClock.h"
#include "platform/uikit/events/UILongPressGestureRecognizer.h"
#include "platform/uikit/events/UIPanGestureRecognizer.h"
#include "platform/uikit/events/UIPinchGestureRecognizer.h"
#include "platform/uikit/events/UISwipeGestureRecognizer.h"
#include "platform/uikit/events/UITapGestureRecognizer.h"
#include "platform/uikit/events/UITouch.h"
#include "platform/uikit/views/UIView.h"
#include "platform/uikit/UIWindow.h"

namespace {
// Recognisers holding a recognition back until others fail.
std::vector<Weak<UIGestureRecognizer>>& waiters() {
    // The entries are weak, so a parked recogniser can still be destroyed; requirementsSettled
    // sweeps out the expired ones.
    static std::vector<Weak<UIGestureRecognizer>> w;
    return w;
}
// Recognized is the same value as Ended and so counts as success; Cancelled does not, even though
// the gesture had begun.
bool succeeded(UIGestureRecognizerState s) {
    return s == UIGestureRecognizerStateBegan || s == UIGestureRecognizerStateChanged || s == UIGestureRecognizerStateEnded;
}
// Touches at (10, 20) and (30, 40) give (20, 30). An empty set returns early, which avoids
// dividing by zero.
CGPoint centroid(const UITouchSet& touches) {
    CGPoint c;
    if (touches.empty()) return c;
    for (auto& t : touches) {
        c.x += t->windowLocation().x;
        c.y += t->windowLocation().y;
    }
    return {c.x / touches.size(), c.y / touches.size()};
}
// Skips touches already held, so one reported twice does not inflate the count that subclasses
// compare with their required number.
void addTouches(UITouchSet& into, const UITouchSet& touches) {
    for (auto& t : touches)
        if (std::find(into.begin(), into.end(), t) == into.end()) into.push_back(t);
}
void removeTouches(UITouchSet& from, const UITouchSet& touches) {
    for (auto& t : touches) from.erase(std::remove(from.begin(), from.end(), t), from.end());
}
CGFloat distance(CGPoint a, CGPoint b) { return std::hypot(a.x - b.x, a.y - b.y); }
// One-shot timer in the common modes, so it is not tied to the run loop's default mode. It is
// handed out as NSObject, and stopTimer casts it back, so only timers made here may be passed
// there.
Ref<NSObject> startTimer(double delay, std::function<void()> fn) {
    auto t = NSTimer::timerWithTimeInterval(delay, false, [fn = std::move(fn)](const Ref<NSTimer>&) { fn(); });
    NSRunLoop::mainRunLoop()->addTimer(t, NSRunLoopCommonModes);
    return t;
}
void stopTimer(Ref<NSObject>& t) {
    if (t) std::static_pointer_cast<NSTimer>(t)->invalidate();
    t.reset();
}
}  // namespace

// A null target removes every action.
void UIGestureRecognizer::removeTarget(const NSObject* target) {
    actions_.erase(std::remove_if(actions_.begin(), actions_.end(),
                                  [&](const UITargetAction& a) { return target == nullptr || a.targetId == target; }),
                   actions_.end());
}

bool UIGestureRecognizer::shouldBegin() {
    auto me = self<UIGestureRecognizer>();
    if (auto d = delegate.lock())
        if (!d->gestureRecognizerShouldBegin(me)) return false;
    if (auto v = view())
        if (!v->gestureRecognizerShouldBegin(me)) return false;
    return true;
}

// A requirement blocks only while it is Possible and either holds touches or is itself holding
// back a recognition. One that is destroyed, disabled or without a view is passed over, as it
// would otherwise block for good.
bool UIGestureRecognizer::anyRequirementUndecided() const {
    for (auto& w : requiredToFail_) {
        auto other = w.lock();
        if (!other || !other->enabled || !other->view()) continue;
        if (other->state() == UIGestureRecognizerStatePossible && !other->touches().empty()) return true;
        if (other->state() == UIGestureRecognizerStatePossible && other->isWaitingForFailure()) return true;
    }
    return false;
}

// Walks a copy, since an action may add or remove targets, and holds a strong reference in case an
// action drops the last outside one.
void UIGestureRecognizer::sendActions() {
    auto keep = self<UIGestureRecognizer>();
    auto list = actions_;
    for (auto& a : list) a.perform(this);
}

void UIGestureRecognizer::setState(UIGestureRecognizerState s) {
    auto keep = self<UIGestureRecognizer>();
    // A disabled recogniser may still fail or cancel, so a gesture in progress can be wound up.
    if (!enabled && s != UIGestureRecognizerStateFailed && s != UIGestureRecognizerStateCancelled) return;
    bool starting =
        state_ == UIGestureRecognizerStatePossible && (s == UIGestureRecognizerStateBegan || s == UIGestureRecognizerStateEnded);
    if (starting) {
        // A requirement that has already succeeded decides the matter before the delegate is
        // asked.
        for (auto& w : requiredToFail_)
            if (auto other = w.lock(); other && succeeded(other->state())) {
                state_ = UIGestureRecognizerStateFailed;
                return;
            }
        if (!shouldBegin()) {
            state_ = UIGestureRecognizerStateFailed;
            return;
        }
        // While parked, the state stays Possible and the wanted one waits in pendingState_.
        // Delegate and view have agreed by now and are not asked again when the hold ends.
        if (anyRequirementUndecided()) {
            waiting_ = true;
            pendingState_ = s;
            waiters().push_back(keep);
            return;
        }
        state_ = s;
        sendActions();
    } else if (s == UIGestureRecognizerStateFailed) {
        // Failing sends no actions and also abandons a held-back recognition.
        state_ = s;
        waiting_ = false;
    } else {
        // From Possible or Failed the one other move accepted here is to Cancelled, so a Changed
        // without a Began, or a late Ended after a failure, is dropped.
        if (state_ == UIGestureRecognizerStatePossible || state_ == UIGestureRecognizerStateFailed) {
            if (s != UIGestureRecognizerStateCancelled) return;
        }
        state_ = s;
        if (s == UIGestureRecognizerStateChanged || s == UIGestureRecognizerStateEnded || s == UIGestureRecognizerStateCancelled)
            sendActions();
    }
    // Others may be waiting on this one.
    auto list = waiters();
    // The loop runs over a copy because requirementsSettled erases from the shared list.
    for (auto& w : list) {
        auto r = w.lock();
        if (!r || r == keep || !r->waiting_) continue;
        bool depends = false, anySucceeded = false, undecided = false;
        for (auto& req : r->requiredToFail_) {
            auto o = req.lock();
            if (!o) continue;
            if (o == keep) depends = true;
            if (succeeded(o->state())) anySucceeded = true;
        }
        undecided = r->anyRequirementUndecided();
        // One success settles a waiter at once; otherwise all its requirements must be decided. If
        // A and B are required and A fails while B still tracks a touch, the waiter stays parked
        // until B fails too.
        if (depends && (anySucceeded || !undecided)) r->requirementsSettled(anySucceeded);
    }
}

// Takes this recogniser off the list before any action runs, because an action can change other
// recognisers' states and lead back into setState.
void UIGestureRecognizer::requirementsSettled(bool anySucceeded) {
    auto keep = self<UIGestureRecognizer>();
    auto& w = waiters();
    w.erase(std::remove_if(w.begin(), w.end(),
                           [&](const Weak<UIGestureRecognizer>& x) {
                               auto l = x.lock();
                               return !l || l == keep;
                           }),
            w.end());
    // The wait may already be over, for instance through setState(Failed); then only the list
    // needed tidying.
    if (!waiting_) return;
    waiting_ = false;
    if (anySucceeded) {
        state_ = UIGestureRecognizerStateFailed;
    } else {
        state_ = pendingState_;
        sendActions();
    }
    // A reset asked for during the hold was ignored, so it is made up here. With a finger still
    // down it has to wait, as reset clears the touches.
    if (touches_.empty() && (state_ == UIGestureRecognizerStateEnded || state_ == UIGestureRecognizerStateFailed)) reset();
}

// A recogniser that required its own failure would hold itself back, so that case is ignored along
// with null.
void UIGestureRecognizer::requireGestureRecognizerToFail(const Ref<UIGestureRecognizer>& other) {
    if (other && other.get() != this) requiredToFail_.push_back(other);
}

// Once the last touch has lifted, the stored centroid stands in, so an Ended action can still ask
// where the gesture was. The null source makes the conversion start from window coordinates.
CGPoint UIGestureRecognizer::locationInView(const Ref<UIView>& v) const {
    CGPoint c = touches_.empty() ? lastWindowCentroid_ : centroid(touches_);
    return v ? v->convertPointFromView(c, nullptr) : c;
}
// An index past the end falls back to the centroid instead of reading outside the list.
CGPoint UIGestureRecognizer::locationOfTouch(size_t index, const Ref<UIView>& v) const {
    if (index >= touches_.size()) return locationInView(v);
    return touches_[index]->locationInView(v);
}

void UIGestureRecognizer::touchesBegan(const UITouchSet& t, const Ref<UIEvent>&) {
    addTouches(touches_, t);
    lastWindowCentroid_ = centroid(touches_);
}
void UIGestureRecognizer::touchesMoved(const UITouchSet&, const Ref<UIEvent>&) { lastWindowCentroid_ = centroid(touches_); }
// The centroid must be taken before the removal; afterwards the list may be empty and the last
// position lost.
void UIGestureRecognizer::touchesEnded(const UITouchSet& t, const Ref<UIEvent>&) {
    lastWindowCentroid_ = centroid(touches_);
    removeTouches(touches_, t);
}
// A gesture that has begun reports Cancelled to its targets; in other states the cancel becomes a
// Failed that sends nothing.
void UIGestureRecognizer::touchesCancelled(const UITouchSet& t, const Ref<UIEvent>&) {
    removeTouches(touches_, t);
    if (state_ == UIGestureRecognizerStateBegan || state_ == UIGestureRecognizerStateChanged)
        setState(UIGestureRecognizerStateCancelled);
    else setState(UIGestureRecognizerStateFailed);
}
// Leaves a held-back recogniser alone; requirementsSettled repeats the call when the hold ends.
void UIGestureRecognizer::reset() {
    if (waiting_) return;
    state_ = UIGestureRecognizerStatePossible;
    touches_.clear();
}

// --- tap

void UITapGestureRecognizer::failLater() {
    // Restarting the timer makes the limit run from the latest lift, not from the first tap of the
    // series.
    stopTimer(timer_);
    Weak<UIGestureRecognizer> weak = weakSelf<UIGestureRecognizer>();
    timer_ = startTimer(kMaximumTapInterval, [weak] {
        auto g = weak.lock();
        // Only an unfinished series is failed. setState comes before reset so that waiting
        // recognisers see Failed before the state returns to Possible.
        if (g && g->state() == UIGestureRecognizerStatePossible && !g->isWaitingForFailure()) {
            g->setState(UIGestureRecognizerStateFailed);
            g->reset();
        }
    });
}
void UITapGestureRecognizer::touchesBegan(const UITouchSet& t, const Ref<UIEvent>& e) {
    UIGestureRecognizer::touchesBegan(t, e);
    stopTimer(timer_);
    if (touches_.size() > numberOfTouchesRequired) return setState(UIGestureRecognizerStateFailed);
    // During the first tap each added finger moves origin_ to the new centroid. Later taps are
    // compared with that point and may land up to four times kAllowableMovement away.
    if (taps_ == 0) origin_ = centroid(touches_);
    else if (distance(origin_, centroid(touches_)) > kAllowableMovement * 4) setState(UIGestureRecognizerStateFailed);
}
void UITapGestureRecognizer::touchesMoved(const UITouchSet& t, const Ref<UIEvent>& e) {
    UIGestureRecognizer::touchesMoved(t, e);
    if (distance(origin_, centroid(touches_)) > kAllowableMovement) setState(UIGestureRecognizerStateFailed);
}
void UITapGestureRecognizer::touchesEnded(const UITouchSet& t, const Ref<UIEvent>& e) {
    size_t down = touches_.size();
    UIGestureRecognizer::touchesEnded(t, e);
    if (state() != UIGestureRecognizerStatePossible) return;
    if (down < numberOfTouchesRequired) return setState(UIGestureRecognizerStateFailed);
    if (!touches_.empty()) return;
    ++taps_;
    // With two taps required, the first lift makes taps_ 1 and starts the timer; the second makes
    // it 2 and recognises.
    if (taps_ >= numberOfTapsRequired) {
        setState(UIGestureRecognizerStateRecognized);
    } else {
        failLater();
    }
}
void UITapGestureRecognizer::touchesCancelled(const UITouchSet& t, const Ref<UIEvent>& e) {
    stopTimer(timer_);
    UIGestureRecognizer::touchesCancelled(t, e);
}
void UITapGestureRecognizer::reset() {
    // The base class makes the same test, but without this one the tap count and timer would be
    // cleared during a hold.
    if (isWaitingForFailure()) return;
    UIGestureRecognizer::reset();
    stopTimer(timer_);
    taps_ = 0;
}

// --- long press

void UILongPressGestureRecognizer::touchesBegan(const UITouchSet& t, const Ref<UIEvent>& e) {
    UIGestureRecognizer::touchesBegan(t, e);
    if (touches_.size() > numberOfTouchesRequired) {
        stopTimer(timer_);
        return setState(UIGestureRecognizerStateFailed);
    }
    // With two touches required, the first returns here and the second sets the origin and starts
    // the timer.
    if (touches_.size() < numberOfTouchesRequired) return;
    origin_ = centroid(touches_);
    Weak<UIGestureRecognizer> weak = weakSelf<UIGestureRecognizer>();
    // The timer begins the gesture, so a finger held perfectly still is recognised without another
    // touch event. The state check ignores a press that has failed meanwhile.
    timer_ = startTimer(minimumPressDuration, [weak] {
        if (auto g = weak.lock(); g && g->state() == UIGestureRecognizerStatePossible) g->setState(UIGestureRecognizerStateBegan);
    });
}
void UILongPressGestureRecognizer::touchesMoved(const UITouchSet& t, const Ref<UIEvent>& e) {
    UIGestureRecognizer::touchesMoved(t, e);
    // Distance matters only until the press is recognised; after that every move is reported as
    // Changed, however far it goes.
    if (state() == UIGestureRecognizerStatePossible) {
        if (distance(origin_, centroid(touches_)) > allowableMovement) {
            stopTimer(timer_);
            setState(UIGestureRecognizerStateFailed);
        }
    } else if (state() == UIGestureRecognizerStateBegan || state() == UIGestureRecognizerStateChanged) {
        setState(UIGestureRecognizerStateChanged);
    }
}
void UILongPressGestureRecognizer::touchesEnded(const UITouchSet& t, const Ref<UIEvent>& e) {
    UIGestureRecognizer::touchesEnded(t, e);
    stopTimer(timer_);
    // Lifting any touch ends a press that has begun; lifting before the timer fires fails it.
    if (state() == UIGestureRecognizerStateBegan || state() == UIGestureRecognizerStateChanged)
        setState(UIGestureRecognizerStateEnded);
    else if (state() == UIGestureRecognizerStatePossible) setState(UIGestureRecognizerStateFailed);
}
void UILongPressGestureRecognizer::touchesCancelled(const UITouchSet& t, const Ref<UIEvent>& e) {
    stopTimer(timer_);
    UIGestureRecognizer::touchesCancelled(t, e);
}
void UILongPressGestureRecognizer::reset() {
    UIGestureRecognizer::reset();
    stopTimer(timer_);
}

// --- pan

CGPoint UIPanGestureRecognizer::translationInView(const Ref<UIView>& v) const {
    // The result is the movement since start_ plus offset_. From (100, 100) with no offset, a
    // finger now at (130, 90) gives (30, -10) in window space. After the last lift, last_ replaces
    // the centroid.
    CGPoint now = touches_.empty() ? last_ : centroid(touches_);
    CGPoint t{now.x - start_.x + offset_.x, now.y - start_.y + offset_.y};
    Ref<UIView> target = v ? v : view();
    if (!target) return t;
    // A translation is a vector: convert two points and subtract.
    CGPoint a = target->convertPointFromView({0, 0}, nullptr);
    CGPoint b = target->convertPointFromView(t, nullptr);
    return {b.x - a.x, b.y - a.y};
}
// Makes the current position the new start and keeps the given translation, converted to window
// space, as the offset. After setting zero, a further move of 5 points reads as 5, so an action
// can consume the movement step by step.
void UIPanGestureRecognizer::setTranslation(CGPoint translation, const Ref<UIView>& v) {
    CGPoint now = touches_.empty() ? last_ : centroid(touches_);
    Ref<UIView> target = v ? v : view();
    CGPoint w = translation;
    if (target) {
        CGPoint a = target->convertPointToView({0, 0}, nullptr);
        CGPoint b = target->convertPointToView(translation, nullptr);
        w = {b.x - a.x, b.y - a.y};
    }
    start_ = now;
    offset_ = w;
}
// velocity_ is kept in window space and converted as a vector, like the translation.
CGPoint UIPanGestureRecognizer::velocityInView(const Ref<UIView>& v) const {
    Ref<UIView> target = v ? v : view();
    if (!target) return velocity_;
    CGPoint a = target->convertPointFromView({0, 0}, nullptr);
    CGPoint b = target->convertPointFromView(velocity_, nullptr);
    return {b.x - a.x, b.y - a.y};
}
void UIPanGestureRecognizer::touchesBegan(const UITouchSet& t, const Ref<UIEvent>& e) {
    // Has to be read before the base class adds the new touches, or it would always be false.
    bool first = touches_.empty();
    UIGestureRecognizer::touchesBegan(t, e);
    if (first) {
        start_ = last_ = centroid(touches_);
        offset_ = {};
        velocity_ = {};
        lastTime_ = PlatformClock::now();
        // A refused start is only noted here; the first move turns it into Failed.
        rejected_ = !acceptsStart(start_);
    }
    // Too many fingers fail a pan that has not begun, while one already under way carries on.
    if (touches_.size() > maximumNumberOfTouches) {
        if (state() == UIGestureRecognizerStatePossible) setState(UIGestureRecognizerStateFailed);
    }
}
void UIPanGestureRecognizer::touchesMoved(const UITouchSet& t, const Ref<UIEvent>& e) {
    UIGestureRecognizer::touchesMoved(t, e);
    CGPoint now = centroid(touches_);
    double time = PlatformClock::now();
    double dt = time - lastTime_;
    // Only the latest step counts, without smoothing: 12 points in 0.02 of the clock's units gives
    // 600. Two events with the same clock reading keep the old value, which avoids dividing by
    // zero.
    if (dt > 0) velocity_ = {(now.x - last_.x) / dt, (now.y - last_.y) / dt};
    last_ = now;
    lastTime_ = time;
    if (state() == UIGestureRecognizerStatePossible) {
        if (rejected_) return setState(UIGestureRecognizerStateFailed);
        if (touches_.size() < minimumNumberOfTouches) return;
        // Measured from start_, not from the previous move, so small slow steps add up until they
        // reach kHysteresis.
        if (distance(start_, now) >= kHysteresis) setState(UIGestureRecognizerStateBegan);
    } else if (state() == UIGestureRecognizerStateBegan || state() == UIGestureRecognizerStateChanged) {
        setState(UIGestureRecognizerStateChanged);
    }
}
void UIPanGestureRecognizer::touchesEnded(const UITouchSet& t, const Ref<UIEvent>& e) {
    // Read before the lifted touches go, so translationInView still has an end position when the
    // Ended action runs.
    last_ = centroid(touches_);
    UIGestureRecognizer::touchesEnded(t, e);
    // Lifting one of several fingers does not end the pan.
    if (!touches_.empty()) return;
    if (state() == UIGestureRecognizerStateBegan || state() == UIGestureRecognizerStateChanged)
        setState(UIGestureRecognizerStateEnded);
    else if (state() == UIGestureRecognizerStatePossible) setState(UIGestureRecognizerStateFailed);
}
void UIPanGestureRecognizer::touchesCancelled(const UITouchSet& t, const Ref<UIEvent>& e) {
    UIGestureRecognizer::touchesCancelled(t, e);
}
// velocity_ is left as it is until the next first touch, so the final speed can still be read
// after the reset.
void UIPanGestureRecognizer::reset() {
    UIGestureRecognizer::reset();
    offset_ = {};
    rejected_ = false;
}

// The point is in window coordinates, and edges is a bit mask: 1 top, 2 left, 4 bottom, 8 right.
// If kEdgeWidth were 20 in a window 320 wide, bit 8 would accept x from 300 up. Without a window
// the size is zero, so only left and top can match.
bool UIScreenEdgePanGestureRecognizer::acceptsStart(CGPoint p) const {
    auto v = view();
    auto w = v ? v->window() : nullptr;
    CGSize size = w ? w->bounds().size : CGSize{0, 0};
    if ((edges & 2) && p.x <= kEdgeWidth) return true;                                 // left
    if ((edges & 8) && size.width > 0 && p.x >= size.width - kEdgeWidth) return true;  // right
    if ((edges & 1) && p.y <= kEdgeWidth) return true;                                 // top
    if ((edges & 4) && size.height > 0 && p.y >= size.height - kEdgeWidth) return true;
    return false;
}

// --- swipe

bool UISwipeGestureRecognizer::check(bool final) {
    CGPoint now = centroid(touches_.empty() ? UITouchSet{} : touches_);
    // After the last lift, the centroid the base class stored before removing the touches is used.
    if (touches_.empty()) now = lastWindowCentroid_;
    CGFloat dx = now.x - start_.x, dy = now.y - start_.y;
    // One axis must move at least twice as far as the other, so (60, 30) is horizontal but (60,
    // 40) is neither.
    bool horizontal = std::abs(dx) >= std::abs(dy) * 2, vertical = std::abs(dy) >= std::abs(dx) * 2;
    bool hit = (horizontal && dx >= kMinimumDistance && (direction & UISwipeGestureRecognizerDirectionRight)) ||
               (horizontal && dx <= -kMinimumDistance && (direction & UISwipeGestureRecognizerDirectionLeft)) ||
               (vertical && dy >= kMinimumDistance && (direction & UISwipeGestureRecognizerDirectionDown)) ||
               (vertical && dy <= -kMinimumDistance && (direction & UISwipeGestureRecognizerDirectionUp));
    if (hit) {
        setState(UIGestureRecognizerStateRecognized);
        return true;
    }
    // A miss during movement leaves the swipe open; only the check at the last lift fails it.
    if (final) setState(UIGestureRecognizerStateFailed);
    return false;
}
void UISwipeGestureRecognizer::touchesBegan(const UITouchSet& t, const Ref<UIEvent>& e) {
    bool first = touches_.empty();
    UIGestureRecognizer::touchesBegan(t, e);
    if (first) start_ = centroid(touches_);
    if (touches_.size() > numberOfTouchesRequired) setState(UIGestureRecognizerStateFailed);
}
void UISwipeGestureRecognizer::touchesMoved(const UITouchSet& t, const Ref<UIEvent>& e) {
    UIGestureRecognizer::touchesMoved(t, e);
    // Checking on each move recognises the swipe as soon as the distance is reached, with the
    // finger still down.
    if (state() == UIGestureRecognizerStatePossible && touches_.size() == numberOfTouchesRequired) check(false);
}
void UISwipeGestureRecognizer::touchesEnded(const UITouchSet& t, const Ref<UIEvent>& e) {
    UIGestureRecognizer::touchesEnded(t, e);
    if (state() == UIGestureRecognizerStatePossible && touches_.empty()) check(true);
}
void UISwipeGestureRecognizer::touchesCancelled(const UITouchSet& t, const Ref<UIEvent>& e) {
    UIGestureRecognizer::touchesCancelled(t, e);
}

// --- pinch

namespace {
// Only the first two touches held count; further fingers do not affect the scale.
CGFloat spread(const UITouchSet& t) { return t.size() < 2 ? 0 : distance(t[0]->windowLocation(), t[1]->windowLocation()); }
}  // namespace
void UIPinchGestureRecognizer::touchesBegan(const UITouchSet& t, const Ref<UIEvent>& e) {
    UIGestureRecognizer::touchesBegan(t, e);
    // The reference distance is taken when the pair is complete; a third finger landing later
    // leaves it unchanged.
    if (touches_.size() == 2) {
        initialDistance_ = spread(touches_);
        lastTime_ = PlatformClock::now();
    }
}
void UIPinchGestureRecognizer::touchesMoved(const UITouchSet& t, const Ref<UIEvent>& e) {
    UIGestureRecognizer::touchesMoved(t, e);
    // Zero means either no reference yet or two fingers on one point, and neither gives a ratio.
    if (touches_.size() < 2 || initialDistance_ <= 0) return;
    CGFloat s = spread(touches_) / initialDistance_;
    double now = PlatformClock::now();
    // Has to run before scale is overwritten, since it needs the previous value. The scale is
    // relative to the start of the pinch: fingers going from 100 to 150 points apart give 1.5.
    if (now > lastTime_) velocity = (s - scale) / (now - lastTime_);
    lastTime_ = now;
    scale = s;
    if (state() == UIGestureRecognizerStatePossible) {
        // From 100 points apart, 104 is too small a change to begin, while 106 or 94 is enough.
        if (std::abs(s - 1) > 0.05) setState(UIGestureRecognizerStateBegan);
    } else if (state() == UIGestureRecognizerStateBegan || state() == UIGestureRecognizerStateChanged) {
        setState(UIGestureRecognizerStateChanged);
    }
}
void UIPinchGestureRecognizer::touchesEnded(const UITouchSet& t, const Ref<UIEvent>& e) {
    UIGestureRecognizer::touchesEnded(t, e);
    // Lifting any touch ends a pinch that has begun. One that has not begun fails only when the
    // last touch lifts, so a second finger may come down again.
    if (state() == UIGestureRecognizerStateBegan || state() == UIGestureRecognizerStateChanged)
        setState(UIGestureRecognizerStateEnded);
    else if (touches_.empty()) setState(UIGestureRecognizerStateFailed);
}
void UIPinchGestureRecognizer::touchesCancelled(const UITouchSet& t, const Ref<UIEvent>& e) {
    UIGestureRecognizer::touchesCancelled(t, e);
}
void UIPinchGestureRecognizer::reset() {
    UIGestureRecognizer::reset();
    // 1 is the neutral ratio, so the next pinch measures its first velocity from an unchanged
    // size.
    scale = 1;
    velocity = 0;
    initialDistance_ = 0;
}
