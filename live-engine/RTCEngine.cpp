#include "live-engine/RTCEngine.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <random>
#include <strings.h>

#include "live-engine/RTCEngineCore.h"
#include "live-engine/media/Rtp.h"
#include "live-engine/media/VideoReceiveStream.h"
#include "live-engine/media/VoiceEngine.h"
#include "live-engine/network/download/FlvParser.h"
#include "live-engine/platforms/ios/QvlVideoRenderIosView.h"
#include "live-engine/platforms/ios/RTCVideoRender.h"

namespace {
uint32_t randomSsrc() {
    static std::mutex m;
    static std::mt19937 rng(std::random_device{}());
    std::lock_guard<std::mutex> lock(m);
    return (rng() & 0xFFFFFF) | 0x80000000u;
}
void enginePut32(uint8_t* p, uint32_t v) {
    p[0] = uint8_t(v >> 24);
    p[1] = uint8_t(v >> 16);
    p[2] = uint8_t(v >> 8);
    p[3] = uint8_t(v);
}
void enginePut16(uint8_t* p, uint16_t v) {
    p[0] = uint8_t(v >> 8);
    p[1] = uint8_t(v);
}

std::vector<uint8_t> buildPacket(RTCPacketizer& p, const uint8_t* payload, size_t length) {
    std::vector<uint8_t> out(12 + length);
    out[0] = 0x80;
    out[1] = uint8_t(0x80 | (p.payloadType & 0x7F));
    enginePut16(&out[2], p.sequence);
    enginePut32(&out[4], p.timestamp);
    enginePut32(&out[8], p.ssrc);
    if (length) memcpy(&out[12], payload, length);
    p.sequence = uint16_t(p.sequence + 1);
    return out;
}
}  // namespace

// ------------------------------------------------------------------ the RTMP media bridge

int RTCPayloadTypeForFlvCodec(int id) {
    switch (id) {
        case FlvCodecAvc: return kRtpPayloadH264;
        case FlvCodecAac: return kRtpPayloadAac;
        case FlvCodecSpeex: return kRtpPayloadSpeex;
        default: return kRtpPayloadNone;
    }
}

std::vector<uint8_t> RTCPacketizeAudioTag(RTCPacketizer& p, const uint8_t* body, size_t length) {
    if (!body || length < 1) return {};
    p.payloadType = RTCPayloadTypeForFlvCodec(body[0] >> 4);
    const uint8_t* rest = body + 1;
    size_t n = length - 1;
    if (p.payloadType == kRtpPayloadSpeex) {
        p.timestamp += 320;
    } else if (p.payloadType == kRtpPayloadAac) {
        // Packet type 0 is the sequence header (an AudioSpecificConfig of any length, 2 bytes
        // from most encoders, 5 from ffmpeg's): it configures the decoder and is never audio.
        if (n < 1 || rest[0] == kAacSequenceHeader) return {};
        p.timestamp += 2048;
        rest += 1;
        n -= 1;
    } else {
        return {};
    }
    // Checked before copying: a packet above the capacity is dropped.
    if (12 + n > size_t(p.capacity)) return {};
    return buildPacket(p, rest, n);
}

std::vector<uint8_t> RTCPacketizeVideoTag(RTCPacketizer& p, const uint8_t* body, size_t length, uint32_t timestamp) {
    if (!body || length < 1) return {};
    p.payloadType = RTCPayloadTypeForFlvCodec(body[0] & 0x0F);
    if (p.payloadType != kRtpPayloadH264 || length < 5) return {};
    p.timestamp = timestamp;
    const uint8_t type = body[1];
    if (type == 0) {
        // AVC decoder configuration record, after the 5 header bytes.
        const uint8_t* r = body + 5;
        const size_t n = length - 5;
        if (n < 8) return {};
        const int lengthSize = (r[4] & 3) + 1;
        size_t pos = 5;
        int spsCount = r[pos++] & 0x1F;
        std::vector<uint8_t> sps, pps;
        for (int i = 0; i < spsCount; ++i) {
            if (pos + 2 > n) return {};
            size_t l = size_t(r[pos]) << 8 | r[pos + 1];
            pos += 2;
            if (pos + l > n) return {};
            sps.assign(r + pos, r + pos + l);
            pos += l;
        }
        if (pos >= n) return {};
        int ppsCount = r[pos++] & 0x1F;
        for (int i = 0; i < ppsCount; ++i) {
            if (pos + 2 > n) return {};
            size_t l = size_t(r[pos]) << 8 | r[pos + 1];
            pos += 2;
            if (pos + l > n) return {};
            pps.assign(r + pos, r + pos + l);
            pos += l;
        }
        p.nalLengthSize = lengthSize;
        p.parameterSets = sps;
        static const uint8_t kStart[4] = {0, 0, 0, 1};
        p.parameterSets.insert(p.parameterSets.end(), kStart, kStart + 4);
        p.parameterSets.insert(p.parameterSets.end(), pps.begin(), pps.end());
        return {};
    }
    if (type != 1) return {};
    // The frame grows with what is written: an IDR frame of several slices, each behind its
    // own copy of the parameter sets, cannot overrun it.
    static const uint8_t kStart[4] = {0, 0, 0, 1};
    p.frame.clear();
    size_t pos = 5;
    const size_t ls = size_t(p.nalLengthSize);
    while (pos + ls <= length) {
        size_t nal = 0;
        for (size_t i = 0; i < ls; ++i) nal = nal << 8 | body[pos + i];
        pos += ls;
        if (nal == 0 || nal > length - pos) break;
        const uint8_t nalType = body[pos] & 0x1F;
        if (nalType == 1 || nalType == 5) {
            if (nalType == 5 && !p.parameterSets.empty()) {
                if (!p.frame.empty()) p.frame.insert(p.frame.end(), kStart, kStart + 4);
                p.frame.insert(p.frame.end(), p.parameterSets.begin(), p.parameterSets.end());
            }
            if (!p.frame.empty()) p.frame.insert(p.frame.end(), kStart, kStart + 4);
            p.frame.insert(p.frame.end(), body + pos, body + pos + nal);
        }
        pos += nal;
    }
    if (int64_t(p.timestamp) <= p.lastTimestamp) p.timestamp = uint32_t(p.lastTimestamp + 1);
    p.lastTimestamp = p.timestamp;
    if (p.frame.empty()) return {};
    return buildPacket(p, p.frame.data(), p.frame.size());
}

