#pragma once
// I/O services, each run by one thread while the pool runs.
#include <memory>
#include <mutex>
#include <optional>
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
    std::mutex mutex_;
};

// Threads of play objects and publishers that outlived their stop: joined before the I/O
// services they post to are destroyed.
class KernelThreads {
public:
    void adopt(std::thread thread);
    void joinAll();

private:
    std::mutex mutex_;
    std::vector<std::thread> threads_;
};
