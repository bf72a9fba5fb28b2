/*
 * Runs each asio context on a thread of its own, hands out ids from one shared sequence, and
 * disposes of worker threads that may outlast their owners. A KernelThread being released passes a
 * thread that is still running to KernelThreads. That list joins it on a later adopt or reap once
 * its finished flag is set, or waits for it in joinAll.
 */
#include "live-engine/network/kernel/IOServicePool.h"

#include <mutex>

IOServicePool::IOServicePool(size_t count) {
    for (size_t i = 0; i < count; ++i) services_.push_back(std::make_unique<boost::asio::io_context>());
}

IOServicePool::~IOServicePool() {
    stop();
    services_.clear();
}

void IOServicePool::run() {
    if (!threads_.empty() || services_.empty()) return;
    // A stopped context returns from run at once until it is restarted, so this is what lets the
    // pool run again after stop.
    for (auto& s : services_) s->restart();
    for (auto& s : services_) {
        // Without the guard, run would return as soon as the context had no work left.
        guards_.emplace_back(boost::asio::make_work_guard(*s));
        boost::asio::io_context* ios = s.get();
        threads_.emplace_back([ios] {
            pthread_setname_np(pthread_self(), "KernelIOThread");
            ios->run();
        });
    }
}

void IOServicePool::stop() {
    if (threads_.empty()) return;
    guards_.clear();
    // Handlers still queued are not run; only one already in progress finishes before the join.
    for (auto& s : services_) s->stop();
    for (auto& t : threads_) t.join();
    threads_.clear();
}

boost::asio::io_context& IOServicePool::ios(size_t index) {
    // An index past the end takes the services in turn: with 3 of them, such calls get 0, 1, 2, 0.
    if (index < services_.size()) return *services_[index];
    auto& s = *services_[next_];
    next_ = (next_ + 1) % services_.size();
    return s;
}

std::shared_ptr<IDGenerator> IDGenerator::instance() {
    static std::mutex creation;  // guards the creation of the one instance; taken alone
    static std::shared_ptr<IDGenerator> shared;
    std::lock_guard<std::mutex> lock(creation);
    if (!shared) shared = std::make_shared<IDGenerator>();
    return shared;
}

uint32_t IDGenerator::next() {
    std::lock_guard<std::mutex> lock(mutex_);
    return next_++;
}

void KernelThreads::adopt(std::thread thread, std::shared_ptr<std::atomic<bool>> finished) {
    reapFinished();
    if (!thread.joinable()) return;
    std::lock_guard<std::mutex> lock(mutex_);
    threads_.push_back({std::move(thread), std::move(finished)});
}

void KernelThreads::reapFinished() {
    std::vector<Entry> done;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (auto it = threads_.begin(); it != threads_.end();) {
            if (it->finished && it->finished->load()) {
                done.push_back(std::move(*it));
                it = threads_.erase(it);
            } else {
                ++it;
            }
        }
    }
    for (auto& e : done) e.thread.join();  // at its last statement already: returns at once
}

void KernelThreads::joinAll() {
    std::vector<Entry> threads;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        threads.swap(threads_);
    }
    for (auto& e : threads)
        if (e.thread.joinable()) e.thread.join();
}

size_t KernelThreads::size() {
    std::lock_guard<std::mutex> lock(mutex_);
    return threads_.size();
}

// With no list to hand over to, a thread that is still running is waited for here.
KernelThread::~KernelThread() { release(nullptr); }

void KernelThread::release(KernelThreads* threads) {
    if (!thread_.joinable()) return;
    // A thread cannot join itself, and the last reference to its owner may be dropped on it.
    if (std::this_thread::get_id() == thread_.get_id()) thread_.detach();
    else if (finished_->load() || !threads) thread_.join();
    else threads->adopt(std::move(thread_), finished_);
    finished_.reset();
}
