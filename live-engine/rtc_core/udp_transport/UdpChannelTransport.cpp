/*
 * Subscribes to a stream at a media server over UDP, repeats its requests until they are answered,
 * and turns arriving datagrams into deliveries, counts and events. The socket thread lives from
 * construction to destruction, filters datagrams by sender and passes them through incoming and
 * answer; the timer thread lives from Subscribe to Stop and runs tick about once a second. They
 * meet in the request queue, the sequence sets, the delay sums and the statistics, which have
 * mutexes of their own. Subscribe has to come before sending, because it sets the server address
 * that both SendRtp and the sender check need.
 */
#include "live-engine/rtc_core/udp_transport/UdpChannelTransport.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <vector>

#include "live-engine/media/Rtp.h"

namespace {
// Binds to port 0, so the kernel picks a free port, which getsockname then reads back. The caller
// owns the descriptor; port may be null.
int bindUdp(uint16_t* port) {
    int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_ANY);
    a.sin_port = 0;
    if (bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) < 0) {
        close(fd);
        return -1;
    }
    socklen_t len = sizeof a;
    getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    if (port) *port = ntohs(a.sin_port);
    return fd;
}

std::string resolveDotted(const char* host) {
    in_addr a{};
    if (inet_pton(AF_INET, host, &a) == 1) return host;
    addrinfo hints{}, *res = nullptr;
    hints.ai_family = AF_INET;
    if (getaddrinfo(host, nullptr, &hints, &res) != 0 || !res) return "0.0.0.0";
    char text[INET_ADDRSTRLEN];
    inet_ntop(AF_INET, &reinterpret_cast<sockaddr_in*>(res->ai_addr)->sin_addr, text, sizeof text);
    freeaddrinfo(res);
    return text;
}

// Big-endian, the byte order of RTCP fields: 0x01020304 is stored as 1, 2, 3, 4.
void put32(uint8_t* p, uint32_t v) {
    p[0] = uint8_t(v >> 24);
    p[1] = uint8_t(v >> 16);
    p[2] = uint8_t(v >> 8);
    p[3] = uint8_t(v);
}
uint32_t get32(const uint8_t* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; }
}  // namespace

// Cut to 32 bits, so it wraps after about 49.7 days: compare two readings by unsigned subtraction,
// as tick does, not by size.
uint32_t UdpChannelTransport::now() {
    return uint32_t(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch()).count());
}

UdpChannelTransport::UdpChannelTransport(UdpMediaTransport* receiver, UdpTransportEventHandler handler, void* user,
                                         int32_t streamId)
    : id_(streamId),
      handler_(handler),
      user_(user),
      receiver_(receiver) {
    rtpSocket_ = bindUdp(&localPort_);
    rtcpSocket_ = bindUdp(nullptr);
    wakeFd_ = eventfd(0, EFD_CLOEXEC);
    // All three descriptors or none: after a partial failure the rest are closed and set to -1, so
    // receiving() is false, Subscribe refuses and the destructor has nothing to close.
    if (rtpSocket_ < 0 || rtcpSocket_ < 0 || wakeFd_ < 0) {
        if (rtpSocket_ >= 0) close(rtpSocket_);
        if (rtcpSocket_ >= 0) close(rtcpSocket_);
        if (wakeFd_ >= 0) close(wakeFd_);
        rtpSocket_ = rtcpSocket_ = wakeFd_ = -1;
        return;
    }
    // Set before the thread starts, since socketLoop ends at once when it reads false.
    socketRunning_ = true;
    socketThread_ = std::thread([this] {
        pthread_setname_np(pthread_self(), "UdpSocketThread");
        socketLoop();
    });
}

