// View animation blocks: the model changes at once; each change inside a block is attached to
// the view's layer as a basic animation, and the block's completion runs when they end (after
// delay + duration on the clock), with finished = false when one was removed before.

#include <algorithm>
#include <cmath>

#include "platform/foundation/threads/NSRunLoop.h"
#include "platform/foundation/time/PlatformClock.h"
#include "platform/uikit/animation/CAAnimation.h"
#include "platform/uikit/views/UIView.h"
#include "platform/uikit/animation/UIViewAnimationRecorder.h"

namespace {

// Runs view animation blocks from one shared stack of open blocks. While a block is on top,
// animatableChange gives the view's layer a basic animation with the block's timing and notes the
// change in its record. Closing takes the block off the stack and passes it to commit, which
// stamps the start, stores the record and, unless the block repeats forever, schedules its end.
// finish then reports the result once, from that timer or from an animation stopped early. The
// begin/commit setters write to whichever block is on top.
struct Block {
    Ref<UIViewAnimationRecord> record;
    UIView::Completion completion;
    Weak<NSObject> delegate;
    // Tells a delegate that has since died from one that was never set: the first silences didStop
    // and willStart, the second lets them run.
    bool hasDelegate = false;
    UIView::DidStop didStop;
    std::function<void(const std::string&)> willStart;
    float repeatCount = 0;
    bool autoreverses = false;
    std::vector<Ref<CAAnimation>> animations;
};

struct State {
    std::vector<std::shared_ptr<Block>> stack;
    bool enabled = true;
    // A depth count, so that a nested performWithoutAnimation does not turn animation back on for
    // the rest of the outer one.
    int withoutAnimation = 0;
};
State& state() {
    static State s;
    return s;
}

void finish(const std::shared_ptr<Block>& block, bool finished) {
    // The end timer and an animation's onStop can both arrive here; the first decides the result.
    // The mark is set before the callbacks, so a completion that leads back here cannot run twice.
    if (block->record->completed) return;
    block->record->completed = true;
    block->record->finished = finished;
    if (block->completion) block->completion(finished);
    if (block->didStop && (!block->hasDelegate || block->delegate.lock())) block->didStop(block->record->animationID, finished);
}

// Starts a collected block: its completion waits for the end on the clock.
void commit(const std::shared_ptr<Block>& block) {
    auto& r = *block->record;
    r.start = PlatformClock::now();
    UIViewAnimationRecorder::shared()->add(block->record);
    auto loop = NSRunLoop::mainRunLoop();
    // The delegate is checked now, at commit, not when the timer fires. The timer has its own
    // copies of the callback and id and does not need the block.
    if (block->willStart && (!block->hasDelegate || block->delegate.lock())) {
        auto ws = block->willStart;
        auto id = r.animationID;
        auto timer = NSTimer::timerWithTimeInterval(r.delay, false, [ws, id](const Ref<NSTimer>&) { ws(id); });
        loop->addTimer(timer, NSRunLoopCommonModes);
    }
    bool forever = std::isinf(block->repeatCount);
    if (forever) return;  // ends only when removed
    double cycles = block->repeatCount > 0 ? block->repeatCount : 1;
    // The delay counts once, the duration once per cycle and twice when reversing: delay 0.5,
    // duration 0.3 and two repeats with autoreverse give 0.5 + 0.3 * 2 * 2 = 1.7 seconds. A repeat
    // count of 0 or less is one cycle.
    double total = r.delay + r.duration * cycles * (block->autoreverses ? 2 : 1);
    for (auto& a : block->animations) {
        // The block owns its animations, so a strong capture here would make a cycle. Only an
        // early stop ends the block from here; a normal end is left to the timer.
        std::weak_ptr<Block> weak = block;
        a->onStop = [weak](bool finished) {
            auto b = weak.lock();
            if (b && !finished) finish(b, false);
        };
    }
    // The block's own end keeps the block alive until it runs.
    auto timer = NSTimer::timerWithTimeInterval(total, false, [block](const Ref<NSTimer>&) { finish(block, true); });
    loop->addTimer(timer, NSRunLoopCommonModes);
}

std::shared_ptr<Block> open(const std::string& kind, double duration, double delay, unsigned options) {
    auto b = std::make_shared<Block>();
    b->record = std::make_shared<UIViewAnimationRecord>();
    b->record->kind = kind;
    b->record->duration = std::max(0.0, duration);
    b->record->delay = std::max(0.0, delay);
    b->record->options = options;
    if (options & UIViewAnimationOptionRepeat) b->repeatCount = HUGE_VALF;
    b->autoreverses = options & UIViewAnimationOptionAutoreverse;
    return b;
}

void run(const std::shared_ptr<Block>& b, const UIView::Animations& animations) {
    state().stack.push_back(b);
    if (animations) animations();
    // The last entry is popped whatever it is, so a beginAnimations inside the closure must be
    // committed before the closure returns.
    state().stack.pop_back();
    commit(b);
}

}  // namespace

