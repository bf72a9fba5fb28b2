/*
 * Keeps the layer tree, converts points between layers and runs the life of animations attached by
 * key, without computing an animated value. A parent owns its sublayers, which point back weakly;
 * insertSublayer and removeFromSuperlayer keep both sides in step, and the other tree edits go
 * through them. addAnimation puts the start notice and an end timer on the main run loop; the
 * timer and an early removal both arrive in animationEnded, which reports the stop once.
 * CATransaction keeps a stack of open transactions whose completion blocks run from timers.
 */
#include "platform/uikit/drawing/CALayer.h"

#include <algorithm>
#include <cmath>

#include "platform/foundation/threads/NSRunLoop.h"
#include "platform/foundation/time/PlatformClock.h"
#include "platform/uikit/animation/CAAnimation.h"

double CACurrentMediaTime() { return PlatformClock::now(); }

// Infinity means the animation never ends by itself, and addAnimation then sets no timer.
// Otherwise repeatDuration, when set, wins over the cycle count. A duration of 0.5 with
// repeatCount 3, autoreverses and speed 2 gives 0.5 × 3 × 2 / 2 = 1.5 seconds.
double CAAnimation::activeDuration() const {
    double d = duration > 0 ? duration : kDefaultDuration;
    if (std::isinf(repeatCount)) return std::numeric_limits<double>::infinity();
    double cycles = repeatCount > 0 ? repeatCount : 1;
    if (repeatDuration > 0) return repeatDuration * (autoreverses ? 2 : 1);
    return d * cycles * (autoreverses ? 2 : 1) / (speed > 0 ? speed : 1);
}

// Only the timers are stopped here; delegates and onStop blocks hear nothing when the layer itself
// goes away.
CALayer::~CALayer() {
    for (auto& a : animations_) {
        if (a.animation->endTimer_) std::static_pointer_cast<NSTimer>(a.animation->endTimer_)->invalidate();
    }
}

void CALayer::setBounds(CGRect bounds) { bounds_ = bounds; }
void CALayer::setPosition(CGPoint position) { position_ = position; }
void CALayer::setAnchorPoint(CGPoint anchorPoint) { anchorPoint_ = anchorPoint; }
void CALayer::setTransform(const CATransform3D& transform) { transform_ = transform; }
CGAffineTransform CALayer::affineTransform() const { return CATransform3DGetAffineTransform(transform_); }
void CALayer::setAffineTransform(CGAffineTransform t) { transform_ = CATransform3DMakeAffineTransform(t); }

CGRect CALayer::frame() const {
    CGSize s = bounds_.size;
    // The rectangle is laid out around the anchor point as origin, so the transform turns and
    // scales about the anchor. Bounds of 100 × 50 with anchor (0.5, 0.5) start at (-50, -25);
    // position (60, 40) then puts the frame at (10, 15).
    CGRect local = CGRectMake(-anchorPoint_.x * s.width, -anchorPoint_.y * s.height, s.width, s.height);
    CGRect r = CATransform3DIsIdentity(transform_) ? local : CGRectApplyAffineTransform(local, affineTransform());
    return CGRectOffset(r, position_.x, position_.y);
}

// The inverse of frame() under an identity transform. The bounds origin stays as it was, and a
// negative width or height is normalised first.
void CALayer::setFrame(CGRect frame) {
    frame = CGRectStandardize(frame);
    bounds_.size = frame.size;
    position_ = {frame.origin.x + anchorPoint_.x * frame.size.width, frame.origin.y + anchorPoint_.y * frame.size.height};
}

void CALayer::addSublayer(const Ref<CALayer>& layer) { insertSublayer(layer, sublayers_.size()); }

void CALayer::insertSublayer(const Ref<CALayer>& layer, size_t index) {
    if (!layer || layer.get() == this) return;
    for (auto p = superlayer(); p; p = p->superlayer())
        if (p == layer) return;  // would make a cycle
    if (auto old = layer->superlayer()) {
        auto& v = old->sublayers_;
        auto it = std::find(v.begin(), v.end(), layer);
        if (it != v.end()) {
            // Taking the layer out of this same array shifts later entries down by one. Moving A
            // to index 2 in [A, B, C] must insert at 1 once A is gone, giving [B, A, C].
            if (old.get() == this && static_cast<size_t>(it - v.begin()) < index) --index;
            v.erase(it);
        }
    }
    index = std::min(index, sublayers_.size());
    sublayers_.insert(sublayers_.begin() + static_cast<long>(index), layer);
    layer->superlayer_ = weakSelf<CALayer>();
}

