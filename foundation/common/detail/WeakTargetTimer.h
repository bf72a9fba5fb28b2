#pragma once
// The repeating timer that holds its target weakly, shared by the common and foundation
// libraries' timer classes (same fields, same behaviour, two names).

#include <functional>
#include <string>

#include "platform/foundation/NSObject.h"
#include "platform/foundation/threads/NSRunLoop.h"

namespace detail {

template <class Self> class WeakTargetTimer : public NSObject {
public:
    // The tick calls `selector` on the target while it lives and is of the selector's class;
    // the first tick comes one interval after creation. The caller keeps the returned object
    // and must invalidate it: the run loop keeps the timer, the timer keeps this object.
    template <class T> static Ref<Self> scheduledTimerWithTimeInterval(double interval, const Ref<NSObject>& target,
                                                                       void (T::*selector)(), const std::string& mode) {
        auto proxy = make<Self>();
        proxy->target_ = target;
        proxy->selector_ = [selector](NSObject* object) {
            auto* receiver = dynamic_cast<T*>(object);
            if (!receiver) return false;
            (receiver->*selector)();
            return true;
        };
        proxy->timer = NSTimer::timerWithTimeInterval(interval, true, [proxy](const Ref<NSTimer>&) { proxy->time(); });
        NSRunLoop::currentRunLoop()->addTimer(proxy->timer, mode);
        return proxy;
    }

    // One tick: calls the target when it is still there and answers the selector.
    void time() {
        // The target may invalidate this timer from its tick: keep what the call needs.
        auto keep = this->template self<Self>();
        auto selector = selector_;
        if (!selector) return;
        if (auto target = target_.lock()) selector(target.get());
    }

    // Stops for good; calling it again is harmless.
    void invalidate() {
        if (timer) timer->invalidate();
        // Dropping the timer also drops the block that keeps this object alive, so keep a
        // reference until the end of the call.
        Ref<NSTimer> dropped = std::move(timer);
        timer = nullptr;
        target_.reset();
        selector_ = nullptr;
    }

    Ref<NSTimer> timer;

    ~WeakTargetTimer() override {
        if (timer) timer->invalidate();
    }

private:
    Weak<NSObject> target_;
    std::function<bool(NSObject*)> selector_;
};

}  // namespace detail
