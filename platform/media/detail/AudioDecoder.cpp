/*
 * Decodes sound to interleaved 16-bit samples in one or two channels, either whole from a file or
 * from memory, or piece by piece from an address into a sink. Each entry first checks that
 * FFmpeg's table is there, then opens a format context and lets a Track pick the audio stream and
 * set up decoder and converter. From there packets are read, sent to the Track and received as
 * samples, and a null packet at the end brings out what the decoder still holds. The caller of a
 * Track owns the format context, which has to stay open while packets are read.
 */
#include "platform/media/detail/AudioDecoder.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>

#include "platform/media/codecs/AVFunctions.h"
#include "platform/media/detail/MediaProtocols.h"

namespace {
// FFmpeg, once each entry below has found it there.
const AVFunctions& audioAV() { return *AVFunctions::opened(); }
constexpr const char* kNoAudioDecoding = "Sound cannot be decoded here.";

// A clip longer than this is not a voice clip; decoding stops there instead of filling memory.
constexpr double kMaxSeconds = 3 * 3600;

std::string averror(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    audioAV().av_strerror(code, text, sizeof text);
    return text;
}

// Lets FFmpeg read a byte buffer as if it were a file. It borrows the bytes, which must outlive
// the input opened on it, and `at` never passes their end.
struct MemoryReader {
    const Bytes* data;
    size_t at = 0;
    static int read(void* opaque, uint8_t* buf, int size) {
        auto* r = static_cast<MemoryReader*>(opaque);
        size_t n = std::min(size_t(size), r->data->size() - r->at);
        // The end has to be reported as AVERROR_EOF, as FFmpeg does not take a return of 0 for it.
        if (n == 0) return AVERROR_EOF;
        memcpy(buf, r->data->data() + r->at, n);
        r->at += n;
        return int(n);
    }
    static int64_t seek(void* opaque, int64_t offset, int whence) {
        auto* r = static_cast<MemoryReader*>(opaque);
        // With AVSEEK_SIZE FFmpeg asks for the total size and the position must not move.
        if (whence == AVSEEK_SIZE) return int64_t(r->data->size());
        // The mask removes FFmpeg's extra flag bits, such as AVSEEK_FORCE, from the origin.
        int64_t base = (whence & 3) == SEEK_CUR ? int64_t(r->at) : (whence & 3) == SEEK_END ? int64_t(r->data->size()) : 0;
        int64_t to = base + offset;
        // The end itself is a valid target; the next read there reports the end of the file.
        if (to < 0 || to > int64_t(r->data->size())) return -1;
        r->at = size_t(to);
        return to;
    }
};

// The best audio track of an open input, decoded and converted to interleaved 16-bit samples
// at its own rate, one or two channels.
class Track {
public:
    int rate = 0, channels = 0, stream = -1;

    bool open(AVFormatContext* format, std::string* why) {
        // Failures come back as values; FFmpeg's own log would only repeat them.
        audioAV().av_log_set_level(AV_LOG_FATAL);
        if (audioAV().avformat_find_stream_info(format, nullptr) < 0) return fail(why, "The file's streams cannot be read.");
        const AVCodec* codec = nullptr;
        stream = audioAV().av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, -1, &codec, 0);
        if (stream < 0 || !codec) return fail(why, "The file holds no audio.");
        ctx_.reset(audioAV().avcodec_alloc_context3(codec));
        if (!ctx_ || audioAV().avcodec_parameters_to_context(ctx_.get(), format->streams[stream]->codecpar) < 0 ||
            audioAV().avcodec_open2(ctx_.get(), codec, nullptr) < 0)
            return fail(why, "The audio cannot be decoded.");
        // More than two channels are mixed down by the converter: 5.1 sound, with 6, comes out as
        // stereo.
        channels = std::clamp(ctx_->ch_layout.nb_channels, 1, 2);
        rate = ctx_->sample_rate;
        if (rate <= 0) return fail(why, "The audio has no sample rate.");
        SwrContext* swr = nullptr;
        AVChannelLayout outLayout;
        audioAV().av_channel_layout_default(&outLayout, channels);
        int made = audioAV().swr_alloc_set_opts2(&swr, &outLayout, AV_SAMPLE_FMT_S16, rate, &ctx_->ch_layout, ctx_->sample_fmt,
                                                 ctx_->sample_rate, 0, nullptr);
        // Owned before the check, so a converter that fails to initialise is freed as well.
        swr_.reset(swr);
        if (made < 0 || audioAV().swr_init(swr) < 0) return fail(why, "The audio cannot be converted.");
        return true;
    }