bool UIViewAnimationRecord::changed(const Ref<UIView>& view, const std::string& key) const {
    for (auto& c : changes)
        if (c.view.lock() == view && (key.empty() || c.key == key)) return true;
    return false;
}

Ref<UIViewAnimationRecorder> UIViewAnimationRecorder::shared() { return Singletons::shared<UIViewAnimationRecorder>(); }

std::vector<Ref<UIViewAnimationRecord>> UIViewAnimationRecorder::recordsFor(const Ref<UIView>& view,
                                                                            const std::string& key) const {
    std::vector<Ref<UIViewAnimationRecord>> out;
    for (auto& r : records_)
        if (r->changed(view, key)) out.push_back(r);
    return out;
}

bool UIView::isInAnimationBlock() { return !state().stack.empty() && state().withoutAnimation == 0 && state().enabled; }

void UIView::animatableChange(const std::string& key) {
    if (!isInAnimationBlock()) return;
    auto& b = state().stack.back();
    auto& r = *b->record;
    // A block of no duration attaches nothing and records no change; its completion still comes by
    // the timer, after the delay.
    if (r.duration <= 0) return;
    r.changes.push_back({weakSelf<UIView>(), key});
    auto a = CABasicAnimation::animationWithKeyPath(key);
    // Timing is copied at the moment of the change. In a begin/commit block a later setter reaches
    // only the changes after it, while the block's own end uses the last values set.
    a->duration = r.duration;
    a->beginTime = r.delay > 0 ? CACurrentMediaTime() + r.delay : 0;
    a->repeatCount = b->repeatCount;
    a->autoreverses = b->autoreverses;
    b->animations.push_back(a);
    layer()->addAnimation(a, key);
}

void UIView::animateWithDuration(double duration, Animations animations) {
    animateWithDuration(duration, 0, 0, std::move(animations), nullptr);
}
void UIView::animateWithDuration(double duration, Animations animations, Completion completion) {
    animateWithDuration(duration, 0, 0, std::move(animations), std::move(completion));
}
void UIView::animateWithDuration(double duration, double delay, UIViewAnimationOptions options, Animations animations,
                                 Completion completion) {
    auto b = open("animate", duration, delay, options);
    b->completion = std::move(completion);
    run(b, animations);
}
void UIView::animateWithDuration(double duration, double delay, CGFloat damping, CGFloat velocity, UIViewAnimationOptions options,
                                 Animations animations, Completion completion) {
    auto b = open("spring", duration, delay, options);
    b->record->damping = damping;
    b->record->velocity = velocity;
    b->completion = std::move(completion);
    run(b, animations);
}
void UIView::transitionWithView(const Ref<UIView>& view, double duration, UIViewAnimationOptions options, Animations animations,
                                Completion completion) {
    auto b = open("transition", duration, 0, options);
    b->record->transitionView = view;
    b->completion = std::move(completion);
    run(b, animations);
}
void UIView::transitionFromView(const Ref<UIView>& fromView, const Ref<UIView>& toView, double duration,
                                UIViewAnimationOptions options, Completion completion) {
    auto b = open("transition", duration, 0, options);
    // Read before the swap below takes fromView out of its parent.
    b->record->transitionView = fromView ? fromView->superview() : nullptr;
    b->completion = std::move(completion);
    run(b, [&] {
        if (!fromView || !toView) return;
        if (options & UIViewAnimationOptionShowHideTransitionViews) {
            fromView->setHidden(true);
            toView->setHidden(false);
        } else if (auto parent = fromView->superview()) {
            // toView goes in first, as fromView marks its place among the subviews.
            parent->insertSubviewAbove(toView, fromView);
            fromView->removeFromSuperview();
        }
    });
}