// The socket thread sits in poll without a timeout, so the eventfd write is what ends it.
// Descriptors are closed after the join, or the loop could poll numbers already reused. The event
// handler must not destroy the transport: it runs on the socket thread, which would then join
// itself.
UdpChannelTransport::~UdpChannelTransport() {
    Stop();
    if (socketRunning_.exchange(false)) {
        uint64_t one = 1;
        (void)!write(wakeFd_, &one, sizeof one);
        if (socketThread_.joinable()) socketThread_.join();
    }
    if (rtpSocket_ >= 0) close(rtpSocket_);
    if (rtcpSocket_ >= 0) close(rtcpSocket_);
    if (wakeFd_ >= 0) close(wakeFd_);
}

// Returns -1 for a null address, missing sockets or a subscription still running, and 0 once the
// requests are queued; the outcome arrives later through the handler. Name lookups can make the
// call block.
int UdpChannelTransport::Subscribe(const char* publishIp, int publishPort, const char* host, int port, uint32_t localId,
                                   uint32_t remoteId, int mode, int videoOff, const char*) {
    if (!publishIp || !host) return -1;
    if (!receiving() || running_) return -1;
    const std::string server = resolveDotted(host);
    in_addr a{};
    inet_pton(AF_INET, server.c_str(), &a);
    {
        // The address goes in before a request is queued: without it SendRtp refuses and the
        // socket thread drops what arrives.
        std::lock_guard<std::mutex> lock(sendMutex_);
        serverAddress_ = a.s_addr;
        serverPort_ = uint16_t(port);
        haveServer_ = true;
    }
    mode_ = mode;
    videoOff_ = videoOff;
    running_ = true;
    timerThread_ = std::thread([this] {
        pthread_setname_np(pthread_self(), "TimerThread");
        timerLoop();
    });
    {
        // Set before the requests go out, so that a quick answer's status is not overwritten by
        // this one.
        std::lock_guard<std::mutex> lock(statsMutex_);
        stats_.connectStatus = UdpConnectPending;
    }
    localId_ = localId;
    remoteId_ = remoteId;
    // The top bit tells the media apart: id 5 gives audio 5 and video 0x80000005.
    localAudioSsrc_ = AudioSsrc(localId);
    localVideoSsrc_ = VideoSsrc(localId);
    remoteAudioSsrc_ = AudioSsrc(remoteId);
    remoteVideoSsrc_ = VideoSsrc(remoteId);
    const std::string publish = resolveDotted(publishIp);
    in_addr p{};
    inet_pton(AF_INET, publish.c_str(), &p);
    // Medium 0 is audio and 1 is video; videoOff leaves just the audio round. The data holds the
    // remote SSRC, the time, the publisher's address already in network order and its port, high
    // byte first (8000 becomes 31, 64). Bytes 14 and 15 stay zero within the length of 16.
    for (int medium = 0; medium < (videoOff ? 1 : 2); ++medium) {
        RTCPAppReq r;
        r.subtype = RtcpAppSubscribe;
        r.ssrc = medium ? localVideoSsrc_ : localAudioSsrc_;
        r.name = uint32_t(medium);
        put32(r.data, medium ? remoteVideoSsrc_ : remoteAudioSsrc_);
        put32(r.data + 4, now());
        memcpy(r.data + 8, &p.s_addr, 4);
        r.data[12] = uint8_t(publishPort >> 8);
        r.data[13] = uint8_t(publishPort);
        r.dataLength = 16;
        queueRequest(r);
    }
    return 0;
}

// The exchange lets a repeated call skip the join. The timer thread is gone before the queue is
// cleared, so no tick can re-send from it. The socket thread and the server address stay, so
// packets are still delivered until destruction.
void UdpChannelTransport::Stop() {
    if (running_.exchange(false)) {
        timerEvent_.notify_all();
        if (timerThread_.joinable()) timerThread_.join();
    }
    {
        std::lock_guard<std::mutex> lock(queueMutex_);
        requests_.clear();
    }
    {
        std::lock_guard<std::mutex> a(audioSetMutex_);
        audioSequences_.clear();
    }
    std::lock_guard<std::mutex> v(videoSetMutex_);
    videoSequences_.clear();
}

