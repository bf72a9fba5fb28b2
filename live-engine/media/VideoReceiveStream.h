#pragma once
// One video receive stream: RTP packets put back in order (asking for lost ones again), made
// into H.264 access units, decoded on a thread of their own and handed to the renderer on
// another when they are due: with the audio of the same sync group when there is one, else
// after the target delay.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "live-engine/media/AudioVideoSync.h"
#include "live-engine/media/H264Decoder.h"
#include "live-engine/media/Rtp.h"
#include "live-engine/media/H264Depacketizer.h"
#include "live-engine/media/RtpReorderBuffer.h"

class Transport;
class RTCVideoRender;

struct VideoReceiveStreamConfig {
    uint32_t remoteSsrc = 0;
    uint32_t localSsrc = 1;
    int payloadType = kRtpPayloadH264;
    bool nack = false;
    int nackHistoryMs = 0;
    int renderDelayMs = 10;
    int targetDelayMs = 0;
    std::string syncGroup;
    int rtpClockRate = 90000;  // the RTMP bridge stamps frames in milliseconds (1000)
    Transport* rtcpTransport = nullptr;
    RTCVideoRender* renderer = nullptr;
    // The audio of the same sync group; false while its clock is not known.
    std::function<bool(AudioSyncState*)> audioSync;
};

struct VideoReceiveStatistics {
    uint64_t packetsReceived = 0;
    uint64_t framesAssembled = 0;
    uint64_t framesDropped = 0;
    uint64_t framesDecoded = 0;
    uint64_t framesRendered = 0;
    uint64_t framesRenderedAgainstAudio = 0;
    uint64_t framesDroppedLate = 0;  // decoded, but too far behind the audio to be shown
    RtpReorderStatistics packets;
    int width = 0;
    int height = 0;
};

class VideoReceiveStream {
public:
    static constexpr size_t kMaxQueuedFrames = 120;
    // Decoded frames waiting for their time: the longest target delay (4 s) at 60 frames a second.
    static constexpr size_t kMaxHeldFrames = 240;
    explicit VideoReceiveStream(VideoReceiveStreamConfig config);
    ~VideoReceiveStream();
    void Start();
    void Stop();
    void DeliverRtp(const uint8_t* packet, size_t length);
    void DeliverRtcp(const uint8_t* packet, size_t length);
    // Milliseconds of video still to be shown: the frames waiting to be decoded or, decoded,
    // to be rendered, and what is left of the frame on screen.
    int BufferedMs();
    void SetRtt(int ms);
    VideoReceiveStatistics statistics();
    const VideoReceiveStreamConfig& config() const { return config_; }

private:
    struct QueuedFrame {
        EncodedFrame frame;
        int64_t receiveMs = 0;
    };
    struct DecodedFrame {
        I420Frame frame;
        int64_t receiveMs = 0;
    };
    void decodeLoop();
    void renderLoop();
    void updateNackWait();

    VideoReceiveStreamConfig config_;
    AudioVideoSync sync_;
    RtpReorderBuffer reorder_;
    H264Depacketizer depacketizer_;
    H264Decoder decoder_;
    // Guards the queues, running_, the statistics and the sender clock: taken by the delivering
    // thread (kernel, reader or UDP socket thread), the decode and render threads and the
    // engine's queries; released around decoding, the audio clock, drawing and NACKs; a
    // picture-loss request goes out under it (the transport's send lock).
    std::mutex mutex_;
    std::condition_variable wake_, renderWake_;
    std::deque<QueuedFrame> queue_;
    std::deque<DecodedFrame> rendering_;
    std::thread thread_, renderThread_;
    bool running_ = false;
    int64_t decodingReceiveMs_ = 0;  // the decode thread's frame
    SenderClock senderClock_;
    std::atomic<int> rttMs_{0};
    VideoReceiveStatistics stats_;
    int64_t lastPliMs_ = 0;
    static constexpr int64_t kMaxFrameIntervalMs = 1000;
    int64_t frameIntervalMs_ = 40;  // between the last two frames shown; 25 a second until known
    uint32_t shownTimestamp_ = 0;
    int64_t shownAtMs_ = 0;  // when the frame on screen was handed to the renderer; 0 before the first
};
