#pragma once
// The engine object behind the flat interface: streams, the media pipeline, the RTMP bridge
// and the playback messages.
//
// Threads: the caller's (the flat interface, one call at a time), the statistics thread, the
// two buffered-mode readers, the kernel's I/O thread and its read and sending threads, each
// UDP transport's socket and timer threads, the voice engine's capture and playout threads and
// each video stream's decode and render threads.
//
// Lock order (a lock is only ever taken while holding the ones to its left; every lock not
// named here is taken alone, with nothing else held and nothing else taken under it):
//   RTCEngine::streamsMutex_ -> IDGenerator::mutex_
//   RTCEngine::queueMutex_ -> RTCEngine::audioQueueMutex_ | RTCEngine::videoQueueMutex_
//   VoiceEngine::mutex_ -> VoiceChannel::mutex -> UdpChannelTransport::sendMutex_
//   VideoReceiveStream::mutex_ -> UdpChannelTransport::sendMutex_
//   UdpChannelTransport::queueMutex_ -> UdpChannelTransport::sendMutex_
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "live-engine/RTCEngine.h"
#include "live-engine/media/Transport.h"
#include "live-engine/network/kernel/qvl_kernel.h"
#include "live-engine/rtc_core/udp_transport/UdpChannelTransport.h"

class RTCEngine;
class RTCVideoRenderIOS;
class VideoReceiveStream;
class VoiceEngine;

// The media of a buffered-mode queue item, as bits of the media seen.
enum RTCMedium : int { kMediaAudio = 1, kMediaVideo = 2 };
// AAC packet type (byte 1 of an AAC tag body) of the sequence header.
inline constexpr uint8_t kAacSequenceHeader = 0;

// FLV tags of one medium into RTP packets.
struct RTCPacketizer {
    int32_t channel = 0;
    int32_t kind = 0;  // an RTCMedium
    int32_t payloadType = 0;
    std::vector<uint8_t> rtp;
    std::vector<uint8_t> frame;
    int32_t capacity = 1500;
    uint16_t sequence = 0;
    uint32_t timestamp = 0;
    uint32_t ssrc = 0;
    int nalLengthSize = 4;
    std::vector<uint8_t> parameterSets;
    int64_t lastTimestamp = -1;
    // Guards the packetizer's state: the kernel's I/O thread (real-time mode) and a reader
    // thread (buffered mode) may packetize for the same stream; taken alone.
    std::mutex mutex;
};

// Maps an FLV codec id to its RTP payload type; 0 drops the tag.
int RTCPayloadTypeForFlvCodec(int codecId);
// The bridge's conversions, exposed for tests: an audio or video tag body to one RTP packet
// (empty when the tag is dropped). A video sequence header updates the packetizer and yields
// nothing.
std::vector<uint8_t> RTCPacketizeAudioTag(RTCPacketizer& p, const uint8_t* body, size_t length);
std::vector<uint8_t> RTCPacketizeVideoTag(RTCPacketizer& p, const uint8_t* body, size_t length, uint32_t timestamp);

struct tagRTCStreamContext {
    bool isRtp = false;
    bool isPublish = false;
    std::string url;
    int32_t id = 0;
    std::unique_ptr<UdpChannelTransport> transport;
    int32_t remoteId = 0;
    std::unique_ptr<RTCPacketizer> audioPacketizer;
    std::unique_ptr<RTCPacketizer> videoPacketizer;
    std::shared_ptr<RTCVideoRenderIOS> renderer;
    int audioChannel = -1;
    bool audioReceiveStream = false;
    RTCStreamInfo info{};
    std::atomic<bool> playing{false};
    bool hasVideo = false;
    std::atomic<bool> connected{false};
    std::atomic<bool> playbackSent{false};
    int stallTicks = 0;
    int noDataTicks = 0;
};

struct RTCQueueItem {
    std::vector<uint8_t> body;
    uint32_t timestamp = 0;
    int32_t streamId = 0;
};

