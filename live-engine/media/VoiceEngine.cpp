/*
 * Moves voice both ways for numbered channels. Arriving RTP goes through a channel's receive into
 * its jitter buffer; when the playout device asks for a frame, mix lets the playing channels pull,
 * decode, resample and add their sound to it. Captured samples go the other way, through the
 * sending channels' encoders to their transports. The public calls look a channel up under the
 * engine's mutex and then work under the channel's own; the engine's mutex is never taken while a
 * channel's is held. Init starts the playout and has to come before CreateChannel.
 */
#include "live-engine/media/VoiceEngine.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <deque>

#include "live-engine/media/AudioCodecs.h"
#include "live-engine/media/AudioVideoSync.h"
#include "live-engine/media/JitterBuffer.h"
#include "live-engine/media/Rtp.h"
#include "live-engine/media/Transport.h"
#include "platform/media/codecs/AVFunctions.h"

namespace {
// Steady clock, so differences stay right when the wall clock is set; the value itself is no time
// of day.
int64_t voiceNowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Converts decoded audio to the playout format.
class Resampler {
public:
    // A live swr_ implies that av_ was found, since convert creates the one through the other.
    ~Resampler() {
        if (swr_) av_->swr_free(&swr_);
    }
    // Appends to out, so packet after packet can be queued. Input is interleaved, mono or stereo;
    // other formats are refused and leave out unchanged. The context is kept while rate and
    // channel count stay the same, so the filter's history carries over packet borders.
    bool convert(const std::vector<int16_t>& in, int rate, int channels, std::deque<int16_t>& out) {
        if (channels < 1 || channels > 2 || rate <= 0) return false;
        if (!av_ && !(av_ = AVFunctions::opened())) return false;
        if (!swr_ || rate != rate_ || channels != channels_) {
            // A new input format needs a new context, and what the old one still held back is
            // dropped. After a failure below, swr_ is null again and the next call tries anew.
            av_->swr_free(&swr_);
            AVChannelLayout inLayout, outLayout;
            av_->av_channel_layout_default(&inLayout, channels);
            av_->av_channel_layout_default(&outLayout, kPlayoutChannels);
            if (av_->swr_alloc_set_opts2(&swr_, &outLayout, AV_SAMPLE_FMT_S16, kPlayoutRate, &inLayout, AV_SAMPLE_FMT_S16, rate,
                                         0, nullptr) < 0 ||
                av_->swr_init(swr_) < 0) {
                av_->swr_free(&swr_);
                return false;
            }
            rate_ = rate;
            channels_ = channels;
        }
        const int inSamples = int(in.size()) / channels;
        // Room for the scaled length plus 256 samples for what the context kept from earlier
        // calls: 320 input samples at kPlayoutRate get room for 576 per channel.
        const int outMax = int(int64_t(inSamples) * kPlayoutRate / rate) + 256;
        std::vector<int16_t> buf(size_t(outMax) * kPlayoutChannels);
        const uint8_t* src = reinterpret_cast<const uint8_t*>(in.data());
        uint8_t* dst = reinterpret_cast<uint8_t*>(buf.data());
        int n = av_->swr_convert(swr_, &dst, outMax, &src, inSamples);
        // Zero is no failure: the resampler may hold a short input back until more arrives.
        if (n <= 0) return n == 0;
        // swr_convert counts samples per channel, while the buffer is interleaved.
        out.insert(out.end(), buf.begin(), buf.begin() + long(n) * kPlayoutChannels);
        return true;
    }

private:
    const AVFunctions* av_ = nullptr;  // found at the first conversion: a channel may never play
    SwrContext* swr_ = nullptr;
    int rate_ = 0, channels_ = 0;
};
}  // namespace

