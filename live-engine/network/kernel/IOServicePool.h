#pragma once
// I/O services, each run by one thread while the pool runs.
#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <pthread.h>
#include <thread>
#include <vector>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>

class IOServicePool {
public:
    explicit IOServicePool(size_t count);
    ~IOServicePool();
    void run();
    void stop();
    boost::asio::io_context& ios(size_t index);

private:
    using Guard = boost::asio::executor_work_guard<boost::asio::io_context::executor_type>;
    std::vector<std::unique_ptr<boost::asio::io_context>> services_;
    std::vector<Guard> guards_;
    std::vector<std::thread> threads_;
    size_t next_ = 0;
};

// Play and publish ids, one sequence per process.
class IDGenerator {
public:
    static std::shared_ptr<IDGenerator> instance();
    uint32_t next();

private:
    uint32_t next_ = 719;
    // Guards next_: taken by the kernel's play and publish on the caller's thread, under
    // RTCEngine::streamsMutex_.
    std::mutex mutex_;
};

// Threads of play objects and publishers that outlived their stop. Those that have finished
// are joined whenever another is adopted and at every kernel tick, so reconnects do not pile
// them up; the rest are joined before the I/O services they post to are destroyed.
class KernelThreads {
public:
    // finished is set by the thread as its last act.
    void adopt(std::thread thread, std::shared_ptr<std::atomic<bool>> finished);
    void reapFinished();
    void joinAll();
    // Threads adopted and not joined yet.
    size_t size();

private:
    struct Entry {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> finished;
    };
    // Guards threads_: taken on the I/O thread (adopt, reap) and by the kernel's free (joinAll),
    // never while another lock is held; no join happens under it.
    std::mutex mutex_;
    std::vector<Entry> threads_;
};

// The own thread of a play object or a publisher, which may end by itself long after a stop.
class KernelThread {
public:
    KernelThread() = default;
    KernelThread(const KernelThread&) = delete;
    KernelThread& operator=(const KernelThread&) = delete;
    ~KernelThread();

    template <class F> void start(const char* name, F body) {
        auto finished = std::make_shared<std::atomic<bool>>(false);
        finished_ = finished;
        thread_ = std::thread([name, finished, body = std::move(body)]() mutable {
            pthread_setname_np(pthread_self(), name);
            body();
            *finished = true;
        });
    }
    // Without waiting: a finished thread is joined, a running one goes to threads (joined when
    // it is done), and the thread itself lets go of its own handle.
    void release(KernelThreads* threads);

private:
    std::thread thread_;
    std::shared_ptr<std::atomic<bool>> finished_;
};