// An unknown sibling sends the layer to the very back; insertSublayerAbove sends it to the very
// front.
void CALayer::insertSublayerBelow(const Ref<CALayer>& layer, const Ref<CALayer>& sibling) {
    auto it = std::find(sublayers_.begin(), sublayers_.end(), sibling);
    insertSublayer(layer, it == sublayers_.end() ? 0 : static_cast<size_t>(it - sublayers_.begin()));
}
void CALayer::insertSublayerAbove(const Ref<CALayer>& layer, const Ref<CALayer>& sibling) {
    auto it = std::find(sublayers_.begin(), sublayers_.end(), sibling);
    insertSublayer(layer, it == sublayers_.end() ? sublayers_.size() : static_cast<size_t>(it - sublayers_.begin()) + 1);
}
void CALayer::replaceSublayer(const Ref<CALayer>& oldLayer, const Ref<CALayer>& newLayer) {
    auto it = std::find(sublayers_.begin(), sublayers_.end(), oldLayer);
    if (it == sublayers_.end() || !newLayer) return;
    // The index is read before the old layer leaves, since afterwards its place can't be found.
    size_t index = static_cast<size_t>(it - sublayers_.begin());
    oldLayer->removeFromSuperlayer();
    insertSublayer(newLayer, index);
}
void CALayer::removeFromSuperlayer() {
    auto parent = superlayer();
    if (!parent) return;
    // The parent may hold the last reference; this one keeps the layer alive until superlayer_ is
    // reset below.
    auto keep = self<CALayer>();
    auto& v = parent->sublayers_;
    v.erase(std::remove(v.begin(), v.end(), keep), v.end());
    superlayer_.reset();
}

void CALayer::addAnimation(const Ref<CAAnimation>& animation, const std::string& key) {
    if (!animation) return;
    if (auto old = animation->layer()) old->removeAnimationForKey(key);
    // Same key: the old one stops, unfinished.
    std::string k = key.empty() ? "anim-" + std::to_string(reinterpret_cast<uintptr_t>(animation.get())) : key;
    removeAnimationForKey(k);
    animation->layer_ = weakSelf<CALayer>();
    animation->started_ = true;
    animation->ended_ = false;
    double now = CACurrentMediaTime();
    // beginTime is on the CACurrentMediaTime clock; zero or less means start now.
    animation->startTime_ = animation->beginTime > 0 ? animation->beginTime : now;
    animations_.push_back({k, animation});
    Weak<CAAnimation> weakAnim = animation;
    // The delegate is looked up when the block runs, so one set right after addAnimation still
    // hears the start. The weak reference lets an animation dropped before then go silently.
    NSRunLoop::mainRunLoop()->perform([weakAnim] {
        auto a = weakAnim.lock();
        if (!a) return;
        if (auto d = a->delegate.lock()) d->animationDidStart(a);
    });
    double total = animation->activeDuration();
    if (std::isfinite(total)) {
        // A start in the future lengthens the wait: now 100, start 102 and total 0.5 give 2.5
        // seconds. An animation whose time has already passed is clamped to 0 and ends as soon as
        // the timer can fire.
        double delay = std::max(0.0, animation->startTime_ + total - now);
        Weak<CALayer> weakLayer = weakSelf<CALayer>();
        auto timer = NSTimer::timerWithTimeInterval(delay, false, [weakLayer, weakAnim](const Ref<NSTimer>&) {
            auto a = weakAnim.lock();
            auto l = weakLayer.lock();
            if (a && l) l->animationEnded(a.get(), true);
        });
        animation->endTimer_ = timer;
        NSRunLoop::mainRunLoop()->addTimer(timer, NSRunLoopCommonModes);
    }
}

void CALayer::animationEnded(const CAAnimation* animation, bool finished) {
    auto it =
        std::find_if(animations_.begin(), animations_.end(), [&](const Attached& a) { return a.animation.get() == animation; });
    if (it == animations_.end()) return;
    // Held strongly because the erase below drops the layer's own reference while the animation is
    // still needed for its callbacks.
    Ref<CAAnimation> a = it->animation;
    // Guards against a second report for an animation that has ended but stays attached because
    // removedOnCompletion is false.
    if (a->ended_) return;
    a->ended_ = true;
    if (a->endTimer_) {
        std::static_pointer_cast<NSTimer>(a->endTimer_)->invalidate();
        a->endTimer_.reset();
    }
    if (!finished || a->removedOnCompletion) {
        animations_.erase(it);
        a->layer_.reset();
    }
    auto stop = [a, finished] {
        if (auto d = a->delegate.lock()) d->animationDidStop_finished(a, finished);
        if (a->onStop) {
            // Moved out and cleared before the call, so the block runs at most once even if it
            // touches the animation again.
            auto fn = std::move(a->onStop);
            a->onStop = nullptr;
            fn(finished);
        }
    };
    // A finished one reports now (its timer fired); a removed one on the next loop pass, as
    // the platform delivers stops after the transaction.
    if (finished) stop();
    else NSRunLoop::mainRunLoop()->perform(stop);
}

Ref<CAAnimation> CALayer::animationForKey(const std::string& key) const {
    for (auto& a : animations_)
        if (a.key == key) return a.animation;
    return nullptr;
}

void CALayer::removeAnimationForKey(const std::string& key) {
    for (auto& a : animations_)
        if (a.key == key) {
            if (a.animation->ended_) {
                // A finished animation kept on the layer (not removed on completion) just leaves.
                auto anim = a.animation;
                anim->layer_.reset();
                animations_.erase(
                    std::find_if(animations_.begin(), animations_.end(), [&](const Attached& x) { return x.animation == anim; }));
            } else {
                animationEnded(a.animation.get(), false);
            }
            // The erase has invalidated the loop's iterators, so the loop must not go on.
            return;
        }
}

