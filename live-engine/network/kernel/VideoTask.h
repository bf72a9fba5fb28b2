#pragma once
// The kernel's working object on its I/O thread: the tables of play objects and publishers.
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include <boost/asio/io_context.hpp>

#include "live-engine/network/kernel/qvl_kernel.h"

class AsyncWaitTimer;
class KernelThreads;
class ObjDownload;
class ObjPush;

struct KernelConfigCopy {
    int32_t number = 0;
    std::string version = "2.0.0.1";
    std::string secondVersion = "4.0.0.1";
    std::string name;
    uint8_t flag = 0;
};

// What a play object or a publisher plays or publishes.
struct QVLVodInfo {
    std::string text1;
    std::string url;
    int32_t id = 0;
    std::string text2;
    int32_t videoWanted = 1;
};

class VideoTask : public std::enable_shared_from_this<VideoTask> {
public:
    static std::shared_ptr<VideoTask> create(boost::asio::io_context& ios, std::shared_ptr<KernelThreads> threads);
    VideoTask(boost::asio::io_context& ios, std::shared_ptr<KernelThreads> threads) : ios_(ios), threads_(std::move(threads)) {}

    void init(const KernelConfigCopy& config, const KernelCallbacks& callbacks);
    void play(const std::string& url, int32_t playId, int32_t videoWanted);
    void stopPlay(int32_t playId);
    void publish(const std::string& url, int32_t publishId);
    void send(int32_t publishId, const std::string& bytes, int32_t timestamp, int32_t isHeader);
    void unpublish(int32_t publishId);
    void restart(int32_t playId);
    void tick(int32_t n);
    void stopAll();

    bool running() const { return running_; }
    const KernelConfigCopy& configuration() const { return config_; }

    void* userContext = nullptr;
    KernelCallbacks callbacks{};
    boost::asio::io_context& ios() { return ios_; }
    std::shared_ptr<KernelThreads> threads() const { return threads_; }
    // Set by the kernel's free before it queues stop all, so that nothing on the I/O thread
    // waits for a publisher any more.
    const std::shared_ptr<std::atomic<bool>>& closing() const { return closing_; }

private:
    std::map<int32_t, std::shared_ptr<ObjDownload>> plays_;
    std::map<int32_t, std::shared_ptr<ObjPush>> publishers_;
    bool running_ = false;
    std::shared_ptr<AsyncWaitTimer> tickTimer_;
    boost::asio::io_context& ios_;
    std::shared_ptr<KernelThreads> threads_;
    std::shared_ptr<std::atomic<bool>> closing_ = std::make_shared<std::atomic<bool>>(false);
    KernelConfigCopy config_;
};