bool RTCAudioTransport::SendRtp(const uint8_t* packet, size_t length) {
    engine_->microphonePublish(packet, length);
    return true;
}

// ------------------------------------------------------------------ engine

int64_t RTCEngine::wallMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

int RTCEngine::FirstSwitchInterval(int limit, int offset, int64_t bufferMs) {
    int v = std::max<int>(limit, int(bufferMs / 1000) + offset);
    return v <= 0 ? 10 : v;
}

RTCEngine::RTCEngine() = default;

RTCEngine::~RTCEngine() {
    stop_ = true;
    stopCv_.notify_all();
    if (audioThread_.joinable()) audioThread_.join();
    if (videoThread_.joinable()) videoThread_.join();
    queuedAudioMs_ = queuedVideoMs_ = 0;
    started_ = false;
    if (statsThread_.joinable()) statsThread_.join();
    std::vector<std::shared_ptr<tagRTCStreamContext>> streams;
    {
        std::lock_guard<std::mutex> lock(streamsMutex_);
        streams = streams_;
    }
    for (auto& s : streams) closeStream(s, false);
    if (voice_ && captureChannel_ >= 0) {
        voice_->StopSend(captureChannel_);
        voice_->DeRegisterExternalTransport(captureChannel_);
        voice_->DeleteChannel(captureChannel_);
    }
    NetworkKernel_Free(kernel_);
    kernel_ = nullptr;
    flushQueues();
    voice_.reset();
}

bool RTCEngine::init() {
    KernelConfig config{};
    KernelCallbacks callbacks{onKernelRaw, onKernelMeta, onKernelMedia, onKernelStatistics, onKernelStatus};
    kernel_ = NetworkKernel_Create(this, &config, &callbacks);
    if (!kernel_) return false;
    voice_ = std::make_unique<VoiceEngine>();
    if (voice_->Init() == 0) {
        captureChannel_ = voice_->CreateChannel();
        if (captureChannel_ >= 0) {
            voice_->SetSendCodec(captureChannel_, "speex", 16000);
            voice_->RegisterExternalTransport(captureChannel_, &audioTransport_);
            voice_->SetRTCPStatus(captureChannel_, false);
            voice_->SetSsrcs(captureChannel_, randomSsrc(), 0);
        }
    }
    try {
        audioThread_ = std::thread([this] {
            pthread_setname_np(pthread_self(), "AudioReadPacket");
            audioReader();
        });
        videoThread_ = std::thread([this] {
            pthread_setname_np(pthread_self(), "VideoReadPacket");
            videoReader();
        });
        statsThread_ = std::thread([this] {
            pthread_setname_np(pthread_self(), "StatiticsObserv");
            statisticsLoop();
        });
    } catch (...) {
        return false;
    }
    stallCount_ = 0;
    initialised_ = true;
    return true;
}

bool RTCEngine::waitStop(int ms) {
    std::unique_lock<std::mutex> lock(stopMutex_);
    return stopCv_.wait_for(lock, std::chrono::milliseconds(ms), [this] { return stop_.load(); });
}

void RTCEngine::setMessageCallback(RTCEngineMessageCallback cb, void* user) {
    std::lock_guard<std::mutex> lock(callbackMutex_);
    callback_ = cb;
    callbackUser_ = user;
}

void RTCEngine::send(int32_t code, int32_t p1, int32_t p2) {
    RTCEngineMessageCallback cb;
    void* user;
    {
        std::lock_guard<std::mutex> lock(callbackMutex_);
        cb = callback_;
        user = callbackUser_;
    }
    if (cb) cb(user, code, p1, p2);
}

std::shared_ptr<VideoReceiveStream> RTCEngine::currentVideo() {
    std::lock_guard<std::mutex> lock(statsMutex_);
    return videoStream_;
}

