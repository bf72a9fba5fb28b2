/*
 * Calls a handler without delay and then after each interval, until the repeat count or stop ends
 * it; repeat and interval are to be set before start.
 */
#pragma once
// A repeating timer on one I/O service: runs its handler with a running count.
#include <cstdint>
#include <functional>
#include <memory>

#include <boost/asio/io_context.hpp>
#include <boost/asio/steady_timer.hpp>

class AsyncWaitTimer : public std::enable_shared_from_this<AsyncWaitTimer> {
public:
    static std::shared_ptr<AsyncWaitTimer> create(boost::asio::io_context& ios);
    explicit AsyncWaitTimer(boost::asio::io_context& ios) : timer_(ios) {}

    // Negative goes on until stop; 0 and 1 both give a single call.
    int32_t repeat = -1;
    // In milliseconds; start does nothing while this is 0.
    int32_t interval = 0;

    void start(std::function<void(int32_t)> handler);
    void stop();
    uint32_t count() const { return count_; }
    bool stopped() const { return stopped_; }

private:
    void arm(int32_t milliseconds);
    void onWait();

    boost::asio::steady_timer timer_;
    uint32_t count_ = 0;
    std::function<void(int32_t)> handler_;
    // Not reset by start, so a stopped timer stays stopped.
    bool stopped_ = false;
};