// True when the kernel took the whole datagram; false before the first Subscribe.
bool UdpChannelTransport::SendRtp(const uint8_t* packet, size_t length) {
    std::lock_guard<std::mutex> lock(sendMutex_);
    if (!haveServer_ || rtpSocket_ < 0) return false;
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_addr.s_addr = serverAddress_;
    to.sin_port = htons(serverPort_);
    return sendto(rtpSocket_, packet, length, 0, reinterpret_cast<sockaddr*>(&to), sizeof to) == ssize_t(length);
}

// RTCP leaves by the RTP socket as well, so both come from the same local port.
bool UdpChannelTransport::SendRtcp(const uint8_t* packet, size_t length) { return SendRtp(packet, length); }

RTCStreamInfo UdpChannelTransport::statistics() const {
    std::lock_guard<std::mutex> lock(statsMutex_);
    return stats_;
}

size_t UdpChannelTransport::queuedRequests() {
    std::lock_guard<std::mutex> lock(queueMutex_);
    return requests_.size();
}

// Call with queueMutex_ held and with the queued element itself, so that the count and time stay
// with it. A failed send counts too; the re-send in tick makes up for it.
void UdpChannelTransport::sendRequest(RTCPAppReq& r, uint32_t t) {
    r.timesSent++;
    r.lastSendTime = t;
    auto p = RtcpBuildApp(r.subtype, r.ssrc, r.name, r.data, r.dataLength);
    SendRtp(p.data(), p.size());
}

// Just the front request is in flight: with audio and video queued, audio goes out now and video
// once answer has removed audio.
void UdpChannelTransport::queueRequest(const RTCPAppReq& r) {
    std::lock_guard<std::mutex> lock(queueMutex_);
    requests_.push_back(r);
    if (requests_.size() == 1) sendRequest(requests_.front(), now());
}

// The leading remote SSRC is what answer looks for in the echo to tell audio from video.
void UdpChannelTransport::sendProbe(uint32_t ssrc, uint32_t remote, uint32_t t) {
    uint8_t data[8];
    put32(data, remote);
    put32(data + 4, t);
    auto p = RtcpBuildApp(RtcpAppDelayProbe, ssrc, 0, data, sizeof data);
    SendRtp(p.data(), p.size());
}

// The expected count is the span from lowest to highest number: {10, 11, 13} spans 4, holds 3 and
// gives 25. No packets count as 100, a single one as 0, and fractions are cut off.
uint32_t UdpChannelTransport::LossPercent(const std::set<int64_t>& s) {
    if (s.empty()) return 100;
    const double expected = double(*s.rbegin() - *s.begin() + 1);
    double loss = 1.0 - double(s.size()) / expected;
    if (loss < 0) loss = 0;
    if (loss > 1) loss = 1;
    return uint32_t(loss * 100);
}

// Puts a 16-bit number on the side of a wrap that is nearest to the smallest one held. With 65534
// held, 1 differs by -65533 and becomes 65537; with 2 held, a late 65535 differs by 65533 and
// becomes -1. Unextended, such a pair would look like a span of tens of thousands to LossPercent.
int64_t UdpChannelTransport::ExtendSequence(const std::set<int64_t>& s, uint16_t seq) {
    if (s.empty()) return seq;
    const int64_t m = *s.begin();
    const int64_t d = int64_t(seq) - m;
    if (d > 32768) return int64_t(seq) - 65536;
    if (d < -32768) return int64_t(seq) + 65536;
    return seq;
}

