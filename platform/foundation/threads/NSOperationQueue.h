/*
 * Declares an operation, which wraps a block or an overridden main(), and the queue that schedules
 * it. The queue is a friend of the operation and sets its executing and finished flags, while
 * anyone may set the cancelled flag; the flags are atomic because they are read and written on
 * different threads.
 */
#pragma once
// Operation queues with a concurrency limit; the main queue runs on the main run loop.

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/foundation/NSObject.h"

class NSOperation : public NSObject {
public:
    explicit NSOperation(std::function<void()> block = nullptr) : block_(std::move(block)) {}
    virtual void main() {
        if (block_) block_();
    }
    // Only raises the flag. Before the start it keeps main() from running; after that the
    // operation's code has to look at it.
    void cancel() { cancelled_ = true; }
    bool isCancelled() const { return cancelled_; }
    bool isExecuting() const { return executing_; }
    bool isFinished() const { return finished_; }
    // Runs on the thread that ran the operation, also after a cancellation.
    std::function<void()> completionBlock;

private:
    friend class NSOperationQueue;
    std::function<void()> block_;
    std::atomic<bool> cancelled_{false}, executing_{false}, finished_{false};
};
using NSBlockOperation = NSOperation;

class NSOperationQueue : public NSObject {
public:
    // Any value of 0 or below is treated the same way by limit().
    static constexpr long NSOperationQueueDefaultMaxConcurrentOperationCount = -1;

    NSOperationQueue() = default;
    ~NSOperationQueue() override;
    static Ref<NSOperationQueue> mainQueue();

    void addOperation(const Ref<NSOperation>& operation);
    void addOperationWithBlock(std::function<void()> block);
    void cancelAllOperations();
    // Operations queued or running.
    size_t operationCount() const;
    // The same operations, in the order they were added (those running before those waiting).
    std::vector<Ref<NSOperation>> operations() const;
    void waitUntilAllOperationsAreFinished();
    long maxConcurrentOperationCount() const { return maxConcurrent_; }
    void setMaxConcurrentOperationCount(long count);
    void setSuspended(bool suspended);
    bool isSuspended() const { return suspended_; }
    std::string name;

private:
    void pump();
    void run(const Ref<NSOperation>& op);
    long limit() const;

    bool isMain_ = false;
    long maxConcurrent_ = NSOperationQueueDefaultMaxConcurrentOperationCount;
    bool suspended_ = false;
    mutable std::mutex mutex_;
    std::condition_variable done_;
    std::deque<Ref<NSOperation>> waiting_;
    // Taken off waiting_ but not yet through run(), so this includes operations whose thread or
    // main-loop task has yet to begin.
    std::vector<Ref<NSOperation>> running_;
    std::vector<std::thread> threads_;
    // Workers that are done and can be joined by the next pump().
    std::vector<std::thread::id> finishedThreads_;
    // Once set, pump() starts nothing more.
    bool stopping_ = false;
};