int RTCEngine::audioChannelOf(const tagRTCStreamContext& s) {
    std::lock_guard<std::mutex> lock(statsMutex_);
    return s.audioChannel;
}

std::shared_ptr<tagRTCStreamContext> RTCEngine::find(int32_t id) {
    if (id == 0) return nullptr;
    std::lock_guard<std::mutex> lock(streamsMutex_);
    for (auto& s : streams_)
        if (s->id == id) return s;
    return nullptr;
}

void RTCEngine::setAVBufferTime(int32_t v) {
    if (v > 300) {
        bufferedMode_ = true;
        bufferTime_ = v;
    } else {
        if (bufferedMode_) flushQueues();
        bufferedMode_ = false;
        bufferTime_ = 200;
    }
}

void RTCEngine::setSwitchConfig(int32_t l1, int32_t o1, int32_t l2, int32_t o2) {
    switchConfig_[0] = l1;
    switchConfig_[1] = o1;
    switchConfig_[2] = l2;
    switchConfig_[3] = o2;
}

void RTCEngine::createVideoReceiveStream(const std::shared_ptr<tagRTCStreamContext>& stream) {
    tagRTCStreamContext& s = *stream;
    s.renderer = std::make_shared<RTCVideoRenderIOS>();
    VideoReceiveStreamConfig c;
    c.payloadType = kRtpPayloadH264;
    c.renderDelayMs = 10;
    c.renderer = s.renderer.get();
    if (s.isRtp) {
        c.remoteSsrc = uint32_t(s.remoteId) | 0x80000000u;
        c.localSsrc = uint32_t(userId_.load()) | 0x80000000u;
        c.nack = true;
        c.nackHistoryMs = 1000;
        c.rtcpTransport = s.transport.get();
        c.rtpClockRate = 90000;
        if (bufferedMode_) {
            c.syncGroup = "av_sync_1";
            c.targetDelayMs = int(std::min<int64_t>(bufferTime_, 4000));
            // The stream's audio channel is in the same group: its clock times the frames.
            c.audioSync = [this, weak = std::weak_ptr<tagRTCStreamContext>(stream)](AudioSyncState* state) {
                auto s = weak.lock();
                if (!s || !voice_) return false;
                const int channel = audioChannelOf(*s);
                return channel >= 0 && voice_->GetAudioSyncState(channel, state);
            };
        }
    } else {
        rtmpVideoSsrc_ = randomSsrc();
        c.remoteSsrc = rtmpVideoSsrc_;
        c.localSsrc = 1;
        c.rtcpTransport = &videoTransport_;
        c.rtpClockRate = 1000;
    }
    auto video = std::make_shared<VideoReceiveStream>(c);
    std::shared_ptr<VideoReceiveStream> old;
    {
        std::lock_guard<std::mutex> lock(statsMutex_);
        old = std::move(videoStream_);
        videoStream_ = video;
    }
    if (old) old->Stop();
}

bool RTCEngine::createAudioChannel(tagRTCStreamContext& s) {
    if (!voice_) return false;
    int ch = voice_->CreateChannel(500);
    if (ch < 0) return false;
    {
        std::lock_guard<std::mutex> lock(statsMutex_);
        s.audioChannel = ch;
    }
    voice_->RegisterExternalTransport(ch, s.isRtp ? static_cast<Transport*>(s.transport.get()) : &audioTransport_);
    voice_->SetRTCPStatus(ch, s.isRtp);
    voice_->SetNACKStatus(ch, s.isRtp, s.isRtp ? 100 : 0);
    s.audioPacketizer = std::make_unique<RTCPacketizer>();
    s.audioPacketizer->kind = kMediaAudio;
    s.audioPacketizer->channel = ch;
    s.audioPacketizer->ssrc = randomSsrc();
    s.audioPacketizer->rtp.resize(1512);
    const bool buffered = bufferedMode_;
    const int64_t b = bufferTime_;
    if (s.isRtp) {
        uint32_t remote = uint32_t(s.remoteId) & 0x7FFFFFFF;
        if (s.remoteId == 0) remote = s.audioPacketizer->ssrc;
        uint32_t local = uint32_t(userId_.load()) & 0x7FFFFFFF;
        if (local == 0) local = 1;
        voice_->SetSsrcs(ch, local, remote);
        s.audioReceiveStream = true;
        if (!s.hasVideo) voice_->SetInitialPlayoutDelay(ch, buffered ? int(std::min<int64_t>(b, 4000)) : 0);
    }
    voice_->SetMinimumPlayoutDelay(ch, buffered ? int(std::min<int64_t>(b, 4000)) : 0);
    voice_->SetMaximumPlayoutDelay(ch, buffered ? int(std::min<int64_t>(b + 2000, 6000)) : 2000);
    return true;
}

