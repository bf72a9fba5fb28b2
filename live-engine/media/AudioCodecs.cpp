/*
 * Turns 16-bit PCM into Speex or AAC packets and back, behind the common AudioEncoder and
 * AudioDecoder interfaces. A codec table links payload types, names and rates, and the factories
 * at the end use it or a decoder type to pick a class. Encoders collect samples across calls and
 * hand out at most one packet per call; decoders append PCM to the caller's vector and return the
 * samples produced per channel. AAC goes through the libavcodec function table, so its factories
 * return nullptr when that table is absent. Instances keep codec state without locking, so each
 * one serves one thread at a time.
 */
#include "live-engine/media/AudioCodecs.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <deque>
#include <strings.h>

#include <speex/speex.h>

#include "live-engine/media/Rtp.h"
#include "platform/media/codecs/AVFunctions.h"

// Built once on first use and never changed, so the pointers the two lookups return stay valid
// while the program runs.
const std::vector<AudioCodecInfo>& AudioCodecTable() {
    static const std::vector<AudioCodecInfo> table = {
        {kRtpPayloadSpeexNarrow, "speex", 8000, 160, 1, 11000, kDecoderSpeexNarrow},
        {kRtpPayloadSpeex, "speex", 16000, 320, 1, 22000, kDecoderSpeexWide},
        {kRtpPayloadAac, "aac", 48000, 2048, 2, 32000, kDecoderAac},
    };
    return table;
}

const AudioCodecInfo* AudioCodecByPayloadType(int pt) {
    for (const auto& c : AudioCodecTable())
        if (c.payloadType == pt) return &c;
    return nullptr;
}

// The name is compared without regard to case, but the rate must match exactly, since "speex" is
// listed at two rates: 8000 finds the narrowband row, 16000 the wideband one, and 44100 finds
// nothing.
const AudioCodecInfo* AudioCodecByName(const std::string& name, int rate) {
    for (const auto& c : AudioCodecTable())
        if (strcasecmp(c.name, name.c_str()) == 0 && c.clockRate == rate) return &c;
    return nullptr;
}

// This is the nominal rate of the type. An AAC decoder may report another through sampleRate()
// once it has seen the stream.
int AudioDecoderSampleRate(int type) {
    switch (type) {
        case kDecoderSpeexNarrow: return 8000;
        case kDecoderSpeexWide: return 16000;
        case kDecoderAac: return 48000;
        default: return -1;
    }
}