// One channel's receive, playout and send state. receive, receiveRtcp, pull and capture take no
// lock themselves; the engine holds mutex around them.
class VoiceChannel {
public:
    // Guards everything of the channel: taken by the engine's calls, the playout thread (pull),
    // the capture thread (encode and send) and the receiving threads; under it the channel's
    // transport sends (NACKs, reports, media).
    std::mutex mutex;
    bool receiving = false, playing = false, sending = false;
    bool rtcp = false, nack = false;
    int nackMax = 0;
    uint32_t localSsrc = 0, remoteSsrc = 0;
    Transport* transport = nullptr;
    JitterBuffer jitter;
    std::map<int, std::unique_ptr<AudioDecoder>> decoders;
    // Read when the AAC decoder is created, so a change takes effect only once that decoder is
    // dropped.
    std::vector<uint8_t> aacConfig;
    Resampler resampler;
    std::deque<int16_t> pcm;  // playout format
    std::unique_ptr<AudioEncoder> encoder;
    uint16_t sendSequence = 0;
    // Counts the samples handed to the encoder, whether or not a packet came of them.
    uint32_t sendTimestamp = 0;
    VoiceChannelStatistics stats;
    int lastFrameSamples = 320;
    int lastRate = 16000;
    int lastDecoderType = 0;
    int64_t lastRtcpMs = 0;
    // 0 means that no sender report has come yet.
    uint32_t lastSr = 0;
    int64_t lastSrArrivalMs = 0;
    // Until this is set highestSequence means nothing, as 0 is a valid sequence number.
    bool haveSequence = false;
    uint16_t highestSequence = 0;
    int rttMs = 0;
    bool started = false;
    // The sender's clock from its last report, and where the playout stands: the RTP timestamp
    // just behind the decoded samples (in the codec's RTP clock) and the last one heard.
    SenderClock senderClock;
    uint32_t pcmTailTimestamp = 0;
    int pcmRtpRate = 0;
    AudioPlayout playout;

    explicit VoiceChannel(size_t capacity) : jitter(16000, capacity) {}

    // Creates the decoder at the first packet of a payload type and keeps it, because decoders
    // carry state from packet to packet. The pointer stays owned by the map. A failed creation is
    // not remembered, so the next packet of that type tries again.
    AudioDecoder* decoderFor(int pt) {
        auto it = decoders.find(pt);
        if (it != decoders.end()) return it->second.get();
        const AudioCodecInfo* info = AudioCodecByPayloadType(pt);
        if (!info) return nullptr;
        std::unique_ptr<AudioDecoder> d = info->decoderType == kDecoderAac ? CreateAacDecoder(aacConfig.data(), aacConfig.size())
                                                                           : CreateAudioDecoder(info->decoderType);
        if (!d) return nullptr;
        AudioDecoder* raw = d.get();
        decoders[pt] = std::move(d);
        return raw;
    }

    // Packets that do not parse or whose payload type is unknown are dropped before they touch the
    // sequence state or the statistics.
    void receive(const uint8_t* data, size_t length) {
        RtpHeader h;
        if (!RtpParse(data, length, &h)) return;
        const AudioCodecInfo* info = AudioCodecByPayloadType(h.payloadType);
        if (!info) return;
        jitter.setClockRate(info->clockRate);
        if (nack && haveSequence && transport && rtcp) {
            std::vector<uint16_t> lost;
            // Lists the gap between the highest number so far and this packet, at most nackMax
            // entries. With 10 as the highest, packet 14 asks for 11, 12 and 13. The 16-bit
            // counter wraps, so a gap across 65535 is listed too.
            for (uint16_t s = uint16_t(highestSequence + 1); s != h.sequence && int(lost.size()) < nackMax; ++s)
                lost.push_back(s);
            // A packet from behind gives a huge unsigned distance, for example 8 after 10 gives
            // 65534, and so asks for nothing. A forward jump of 1000 or more is not chased either.
            if (!lost.empty() && uint16_t(h.sequence - highestSequence) < 1000) {
                auto p = RtcpBuildNack(localSsrc, remoteSsrc ? remoteSsrc : h.ssrc, lost);
                transport->SendRtcp(p.data(), p.size());
            }
        }
        // The signed 16-bit difference orders numbers across the wrap: 2 after 65535 is 3 ahead
        // and becomes the highest, while a late packet leaves it alone.
        if (!haveSequence || int16_t(h.sequence - highestSequence) > 0) highestSequence = h.sequence;
        haveSequence = true;
        JitterPacket p;
        p.sequence = h.sequence;
        p.timestamp = h.timestamp;
        p.payloadType = h.payloadType;
        // Copied, since the packet waits in the jitter buffer after the caller's data is gone.
        p.payload.assign(h.payload, h.payload + h.payloadLength);
        p.arrivalMs = voiceNowMs();
        jitter.insert(std::move(p));
        stats.packetsReceived++;
    }