void UIView::performWithoutAnimation(const Animations& actions) {
    state().withoutAnimation++;
    if (actions) actions();
    state().withoutAnimation--;
}
// Turning this off only stops changes from being animated: blocks are still recorded and run their
// completion after the full time.
void UIView::setAnimationsEnabled(bool enabled) { state().enabled = enabled; }
bool UIView::areAnimationsEnabled() { return state().enabled; }

void UIView::beginAnimations(const std::string& animationID, void*) {
    auto b = open("commit", 0.2, 0, 0);
    b->record->animationID = animationID;
    state().stack.push_back(b);
}
namespace {
// The pointer is good only while the block is on the stack. It is null with no block open, and the
// setters below then do nothing.
Block* top() {
    auto& s = state().stack;
    return s.empty() ? nullptr : s.back().get();
}
}  // namespace
void UIView::setAnimationDuration(double d) {
    if (auto b = top()) b->record->duration = std::max(0.0, d);
}
void UIView::setAnimationDelay(double d) {
    if (auto b = top()) b->record->delay = std::max(0.0, d);
}
void UIView::setAnimationCurve(UIViewAnimationCurve curve) {
    // Bits 16 and 17 hold the curve. The old value is cleared first, so curve 2 leaves 0x20000
    // there and the other options unchanged.
    if (auto b = top()) b->record->options = (b->record->options & ~(3u << 16)) | (static_cast<unsigned>(curve) << 16);
}
void UIView::setAnimationRepeatCount(float count) {
    if (auto b = top()) b->repeatCount = count;
}
void UIView::setAnimationRepeatAutoreverses(bool v) {
    if (auto b = top()) b->autoreverses = v;
}
void UIView::setAnimationBeginsFromCurrentState(bool v) {
    if (auto b = top()) {
        if (v) b->record->options |= UIViewAnimationOptionBeginFromCurrentState;
        else b->record->options &= ~UIViewAnimationOptionBeginFromCurrentState;
    }
}
void UIView::setAnimationTransition(UIViewAnimationTransition transition, const Ref<UIView>& forView, bool) {
    if (auto b = top()) {
        b->record->transitionView = forView;
        b->record->options |= static_cast<unsigned>(transition) << 20;
    }
}
void UIView::setAnimationDelegate(const Ref<NSObject>& delegate) {
    if (auto b = top()) {
        b->delegate = delegate;
        b->hasDelegate = delegate != nullptr;
    }
}
void UIView::setAnimationDidStopSelector(DidStop selector) {
    if (auto b = top()) b->didStop = std::move(selector);
}
void UIView::setAnimationWillStartSelector(std::function<void(const std::string&)> selector) {
    if (auto b = top()) b->willStart = std::move(selector);
}
void UIView::commitAnimations() {
    auto& s = state().stack;
    // Only a begin/commit block is closed here.
    auto it = std::find_if(s.rbegin(), s.rend(), [](const std::shared_ptr<Block>& b) { return b->record->kind == "commit"; });
    if (it == s.rend()) return;
    auto b = *it;
    // A reverse iterator's base is one past its element, hence the step: with commit, commit,
    // animate on the stack, the second entry is erased and the animate block stays open.
    s.erase(std::next(it).base());
    commit(b);
}
