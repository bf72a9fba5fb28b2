/*
 * Runs blocks through two kinds of queue: one hands them to the main run loop, the other feeds
 * worker threads it starts on demand. dispatch_async() and dispatch_sync() filter out null queues
 * and empty blocks, so the queue classes take what they get as runnable. A delayed block first
 * sits in a timer on the main run loop and moves to its target queue when that timer fires, so it
 * depends on the main loop being turned. Semaphores stand apart, with their own lock and count.
 */
#include "platform/foundation/threads/Dispatch.h"

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/foundation/threads/NSRunLoop.h"
#include "platform/foundation/time/PlatformClock.h"

namespace {

// Holds no blocks itself: they go into the main run loop's task list and run in posting order,
// among whatever else was posted there with perform().
class MainQueue final : public DispatchQueue {
public:
    MainQueue() : DispatchQueue("com.apple.main-thread") {}
    void async(dispatch_block_t block) override { NSRunLoop::mainRunLoop()->perform(std::move(block)); }
    // From another thread the caller sleeps until the main loop has run the block, so the main
    // thread must be turning its loop and must not be waiting for this caller.
    void sync(dispatch_block_t block) override {
        if (NSThread::isMainThread()) {
            block();
            return;
        }
        std::mutex m;
        std::condition_variable cv;
        bool done = false;
        async([&] {
            block();
            std::lock_guard lock(m);
            done = true;
            // Notified with the lock held: m and cv live on the waiter's stack, and the waiter
            // cannot return and destroy them before the lock is released.
            cv.notify_all();
        });
        std::unique_lock lock(m);
        cv.wait(lock, [&] { return done; });
    }
    bool isCurrent() const override { return NSThread::isMainThread(); }
    size_t pendingBlockCount() const override { return NSRunLoop::mainRunLoop()->pendingTaskCount(); }
};

// Worker threads pulling from one FIFO: one thread for a serial queue, several for a
// concurrent one. The FIFO and its lock live in a state the threads share with the queue, so
// a queue whose last reference goes inside one of its own blocks is gone while that thread
// still finishes its loop on the state.
class WorkerQueue final : public DispatchQueue {
public:
    WorkerQueue(std::string label, int threads)
        : DispatchQueue(std::move(label)),
          state_(std::make_shared<State>()),
          threadCount_(threads) {}
    // Blocks already queued still run, because a worker leaves its loop only when stopping is set
    // and the FIFO is empty. The destructor therefore takes as long as that work does, unless it
    // runs on a worker itself.
    ~WorkerQueue() override {
        {
            std::lock_guard lock(state_->mutex);
            state_->stopping = true;
        }
        state_->cv.notify_all();
        for (auto& t : threads_) {
            // The last reference can go inside one of the queue's own blocks; a thread cannot join
            // itself, so this one is let go and finishes on the shared state.
            if (t.get_id() == std::this_thread::get_id()) t.detach();
            else if (t.joinable()) t.join();
        }
    }
    // Threads are started lazily: a new one is added when none is idle and the limit is not
    // reached. A serial queue has a limit of 1, so its first block starts its only thread.
    void async(dispatch_block_t block) override {
        {
            std::lock_guard lock(state_->mutex);
            state_->blocks.push_back(std::move(block));
            if ((int)threads_.size() < threadCount_ && state_->idle == 0) {
                threads_.emplace_back([state = state_] { work(*state); });
                // Recorded before the lock is released. The new worker needs that lock to take a
                // block, so isCurrent() already knows the thread when its first block runs.
                state_->threadIds.push_back(threads_.back().get_id());
            }
        }
        state_->cv.notify_one();
    }
    // Runs inline on any worker of this queue, since a serial queue's only thread would otherwise
    // wait for itself. On a concurrent queue this also means a nested sync does not move to
    // another worker.
    void sync(dispatch_block_t block) override {
        if (isCurrent()) {
            block();
            return;
        }
        std::mutex m;
        std::condition_variable cv;
        bool done = false;
        async([&] {
            block();
            std::lock_guard lock(m);
            done = true;
            cv.notify_all();
        });
        std::unique_lock lock(m);
        cv.wait(lock, [&] { return done; });
    }
    bool isCurrent() const override {
        std::lock_guard lock(state_->mutex);
        for (auto id : state_->threadIds)
            if (id == std::this_thread::get_id()) return true;
        return false;
    }
    // A block counts until its captured objects are released too, since work() lowers running
    // after clearing the block.
    size_t pendingBlockCount() const override {
        std::lock_guard lock(state_->mutex);
        return state_->blocks.size() + state_->running;
    }

private:
    struct State {
        std::mutex mutex;
        std::condition_variable cv;
        std::deque<dispatch_block_t> blocks;
        std::vector<std::thread::id> threadIds;
        int idle = 0;
        size_t running = 0;
        bool stopping = false;
    };

    // Holds the lock except while a block runs. idle is raised just for the wait, so async() can
    // tell whether a thread is parked there.
    static void work(State& state) {
        std::unique_lock lock(state.mutex);
        for (;;) {
            ++state.idle;
            state.cv.wait(lock, [&] { return state.stopping || !state.blocks.empty(); });
            --state.idle;
            if (state.blocks.empty()) return;  // stopping, and everything queued has run
            auto block = std::move(state.blocks.front());
            state.blocks.pop_front();
            ++state.running;
            lock.unlock();
            block();
            // Captured objects are released before the lock is taken again: one of them may be the
            // last reference to the queue, whose destructor locks this same non-recursive mutex.
            block = nullptr;
            lock.lock();
            --state.running;
        }
    }