    void receiveRtcp(const uint8_t* data, size_t length) {
        std::vector<RtcpPacketView> packets;
        if (!RtcpSplit(data, length, &packets)) return;
        for (const auto& p : packets)
            if (uint32_t seconds, fraction, rtp; RtcpParseSenderInfo(p, &seconds, &fraction, &rtp)) {
                // The middle 32 bits of the NTP time, which a receiver report sends back: seconds
                // 0x00012345 and fraction 0x80000000 give 0x23458000.
                lastSr = seconds << 16 | fraction >> 16;
                lastSrArrivalMs = voiceNowMs();
                senderClock.valid = true;
                senderClock.rtpTimestamp = rtp;
                senderClock.ntpMs = NtpToMs(seconds, fraction);
            }
    }

    // Decodes until one 10 ms frame of playout is there, concealing lost packets.
    void pull(std::vector<int16_t>& frame) {
        const size_t need = static_cast<size_t>(kPlayoutRate) / 100 * kPlayoutChannels;
        const int64_t now = voiceNowMs();
        while (pcm.size() < need) {
            int missing = 0;
            auto packet = jitter.pop(now, &missing);
            if (!packet) break;
            AudioDecoder* d = decoderFor(packet->payloadType);
            // A packet without a decoder is thrown away and the next one tried.
            if (!d) continue;
            std::vector<int16_t> out;
            // Only gaps after the first decoded packet are filled; before it there is no sound to
            // continue. The concealment goes into out first, so it is heard ahead of the packet
            // that follows the gap.
            if (missing > 0 && started) {
                stats.samplesConcealed += uint64_t(d->conceal(missing, &out));
                stats.packetsLost += uint64_t(missing);
            }
            int n = d->decode(packet->payload.data(), packet->payload.size(), &out);
            // A refused packet counts as an error and, like one that yields no samples, is
            // replaced by one packet's worth of concealment. n then holds the concealed length,
            // which the timestamp below relies on.
            if (n < 0) stats.decodeErrors++;
            if (n > 0) stats.samplesDecoded += uint64_t(n);
            else stats.samplesConcealed += uint64_t(n = d->conceal(1, &out));
            started = true;
            stats.decoderRate = d->sampleRate();
            stats.decoderChannels = d->channels();
            stats.playoutTimestamp = packet->timestamp;
            resampler.convert(out, d->sampleRate(), d->channels(), pcm);
            if (const AudioCodecInfo* info = AudioCodecByPayloadType(packet->payloadType); info && d->sampleRate() > 0) {
                pcmRtpRate = info->clockRate;
                // Converts the sample count from the decoder's rate to the RTP clock: 960 samples
                // at 48000 Hz in a 16000 Hz clock move the tail by 320.
                pcmTailTimestamp = packet->timestamp + uint32_t(int64_t(n > 0 ? n : 0) * info->clockRate / d->sampleRate());
            }
        }
        if (pcm.size() >= need) {
            if (pcmRtpRate > 0) {
                // The first sample of this frame is what is heard now.
                const int64_t queued = int64_t(pcm.size() / kPlayoutChannels) * pcmRtpRate / kPlayoutRate;
                playout.valid = true;
                // Counts back from the tail over what is still queued, before the frame is taken
                // out. With the tail at 5000 and 30 ms queued in a 16000 Hz clock, 480 units are
                // queued and the frame starts at 4520.
                playout.rtpTimestamp = pcmTailTimestamp - uint32_t(queued);
                playout.localMs = now;
            }
            for (size_t i = 0; i < need; ++i) {
                // Summed in int and clipped, since 30000 + 10000 would wrap to a negative sample
                // in 16 bits; it becomes 32767.
                int v = frame[i] + pcm.front();
                frame[i] = int16_t(v > 32767 ? 32767 : (v < -32768 ? -32768 : v));
                pcm.pop_front();
            }
            stats.framesPlayed++;
        }
        // At most one report a second, and none before the first packet has arrived.
        if (rtcp && transport && now - lastRtcpMs >= 1000 && stats.packetsReceived) {
            lastRtcpMs = now;
            RtcpReportBlock b;
            b.ssrc = remoteSsrc;
            b.extendedHighestSequence = highestSequence;
            b.cumulativeLost = int32_t(stats.packetsLost);
            b.lastSr = lastSr;
            // The delay is in units of 1/65536 second, so 500 ms become 32768. It is 0 while there
            // is no sender report to refer to.
            b.delaySinceLastSr = lastSr ? uint32_t((now - lastSrArrivalMs) * 65536 / 1000) : 0;
            auto rr = RtcpBuildReceiverReport(localSsrc, &b);
            transport->SendRtcp(rr.data(), rr.size());
        }
    }