int32_t RTCEngine::playAV(const std::string& url, int32_t flags, int32_t remoteId, const char* publishIp, int32_t publishPort) {
    auto s = std::make_shared<tagRTCStreamContext>();
    s->url = url;
    s->isRtp = url.size() >= 6 && strncasecmp(url.c_str(), "rtp://", 6) == 0;
    std::unique_lock<std::mutex> lock(streamsMutex_);
    if (s->isRtp) {
        s->id = ++streamCounter_;
        s->transport = std::make_unique<UdpChannelTransport>(this, onTransportEvent, this, s->id);
    }
    s->remoteId = remoteId;
    streams_.push_back(s);
    // The id is set under the lock: the kernel's callbacks look the stream up by it.
    if (!s->isRtp) {
        int32_t id = NetworkKernel_Play(kernel_, url.c_str(), (flags >> 1) & 1);
        if (id > 0) s->id = id;
    }
    lock.unlock();
    if (s->isRtp) {
        const std::string rest = url.substr(6);
        const size_t hostEnd = rest.find_first_of("/:");
        const std::string host = rest.substr(0, hostEnd);
        long port = 0;
        if (hostEnd != std::string::npos && rest[hostEnd] == ':') port = strtol(rest.c_str() + hostEnd + 1, nullptr, 10);
        if (port >= 1 && port <= 65535 && !host.empty())
            s->transport->Subscribe(publishIp ? publishIp : "", publishPort, host.c_str(), int(port), uint32_t(userId_.load()),
                                    uint32_t(remoteId), 2, 0, nullptr);
    }
    if (flags & 2) {
        s->hasVideo = true;
        createVideoReceiveStream(s);
        s->videoPacketizer = std::make_unique<RTCPacketizer>();
        s->videoPacketizer->kind = kMediaVideo;
        s->videoPacketizer->ssrc = rtmpVideoSsrc_;
    }
    if (flags & 1) createAudioChannel(*s);
    if (!voice_) return 0;
    const int ch = s->audioChannel >= 0 ? s->audioChannel : 0;
    if (voice_->StartPlayout(ch) != 0 || voice_->StartReceive(ch) != 0) return 0;
    std::shared_ptr<VideoReceiveStream> video = currentVideo();
    if (video && s->hasVideo) video->Start();
    s->playing = true;
    return s->id;
}

void RTCEngine::closeStream(const std::shared_ptr<tagRTCStreamContext>& s, bool flush) {
    s->playing = false;
    if (s->audioChannel >= 0 && voice_) {
        voice_->StopReceive(s->audioChannel);
        voice_->StopSend(s->audioChannel);
        voice_->StopPlayout(s->audioChannel);
        voice_->DeRegisterExternalTransport(s->audioChannel);
        voice_->DeleteChannel(s->audioChannel);
        std::lock_guard<std::mutex> lock(statsMutex_);
        s->audioReceiveStream = false;
        s->audioChannel = -1;
    }
    if (s->hasVideo) {
        rtmpVideoSsrc_ = 0;
        std::shared_ptr<VideoReceiveStream> video;
        {
            std::lock_guard<std::mutex> lock(statsMutex_);
            video = std::move(videoStream_);
        }
        if (video) video->Stop();
        s->renderer.reset();
    }
    if (s->isRtp) {
        if (s->transport) s->transport->Stop();
    } else if (!s->isPublish) {
        NetworkKernel_Stop(kernel_, s->id);
    }
    if (flush) {
        flushQueues();
        started_ = false;
        if (s->hasVideo) queuedAudioMs_ = queuedVideoMs_ = 0;
    }
    {
        std::lock_guard<std::mutex> lock(streamsMutex_);
        streams_.erase(std::remove(streams_.begin(), streams_.end(), s), streams_.end());
    }
    s->transport.reset();  // its socket thread ends here
}

void RTCEngine::stopAV(int32_t id) {
    auto s = find(id);
    if (s && !s->isPublish) {
        closeStream(s, true);
        mediaSeen_ = 0;
        mediaSeenSnapshot_ = 0;
        firstVideoTagSent_ = false;
    }
}

void RTCEngine::setRenderView(int32_t id, void* view, int64_t origin, int64_t size) {
    auto s = find(id);
    if (!s || !s->renderer || !view) return;
    auto* v = static_cast<QvlVideoRenderIosView*>(view);
    s->renderer->setView(v->shared_from_this(), origin, size);
}

void RTCEngine::startPublish() {
    if (voice_ && captureChannel_ >= 0) voice_->StartSend(captureChannel_);
}

void RTCEngine::stopPublish() {
    if (voice_ && captureChannel_ >= 0) voice_->StopSend(captureChannel_);
}

int32_t RTCEngine::attachAudio(const std::string& url) {
    auto s = std::make_shared<tagRTCStreamContext>();
    s->url = url;
    s->isPublish = true;
    {
        std::lock_guard<std::mutex> lock(streamsMutex_);
        streams_.push_back(s);
        int32_t id = NetworkKernel_Publish(kernel_, url.c_str());
        if (id > 0) s->id = id;
    }
    publishId_ = s->id;
    micAttached_ = true;
    startPublish();
    noPacing_ = true;
    flushQueues();
    return s->id;
}

