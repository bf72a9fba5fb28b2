#pragma once
// Publishes the microphone's audio to one rtmp:// URL from a sending thread of its own.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>

#include "live-engine/RTCEngine.h"
#include "live-engine/network/download/ObjDownload.h"

enum PushItemKind : int32_t { PushWakeUp = -1, PushAudioConfiguration = 0, PushAudioFrame = 1, PushKeepAlive = 5 };

struct PushItem {
    int32_t kind = PushWakeUp;
    std::string data;
    uint32_t timestamp = 0;
    uint8_t keyFlag = 0;
};

class ObjPush : public std::enable_shared_from_this<ObjPush> {
public:
    static constexpr size_t kQueueCapacity = 1024;
    static std::shared_ptr<ObjPush> create(const std::shared_ptr<VideoTask>& owner, const std::string& url, int32_t publishId);
    ~ObjPush();

    void start();
    void stop();
    void send(const std::string& body, uint32_t timestamp, bool isHeader);
    void tick(int32_t n);
    size_t queued();
    bool threadEnded() const { return ended_; }

private:
    void sendingThread();
    bool connect(RtmpConnection* r);
    void put(PushItem item);
    bool take(PushItem* item);

    void* userContext_ = nullptr;
    // The server's address for the statistics: written by the sending thread, read by the tick
    // on the I/O thread.
    std::atomic<uint32_t> serverIp_{0};
    // Stop ends whatever the sending thread is blocked in while it connects.
    std::shared_ptr<RtmpCancel> cancel_;
    std::weak_ptr<VideoTask> owner_;
    std::shared_ptr<KernelThreads> threads_;
    std::shared_ptr<std::atomic<bool>> closing_;  // the owner's: set when the kernel is freed
    KernelThread thread_;
    std::atomic<bool> running_{false};
    std::atomic<bool> ended_{false};
    RTCStreamInfo statistics_{};
    std::shared_ptr<QVLVodInfo> stream_;
    std::deque<PushItem> queue_;
    // Guards queue_ and the hand-over of ended_ to waiting producers: taken by send and tick on
    // the I/O thread, by stop, and by the sending thread; never held while taking another lock.
    std::mutex queueMutex_;
    std::condition_variable notEmpty_, notFull_;
    std::atomic<uint32_t> secondCounter_{0};
    RateWindow window_;
    std::atomic<uint32_t> audioCounter_{0};
    KernelStatisticsCallback statisticsCallback_ = nullptr;
    KernelStatusCallback statusCallback_ = nullptr;
};