namespace {

class SpeexEncoder : public AudioEncoder {
public:
    explicit SpeexEncoder(const AudioCodecInfo& info) : info_(info) {
        const bool wide = info.clockRate == 16000;
        state_ = speex_encoder_init(wide ? &speex_wb_mode : &speex_nb_mode);
        // The mode decides the frame length, so it is read back from the codec: 160 samples in
        // narrowband, 320 in wideband, 20 ms in both cases.
        speex_encoder_ctl(state_, SPEEX_GET_FRAME_SIZE, &frameSize_);
        int complexity = 3, vbr = 0, quality = 6, vad = 1, bitrate = info.bitrate;
        speex_encoder_ctl(state_, SPEEX_SET_COMPLEXITY, &complexity);
        speex_encoder_ctl(state_, SPEEX_SET_VAD, &vad);
        speex_encoder_ctl(state_, SPEEX_SET_VBR, &vbr);
        speex_encoder_ctl(state_, SPEEX_SET_QUALITY, &quality);
        // The bit rate has to come last: Speex applies it by choosing the highest quality that
        // fits the rate, which replaces the quality set just above.
        speex_encoder_ctl(state_, SPEEX_SET_BITRATE, &bitrate);
        speex_bits_init(&bits_);
    }
    ~SpeexEncoder() override {
        speex_bits_destroy(&bits_);
        speex_encoder_destroy(state_);
    }
    // Returns an empty result until a whole frame has gathered, and the packet carries the time of
    // its first sample. With 320-sample frames, calls of 160 samples at times 0 and 160 give
    // nothing, then one packet stamped 0.
    Result encode(uint32_t ts, const int16_t* samples, size_t count) override {
        Result r;
        if (buffer_.empty()) firstTimestamp_ = ts;
        buffer_.insert(buffer_.end(), samples, samples + count);
        if (buffer_.size() < size_t(frameSize_)) return r;
        auto f = std::vector<float>(size_t(frameSize_));
        // Speex takes floats in the 16-bit range, so the samples are not scaled to ±1 as they are
        // for AAC.
        for (int i = 0; i < frameSize_; ++i) f[size_t(i)] = buffer_[size_t(i)];
        buffer_.erase(buffer_.begin(), buffer_.begin() + frameSize_);
        // Without the reset the packet would also contain the bits of the frames before it.
        speex_bits_reset(&bits_);
        speex_encode(state_, f.data(), &bits_);
        char out[640];
        int n = speex_bits_write(&bits_, out, sizeof out);
        r.bytes.assign(out, out + (n > 0 ? n : 0));
        r.timestamp = firstTimestamp_;
        r.payloadType = info_.payloadType;
        r.speech = true;
        // Finds the time of the first sample left over by counting back from the end of this
        // call's input. With an empty buffer, 480 samples at time 1000 and a 320-sample frame, 160
        // remain and the result is 1000 + (480 - 160) = 1320. If more remains than this call
        // brought, the unsigned subtraction wraps and the sum still comes out right.
        if (!buffer_.empty()) firstTimestamp_ = ts + uint32_t(count - buffer_.size());
        return r;
    }
    int sampleRate() const override { return info_.clockRate; }
    int channels() const override { return 1; }
    size_t maxEncodedBytes() const override { return size_t(info_.clockRate / 50); }

private:
    AudioCodecInfo info_;
    void* state_ = nullptr;
    SpeexBits bits_;
    int frameSize_ = 320;
    std::vector<int16_t> buffer_;
    // Time of buffer_[0]; it has meaning only while buffer_ holds samples.
    uint32_t firstTimestamp_ = 0;
};

class SpeexDecoder : public AudioDecoder {
public:
    explicit SpeexDecoder(int rate) : rate_(rate) {
        state_ = speex_decoder_init(rate == 16000 ? &speex_wb_mode : &speex_nb_mode);
        speex_decoder_ctl(state_, SPEEX_GET_FRAME_SIZE, &frameSize_);
        speex_bits_init(&bits_);
        // speex_decode writes a whole frame here on each call, so the size must equal frameSize_.
        output_.assign(size_t(frameSize_), 0.f);
    }
    ~SpeexDecoder() override {
        speex_bits_destroy(&bits_);
        speex_decoder_destroy(state_);
    }
    // Rejected input gives 0 rather than an error code. If a later frame in the packet fails, the
    // samples of the earlier ones are kept and counted.
    int decode(const uint8_t* data, size_t length, std::vector<int16_t>* out) override {
        if (!data || length == 0 || length > 4096) return 0;
        speex_bits_read_from(&bits_, reinterpret_cast<const char*>(data), int(length));
        int produced = 0;
        // A packet may hold several frames; stop at the end of the bits or at an error.
        for (int frames = 0; frames < 16; ++frames) {
            // A Speex frame opens with a wideband flag and a four-bit mode, so fewer than five
            // bits can only be padding.
            if (speex_bits_remaining(&bits_) < 5) break;
            if (speex_decode(state_, &bits_, output_.data()) != 0) break;
            append(out);
            produced += frameSize_;
        }
        return produced;
    }
    // Passing null instead of bits makes Speex extrapolate from its decoder state, so this must
    // run on the same instance that decodes the stream. The argument counts codec frames, while
    // the result counts samples.
    int conceal(int frames, std::vector<int16_t>* out) override {
        int produced = 0;
        for (int i = 0; i < frames; ++i) {
            if (speex_decode(state_, nullptr, output_.data()) != 0) break;
            append(out);
            produced += frameSize_;
        }
        return produced;
    }
    int sampleRate() const override { return rate_; }
    int channels() const override { return 1; }
    int frameSize() const override { return frameSize_; }

private:
    void append(std::vector<int16_t>* out) {
        for (float v : output_) {
            // The clamp must precede the cast, because converting a float outside the int16_t
            // range is undefined behaviour.
            if (v > 32767.f) v = 32767.f;
            if (v < -32768.f) v = -32768.f;
            out->push_back(int16_t(v));  // toward zero
        }
    }
    int rate_;
    void* state_ = nullptr;
    SpeexBits bits_;
    int frameSize_ = 320;
    std::vector<float> output_;
};

// Usable only after open() has returned true, since encode() uses the context, frame and packet
// without checking them. The destructor also copes with an open() that stopped halfway, because
// the libavcodec free functions accept null pointers.
class AacEncoder : public AudioEncoder {
public:
    static constexpr size_t kMaxFrameBytes = 4096;

