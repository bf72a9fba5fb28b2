#pragma once
// Plays one rtmp:// stream: a read thread connects and reads FLV bytes; the I/O thread parses
// them into tags for the engine.
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <boost/asio/io_context.hpp>

#include "live-engine/RTCEngine.h"
#include "live-engine/network/download/FlvParser.h"
#include "live-engine/network/kernel/IOServicePool.h"
#include "live-engine/network/kernel/VideoTask.h"

class AsyncWaitTimer;
class RtmpCancel;
struct RtmpConnection;

// Byte counts of one second, two seconds deep.
struct RateWindow {
    uint32_t samples[2] = {0, 0};
    int index = 0;
    int freeSlots = 2;
    void put(uint32_t sample);
    uint32_t average() const;
};

// The statistics fields of a connection, copied out by the thread that owns it.
struct ConnectionCounters {
    bool connected = false;
    uint32_t serverIp = 0;
    uint32_t totalBytes = 0, dropBytes = 0, upKbits = 22;
    uint32_t audioTotal = 0, audioDrop = 0, audioKbits = 22, videoTotal = 0, videoDrop = 0, videoKbits = 22;
};

class ObjDownload : public FlvParserOwner, public std::enable_shared_from_this<ObjDownload> {
public:
    static std::shared_ptr<ObjDownload> create(const std::shared_ptr<VideoTask>& owner, boost::asio::io_context& ios,
                                               const std::string& url, int32_t playId, int32_t videoWanted);
    ObjDownload(boost::asio::io_context& ios) : ios_(ios) {}
    ~ObjDownload() override;

    void start();
    void stop();
    void onFlvTag(const FlvTag& tag) override;
    void report(int code) override;
    void onData(const std::string& chunk);
    void statisticsTick();

    const QVLVodInfo& stream() const { return *stream_; }
    int state() const { return state_; }

private:
    void readThread();
    bool connect();
    void publishCounters();

    void* userContext_ = nullptr;
    RtmpConnection* connection_ = nullptr;  // the read thread's alone
    // Guards counters_: the read thread writes them, the statistics tick on the I/O thread reads
    // them; never held while taking another lock.
    std::mutex countersMutex_;
    ConnectionCounters counters_;
    // Stop ends whatever the read thread is blocked in, at any stage of the connection.
    std::shared_ptr<RtmpCancel> cancel_;
    std::atomic<bool> running_{false};
    bool headerSeen_ = false;
    std::atomic<int> state_{0};
    RTCStreamInfo statistics_{};
    uint32_t previous_[6] = {0};
    uint32_t videoBytes_ = 0, audioBytes_ = 0, secondBytes_ = 0, largestSecond_ = 0;
    RateWindow window_;
    uint64_t lastKeepAlive_ = 0;
    std::vector<uint8_t> readBuffer_ = std::vector<uint8_t>(65536);
    std::shared_ptr<QVLVodInfo> stream_;
    std::string flvHeader_;
    boost::asio::io_context& ios_;
    std::shared_ptr<FlvParser> parser_;
    std::weak_ptr<VideoTask> owner_;
    std::shared_ptr<KernelThreads> threads_;
    KernelThread thread_;
    std::shared_ptr<AsyncWaitTimer> statisticsTimer_;
    KernelCallbacks callbacks_{};
};

uint64_t KernelWallClockMs();
std::string KernelDottedIp(uint32_t networkOrderAddress);
