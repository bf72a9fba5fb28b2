#pragma once
// One video receive stream: RTP packets to H.264 access units, decoded on a thread of its own
// and handed to the renderer.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include "live-engine/media/H264Decoder.h"
#include "live-engine/media/H264Depacketizer.h"

class Transport;
class RTCVideoRender;

struct VideoReceiveStreamConfig {
    uint32_t remoteSsrc = 0;
    uint32_t localSsrc = 1;
    int payloadType = 127;
    bool nack = false;
    int nackHistoryMs = 0;
    int renderDelayMs = 10;
    int targetDelayMs = 0;
    std::string syncGroup;
    int rtpClockRate = 90000;  // the RTMP bridge stamps frames in milliseconds (1000)
    Transport* rtcpTransport = nullptr;
    RTCVideoRender* renderer = nullptr;
};

struct VideoReceiveStatistics {
    uint64_t packetsReceived = 0;
    uint64_t framesAssembled = 0;
    uint64_t framesDropped = 0;
    uint64_t framesDecoded = 0;
    int width = 0;
    int height = 0;
};

class VideoReceiveStream {
public:
    static constexpr size_t kMaxQueuedFrames = 120;
    explicit VideoReceiveStream(VideoReceiveStreamConfig config);
    ~VideoReceiveStream();
    void Start();
    void Stop();
    void DeliverRtp(const uint8_t* packet, size_t length);
    void DeliverRtcp(const uint8_t* packet, size_t length);
    // Milliseconds of video waiting to be decoded.
    int BufferedMs();
    void SetRtt(int ms) { rttMs_ = ms; }
    VideoReceiveStatistics statistics();
    const VideoReceiveStreamConfig& config() const { return config_; }

private:
    void decodeLoop();

    VideoReceiveStreamConfig config_;
    H264Depacketizer depacketizer_;
    H264Decoder decoder_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<EncodedFrame> queue_;
    std::thread thread_;
    bool running_ = false;
    std::atomic<int> rttMs_{0};
    VideoReceiveStatistics stats_;
    int64_t lastPliMs_ = 0;
};