    // Feeds a packet of the track (null: the end): the decoder's error when it refuses it.
    int send(const AVPacket* packet) {
        int sent = audioAV().avcodec_send_packet(ctx_.get(), packet);
        // EAGAIN (frames are waiting to be received) and EOF (the decoder was already told of the
        // end) say nothing about the packet, so they count as success.
        return sent < 0 && sent != AVERROR(EAGAIN) && sent != AVERROR_EOF ? sent : 0;
    }
    // Hands each stretch decoded so far to `take` (which answers whether to go on).
    template <class Take> void receive(Take&& take) {
        // Ends on any result but a frame: usually the decoder wants another packet or is at its
        // end.
        while (audioAV().avcodec_receive_frame(ctx_.get(), frame_.get()) == 0) {
            int capacity = audioAV().swr_get_out_samples(swr_.get(), frame_->nb_samples);
            if (capacity <= 0) continue;
            // FFmpeg counts samples per channel, but the buffer and `take` count single values:
            // 1024 in stereo are 2048 here.
            buffer_.resize(size_t(capacity) * size_t(channels));
            uint8_t* planes[1] = {reinterpret_cast<uint8_t*>(buffer_.data())};
            int got = audioAV().swr_convert(swr_.get(), planes, capacity, const_cast<const uint8_t**>(frame_->extended_data),
                                            frame_->nb_samples);
            if (got > 0 && !take(buffer_.data(), size_t(got) * size_t(channels))) return;
        }
    }

private:
    static bool fail(std::string* why, const char* text) {
        if (why) *why = text;
        return false;
    }
    // FFmpeg's free functions want the address of the pointer, so these deleters pass that of
    // their own copy.
    struct FreeCodec {
        void operator()(AVCodecContext* c) const { audioAV().avcodec_free_context(&c); }
    };
    struct FreeSwr {
        void operator()(SwrContext* s) const { audioAV().swr_free(&s); }
    };
    struct FreeFrame {
        void operator()(AVFrame* f) const { audioAV().av_frame_free(&f); }
    };
    std::unique_ptr<AVCodecContext, FreeCodec> ctx_;
    std::unique_ptr<SwrContext, FreeSwr> swr_;
    // Allocated with the object, so a Track may only be made once AVFunctions::opened() has given
    // a table.
    std::unique_ptr<AVFrame, FreeFrame> frame_{audioAV().av_frame_alloc()};
    std::vector<int16_t> buffer_;
};

std::optional<AudioDecoder::Decoded> decode(AVFormatContext* format, std::string* error) {
    Track track;
    if (!track.open(format, error)) return std::nullopt;
    AudioDecoder::Decoded out;
    out.rate = track.rate;
    out.channels = track.channels;
    // At 44100 Hz in stereo this is 10800 * 44100 * 2 = 952,560,000 values. It is checked before
    // each packet, so the last one may run a little over.
    const size_t limit = size_t(kMaxSeconds * out.rate * out.channels);
    auto take = [&](const int16_t* samples, size_t count) {
        out.samples.insert(out.samples.end(), samples, samples + count);
        return true;
    };
    AVPacket* packet = audioAV().av_packet_alloc();
    int status = 0;
    bool broken = false;
    while (!broken && out.samples.size() < limit && (status = audioAV().av_read_frame(format, packet)) >= 0) {
        if (packet->stream_index == track.stream) {
            // An error before any sound has been decoded does not end the loop; the next packet
            // gets its chance.
            int sent = track.send(packet);
            // A damaged packet in the middle of good audio: the sound stops there.
            if (sent < 0 && !out.samples.empty()) out.errorAt = out.duration(), out.errorText = averror(sent), broken = true;
            if (!broken) track.receive(take);
        }
        // Each packet read holds a reference, also those of other streams, and is released before
        // the next read.
        audioAV().av_packet_unref(packet);
    }
    if (!broken) {
        track.send(nullptr);
        track.receive(take);
    }
    audioAV().av_packet_free(&packet);
    // `status` is negative only if the last read failed. A failure other than the end of the file
    // keeps the sound so far and marks where it broke off.
    if (status < 0 && status != AVERROR_EOF && !out.samples.empty() && !broken)
        out.errorAt = out.duration(), out.errorText = averror(status);
    if (out.samples.empty()) {
        if (error) *error = "The file holds no decodable sound.";
        return std::nullopt;
    }
    return out;
}

// FFmpeg polls this while it blocks on input; 1 makes it give up.
int interruptedBy(void* flag) { return static_cast<const std::atomic<bool>*>(flag)->load() ? 1 : 0; }
}  // namespace

namespace AudioDecoder {
std::optional<Decoded> decodeFile(const std::string& path, std::string* error) {
    if (!AVFunctions::opened()) {
        if (error) *error = kNoAudioDecoding;
        return std::nullopt;
    }
    AVFormatContext* format = nullptr;
    if (audioAV().avformat_open_input(&format, path.c_str(), nullptr, nullptr) < 0) {
        if (error) *error = "The file cannot be opened as audio.";
        return std::nullopt;
    }
    auto result = decode(format, error);
    audioAV().avformat_close_input(&format);
    return result;
}

std::optional<Decoded> decodeData(const Bytes& data, std::string* error) {
    if (data.empty()) {
        if (error) *error = "The data is empty.";
        return std::nullopt;
    }
    if (!AVFunctions::opened()) {
        if (error) *error = kNoAudioDecoding;
        return std::nullopt;
    }
    MemoryReader reader{&data};
    constexpr int kBuffer = 32 * 1024;
    auto* buffer = static_cast<uint8_t*>(audioAV().av_malloc(kBuffer));
    AVIOContext* io = audioAV().avio_alloc_context(buffer, kBuffer, 0, &reader, MemoryReader::read, nullptr, MemoryReader::seek);
    AVFormatContext* format = audioAV().avformat_alloc_context();
    format->pb = io;
    std::optional<Decoded> result;
    // On failure this frees the context itself, so only the I/O context is left to clean up.
    if (audioAV().avformat_open_input(&format, nullptr, nullptr, nullptr) < 0) {
        if (error) *error = "The data cannot be opened as audio.";
    } else {
        result = decode(format, error);
        // Closing leaves an I/O context supplied by the caller alone, so it is freed below, after
        // the input that uses it.
        audioAV().avformat_close_input(&format);
    }
    // Freed through `io`, since FFmpeg may have replaced the buffer allocated above.
    audioAV().av_freep(&io->buffer);
    audioAV().avio_context_free(&io);
    return result;
}
}  // namespace AudioDecoder