    void capture(const int16_t* samples, size_t count) {
        if (!encoder) return;
        AudioEncoder::Result r = encoder->encode(sendTimestamp, samples, count);
        // Advances even when the encoder returns nothing or no transport is set, so the timestamps
        // keep pace with the captured time. The sequence number moves only with a packet that is
        // built, so the receiver does not take a silent stretch for loss.
        sendTimestamp += uint32_t(count);
        if (r.bytes.empty() || !transport) return;
        auto packet =
            RtpBuild(uint8_t(r.payloadType), false, sendSequence++, r.timestamp, localSsrc, r.bytes.data(), r.bytes.size());
        transport->SendRtp(packet.data(), packet.size());
        stats.packetsSent++;
    }
};

VoiceEngine::VoiceEngine() = default;

VoiceEngine::~VoiceEngine() {
    // The device callbacks use this and the channel list, so both devices are stopped before the
    // members are destroyed.
    playout_.stop();
    capture_.stop();
}

int VoiceEngine::Init() {
    // A second call does nothing, so the playout device is started once.
    if (initialised_) return 0;
    initialised_ = true;
    playout_.start([this](std::vector<int16_t>& frame) { mix(frame); });
    return 0;
}

// Returns a shared reference, so a channel deleted meanwhile lives until the caller is done with
// it. mutex_ is released on return, before the caller locks the channel.
std::shared_ptr<VoiceChannel> VoiceEngine::find(int channel) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = channels_.find(channel);
    if (it == channels_.end()) {
        lastError_ = 8002;  // no such channel
        return nullptr;
    }
    return it->second;
}

int VoiceEngine::CreateChannel(size_t capacity) {
    if (!initialised_) return -1;
    std::lock_guard<std::mutex> lock(mutex_);
    // Numbers count up and are not reused, so a stale number cannot reach a newer channel.
    int id = nextChannel_++;
    channels_[id] = std::make_shared<VoiceChannel>(capacity);
    return id;
}

int VoiceEngine::DeleteChannel(int channel) {
    {
        // The scope ends the lock before updateCapture, which takes mutex_ again; holding it would
        // deadlock. Removing the last sending channel stops the capture there.
        std::lock_guard<std::mutex> lock(mutex_);
        if (!channels_.erase(channel)) return -1;
    }
    updateCapture();
    return 0;
}

