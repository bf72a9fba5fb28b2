/*
 * Drives view properties frame by frame from one repeating timer. A SpringAnimation holds the
 * state of a single animation and can step it; the shared SpringAnimator holds the running ones by
 * view and key and steps them from tick(). Delegates are called in the middle of that work and may
 * add or remove animations, so the maps are brought up to date before a delegate is told. The
 * first tick that leaves nothing to animate drops the timer. There is no locking, so callers
 * belong on the main thread, where the timer fires.
 */
#include "ui/base/popups/SpringAnimation.h"

#include <cmath>
#include <numbers>

#include "platform/foundation/time/PlatformClock.h"
#include "ui/base/popups/detail/SpringAnimator.h"

namespace {
// A spring is done once it is this close to its target and this slow.
constexpr double kRestDistance = 0.01;
constexpr double kRestSpeed = 0.05;

// The default ease-in-ease-out curve, as a cubic.
double eased(double t) { return t < 0.5 ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3) / 2; }
}  // namespace

SpringAnimation::SpringAnimation(SpringAnimationProperty property, bool isSpring) : property(property), spring_(isSpring) {}

Ref<SpringAnimation> SpringAnimation::spring(SpringAnimationProperty property) { return make<SpringAnimation>(property, true); }
Ref<SpringAnimation> SpringAnimation::timed(SpringAnimationProperty property) { return make<SpringAnimation>(property, false); }

CGPoint SpringAnimation::read(const UIView& view) const {
    switch (property) {
        case SpringAnimationPropertyCenter: return view.center();
        case SpringAnimationPropertyScaleXY: {
            CGAffineTransform t = view.transform();
            // These equal the scale factors only while the view isn't rotated; write() likewise
            // replaces the whole transform.
            return {t.a, t.d};
        }
        case SpringAnimationPropertyAlpha: return {view.alpha(), 0};
    }
    return {};
}

void SpringAnimation::write(UIView& view, CGPoint value) const {
    switch (property) {
        case SpringAnimationPropertyCenter: view.setCenter(value); break;
        case SpringAnimationPropertyScaleXY: view.setTransform(CGAffineTransformMakeScale(value.x, value.y)); break;
        case SpringAnimationPropertyAlpha: view.setAlpha(value.x); break;
    }
}

bool SpringAnimation::step(UIView& view, double dt) {
    if (!started_) {
        started_ = true;
        // The first step only places the view at its start value. dt is ignored because it may
        // cover time before the animation was added.
        from_ = fromValue ? *fromValue : read(view);
        current_ = from_;
        speed_ = velocity;
        write(view, current_);
        return false;
    }
    if (!spring_) {
        elapsed_ += dt;
        double t = duration > 0 ? std::min(elapsed_ / duration, 1.0) : 1.0;
        // At 0.1 s of 0.4 s, t is 0.25 and e is 4 × 0.25³ = 0.0625, so a move from 100 to 200
        // stands at 106.25.
        double e = eased(t);
        write(view, {from_.x + (toValue.x - from_.x) * e, from_.y + (toValue.y - from_.y) * e});
        return t >= 1;
    }
    // A damped spring: speed sets the stiffness, bounciness lowers the damping below critical.
    double omega = 2 * std::numbers::pi * springSpeed / 12 * 1.5;
    // The defaults give omega = 2π × 1.5 ≈ 9.42 and zeta = 1 − 0.8 × 4 / 20 = 0.84, a slight
    // overshoot; a bounciness of 20 gives 0.2.
    double zeta = std::clamp(1 - 0.8 * springBounciness / 20, 0.05, 1.0);
    // Small sub-steps keep the integration stable whatever the frame length.
    int steps = std::max(1, int(std::ceil(dt / 0.004)));
    // A 1/60 s frame makes 5 sub-steps of about 3.3 ms; a dt of 0 still makes one, so nothing is
    // divided by zero.
    double h = dt / steps;
    for (int i = 0; i < steps; ++i) {
        for (auto [x, v, target] :
             {std::tuple{&current_.x, &speed_.x, toValue.x}, std::tuple{&current_.y, &speed_.y, toValue.y}}) {
            // The speed is updated before the position, which then uses the new speed; the other
            // way round the integration would be less stable.
            double a = -omega * omega * (*x - target) - 2 * zeta * omega * *v;
            *v += a * h;
            *x += *v * h;
        }
    }
    // Distance and speed must both be small, as a bouncing spring crosses its target at speed. The
    // last write then puts the view exactly on the target.
    bool rest = std::fabs(current_.x - toValue.x) < kRestDistance && std::fabs(current_.y - toValue.y) < kRestDistance &&
                std::fabs(speed_.x) < kRestSpeed && std::fabs(speed_.y) < kRestSpeed;
    write(view, rest ? toValue : current_);
    return rest;
}