namespace AudioDecoder {
// Returns false when the sound cannot be opened or set up. Once `started` has been called the
// result is true, also after a cancellation, a refusal by `started` or `sink`, or a read error on
// the way.
bool stream(const std::string& url, double fromSeconds, const std::atomic<bool>& cancelled,
            const std::function<bool(int rate, int channels)>& started, const Sink& sink, std::string* error) {
    if (!AVFunctions::opened()) {
        if (error) *error = kNoAudioDecoding;
        return false;
    }
    AVFormatContext* format = audioAV().avformat_alloc_context();
    if (!format) return false;
    // Set before opening, so that a cancellation also interrupts the connecting. `cancelled` must
    // outlive the call.
    format->interrupt_callback = {interruptedBy, const_cast<std::atomic<bool>*>(&cancelled)};
    AVDictionary* options = nullptr;
    audioAV().av_dict_set(&options, "rw_timeout", "10000000", 0);  // microseconds: a silent server ends the sound
    // Only what a played address needs, as for the pictures of the same address.
    audioAV().av_dict_set(&options, "protocol_whitelist", media_detail::protocolWhitelistFor(url), 0);
    int opened = audioAV().avformat_open_input(&format, url.c_str(), nullptr, &options);
    // Opening leaves the options it did not use in the dictionary, so it is freed on success and
    // failure alike.
    audioAV().av_dict_free(&options);
    if (opened < 0) {
        if (error) *error = "The media could not be opened.";
        return false;
    }
    // Closes the input on every return from here on. Declared before the Track, it is destroyed
    // after it.
    std::unique_ptr<AVFormatContext, void (*)(AVFormatContext*)> owner(
        format, [](AVFormatContext* f) { audioAV().avformat_close_input(&f); });
    Track track;
    if (!track.open(format, error)) return false;
    if (!started(track.rate, track.channels)) return true;
    AVStream* s = format->streams[track.stream];
    double timeBase = av_q2d(s->time_base);
    // The packets before the point are decoded up to it and their sound is dropped, so the
    // sound starts at the point itself and not at the key frame before it.
    int64_t skip = 0;
    // `skip` is the number of values still to drop; -1 means it is not known until the first
    // packet after the seek shows its time.
    if (fromSeconds > 0 && timeBase > 0) {
        // The target is in units of the stream's time base: 2.5 s at 1/1000 is 2500. The result is
        // not checked, as `skip` is worked out from where reading really resumes.
        audioAV().av_seek_frame(format, track.stream, int64_t(fromSeconds / timeBase), AVSEEK_FLAG_BACKWARD);
        skip = -1;
    }
    bool going = true;
    auto take = [&](const int16_t* samples, size_t count) {
        if (skip > 0) {
            size_t dropped = std::min(count, size_t(skip));
            skip -= int64_t(dropped);
            samples += dropped;
            count -= dropped;
        }
        // A stretch dropped whole leaves a count of 0, which goes on without calling the sink.
        going = !cancelled && (count == 0 || sink(samples, count));
        return going;
    };
    AVPacket* packet = audioAV().av_packet_alloc();
    while (going && !cancelled && audioAV().av_read_frame(format, packet) >= 0) {
        if (packet->stream_index == track.stream) {
            if (skip < 0) {
                double at = packet->pts != AV_NOPTS_VALUE ? double(packet->pts) * timeBase : fromSeconds;
                // For a start at 10 s and a packet at 9.5 s, 44100 Hz stereo drops 0.5 * 44100 * 2
                // = 44100 values. A packet past the point drops none. Multiplying by the channels
                // last keeps whole frames together.
                skip = std::max<int64_t>(0, int64_t((fromSeconds - at) * track.rate)) * track.channels;
            }
            // The result is ignored: a packet the decoder refuses is passed over and the sound
            // goes on with the next, whereas decode() stops there.
            track.send(packet);
            track.receive(take);
        }
        audioAV().av_packet_unref(packet);
    }
    // The rest held by the decoder is wanted only if neither the sink nor a cancellation ended the
    // loop.
    if (going && !cancelled) {
        track.send(nullptr);
        track.receive(take);
    }
    audioAV().av_packet_free(&packet);
    return true;
}
}  // namespace AudioDecoder