void RTCEngine::detachAudio(int32_t id) {
    micAttached_ = false;
    stopPublish();
    if (auto s = find(id); s && s->isPublish) {
        NetworkKernel_Unpublish(kernel_, id);
        std::lock_guard<std::mutex> lock(streamsMutex_);
        streams_.erase(std::remove(streams_.begin(), streams_.end(), s), streams_.end());
    }
    noPacing_ = false;
    flushQueues();
    started_ = false;
    publishId_ = -1;
}

void RTCEngine::microphonePublish(const uint8_t* packet, size_t length) {
    if (!micAttached_ || publishId_ < 1 || length < 12) return;
    const int pt = packet[1] & 0x7F;
    const uint32_t ts = uint32_t(packet[4]) << 24 | uint32_t(packet[5]) << 16 | uint32_t(packet[6]) << 8 | packet[7];
    if (firstPublishTimestamp_ < 0) firstPublishTimestamp_ = ts;
    if (pt != kRtpPayloadSpeex) return;
    std::vector<uint8_t> body(length - 11);
    body[0] = 0xB2;
    memcpy(body.data() + 1, packet + 12, length - 12);
    const int32_t ms = int32_t((ts - uint32_t(firstPublishTimestamp_)) / 16);
    NetworkKernel_Send(kernel_, publishId_, body.data(), uint32_t(body.size()), ms, 0);
    micPackets_++;
}

void RTCEngine::bufferLengths(tagRTCStreamContext& s, int* audio, int* video) {
    const int channel = audioChannelOf(s);
    const std::shared_ptr<VideoReceiveStream> stream = s.hasVideo ? currentVideo() : nullptr;
    *audio = channel >= 0 && voice_ ? voice_->GetCurrentBufferMs(channel) : 0;
    *video = stream ? stream->BufferedMs() : 0;
    if (!s.isRtp && bufferedMode_) {
        *audio += queuedAudioMs_;
        *video = queuedVideoMs_;
    }
}

void RTCEngine::getStreamInfo(int32_t id, RTCStreamInfo* info) {
    auto s = find(id);
    if (!s || !info) return;
    int audio = 0, video = 0;
    bufferLengths(*s, &audio, &video);
    const bool fromTransport = s->isRtp && s->transport;
    const RTCStreamInfo transport = fromTransport ? s->transport->statistics() : RTCStreamInfo{};
    std::lock_guard<std::mutex> lock(statsMutex_);
    if (fromTransport) s->info = transport;
    s->info.bufferTimeMax = bufferedMode_ ? uint32_t(bufferTime_) : 200;
    s->info.audioBufferLength = audio;
    s->info.videoBufferLength = video;
    *info = s->info;
}

bool RTCEngine::mediaStatistics(int32_t id, RTCEngineMediaStatistics* out) {
    auto s = find(id);
    if (!s) return false;
    *out = RTCEngineMediaStatistics();
    const std::shared_ptr<VideoReceiveStream> stream = s->hasVideo ? currentVideo() : nullptr;
    const int channel = audioChannelOf(*s);
    if (stream) {
        auto v = stream->statistics();
        out->videoFramesDecoded = v.framesDecoded;
        out->videoWidth = v.width;
        out->videoHeight = v.height;
        out->videoFramesRendered = v.framesRendered;
        out->videoFramesRenderedAgainstAudio = v.framesRenderedAgainstAudio;
        out->videoFramesDroppedLate = v.framesDroppedLate;
        out->videoPacketsRecovered = v.packets.packetsRecovered;
        out->videoPacketsLost = v.packets.packetsLost;
    }
    VoiceChannelStatistics a;
    if (channel >= 0 && voice_ && voice_->GetStatistics(channel, &a)) {
        out->audioSamplesDecoded = a.samplesDecoded;
        out->audioDecodeErrors = a.decodeErrors;
        out->audioRate = a.decoderRate;
        out->audioChannels = a.decoderChannels;
        out->audioPacketsReceived = a.packetsReceived;
        out->audioPacketsLost = a.packetsLost;
    }
    out->micPacketsPublished = micPackets_;
    return true;
}

// UDP deliveries.
void RTCEngine::DeliverAudioRtp(int32_t id, const uint8_t* p, size_t n, const char*, uint16_t) {
    auto s = find(id);
    if (!s || !s->playing) return;
    if (!bufferedMode_ && !s->playbackSent.exchange(true)) send(RTCEngineMessagePlaybackStarted, id, 0);
    if (s->audioChannel >= 0) voice_->ReceivedRTPPacket(s->audioChannel, p, n);
}

void RTCEngine::DeliverAudioRtcp(int32_t id, const uint8_t* p, size_t n, const char*, uint16_t) {
    auto s = find(id);
    if (s && s->playing && s->audioChannel >= 0) voice_->ReceivedRTCPPacket(s->audioChannel, p, n);
}

void RTCEngine::DeliverVideoRtp(int32_t id, const uint8_t* p, size_t n, const char*, uint16_t) {
    auto s = find(id);
    if (!s || !s->playing) return;
    if (!bufferedMode_ && !s->playbackSent.exchange(true)) send(RTCEngineMessagePlaybackStarted, id, 0);
    if (auto video = currentVideo()) video->DeliverRtp(p, n);
}