void UdpChannelTransport::tick() {
    const uint32_t t = now();
    {
        std::lock_guard<std::mutex> lock(queueMutex_);
        // Repeats the front request until an answer or Stop removes it, with no limit on the
        // tries.
        if (!requests_.empty() && requests_.front().timesSent >= 1 && t - requests_.front().lastSendTime >= 1000)
            sendRequest(requests_.front(), t);
    }
    uint32_t audioLoss, videoLoss;
    {
        // Emptying the set makes the figure cover one tick, and the next packet starts the
        // numbering again from its raw value.
        std::lock_guard<std::mutex> a(audioSetMutex_);
        audioLoss = LossPercent(audioSequences_);
        audioSequences_.clear();
    }
    {
        std::lock_guard<std::mutex> v(videoSetMutex_);
        videoLoss = LossPercent(videoSequences_);
        videoSequences_.clear();
    }
    const uint32_t audio = audioTotal_, video = videoTotal_;
    {
        std::lock_guard<std::mutex> lock(statsMutex_);
        stats_.audioLossRate = audioLoss;
        stats_.videoLossRate = videoLoss;
        // Differences of running totals, so the socket thread's counters need no reset. Unsigned
        // subtraction survives a wrap: from 4294967200 to 104 is 200 bytes.
        stats_.audioBytesPerSecond = audio - audioTotalTick_;
        stats_.videoBytesPerSecond = video - videoTotalTick_;
    }
    audioTotalTick_ = audio;
    videoTotalTick_ = video;
    {
        // Stored before the probes leave, so that even a very fast echo finds this tick's time.
        std::lock_guard<std::mutex> lock(delayMutex_);
        audioProbeTime_ = videoProbeTime_ = t;
    }
    sendProbe(localAudioSsrc_, remoteAudioSsrc_, t);
    sendProbe(localVideoSsrc_, remoteVideoSsrc_, t);
}

void UdpChannelTransport::timerLoop() {
    std::unique_lock<std::mutex> lock(timerMutex_);
    while (running_) {
        // The predicate keeps a spurious wakeup from cutting the wait short. The period is a
        // second plus the time tick takes.
        timerEvent_.wait_for(lock, std::chrono::milliseconds(1000), [this] { return !running_; });
        if (!running_) break;
        lock.unlock();
        tick();
        lock.lock();
    }
}

void UdpChannelTransport::socketLoop() {
    // Larger than the biggest UDP payload, so no datagram is cut.
    std::vector<uint8_t> buf(65536);
    while (socketRunning_) {
        pollfd fds[3] = {{rtpSocket_, POLLIN, 0}, {rtcpSocket_, POLLIN, 0}, {wakeFd_, POLLIN, 0}};
        if (poll(fds, 3, -1) < 0) continue;
        // Looked at before the sockets, so that steady traffic cannot hold up the destructor.
        if (fds[2].revents) break;
        // Read and dropped, because a datagram left waiting would make poll return at once over
        // and over.
        if (fds[1].revents & POLLIN) (void)!recv(rtcpSocket_, buf.data(), buf.size(), 0);  // not used
        if (fds[0].revents & POLLIN) {
            sockaddr_in from{};
            socklen_t len = sizeof from;
            ssize_t n = recvfrom(rtpSocket_, buf.data(), buf.size(), 0, reinterpret_cast<sockaddr*>(&from), &len);
            if (n <= 0) continue;
            bool fromServer;
            {
                std::lock_guard<std::mutex> lock(sendMutex_);
                // Only the server this stream subscribed to may feed it.
                fromServer = haveServer_ && from.sin_addr.s_addr == serverAddress_ && ntohs(from.sin_port) == serverPort_;
            }
            if (!fromServer) continue;
            char ip[INET_ADDRSTRLEN];
            inet_ntop(AF_INET, &from.sin_addr, ip, sizeof ip);
            incoming(buf.data(), size_t(n), ip, ntohs(from.sin_port));
        }
    }
}