void SpringAnimation::addAnimation(const Ref<UIView>& view, const Ref<SpringAnimation>& animation, const std::string& key) {
    if (view && animation) SpringAnimator::shared()->add(view, animation, key);
}

Ref<SpringAnimation> SpringAnimation::animationForKey(const Ref<UIView>& view, const std::string& key) {
    return view ? SpringAnimator::shared()->find(view, key) : nullptr;
}

void SpringAnimation::removeAllAnimations(const Ref<UIView>& view) {
    if (view) SpringAnimator::shared()->removeAll(view);
}

// --- the frame loop

Ref<SpringAnimator> SpringAnimator::shared() { return Singletons::shared<SpringAnimator>(); }

SpringAnimator::~SpringAnimator() {
    if (timer_) timer_->invalidate();
}

void SpringAnimator::stopped(const Ref<SpringAnimation>& animation, bool finished) {
    if (auto d = animation->delegate.lock()) d->pop_animationDidStop_finished(animation, finished);
}

void SpringAnimator::add(const Ref<UIView>& view, const Ref<SpringAnimation>& animation, const std::string& key) {
    Entry& entry = entries_[view.get()];
    // Entries are keyed by address, which a new view can take over from a dead one; the weak
    // reference tells them apart and the stale entry is dropped.
    if (entry.view.lock() != view) entry = Entry{view, {}};
    Ref<SpringAnimation> replaced;
    if (auto it = entry.animations.find(key); it != entry.animations.end()) replaced = it->second;
    entry.animations[key] = animation;
    // The new animation is stored first, so the delegate already finds it under the key. The
    // callback may change the map, so entry must not be used after this.
    if (replaced && replaced != animation) stopped(replaced, false);
    if (!timer_) {
        // Counting starts now, so the first dt doesn't include idle time.
        lastTick_ = PlatformClock::now();
        Weak<SpringAnimator> weak = self<SpringAnimator>();
        timer_ = NSTimer::timerWithTimeInterval(kFrameInterval, true, [weak](const Ref<NSTimer>&) {
            if (auto me = weak.lock()) me->tick();
        });
        NSRunLoop::mainRunLoop()->addTimer(timer_, NSRunLoopCommonModes);
    }
}

Ref<SpringAnimation> SpringAnimator::find(const Ref<UIView>& view, const std::string& key) const {
    auto it = entries_.find(view.get());
    if (it == entries_.end() || it->second.view.lock() != view) return nullptr;
    auto a = it->second.animations.find(key);
    return a == it->second.animations.end() ? nullptr : a->second;
}

void SpringAnimator::removeAll(const Ref<UIView>& view) {
    auto it = entries_.find(view.get());
    if (it == entries_.end()) return;
    // Taken out of the map before anyone is told, so delegates can add or remove animations
    // without disturbing the loop below.
    auto animations = std::move(it->second.animations);
    entries_.erase(it);
    for (auto& [key, animation] : animations) stopped(animation, false);
}

void SpringAnimator::tick() {
    double now = PlatformClock::now();
    double dt = now - lastTick_;
    lastTick_ = now;
    // Delegates may add or remove animations while being told: work on a copy.
    std::vector<std::tuple<Ref<UIView>, std::string, Ref<SpringAnimation>>> running;
    for (auto it = entries_.begin(); it != entries_.end();) {
        auto view = it->second.view.lock();
        if (!view) {
            // A view that has died takes its animations along without a stop callback.
            it = entries_.erase(it);
            continue;
        }
        for (auto& [key, animation] : it->second.animations) running.emplace_back(view, key, animation);
        ++it;
    }
    for (auto& [view, key, animation] : running) {
        if (find(view, key) != animation) continue;  // removed or replaced meanwhile
        bool starting = !animation->isStarted();
        bool done = animation->step(*view, dt);
        if (starting)
            if (auto d = animation->delegate.lock()) d->pop_animationDidStart(animation);
        if (!done || find(view, key) != animation) continue;
        auto entry = entries_.find(view.get());
        // Erased before the stop callback, so a delegate that calls removeAllAnimations there, as
        // CustomPopView does, isn't told about this one a second time.
        entry->second.animations.erase(key);
        if (entry->second.animations.empty()) entries_.erase(entry);
        stopped(animation, true);
    }
    if (entries_.empty() && timer_) {
        timer_->invalidate();
        timer_ = nullptr;
    }
}