void CALayer::removeAllAnimations() {
    // animationKeys() returns a copy, so removing entries doesn't disturb this loop.
    for (auto& key : animationKeys()) removeAnimationForKey(key);
}

std::vector<std::string> CALayer::animationKeys() const {
    std::vector<std::string> out;
    for (auto& a : animations_) out.push_back(a.key);
    return out;
}

void CALayer::setNeedsLayout() { needsLayout_ = true; }
void CALayer::layoutIfNeeded() {
    if (needsLayout_) {
        // Cleared before the call, so a setNeedsLayout made during layoutSublayers survives for
        // the next pass.
        needsLayout_ = false;
        layoutSublayers();
    }
    for (auto& s : sublayers_) s->layoutIfNeeded();
}

namespace {
// The anchor is taken in bounds coordinates, origin included, so a shifted bounds origin moves the
// content. With bounds (0, 100, 100, 50) and a centred anchor, the point (50, 125) lands exactly
// on position.
CGPoint toSuper(const CALayer& l, CGPoint p) {
    CGRect b = l.bounds();
    CGPoint anchor{b.origin.x + l.anchorPoint().x * b.size.width, b.origin.y + l.anchorPoint().y * b.size.height};
    CGPoint d = CGPointApplyAffineTransform({p.x - anchor.x, p.y - anchor.y}, l.affineTransform());
    return {l.position().x + d.x, l.position().y + d.y};
}
CGPoint fromSuper(const CALayer& l, CGPoint p) {
    CGRect b = l.bounds();
    CGPoint anchor{b.origin.x + l.anchorPoint().x * b.size.width, b.origin.y + l.anchorPoint().y * b.size.height};
    CGPoint d =
        CGPointApplyAffineTransform({p.x - l.position().x, p.y - l.position().y}, CGAffineTransformInvert(l.affineTransform()));
    return {anchor.x + d.x, anchor.y + d.y};
}
}  // namespace

CGPoint CALayer::convertPoint(CGPoint point, const Ref<CALayer>& toLayer) const {
    // Up to the root, then down to the other layer.
    CGPoint p = point;
    const CALayer* l = this;
    // The root's own position and transform are not applied, so a null toLayer yields a point in
    // the root's coordinates.
    while (auto s = l->superlayer()) {
        p = toSuper(*l, p);
        l = s.get();
    }
    if (!toLayer) return p;
    std::vector<const CALayer*> chain;
    // The chain runs from the target upwards and leaves out the root; it is walked backwards to go
    // down one level at a time.
    for (const CALayer* t = toLayer.get(); t->superlayer(); t = t->superlayer().get()) chain.push_back(t);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) p = fromSuper(**it, p);
    return p;
}

bool CALayer::containsPoint(CGPoint point) const { return CGRectContainsPoint(bounds_, point); }

// Takes the point in the superlayer's coordinates and tries sublayers front to back. A sublayer
// reaching outside these bounds can still be hit unless masksToBounds is set, and a hidden layer
// hides its whole subtree.
Ref<CALayer> CALayer::hitTest(CGPoint point) {
    if (hidden) return nullptr;
    CGPoint local = fromSuper(*this, point);
    if (masksToBounds && !containsPoint(local)) return nullptr;
    for (auto it = sublayers_.rbegin(); it != sublayers_.rend(); ++it)
        if (auto hit = (*it)->hitTest(local)) return hit;
    return containsPoint(local) ? self<CALayer>() : nullptr;
}

// --- CATransaction

namespace {
struct Transaction {
    double duration = CAAnimation::kDefaultDuration;
    bool disable = false;
    std::function<void()> completion;
};
// The last entry is the innermost open transaction, the only one the setters and disableActions
// look at; with none open the setters do nothing.
std::vector<Transaction>& transactions() {
    static std::vector<Transaction> t;
    return t;
}
}  // namespace

void CATransaction::begin() { transactions().push_back({}); }
void CATransaction::commit() {
    if (transactions().empty()) return;
    Transaction t = std::move(transactions().back());
    transactions().pop_back();
    if (t.completion) {
        // The completion waits for the transaction's duration as it stands at commit, not for
        // particular animations to end.
        auto timer = NSTimer::timerWithTimeInterval(t.duration, false, [fn = t.completion](const Ref<NSTimer>&) { fn(); });
        NSRunLoop::mainRunLoop()->addTimer(timer, NSRunLoopCommonModes);
    }
}
void CATransaction::setAnimationDuration(double duration) {
    if (!transactions().empty()) transactions().back().duration = duration;
}
void CATransaction::setDisableActions(bool disable) {
    if (!transactions().empty()) transactions().back().disable = disable;
}
bool CATransaction::disableActions() { return !transactions().empty() && transactions().back().disable; }
void CATransaction::setCompletionBlock(std::function<void()> block) {
    if (!transactions().empty()) transactions().back().completion = std::move(block);
}