    std::shared_ptr<State> state_;
    int threadCount_;
    std::vector<std::thread> threads_;
};

}  // namespace

dispatch_queue_t dispatch_get_main_queue() {
    static auto* q = new dispatch_queue_t(std::make_shared<MainQueue>());
    return *q;
}

// Priority and flags are ignored: callers share one queue of up to 4 workers, which is never
// destroyed.
dispatch_queue_t dispatch_get_global_queue(long, unsigned long) {
    static auto* q = new dispatch_queue_t(std::make_shared<WorkerQueue>("com.apple.root.default-qos", 4));
    return *q;
}

dispatch_queue_t dispatch_queue_create(const char* label, DispatchQueueAttr attr) {
    return std::make_shared<WorkerQueue>(label ? label : "", attr == DISPATCH_QUEUE_CONCURRENT ? 4 : 1);
}

namespace {
std::mutex lastingMutex;
std::vector<dispatch_queue_t>& lastingQueues() {
    static auto* queues = new std::vector<dispatch_queue_t>;  // never destroyed: the exit's drain reads it
    return *queues;
}
}  // namespace

dispatch_queue_t dispatch_queue_create_lasting(const char* label) {
    // The static's initialiser runs once, so the drain is registered once however many lasting
    // queues are made. An empty block run with dispatch_sync() returns after the blocks queued
    // ahead of it on that serial queue have finished.
    static const bool drained = std::atexit([] {
                                    std::vector<dispatch_queue_t> queues;
                                    {
                                        std::lock_guard lock(lastingMutex);
                                        // Copied so that the lock is free during the drain; a
                                        // block that creates a lasting queue meanwhile would
                                        // otherwise block on it.
                                        queues = lastingQueues();
                                    }
                                    for (auto& queue : queues) dispatch_sync(queue, [] {});
                                }) == 0;
    (void)drained;
    auto queue = dispatch_queue_create(label);
    std::lock_guard lock(lastingMutex);
    lastingQueues().push_back(queue);
    return queue;
}

const char* dispatch_queue_get_label(const dispatch_queue_t& queue) { return queue ? queue->label().c_str() : ""; }

void dispatch_async(const dispatch_queue_t& queue, dispatch_block_t block) {
    if (queue && block) queue->async(std::move(block));
}

void dispatch_disk_write(const dispatch_queue_t& queue, dispatch_block_t block) {
    if (!block) return;
    if (PlatformClock::isManual()) return block();
    dispatch_async(queue, std::move(block));
}

void dispatch_sync(const dispatch_queue_t& queue, dispatch_block_t block) {
    if (queue && block) queue->sync(std::move(block));
}

// An absolute time: with the clock at 100 s, NOW plus 2 s gives 102000000000. FOREVER stays
// FOREVER whatever the delta.
dispatch_time_t dispatch_time(dispatch_time_t when, int64_t delta) {
    if (when == DISPATCH_TIME_FOREVER) return when;
    double base = when == DISPATCH_TIME_NOW ? PlatformClock::now() * 1e9 : (double)when;
    double t = base + (double)delta;
    // Clamped to 1 because 0 is DISPATCH_TIME_NOW; a large negative delta must give a time long
    // past, not "now".
    return t <= 1 ? 1 : (dispatch_time_t)t;
}

void dispatch_after(dispatch_time_t when, const dispatch_queue_t& queue, dispatch_block_t block) {
    if (!queue || !block || when == DISPATCH_TIME_FOREVER) return;
    // Back from absolute nanoseconds to seconds from now; a time already past gives a negative
    // delay, raised to 0 below.
    double delay = when == DISPATCH_TIME_NOW ? 0 : (double)when / 1e9 - PlatformClock::now();
    auto timer =
        NSTimer::timerWithTimeInterval(std::max(delay, 0.0), false, [queue, block](const Ref<NSTimer>&) { queue->async(block); });
    NSRunLoop::mainRunLoop()->addTimer(timer, NSRunLoopCommonModes);
}

long DispatchSemaphore::wait(dispatch_time_t timeout) {
    std::unique_lock lock(mutex_);
    auto ready = [&] { return value_ > 0; };
    if (timeout == DISPATCH_TIME_FOREVER) {
        cv_.wait(lock, ready);
    } else {
        // The deadline is on the platform clock, but the remaining seconds are waited out in real
        // time. NOW gives 0, which tests the count without sleeping.
        double seconds = timeout == DISPATCH_TIME_NOW ? 0 : std::max(0.0, (double)timeout / 1e9 - PlatformClock::now());
        if (!cv_.wait_for(lock, std::chrono::duration<double>(seconds), ready)) return 1;
    }
    --value_;
    return 0;
}

long DispatchSemaphore::signal() {
    {
        std::lock_guard lock(mutex_);
        ++value_;
    }
    cv_.notify_one();
    return 0;
}

// A negative count yields null, and on a null semaphore a wait reports a time-out (1) at once
// while a signal does nothing.
dispatch_semaphore_t dispatch_semaphore_create(long value) {
    return value < 0 ? nullptr : std::make_shared<DispatchSemaphore>(value);
}
long dispatch_semaphore_wait(const dispatch_semaphore_t& s, dispatch_time_t timeout) { return s ? s->wait(timeout) : 1; }
long dispatch_semaphore_signal(const dispatch_semaphore_t& s) { return s ? s->signal() : 0; }

void dispatch_main_async_safe(dispatch_block_t block) {
    if (NSThread::isMainThread()) block();
    else dispatch_async(dispatch_get_main_queue(), std::move(block));
}
