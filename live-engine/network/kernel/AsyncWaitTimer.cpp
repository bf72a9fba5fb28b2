/*
 * Waits on an asio timer and calls the handler repeatedly, arming each new wait only after the
 * handler has returned.
 */
#include "live-engine/network/kernel/AsyncWaitTimer.h"

std::shared_ptr<AsyncWaitTimer> AsyncWaitTimer::create(boost::asio::io_context& ios) {
    return std::make_shared<AsyncWaitTimer>(ios);
}

void AsyncWaitTimer::start(std::function<void(int32_t)> handler) {
    if (stopped_ || interval == 0) return;
    handler_ = std::move(handler);
    count_ = 0;
    // The first call comes without delay and gets count 0; the interval applies from the second
    // call on.
    arm(0);
}

void AsyncWaitTimer::stop() {
    // The flag first: a cancelled wait still completes, and only the flag keeps its handler off.
    stopped_ = true;
    timer_.cancel();
}

void AsyncWaitTimer::arm(int32_t milliseconds) {
    timer_.expires_after(std::chrono::milliseconds(milliseconds));
    timer_.async_wait([self = shared_from_this()](const boost::system::error_code&) { self->onWait(); });
}

void AsyncWaitTimer::onWait() {
    if (!handler_ || stopped_) return;
    const uint32_t n = count_++;
    handler_(int32_t(n));
    // The handler itself may have called stop.
    if (stopped_) return;
    // With repeat 3 the handler gets 0, 1 and 2; count_ is then 3 and nothing more is armed.
    if (repeat < 0 || (repeat > 0 && count_ < uint32_t(repeat))) arm(interval);
}