    explicit AacEncoder(const AudioCodecInfo& info) : info_(info), rate_(std::min(info.clockRate, 48000)) {}
    ~AacEncoder() override {
        if (!av_) return;
        av_->avcodec_free_context(&ctx_);
        av_->av_frame_free(&frame_);
        av_->av_packet_free(&packet_);
    }
    bool open() {
        if (info_.channels != 2) return false;  // the encoder is configured for stereo only
        if (!av_) return false;
        const AVCodec* codec = av_->avcodec_find_encoder_by_name("aac");
        if (!codec || !(ctx_ = av_->avcodec_alloc_context3(codec))) return false;
        ctx_->sample_fmt = AV_SAMPLE_FMT_FLTP;
        ctx_->sample_rate = rate_;
        av_->av_channel_layout_default(&ctx_->ch_layout, 2);
        ctx_->bit_rate = info_.bitrate;
        ctx_->profile = FF_PROFILE_AAC_LOW;
        // The frame size is known only once the codec is open, so the frame is allocated after
        // this. A size of zero must be refused here, or the loop in encode() would never end.
        if (av_->avcodec_open2(ctx_, codec, nullptr) < 0 || ctx_->frame_size <= 0) return false;
        frame_ = av_->av_frame_alloc();
        packet_ = av_->av_packet_alloc();
        if (!frame_ || !packet_) return false;
        frame_->format = AV_SAMPLE_FMT_FLTP;
        frame_->sample_rate = rate_;
        frame_->nb_samples = ctx_->frame_size;
        if (av_->av_channel_layout_copy(&frame_->ch_layout, &ctx_->ch_layout) < 0) return false;
        return av_->av_frame_get_buffer(frame_, 0) >= 0;
    }
    // Ignores the caller's time and numbers packets by its own sample count. The count argument
    // covers both channels: with 1024-sample frames, 2048 interleaved values are needed, so calls
    // of 960 values encode a frame on the third call and leave 832 waiting.
    Result encode(uint32_t, const int16_t* samples, size_t count) override {
        Result r;
        input_.insert(input_.end(), samples, samples + count);
        const size_t frameSamples = size_t(ctx_->frame_size) * 2;
        while (input_.size() >= frameSamples) {
            // The encoder may still hold a reference to the buffer of the previous frame; this
            // gives the frame its own copy in that case, so the writes below cannot alter it.
            if (av_->av_frame_make_writable(frame_) < 0) return r;
            auto* left = reinterpret_cast<float*>(frame_->data[0]);
            auto* right = reinterpret_cast<float*>(frame_->data[1]);
            for (int i = 0; i < ctx_->frame_size; ++i) {
                left[i] = float(input_[size_t(2 * i)]) / 32768.f;
                right[i] = float(input_[size_t(2 * i + 1)]) / 32768.f;
            }
            input_.erase(input_.begin(), input_.begin() + std::ptrdiff_t(frameSamples));  // the surplus waits
            if (av_->avcodec_send_frame(ctx_, frame_) < 0) return r;
            // One frame in does not mean one packet out: the encoder may hold frames back at
            // first, so everything available is moved to ready_.
            while (av_->avcodec_receive_packet(ctx_, packet_) == 0) {
                if (packet_->size > 0 && size_t(packet_->size) <= kMaxFrameBytes)
                    ready_.emplace_back(packet_->data, packet_->data + packet_->size);
                av_->av_packet_unref(packet_);
            }
        }
        if (ready_.empty()) return r;
        r.bytes = std::move(ready_.front());
        ready_.pop_front();
        r.timestamp = timestamp_;
        // Advances by samples per channel and only when a packet is handed out, giving 0, 1024,
        // 2048 and so on for 1024-sample frames.
        timestamp_ += uint32_t(ctx_->frame_size);
        r.payloadType = info_.payloadType;
        r.speech = true;
        return r;
    }
    int sampleRate() const override { return rate_; }
    int channels() const override { return 2; }
    size_t maxEncodedBytes() const override {
        if (rate_ < 1000) return 0;
        // Bytes per millisecond, rounded up by one, times the packet's milliseconds, doubled. For
        // the table's AAC row: (32000 / 8000 + 1) * (2048 / 48) * 2 = 5 * 42 * 2 = 420, in integer
        // division.
        return size_t((info_.bitrate / 8000 + 1) * (info_.packetSize / (rate_ / 1000)) * 2);
    }

private:
    AudioCodecInfo info_;
    int rate_;
    const AVFunctions* av_ = AVFunctions::opened();  // nullptr: no codecs here, no encoder
    AVCodecContext* ctx_ = nullptr;
    AVFrame* frame_ = nullptr;
    AVPacket* packet_ = nullptr;
    std::vector<int16_t> input_;  // interleaved, not yet encoded
    std::deque<std::vector<uint8_t>> ready_;
    uint32_t timestamp_ = 0;
};

class AacDecoder : public AudioDecoder {
public:
    bool open(const uint8_t* asc, size_t length) {
        if (!av_) return false;
        const AVCodec* codec = av_->avcodec_find_decoder(AV_CODEC_ID_AAC);
        if (!codec) return false;
        ctx_ = av_->avcodec_alloc_context3(codec);
        if (!ctx_) return false;
        // Default: AAC-LC, 48000 Hz, stereo, the configuration the pipeline assumes when a
        // stream sends none.
        static const uint8_t kDefault[2] = {0x11, 0x90};
        if (!asc || length < 2 || length > 64) {
            asc = kDefault;
            length = 2;
        }
        // The context takes ownership and releases this with libavcodec's own allocator, so it
        // must come from av_mallocz. The zeroed padding is required because the bit reader may
        // read past the end. It has to be in place before avcodec_open2, which parses it.
        ctx_->extradata = static_cast<uint8_t*>(av_->av_mallocz(length + AV_INPUT_BUFFER_PADDING_SIZE));
        if (!ctx_->extradata) return false;
        memcpy(ctx_->extradata, asc, length);
        ctx_->extradata_size = int(length);
        if (av_->avcodec_open2(ctx_, codec, nullptr) < 0) return false;
        frame_ = av_->av_frame_alloc();
        packet_ = av_->av_packet_alloc();
        // Provisional values: convert() replaces them with those of the decoded frames.
        rate_ = ctx_->sample_rate > 0 ? ctx_->sample_rate : 48000;
        channels_ = ctx_->ch_layout.nb_channels > 0 ? ctx_->ch_layout.nb_channels : 2;
        return frame_ && packet_;
    }
    ~AacDecoder() override {
        if (!av_) return;
        av_->avcodec_free_context(&ctx_);
        av_->av_frame_free(&frame_);
        av_->av_packet_free(&packet_);
    }
    // Returns -1 for refused input or a decoder error, while 0 means the packet was accepted but
    // gave no samples. The result counts samples per channel: a 1024-sample stereo frame appends
    // 2048 values and returns 1024.
    int decode(const uint8_t* data, size_t length, std::vector<int16_t>* out) override {
        if (!data || length == 0 || length > 65536) return -1;
        if (av_->av_new_packet(packet_, int(length)) < 0) return -1;
        memcpy(packet_->data, data, length);
        int rc = av_->avcodec_send_packet(ctx_, packet_);
        av_->av_packet_unref(packet_);
        if (rc < 0) {
            // Drops what the decoder kept from before the error, so that the next packet does not
            // build on it.
            av_->avcodec_flush_buffers(ctx_);
            return -1;
        }
        int produced = 0;
        while (av_->avcodec_receive_frame(ctx_, frame_) == 0) {
            produced += convert(out);
            av_->av_frame_unref(frame_);
        }
        return produced;
    }
    int conceal(int frames, std::vector<int16_t>* out) override {
        // libavcodec has no AAC concealment: silence of the frame length stands in.
        out->insert(out->end(), size_t(frames) * size_t(frameSize()) * size_t(channels_), 0);
        // Per channel, as in decode(): two 1024-sample stereo frames append 4096 zeros and return
        // 2048.
        return frames * frameSize();
    }
    int sampleRate() const override { return rate_; }
    int channels() const override { return channels_; }
    int frameSize() const override { return ctx_ && ctx_->frame_size > 0 ? ctx_->frame_size : 1024; }

private:
    int convert(std::vector<int16_t>* out) {
        const int n = frame_->nb_samples;
        const int ch = frame_->ch_layout.nb_channels;
        // A frame with an unusable channel count is skipped before it can change channels_ or
        // rate_.
        if (ch <= 0 || ch > 8) return 0;
        // The stream's own configuration decides: rate and channels come from the frames.
        channels_ = ch;
        if (frame_->sample_rate > 0) rate_ = frame_->sample_rate;
        for (int i = 0; i < n; ++i)
            for (int c = 0; c < ch; ++c) {
                float v;
                // Planar formats keep one plane per channel; the packed one interleaves them, so
                // sample 3 of the right channel in stereo is at 3 * 2 + 1 = 7. A format not
                // handled here becomes silence of the same length, which keeps the timing.
                if (frame_->format == AV_SAMPLE_FMT_FLTP) v = reinterpret_cast<const float*>(frame_->extended_data[c])[i];
                else if (frame_->format == AV_SAMPLE_FMT_FLT) v = reinterpret_cast<const float*>(frame_->data[0])[i * ch + c];
                else if (frame_->format == AV_SAMPLE_FMT_S16P)
                    v = reinterpret_cast<const int16_t*>(frame_->extended_data[c])[i] / 32768.f;
                else v = 0;
                float s = v * 32768.f;
                // Full scale does not fit: 1.0 becomes 32768 and is cut to 32767, while -1.0
                // becomes -32768 and fits.
                if (s > 32767.f) s = 32767.f;
                if (s < -32768.f) s = -32768.f;
                out->push_back(int16_t(s));
            }
        return n;
    }
    const AVFunctions* av_ = AVFunctions::opened();  // nullptr: no codecs here, no decoder
    AVCodecContext* ctx_ = nullptr;
    AVFrame* frame_ = nullptr;
    AVPacket* packet_ = nullptr;
    int rate_ = 48000;
    int channels_ = 2;
};

}  // namespace