class RTCAudioTransport : public Transport {
public:
    explicit RTCAudioTransport(RTCEngine* engine) : engine_(engine) {}
    bool SendRtp(const uint8_t* packet, size_t length) override;
    bool SendRtcp(const uint8_t*, size_t) override { return true; }

private:
    RTCEngine* engine_;
};

class RTCVideoTransport : public Transport {
public:
    bool SendRtp(const uint8_t*, size_t) override { return true; }
    bool SendRtcp(const uint8_t*, size_t) override { return true; }
};

// What a test may read of the engine's pipeline.
struct RTCEngineMediaStatistics {
    uint64_t videoFramesDecoded = 0;
    int videoWidth = 0;
    int videoHeight = 0;
    uint64_t videoFramesRendered = 0;
    uint64_t videoFramesRenderedAgainstAudio = 0;
    uint64_t videoFramesDroppedLate = 0;
    uint64_t videoPacketsRecovered = 0;
    uint64_t videoPacketsLost = 0;
    uint64_t audioSamplesDecoded = 0;
    uint64_t audioDecodeErrors = 0;
    int audioRate = 0;
    int audioChannels = 0;
    uint64_t audioPacketsReceived = 0;
    uint64_t audioPacketsLost = 0;  // concealed at playout
    uint64_t micPacketsPublished = 0;
};

class RTCEngine : public UdpMediaTransport {
public:
    RTCEngine();
    ~RTCEngine() override;
    bool init();

    void setMessageCallback(RTCEngineMessageCallback cb, void* user);
    void setUserId(int32_t id) { userId_ = id; }
    void setAVBufferTime(int32_t ms);
    void setSwitchConfig(int32_t l1, int32_t o1, int32_t l2, int32_t o2);
    int32_t playAV(const std::string& url, int32_t flags, int32_t remoteId, const char* publishIp, int32_t publishPort);
    void stopAV(int32_t id);
    void setRenderView(int32_t id, void* view, int64_t origin, int64_t size);
    void startPublish();
    void stopPublish();
    int32_t attachAudio(const std::string& url);
    void detachAudio(int32_t id);
    void getStreamInfo(int32_t id, RTCStreamInfo* info);
    bool mediaStatistics(int32_t id, RTCEngineMediaStatistics* out);

    void DeliverAudioRtp(int32_t id, const uint8_t* p, size_t n, const char*, uint16_t) override;
    void DeliverAudioRtcp(int32_t id, const uint8_t* p, size_t n, const char*, uint16_t) override;
    void DeliverVideoRtp(int32_t id, const uint8_t* p, size_t n, const char*, uint16_t) override;
    void DeliverVideoRtcp(int32_t id, const uint8_t* p, size_t n, const char*, uint16_t) override;

    void microphonePublish(const uint8_t* packet, size_t length);
    static int FirstSwitchInterval(int limit, int offset, int64_t bufferMs);

    // Kernel callbacks.
    static void onKernelMedia(int32_t id, int32_t, int32_t kind, const uint8_t* body, int32_t length, uint32_t ts, void* user);
    static void onKernelMeta(int32_t, int32_t, int32_t, const FlvMetaInfo*, void*) {}
    static void onKernelRaw(int32_t, const uint8_t*, int32_t, void*) {}
    static void onKernelStatistics(int32_t id, const RTCStreamInfo* info, void* user);
    static void onKernelStatus(int32_t id, int32_t status, void* user);
    static void onTransportEvent(void* user, int32_t event, int32_t id, int32_t value);

private:
    std::shared_ptr<tagRTCStreamContext> find(int32_t id);
    std::shared_ptr<VideoReceiveStream> currentVideo();
    int audioChannelOf(const tagRTCStreamContext& s);
    void send(int32_t code, int32_t p1, int32_t p2);
    void createVideoReceiveStream(const std::shared_ptr<tagRTCStreamContext>& stream);
    bool createAudioChannel(tagRTCStreamContext& s);
    void closeStream(const std::shared_ptr<tagRTCStreamContext>& s, bool flush);
    void packetizeAudio(int32_t id, const uint8_t* body, size_t length);
    void packetizeVideo(int32_t id, const uint8_t* body, size_t length, uint32_t timestamp);
    int enqueue(int32_t id, int medium, const uint8_t* body, size_t length, uint32_t timestamp);
    int bufferFill();
    void flushQueues();
    void audioReader();
    void videoReader();
    void statisticsLoop();
    void bufferLengths(tagRTCStreamContext& s, int* audio, int* video);
    bool waitStop(int ms);
    static int64_t wallMs();

