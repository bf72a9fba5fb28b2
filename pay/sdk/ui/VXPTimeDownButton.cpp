#include "pay/sdk/ui/VXPTimeDownButton.h"

#include "platform/foundation/threads/NSRunLoop.h"

VXPTimeDownButton::~VXPTimeDownButton() {
    if (timer_) timer_->invalidate();
}

void VXPTimeDownButton::setTitle(const std::optional<std::string>& title, UIControlState state) {
    UIButton::setTitle(title, state);
    if (state != UIControlStateDisabled || !sourceTitle_) sourceTitle_ = title;
}

void VXPTimeDownButton::showRemaining() {
    UIButton::setTitle("重新获取(" + std::to_string(timeval - time) + "s)", UIControlStateDisabled);
}

void VXPTimeDownButton::startTimeDown() {
    setEnabled(false);
    if (timer_) timer_->invalidate();
    timer_ = VXCFTimer::scheduledTimerWithTimeInterval(1.0, self<NSObject>(), &VXPTimeDownButton::tick, NSDefaultRunLoopMode);
    showRemaining();
}

void VXPTimeDownButton::tick() {
    ++time;
    showRemaining();
    auto d = delegate.lock();
    if (d) d->timeChanged(time);
    if (time < timeval) return;
    setEnabled(true);
    if (d) d->timeDownFinished();
    time = 0;
    UIButton::setTitle(sourceTitle_, UIControlStateNormal);
    if (timer_) timer_->invalidate();
    timer_ = nullptr;
}