void RTCEngine::DeliverVideoRtcp(int32_t id, const uint8_t* p, size_t n, const char*, uint16_t) {
    auto s = find(id);
    if (!s || !s->playing) return;
    if (auto video = currentVideo()) video->DeliverRtcp(p, n);
}

void RTCEngine::onTransportEvent(void* user, int32_t event, int32_t id, int32_t value) {
    auto* e = static_cast<RTCEngine*>(user);
    auto s = e->find(id);
    if (!s) return;
    switch (event) {
        case UdpTransportSubscribeFailed:
            s->connected = false;
            e->send(RTCEngineMessageConnectFailed, id, 0);
            break;
        case UdpTransportSubscribed:
            s->connected = true;
            e->send(RTCEngineMessageConnected, id, 0);
            break;
        case UdpTransportAudioDelay:
            if (s->audioChannel >= 0) e->voice_->SetRtt(s->audioChannel, value);
            e->send(RTCEngineMessageDelayMeasured, id, 0);
            break;
        case UdpTransportVideoDelay: {
            if (auto video = e->currentVideo()) video->SetRtt(value);
            e->send(RTCEngineMessageDelayMeasured, id, 0);
            break;
        }
        default: break;
    }
}

// Kernel callbacks.
void RTCEngine::onKernelMedia(int32_t id, int32_t, int32_t kind, const uint8_t* body, int32_t length, uint32_t ts, void* user) {
    auto* e = static_cast<RTCEngine*>(user);
    if (length <= 0 || (kind != KernelMediaVideo && kind != KernelMediaAudio)) return;
    auto s = e->find(id);
    if (!s || !s->playing) return;
    if (!e->bufferedMode_) {
        if (!s->playbackSent.exchange(true)) e->send(RTCEngineMessagePlaybackStarted, id, 0);
        if (kind == KernelMediaAudio) e->packetizeAudio(id, body, size_t(length));
        else e->packetizeVideo(id, body, size_t(length), ts);
    } else {
        e->enqueue(id, kind == KernelMediaAudio ? kMediaAudio : kMediaVideo, body, size_t(length), ts);
    }
}

void RTCEngine::onKernelStatistics(int32_t id, const RTCStreamInfo* info, void* user) {
    auto* e = static_cast<RTCEngine*>(user);
    auto s = e->find(id);
    if (!s || !info) return;
    std::lock_guard<std::mutex> lock(e->statsMutex_);
    s->info = *info;
}

void RTCEngine::onKernelStatus(int32_t id, int32_t status, void* user) {
    auto* e = static_cast<RTCEngine*>(user);
    auto s = e->find(id);
    if (status == KernelStatusConnectFailed) {
        if (s) s->connected = false;
        e->send(RTCEngineMessageConnectFailed, id, 0);
    } else if (status == KernelStatusConnected) {
        if (s) s->connected = true;
        e->send(RTCEngineMessageConnected, id, 0);
    } else {
        e->send(RTCEngineMessageNotPlaying, id, 0);
    }
}

void RTCEngine::packetizeAudio(int32_t id, const uint8_t* body, size_t length) {
    auto s = find(id);
    if (!s || !s->audioPacketizer || length < 1) return;
    const int channel = audioChannelOf(*s);
    // The stream's own AAC sequence header configures the decoder, before the audio behind it.
    if ((body[0] >> 4) == FlvCodecAac && length >= 4 && body[1] == kAacSequenceHeader)
        voice_->SetAudioSpecificConfig(channel, body + 2, length - 2);
    std::vector<uint8_t> packet;
    {
        std::lock_guard<std::mutex> lock(s->audioPacketizer->mutex);
        packet = RTCPacketizeAudioTag(*s->audioPacketizer, body, length);
    }
    if (!packet.empty()) voice_->ReceivedRTPPacket(channel, packet.data(), packet.size());
}

void RTCEngine::packetizeVideo(int32_t id, const uint8_t* body, size_t length, uint32_t timestamp) {
    auto s = find(id);
    if (!s || !s->videoPacketizer) return;
    std::vector<uint8_t> packet;
    {
        std::lock_guard<std::mutex> lock(s->videoPacketizer->mutex);
        packet = RTCPacketizeVideoTag(*s->videoPacketizer, body, length, timestamp);
    }
    if (!firstVideoTagSent_.exchange(true)) send(RTCEngineMessageFirstVideoTag, 0, 0);
    if (packet.empty()) return;
    if (auto video = currentVideo()) video->DeliverRtp(packet.data(), packet.size());
}

// Buffered mode.
int RTCEngine::enqueue(int32_t id, int medium, const uint8_t* body, size_t length, uint32_t ts) {
    bool start = false;
    {
        std::lock_guard<std::mutex> lock(queueMutex_);
        mediaSeen_ |= medium;
        RTCQueueItem item;
        try {
            item.body.assign(body, body + length);
        } catch (const std::bad_alloc&) {
            return 0;
        }
        item.timestamp = ts;
        item.streamId = id;
        std::mutex& m = medium == kMediaAudio ? audioQueueMutex_ : videoQueueMutex_;
        std::lock_guard<std::mutex> l(m);
        (medium == kMediaAudio ? audioQueue_ : videoQueue_).push_back(std::move(item));
    }
    if (bufferFill() == 100 && !started_.exchange(true)) {
        mediaSeenSnapshot_ = mediaSeen_.load();
        if (auto s = find(id)) s->playbackSent = true;
        start = true;
    }
    if (start) send(RTCEngineMessagePlaybackStarted, id, 0);
    return 1;
}

