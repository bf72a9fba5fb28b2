/*
 * Moves operations from a waiting list to a running list as the limit allows, and runs each on a
 * thread of its own or, for the main queue, as a task on the main run loop. pump() is the single
 * place that starts work; it is called after whatever may free or fill a slot: an added operation,
 * a changed limit or suspension, a finished operation. run() executes one operation and takes it
 * off the running list. The lists and flags are shared under mutex_, which is released before
 * operation code is called.
 */
#include "platform/foundation/threads/NSOperationQueue.h"

#include <algorithm>

#include "platform/foundation/threads/NSRunLoop.h"

namespace {
constexpr long kDefaultWorkers = 4;
}

// Set up inside the static's initialiser, so no caller sees the queue before isMain_ is set;
// without the flag pump() would start threads. It is never destroyed.
Ref<NSOperationQueue> NSOperationQueue::mainQueue() {
    static Ref<NSOperationQueue>* q = [] {
        auto* r = new Ref<NSOperationQueue>(make<NSOperationQueue>());
        (*r)->isMain_ = true;
        (*r)->maxConcurrent_ = 1;
        (*r)->name = "NSOperationQueue Main Queue";
        return r;
    }();
    return *q;
}

// Waiting operations are cancelled and never started, while running ones are waited for. When the
// last reference goes on a worker, that thread is detached, as it cannot join itself.
NSOperationQueue::~NSOperationQueue() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        for (auto& op : waiting_) op->cancel();
    }
    done_.notify_all();
    for (auto& t : threads_) {
        if (t.get_id() == std::this_thread::get_id()) t.detach();
        else if (t.joinable()) t.join();
    }
}

// Zero and negative counts both mean the default of 4. pump() calls this with mutex_ held, so it
// must not lock.
long NSOperationQueue::limit() const { return maxConcurrent_ <= 0 ? kDefaultWorkers : maxConcurrent_; }

void NSOperationQueue::setMaxConcurrentOperationCount(long count) {
    {
        std::lock_guard lock(mutex_);
        maxConcurrent_ = count;
    }
    pump();
}

void NSOperationQueue::setSuspended(bool suspended) {
    {
        std::lock_guard lock(mutex_);
        suspended_ = suspended;
    }
    pump();
}

void NSOperationQueue::addOperation(const Ref<NSOperation>& op) {
    if (!op) return;
    {
        std::lock_guard lock(mutex_);
        waiting_.push_back(op);
    }
    pump();
}

void NSOperationQueue::addOperationWithBlock(std::function<void()> block) { addOperation(make<NSOperation>(std::move(block))); }

// Sets flags and removes nothing: waiting operations still pass through run(), which skips main(),
// and a running one stops early only if its own code checks isCancelled().
void NSOperationQueue::cancelAllOperations() {
    std::lock_guard lock(mutex_);
    for (auto& op : waiting_) op->cancel();
    for (auto& op : running_) op->cancel();
}

size_t NSOperationQueue::operationCount() const {
    std::lock_guard lock(mutex_);
    return waiting_.size() + running_.size();
}

std::vector<Ref<NSOperation>> NSOperationQueue::operations() const {
    std::lock_guard lock(mutex_);
    std::vector<Ref<NSOperation>> all(running_.begin(), running_.end());
    all.insert(all.end(), waiting_.begin(), waiting_.end());
    return all;
}

void NSOperationQueue::run(const Ref<NSOperation>& op) {
    if (!op->isCancelled()) {
        op->executing_ = true;
        op->main();
        op->executing_ = false;
    }
    op->finished_ = true;
    // Called for cancelled operations too, and before the operation leaves running_, so
    // waitUntilAllOperationsAreFinished() also covers the completion block.
    if (op->completionBlock) op->completionBlock();
    {
        std::lock_guard lock(mutex_);
        running_.erase(std::remove(running_.begin(), running_.end(), op), running_.end());
    }
    done_.notify_all();
}

// Slots are claimed under the lock: with a limit of 4, 3 running and 2 waiting, one operation
// moves and the other stays until a later call.
void NSOperationQueue::pump() {
    std::vector<Ref<NSOperation>> start;
    {
        std::lock_guard lock(mutex_);
        while (!suspended_ && !stopping_ && !waiting_.empty() && (long)running_.size() < limit()) {
            auto op = waiting_.front();
            waiting_.pop_front();
            running_.push_back(op);
            start.push_back(op);
        }
        // Join finished workers so a long-lived queue does not collect threads.
        for (auto id : finishedThreads_) {
            auto it = std::find_if(threads_.begin(), threads_.end(), [&](auto& t) { return t.get_id() == id; });
            if (it != threads_.end()) {
                it->join();
                threads_.erase(it);
            }
        }
        finishedThreads_.clear();
        if (!isMain_) {
            Weak<NSOperationQueue> weak = self<NSOperationQueue>();
            for (auto& op : start) {
                threads_.emplace_back([weak, op] {
                    // The worker keeps the queue while the operation runs: an operation may drop
                    // the last reference to what owns the queue, and the queue must outlive it.
                    auto me = weak.lock();
                    if (!me) return;
                    me->run(op);
                    if (me.use_count() == 1) {
                        // Its owner let go meanwhile: what still waits is cancelled, as when the
                        // queue goes away with nothing running.
                        std::lock_guard lock(me->mutex_);
                        me->stopping_ = true;
                        for (auto& waiting : me->waiting_) waiting->cancel();
                    } else {
                        me->pump();
                    }
                    std::lock_guard lock(me->mutex_);
                    // Listed after this worker's own pump() call, so pump() never finds the id of
                    // the thread it is running on and does not try to join itself.
                    me->finishedThreads_.push_back(std::this_thread::get_id());
                });
            }
        }
    }
    if (isMain_) {
        auto me = self<NSOperationQueue>();
        // With a limit of 1 the next operation is posted after the current one ends, so other
        // main-loop tasks can run between two operations.
        for (auto& op : start)
            NSRunLoop::mainRunLoop()->perform([me, op] {
                me->run(op);
                me->pump();
            });
    }
}

// A suspended queue that still has waiting operations keeps the caller blocked until it is
// resumed.
void NSOperationQueue::waitUntilAllOperationsAreFinished() {
    std::unique_lock lock(mutex_);
    if (isMain_) return;  // would dead-lock the main thread
    done_.wait(lock, [&] { return waiting_.empty() && running_.empty(); });
}