// Makes up a whole function body: finds channel, returns -1 if it does not exist, runs body with c
// locked and returns 0. Several statements are joined by semicolons, as a comma outside
// parentheses would split the macro's argument.
#define WITH_CHANNEL(body)                      \
    auto c = find(channel);                     \
    if (!c) return -1;                          \
    std::lock_guard<std::mutex> lock(c->mutex); \
    body;                                       \
    return 0;

int VoiceEngine::StartReceive(int channel) { WITH_CHANNEL(c->receiving = true) }
int VoiceEngine::StopReceive(int channel) { WITH_CHANNEL(c->receiving = false) }
int VoiceEngine::StartPlayout(int channel) { WITH_CHANNEL(c->playing = true) }
int VoiceEngine::StopPlayout(int channel) { WITH_CHANNEL(c->playing = false) }
// The transport is not owned and must outlive its registration. Its sends run under the channel's
// lock, so calling back into the engine for the same channel from a send would deadlock.
int VoiceEngine::RegisterExternalTransport(int channel, Transport* t) { WITH_CHANNEL(c->transport = t) }
// Waits for the channel's lock, so once it returns no send of this channel is still using the old
// transport.
int VoiceEngine::DeRegisterExternalTransport(int channel) { WITH_CHANNEL(c->transport = nullptr) }
int VoiceEngine::SetRTCPStatus(int channel, bool on) { WITH_CHANNEL(c->rtcp = on) }
int VoiceEngine::SetNACKStatus(int channel, bool on, int maxPackets) { WITH_CHANNEL(c->nack = on; c->nackMax = maxPackets) }
int VoiceEngine::SetSsrcs(int channel, uint32_t local, uint32_t remote) {
    WITH_CHANNEL(c->localSsrc = local; c->remoteSsrc = remote)
}
int VoiceEngine::SetInitialPlayoutDelay(int channel, int ms) { WITH_CHANNEL(c->jitter.setInitialDelay(ms)) }
int VoiceEngine::SetMinimumPlayoutDelay(int channel, int ms) { WITH_CHANNEL(c->jitter.setMinimumDelay(ms)) }
int VoiceEngine::SetMaximumPlayoutDelay(int channel, int ms) { WITH_CHANNEL(c->jitter.setMaximumDelay(ms)) }
int VoiceEngine::SetRtt(int channel, int ms) { WITH_CHANNEL(c->rttMs = ms) }
// A config equal to the stored one keeps the running decoder and its state. A different one drops
// the AAC decoder, and the next AAC packet creates another from the new bytes. More than 64 bytes
// are ignored, still with 0 as the result.
int VoiceEngine::SetAudioSpecificConfig(int channel, const uint8_t* config, size_t length) {
    WITH_CHANNEL(if (length <= 64 && (c->aacConfig.size() != length || memcmp(c->aacConfig.data(), config, length) != 0)) {
        c->aacConfig.assign(config, config + length);
        c->decoders.erase(kRtpPayloadAac);
    })
}

int VoiceEngine::SetSendCodec(int channel, const std::string& name, int clockRate) {
    auto c = find(channel);
    if (!c) return -1;
    // Created before the channel is locked, so playout and receiving do not wait for it. If the
    // name or rate is refused, the previous encoder stays in use.
    auto encoder = CreateSpeechEncoder(name, clockRate);
    if (!encoder) return -1;
    std::lock_guard<std::mutex> lock(c->mutex);
    c->encoder = std::move(encoder);
    return 0;
}

int VoiceEngine::StartSend(int channel) {
    {
        // The channel's lock has to be gone before updateCapture, which locks the channels one by
        // one.
        auto c = find(channel);
        if (!c) return -1;
        std::lock_guard<std::mutex> lock(c->mutex);
        c->sending = true;
    }
    updateCapture();
    return 0;
}

