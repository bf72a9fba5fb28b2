#pragma once
// Grand Central Dispatch in the shape the client calls it: the main queue (the main run
// loop), serial queues on worker threads, a global concurrent queue, delayed work on the
// platform clock, semaphores, once.

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

#include "platform/foundation/NSObject.h"

using dispatch_block_t = std::function<void()>;
using dispatch_time_t = uint64_t;  // nanoseconds on the platform clock
inline constexpr dispatch_time_t DISPATCH_TIME_NOW = 0;
inline constexpr dispatch_time_t DISPATCH_TIME_FOREVER = ~0ull;
inline constexpr int64_t NSEC_PER_SEC = 1000000000ll;
inline constexpr int64_t NSEC_PER_MSEC = 1000000ll;
inline constexpr int64_t USEC_PER_SEC = 1000000ll;
inline constexpr long DISPATCH_QUEUE_PRIORITY_HIGH = 2;
inline constexpr long DISPATCH_QUEUE_PRIORITY_DEFAULT = 0;
inline constexpr long DISPATCH_QUEUE_PRIORITY_LOW = -2;
inline constexpr long DISPATCH_QUEUE_PRIORITY_BACKGROUND = INT16_MIN;

enum class DispatchQueueAttr { Serial, Concurrent };
inline constexpr DispatchQueueAttr DISPATCH_QUEUE_SERIAL = DispatchQueueAttr::Serial;
inline constexpr DispatchQueueAttr DISPATCH_QUEUE_CONCURRENT = DispatchQueueAttr::Concurrent;

class DispatchQueue {
public:
    virtual ~DispatchQueue() = default;
    virtual void async(dispatch_block_t block) = 0;
    // Runs the block and waits for it; on the queue's own thread it runs inline.
    virtual void sync(dispatch_block_t block) = 0;
    virtual bool isCurrent() const = 0;
    // Blocks queued or running: a test waits on it for background work to have landed.
    virtual size_t pendingBlockCount() const = 0;
    const std::string& label() const { return label_; }

protected:
    explicit DispatchQueue(std::string label) : label_(std::move(label)) {}
    std::string label_;
};
using dispatch_queue_t = std::shared_ptr<DispatchQueue>;

dispatch_queue_t dispatch_get_main_queue();
dispatch_queue_t dispatch_get_global_queue(long priority, unsigned long flags);
// A serial queue runs its blocks one at a time, in order, on its own worker thread, which is
// joined when the last reference goes (after the blocks already queued have run).
dispatch_queue_t dispatch_queue_create(const char* label, DispatchQueueAttr attr = DISPATCH_QUEUE_SERIAL);
// A serial queue kept for the whole process: what is queued on it when the process ends runs
// first (the drain is registered when the first such queue is made).
dispatch_queue_t dispatch_queue_create_lasting(const char* label);
const char* dispatch_queue_get_label(const dispatch_queue_t& queue);

void dispatch_async(const dispatch_queue_t& queue, dispatch_block_t block);
// Work that waits for the disk (a write, its fsync): on the real clock on `queue`, so the caller
// does not wait; on the manual clock (tests) at once, so what a test reads next is there.
void dispatch_disk_write(const dispatch_queue_t& queue, dispatch_block_t block);
void dispatch_sync(const dispatch_queue_t& queue, dispatch_block_t block);
dispatch_time_t dispatch_time(dispatch_time_t when, int64_t deltaNanoseconds);
// Runs the block on the queue once the platform clock passes `when` (in every run-loop mode).
void dispatch_after(dispatch_time_t when, const dispatch_queue_t& queue, dispatch_block_t block);

class DispatchSemaphore {
public:
    explicit DispatchSemaphore(long value) : value_(value) {}
    // Returns 0 on success, non-zero on time-out. Time-outs are measured in real time.
    long wait(dispatch_time_t timeout);
    long signal();

private:
    std::mutex mutex_;
    std::condition_variable cv_;
    long value_;
};
using dispatch_semaphore_t = std::shared_ptr<DispatchSemaphore>;
dispatch_semaphore_t dispatch_semaphore_create(long value);
long dispatch_semaphore_wait(const dispatch_semaphore_t& semaphore, dispatch_time_t timeout);
long dispatch_semaphore_signal(const dispatch_semaphore_t& semaphore);

using dispatch_once_t = std::once_flag;
inline void dispatch_once(dispatch_once_t* once, const dispatch_block_t& block) { std::call_once(*once, block); }

// Runs `block` on the main thread: inline when already there, else posted to the main queue.
void dispatch_main_async_safe(dispatch_block_t block);