// The receiver is called on this thread with a pointer into socketLoop's buffer, which the next
// datagram overwrites, so it has to copy what it keeps.
void UdpChannelTransport::incoming(const uint8_t* d, size_t n, const char* ip, uint16_t port) {
    if (RtcpLooksLike(d, n)) {
        // Eight bytes cover the SSRC read next. Sender reports from an SSRC of neither medium are
        // dropped.
        if (n < 8) return;
        const uint32_t ssrc = get32(d + 4);
        if (d[1] == kRtcpSr) {
            if (ssrc == remoteAudioSsrc_) receiver_->DeliverAudioRtcp(id_, d, n, ip, port);
            else if (ssrc == remoteVideoSsrc_) receiver_->DeliverVideoRtcp(id_, d, n, ip, port);
        } else if (d[1] == kRtcpApp && ssrc == 1) {
            answer(d, n);
        }
        return;
    }
    RtpHeader h;
    // 12 bytes is the fixed RTP header and 2 the protocol version. From here the payload type, not
    // the SSRC, decides the medium.
    if (n < 12 || (d[0] >> 6) != 2 || !RtpParse(d, n, &h)) return;
    const bool video = h.payloadType == kRtpPayloadH264Ingest || h.payloadType == kRtpPayloadH264;
    const bool audio = h.payloadType == kRtpPayloadSpeex || h.payloadType == kRtpPayloadAac;
    if (!video && !audio) return;
    if (video) receiver_->DeliverVideoRtp(id_, d, n, ip, port);
    else receiver_->DeliverAudioRtp(id_, d, n, ip, port);
    (video ? videoTotal_ : audioTotal_) += uint32_t(n);
    std::mutex& m = video ? videoSetMutex_ : audioSetMutex_;
    std::set<int64_t>& set = video ? videoSequences_ : audioSequences_;
    std::lock_guard<std::mutex> lock(m);
    // A duplicate packet leaves the set unchanged, though its bytes were counted above.
    set.insert(ExtendSequence(set, h.sequence));
}

void UdpChannelTransport::answer(const uint8_t* d, size_t n) {
    RtcpApp app;
    if (!RtcpParseApp(d, n, &app)) return;
    if (app.subtype == RtcpAppAnswer) {
        bool matched = false;
        {
            std::lock_guard<std::mutex> lock(queueMutex_);
            // An answer settles the front request and releases the next one. With no subscription
            // waiting it is ignored and raises no event.
            if (!requests_.empty() && requests_.front().subtype == RtcpAppSubscribe) {
                requests_.pop_front();
                matched = true;
                if (!requests_.empty()) sendRequest(requests_.front(), now());
            }
        }
        if (!matched) return;
        if (app.name == RtcpAnswerAudioSubscribed || app.name == RtcpAnswerVideoSubscribed) {
            {
                std::lock_guard<std::mutex> lock(statsMutex_);
                stats_.connectStatus = UdpConnectAnswered;
            }
            // Raised with no lock held, so the handler can call statistics() or send.
            event(UdpTransportSubscribed, 0);
        } else if (app.name == RtcpAnswerAudioRefused || app.name == RtcpAnswerVideoRefused) {
            event(UdpTransportSubscribeFailed, 0);
        }
    } else if (app.subtype == RtcpAppDelayEcho && app.dataLength >= 4) {
        const uint32_t ssrc = get32(app.data);
        const uint32_t t = now();
        int32_t e = 0, value = 0;
        {
            std::lock_guard<std::mutex> lock(delayMutex_);
            if (ssrc == remoteAudioSsrc_) {
                // The signed difference makes the sample 0 if tick stored a newer probe time after
                // t was read. The reported value is the average over the transport's life, at
                // least 64: samples of 30 and 90 average 60 and are reported as 64.
                uint32_t d = int32_t(t - audioProbeTime_) > 0 ? t - audioProbeTime_ : 0;
                audioDelaySum_ += d;
                audioDelayCount_++;
                e = UdpTransportAudioDelay;
                value = int32_t(std::max<uint64_t>(audioDelaySum_ / audioDelayCount_, 64));
            } else if (ssrc == remoteVideoSsrc_) {
                uint32_t d = int32_t(t - videoProbeTime_) > 0 ? t - videoProbeTime_ : 0;
                videoDelaySum_ += d;
                videoDelayCount_++;
                e = UdpTransportVideoDelay;
                value = int32_t(std::max<uint64_t>(videoDelaySum_ / videoDelayCount_, 64));
            }
        }
        if (e) event(e, value);
    }
}

void UdpChannelTransport::event(int32_t e, int32_t value) {
    if (handler_) handler_(user_, e, id_, value);
}