std::unique_ptr<AudioEncoder> CreateAacEncoder(const AudioCodecInfo& info) {
    auto e = std::make_unique<AacEncoder>(info);
    if (!e->open()) return nullptr;
    return e;
}

// Returns nullptr if the name and rate are not in the table or if the AAC encoder cannot be
// opened; only the first case prints the message.
std::unique_ptr<AudioEncoder> CreateSpeechEncoder(const std::string& name, int clockRate) {
    const AudioCodecInfo* info = AudioCodecByName(name, clockRate);
    if (info && strcasecmp(info->name, "speex") == 0) return std::make_unique<SpeexEncoder>(*info);
    if (info && strcasecmp(info->name, "aac") == 0) return CreateAacEncoder(*info);
    fprintf(stderr, "%s: Could not create encoder of type %s\n", "CreateSpeechEncoder", name.c_str());
    return nullptr;
}

std::unique_ptr<AudioDecoder> CreateSpeexDecoder(int clockRate) { return std::make_unique<SpeexDecoder>(clockRate); }

std::unique_ptr<AudioDecoder> CreateAacDecoder(const uint8_t* asc, size_t length) {
    auto d = std::make_unique<AacDecoder>();
    if (!d->open(asc, length)) return nullptr;
    return d;
}

std::unique_ptr<AudioDecoder> CreateAudioDecoder(int type) {
    switch (type) {
        case kDecoderSpeexNarrow: return CreateSpeexDecoder(8000);
        case kDecoderSpeexWide: return CreateSpeexDecoder(16000);
        // A type carries no stream configuration, so AAC starts from the default one. A caller
        // that has the stream's own configuration passes it to CreateAacDecoder instead.
        case kDecoderAac: return CreateAacDecoder(nullptr, 0);
        default: return nullptr;
    }
}