int VoiceEngine::StopSend(int channel) {
    {
        auto c = find(channel);
        if (!c) return -1;
        std::lock_guard<std::mutex> lock(c->mutex);
        c->sending = false;
    }
    updateCapture();
    return 0;
}

// Runs the microphone exactly while some channel sends. It takes mutex_ first and a channel's lock
// inside it; code taking them the other way round could deadlock. The device is started and
// stopped with both released, because its callback needs them too.
void VoiceEngine::updateCapture() {
    bool any = false;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (auto& [id, c] : channels_) {
            std::lock_guard<std::mutex> l(c->mutex);
            any = any || c->sending;
        }
    }
    if (any && !capture_.recording()) capture_.start([this](const int16_t* s, size_t n) { capture(s, n); });
    else if (!any && capture_.recording()) capture_.stop();
}

int VoiceEngine::ReceivedRTPPacket(int channel, const uint8_t* data, size_t length) {
    auto c = find(channel);
    if (!c) return -1;
    std::lock_guard<std::mutex> lock(c->mutex);
    // While receiving is off, packets are dropped and the call still returns 0.
    if (c->receiving) c->receive(data, length);
    return 0;
}

int VoiceEngine::ReceivedRTCPPacket(int channel, const uint8_t* data, size_t length) {
    auto c = find(channel);
    if (!c) return -1;
    std::lock_guard<std::mutex> lock(c->mutex);
    if (c->receiving) c->receiveRtcp(data, length);
    return 0;
}

int VoiceEngine::GetCurrentBufferMs(int channel) {
    auto c = find(channel);
    if (!c) return 0;
    std::lock_guard<std::mutex> lock(c->mutex);
    // Only whole 10 ms frames are ever pulled: a shorter remainder waits for the next packet
    // and is not sound that will be heard.
    const size_t frame = static_cast<size_t>(kPlayoutRate) / 100 * kPlayoutChannels;
    // The division comes first, so 25 ms of queued sound count as 20.
    const int queued = int(c->pcm.size() / frame * 10);
    return c->jitter.currentBufferMs() + queued;
}

bool VoiceEngine::GetAudioSyncState(int channel, AudioSyncState* state) {
    auto c = find(channel);
    if (!c) return false;
    std::lock_guard<std::mutex> lock(c->mutex);
    // state is filled even when the result is false; it is usable only after a sender report has
    // come and a frame has been played.
    state->sender = c->senderClock;
    state->sender.clockRate = c->pcmRtpRate;
    state->playout = c->playout;
    return state->sender.valid && state->playout.valid && c->pcmRtpRate > 0;
}

bool VoiceEngine::GetStatistics(int channel, VoiceChannelStatistics* stats) {
    auto c = find(channel);
    if (!c) return false;
    std::lock_guard<std::mutex> lock(c->mutex);
    *stats = c->stats;
    // Only the jitter buffer's share; GetCurrentBufferMs adds the decoded sound on top.
    stats->currentBufferMs = c->jitter.currentBufferMs();
    return true;
}

// Works on a copy of the list, so decoding does not hold up channel lookups, and a channel deleted
// during the pass stays alive to its end.
void VoiceEngine::mix(std::vector<int16_t>& frame) {
    std::vector<std::shared_ptr<VoiceChannel>> channels;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (auto& [id, c] : channels_) channels.push_back(c);
    }
    for (auto& c : channels) {
        std::lock_guard<std::mutex> lock(c->mutex);
        if (c->playing) c->pull(frame);
    }
}

void VoiceEngine::capture(const int16_t* samples, size_t count) {
    std::vector<std::shared_ptr<VoiceChannel>> channels;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (auto& [id, c] : channels_) channels.push_back(c);
    }
    for (auto& c : channels) {
        std::lock_guard<std::mutex> lock(c->mutex);
        // The sending channels get the same samples, each through its own encoder, sequence and
        // timestamp.
        if (c->sending) c->capture(samples, count);
    }
}