    // Guards streams_ and the ids of the streams in it: taken by every thread that looks a
    // stream up (find), by playAV and attachAudio (around the kernel's id draw) and closeStream.
    std::mutex streamsMutex_;
    std::vector<std::shared_ptr<tagRTCStreamContext>> streams_;
    NetworkKernel* kernel_ = nullptr;
    RTCAudioTransport audioTransport_{this};
    RTCVideoTransport videoTransport_;
    int captureChannel_ = -1;
    std::unique_ptr<VoiceEngine> voice_;
    // Guards videoStream_, each stream's audioChannel, audioReceiveStream and info: taken by the
    // caller's thread, the statistics thread, the kernel's thread (statistics), the readers and
    // the video render thread (the audio clock); taken alone: what it guards is copied out.
    std::mutex statsMutex_;
    // Serialises enqueue (kernel's I/O thread) against flush (caller's thread, destruction).
    std::mutex queueMutex_;
    // Guards callback_ and callbackUser_: taken by setMessageCallback and by send on any engine
    // thread; the callback itself runs without it.
    std::mutex callbackMutex_;
    bool initialised_ = false;
    std::atomic<bool> micAttached_{false};
    int64_t firstPublishTimestamp_ = -1;
    std::atomic<int32_t> publishId_{-1};
    RTCEngineMessageCallback callback_ = nullptr;
    void* callbackUser_ = nullptr;
    std::atomic<bool> firstVideoTagSent_{false};
    std::atomic<bool> bufferedMode_{false};
    std::atomic<bool> started_{false};
    std::atomic<int64_t> bufferTime_{3000};
    std::atomic<int> mediaSeen_{0};
    std::atomic<int> mediaSeenSnapshot_{0};  // set by enqueue, read by the readers
    std::deque<RTCQueueItem> videoQueue_, audioQueue_;
    // Each guards its queue against the reader that pops it; taken by enqueue and flush (under
    // queueMutex_), by the reader and by bufferFill, never both at once.
    std::mutex videoQueueMutex_, audioQueueMutex_;
    std::thread audioThread_, videoThread_, statsThread_;
    std::atomic<bool> stop_{false};
    // With stopCv_: the engine's threads sleep on it (waitStop) so that destruction wakes them.
    std::mutex stopMutex_;
    std::condition_variable stopCv_;
    // Written by the readers and reset by flush from the caller's thread.
    std::atomic<int64_t> audioAnchorTs_{-1}, audioAnchorWall_{-1}, audioAnchorStream_{-1};
    std::atomic<int64_t> videoAnchorTs_{-1}, videoAnchorWall_{-1};
    std::atomic<bool> noPacing_{false};
    std::atomic<int> queuedAudioMs_{0}, queuedVideoMs_{0};
    uint32_t rtmpVideoSsrc_ = 0;
    std::shared_ptr<VideoReceiveStream> videoStream_;
    std::atomic<int32_t> streamCounter_{0};
    std::atomic<int32_t> userId_{0};
    std::atomic<int32_t> stallCount_{0};
    std::atomic<int32_t> switchConfig_[4] = {10, 0, 10, 0};
    std::atomic<uint64_t> micPackets_{0};
};
