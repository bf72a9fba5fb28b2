#pragma once
// One rtp:// stream's UDP path: subscribes at the media server with RTCP APP requests,
// sorts incoming packets into audio and video, probes the delay and keeps per-second figures.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <set>
#include <string>
#include <thread>

#include "live-engine/RTCEngine.h"
#include "live-engine/media/Transport.h"

// The receiver of a UDP channel transport's packets (the engine).
class UdpMediaTransport {
public:
    virtual ~UdpMediaTransport() = default;
    virtual void DeliverAudioRtp(int32_t id, const uint8_t* packet, size_t length, const char* ip, uint16_t port) = 0;
    virtual void DeliverAudioRtcp(int32_t id, const uint8_t* packet, size_t length, const char* ip, uint16_t port) = 0;
    virtual void DeliverVideoRtp(int32_t id, const uint8_t* packet, size_t length, const char* ip, uint16_t port) = 0;
    virtual void DeliverVideoRtcp(int32_t id, const uint8_t* packet, size_t length, const char* ip, uint16_t port) = 0;
};

// Events of a transport, with the value that goes with them.
enum UdpTransportEvent : int32_t {
    UdpTransportSubscribeFailed = 1,
    UdpTransportSubscribed = 2,
    UdpTransportAudioDelay = 3,  // value: the measured delay in ms
    UdpTransportVideoDelay = 4,
};
typedef void (*UdpTransportEventHandler)(void* user, int32_t event, int32_t streamId, int32_t value);

// RTCP APP subtypes of the media server's signalling, and the names of its answers.
enum RtcpAppSubtype : uint8_t { RtcpAppSubscribe = 2, RtcpAppAnswer = 3, RtcpAppDelayProbe = 6, RtcpAppDelayEcho = 7 };
enum RtcpAppAnswerName : uint32_t {
    RtcpAnswerAudioSubscribed = 0,
    RtcpAnswerAudioRefused = 1,
    RtcpAnswerVideoSubscribed = 2,
    RtcpAnswerVideoRefused = 3,
};
// connectStatus of a transport's statistics.
enum UdpConnectStatus : uint32_t { UdpConnectPending = 1, UdpConnectAnswered = 2 };

struct RTCPAppReq {
    uint32_t ssrc = 0;
    uint8_t subtype = 0;
    uint32_t name = 0;
    uint8_t data[128] = {0};
    uint32_t dataLength = 0;
    int32_t timesSent = 0;
    uint32_t lastSendTime = 0;
};

class UdpChannelTransport : public Transport {
public:
    UdpChannelTransport(UdpMediaTransport* receiver, UdpTransportEventHandler handler, void* user, int32_t streamId);
    ~UdpChannelTransport() override;

    // False when the receive sockets could not be bound: the stream cannot work.
    bool receiving() const { return rtpSocket_ >= 0; }
    uint16_t localRtpPort() const { return localPort_; }
    int Subscribe(const char* publishIp, int publishPort, const char* host, int port, uint32_t localId, uint32_t remoteId,
                  int mode, int videoOff, const char* streamName);
    void Stop();
    bool SendRtp(const uint8_t* packet, size_t length) override;
    bool SendRtcp(const uint8_t* packet, size_t length) override;
    RTCStreamInfo statistics() const;
    size_t queuedRequests();

    static uint32_t AudioSsrc(uint32_t id) { return id & 0x7FFFFFFF; }
    static uint32_t VideoSsrc(uint32_t id) { return id | 0x80000000; }
    // Loss of one second from the extended sequence numbers received: 0 to 100.
    static uint32_t LossPercent(const std::set<int64_t>& sequences);
    static int64_t ExtendSequence(const std::set<int64_t>& sequences, uint16_t s);
    // One datagram from the subscribed server, as the socket thread hands it over: RTP to the
    // receiver, sender reports to it, APP answers and delay echoes to the subscription.
    void incoming(const uint8_t* data, size_t length, const char* ip, uint16_t port);

private:
    void socketLoop();
    void timerLoop();
    void tick();
    void answer(const uint8_t* data, size_t length);
    void queueRequest(const RTCPAppReq& request);
    void sendRequest(RTCPAppReq& request, uint32_t now);
    void sendProbe(uint32_t ssrc, uint32_t remoteSsrc, uint32_t now);
    void event(int32_t e, int32_t value);
    static uint32_t now();

    int32_t id_;
    int32_t videoOff_ = 0;
    UdpTransportEventHandler handler_;
    void* user_;
    uint32_t localId_ = 0, localAudioSsrc_ = 0, localVideoSsrc_ = 0;
    uint32_t remoteId_ = 0, remoteAudioSsrc_ = 0, remoteVideoSsrc_ = 0;
    int32_t mode_ = 0;
    std::thread timerThread_, socketThread_;
    // With timerEvent_: the timer thread sleeps on it between ticks so that Stop wakes it.
    std::mutex timerMutex_;
    std::condition_variable timerEvent_;
    // Guards requests_: taken by Subscribe, Stop, the timer thread (re-sends) and the socket
    // thread (answers); the first request is sent under it.
    std::mutex queueMutex_;
    std::deque<RTCPAppReq> requests_;
    std::atomic<bool> running_{false};
    std::atomic<bool> socketRunning_{false};
    // Guards stats_: written by the timer and socket threads, read by statistics(); alone.
    mutable std::mutex statsMutex_;
    RTCStreamInfo stats_{};
    std::atomic<uint32_t> audioTotal_{0}, videoTotal_{0};
    uint32_t audioTotalTick_ = 0, videoTotalTick_ = 0;
    // Guards the delay sums and probe times: the timer thread (probes) and the socket thread
    // (echoes); alone.
    std::mutex delayMutex_;
    uint64_t audioDelaySum_ = 0, videoDelaySum_ = 0;
    uint32_t audioDelayCount_ = 0, videoDelayCount_ = 0;
    uint32_t audioProbeTime_ = 0, videoProbeTime_ = 0;
    // Each guards its sequence set: the socket thread inserts, the timer thread and Stop empty
    // it; alone.
    std::mutex audioSetMutex_, videoSetMutex_;
    std::set<int64_t> audioSequences_, videoSequences_;
    UdpMediaTransport* receiver_;
    int rtpSocket_ = -1, rtcpSocket_ = -1, wakeFd_ = -1;
    uint16_t localPort_ = 0;
    // Guards the server's address and the sending socket's use: taken by every send (any
    // thread, under queueMutex_, a voice channel's or a video stream's lock) and by the socket
    // thread's sender check; nothing is taken under it.
    std::mutex sendMutex_;
    uint32_t serverAddress_ = 0;  // network order
    uint16_t serverPort_ = 0;     // host order
    bool haveServer_ = false;
};