int RTCEngine::bufferFill() {
    const int64_t b = bufferTime_;
    int audio = 0, video = 0;
    if (mediaSeen_ & kMediaAudio) {
        std::lock_guard<std::mutex> l(audioQueueMutex_);
        if (!audioQueue_.empty()) {
            const int32_t sid = audioQueue_.front().streamId;
            int64_t newest = -1;
            for (auto it = audioQueue_.rbegin(); it != audioQueue_.rend(); ++it)
                if (it->streamId == sid) {
                    newest = it->timestamp;
                    break;
                }
            if (newest > 0) audio = int(std::max<int64_t>(0, newest - int64_t(audioQueue_.front().timestamp)));
        }
    }
    if (mediaSeen_ & kMediaVideo) {
        std::lock_guard<std::mutex> l(videoQueueMutex_);
        if (!videoQueue_.empty() && videoQueue_.back().timestamp > 0)
            video = int(std::max<int64_t>(0, int64_t(videoQueue_.back().timestamp) - int64_t(videoQueue_.front().timestamp)));
    }
    queuedAudioMs_ = audio;
    queuedVideoMs_ = video;
    if (b < 1) return 100;
    const int m = std::max(audio, video);
    if (m >= b) return 100;
    return int(std::min<int64_t>(100, int64_t(m) * 100 / b));
}

void RTCEngine::flushQueues() {
    std::lock_guard<std::mutex> lock(queueMutex_);
    {
        std::lock_guard<std::mutex> l(audioQueueMutex_);
        audioQueue_.clear();
    }
    {
        std::lock_guard<std::mutex> l(videoQueueMutex_);
        videoQueue_.clear();
    }
    audioAnchorTs_ = videoAnchorTs_ = -1;
    audioAnchorStream_ = -1;
}

void RTCEngine::audioReader() {
    while (!stop_) {
        if (!started_) {
            waitStop(20);
            continue;
        }
        RTCQueueItem item;
        {
            std::lock_guard<std::mutex> l(audioQueueMutex_);
            if (audioQueue_.empty()) {
                item.streamId = 0;
            } else {
                item = std::move(audioQueue_.front());
                audioQueue_.pop_front();
            }
        }
        if (item.streamId == 0) {
            waitStop(20);
            continue;
        }
        int64_t now = wallMs();
        const int64_t b = bufferTime_;
        if (mediaSeenSnapshot_ == kMediaVideo && audioAnchorTs_ < 0 && item.timestamp >= 1) {
            audioAnchorTs_ = item.timestamp;
            audioAnchorWall_ = now;
            audioAnchorStream_ = item.streamId;
            waitStop(int(std::min<int64_t>(queuedVideoMs_, b)));
            audioAnchorWall_ = wallMs();
        } else if (audioAnchorTs_ < 0) {
            audioAnchorTs_ = item.timestamp;
            audioAnchorWall_ = now;
            audioAnchorStream_ = item.streamId;
        }
        if (item.streamId == audioAnchorStream_ && !noPacing_) {
            auto lead = [&] { return (wallMs() - audioAnchorWall_) - (int64_t(item.timestamp) - audioAnchorTs_); };
            int64_t l = lead();
            if (l + 400 <= -10 && l + 400 > -(b + 1000)) {
                while (!stop_ && !noPacing_) {
                    l = lead();
                    if (l > -10 || l <= -(b + 1000)) break;
                    waitStop(10);
                }
            }
        }
        packetizeAudio(item.streamId, item.body.data(), item.body.size());
        bufferFill();
    }
}

void RTCEngine::videoReader() {
    while (!stop_) {
        if (!started_) {
            waitStop(20);
            continue;
        }
        RTCQueueItem item;
        {
            std::lock_guard<std::mutex> l(videoQueueMutex_);
            if (videoQueue_.empty()) {
                item.streamId = 0;
            } else {
                item = std::move(videoQueue_.front());
                videoQueue_.pop_front();
            }
        }
        if (item.streamId == 0) {
            waitStop(40);
            continue;
        }
        const int64_t b = bufferTime_;
        if (mediaSeenSnapshot_ == kMediaAudio && videoAnchorTs_ < 0 && item.timestamp >= 1) {
            videoAnchorTs_ = item.timestamp;
            videoAnchorWall_ = wallMs();
            waitStop(int(std::min<int64_t>(queuedAudioMs_, b)));
            videoAnchorWall_ = wallMs();
        } else if (videoAnchorTs_ < 0) {
            videoAnchorTs_ = item.timestamp;
            videoAnchorWall_ = wallMs();
        }
        auto lead = [&] { return (wallMs() - videoAnchorWall_) - (int64_t(item.timestamp) - videoAnchorTs_); };
        while (!stop_ && !noPacing_) {
            int64_t l = lead();
            if (l > -20 || l <= -(b + 1000)) break;
            waitStop(20);
        }
        packetizeVideo(item.streamId, item.body.data(), item.body.size(), item.timestamp);
        bufferFill();
    }
}

void RTCEngine::statisticsLoop() {
    while (!waitStop(1000)) {
        const int64_t b = bufferTime_;
        const int i1 = FirstSwitchInterval(switchConfig_[0], switchConfig_[1], b);
        const int i2 = FirstSwitchInterval(switchConfig_[2], switchConfig_[3], b);
        std::vector<std::shared_ptr<tagRTCStreamContext>> streams;
        {
            std::lock_guard<std::mutex> lock(streamsMutex_);
            streams = streams_;
        }
        for (auto& s : streams) {
            if (!s->hasVideo) continue;
            int audio = 0, video = 0;
            bufferLengths(*s, &audio, &video);
            const int held = std::max(audio, video);
            const int threshold = b > 4000 ? 2666 : int(double(2 * b) / 3.0);
            if (s->isRtp && !s->playbackSent && held > threshold && !s->playbackSent.exchange(true))
                send(RTCEngineMessagePlaybackStarted, s->id, 0);
            if (!s->connected || s->playbackSent) {
                s->noDataTicks = 0;
            } else if (++s->noDataTicks % i1 == 0) {
                send(RTCEngineMessageNotPlaying, s->id, 0);
            }
            if (s->playbackSent) {
                if (held > 0) {
                    s->stallTicks = 0;
                } else {
                    ++s->stallTicks;
                    if (s->stallTicks == 2) ++stallCount_;
                    if (s->stallTicks % 2 == 0) send(RTCEngineMessageStalled, s->id, stallCount_);
                    if (s->stallTicks % i2 == 0) send(RTCEngineMessageStallSwitch, s->id, 0);
                }
            }
        }
    }
}

// ------------------------------------------------------------------ flat interface

extern "C" {

void* RTCEngine_Create() {
    auto* e = new (std::nothrow) RTCEngine();
    if (!e) return nullptr;
    if (!e->init()) {
        delete e;
        return nullptr;
    }
    return e;
}

int32_t RTCEngine_Destroy(void* engine) {
    delete static_cast<RTCEngine*>(engine);
    return 0;
}

void RTCEngine_SetMessageCallback(void* engine, RTCEngineMessageCallback cb, void* user) {
    if (engine) static_cast<RTCEngine*>(engine)->setMessageCallback(cb, user);
}

void RTCEngine_SetUserId(void* engine, int32_t id) {
    if (engine) static_cast<RTCEngine*>(engine)->setUserId(id);
}

int32_t RTCEngine_SetAVBufferTime(void* engine, int32_t ms) {
    if (engine) static_cast<RTCEngine*>(engine)->setAVBufferTime(ms);
    return 0;
}

int32_t RTCEngine_SetSwitchConfig(void* engine, int32_t l1, int32_t o1, int32_t l2, int32_t o2) {
    if (engine) static_cast<RTCEngine*>(engine)->setSwitchConfig(l1, o1, l2, o2);
    return 0;
}

int32_t RTCEngine_PlayAV(void* engine, const char* url, int32_t flags, int32_t remoteId, const char* publishIp, int32_t port) {
    if (!engine) return -1;
    return static_cast<RTCEngine*>(engine)->playAV(url ? url : "", flags, remoteId, publishIp, port);
}

int32_t RTCEngine_StopAV(void* engine, int32_t id) {
    if (engine) static_cast<RTCEngine*>(engine)->stopAV(id);
    return 0;
}

int32_t RTCEngine_SetRenderView(void* engine, int32_t id, void* view, int64_t origin, int64_t size) {
    if (engine) static_cast<RTCEngine*>(engine)->setRenderView(id, view, origin, size);
    return 0;
}

int32_t RTCEngine_StopVideo(void*, int32_t) { return 0; }
int32_t RTCEngine_NeedVideo(void*, int32_t) { return 0; }

int32_t RTCEngine_StartPublishAV(void* engine) {
    if (engine) static_cast<RTCEngine*>(engine)->startPublish();
    return 0;
}

int32_t RTCEngine_StopPublishAV(void* engine) {
    if (engine) static_cast<RTCEngine*>(engine)->stopPublish();
    return 0;
}

int32_t RTCEngine_AttachAudio(void* engine, const char* url, int32_t) {
    if (!engine) return 0;
    return static_cast<RTCEngine*>(engine)->attachAudio(url ? url : "");
}

int32_t RTCEngine_DetachAudio(void* engine, int32_t id) {
    if (engine) static_cast<RTCEngine*>(engine)->detachAudio(id);
    return 0;
}

int32_t RTCEngine_GetStreamInfo(void* engine, int32_t id, RTCStreamInfo* info) {
    if (engine) static_cast<RTCEngine*>(engine)->getStreamInfo(id, info);
    return 0;
}
}
