#include "platform/media/detail/AudioDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

#include <algorithm>
#include <cstring>
#include <memory>

namespace {
// A clip longer than this is not a voice clip; decoding stops there instead of filling memory.
constexpr double kMaxSeconds = 3 * 3600;

std::string averror(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

struct MemoryReader {
    const Bytes* data;
    size_t at = 0;
    static int read(void* opaque, uint8_t* buf, int size) {
        auto* r = static_cast<MemoryReader*>(opaque);
        size_t n = std::min(size_t(size), r->data->size() - r->at);
        if (n == 0) return AVERROR_EOF;
        memcpy(buf, r->data->data() + r->at, n);
        r->at += n;
        return int(n);
    }
    static int64_t seek(void* opaque, int64_t offset, int whence) {
        auto* r = static_cast<MemoryReader*>(opaque);
        if (whence == AVSEEK_SIZE) return int64_t(r->data->size());
        int64_t base = (whence & 3) == SEEK_CUR ? int64_t(r->at) : (whence & 3) == SEEK_END ? int64_t(r->data->size()) : 0;
        int64_t to = base + offset;
        if (to < 0 || to > int64_t(r->data->size())) return -1;
        r->at = size_t(to);
        return to;
    }
};

std::optional<AudioDecoder::Decoded> decode(AVFormatContext* format, std::string* error) {
    // Failures come back as values; FFmpeg's own log would only repeat them.
    av_log_set_level(AV_LOG_FATAL);
    auto fail = [&](const std::string& why) -> std::optional<AudioDecoder::Decoded> {
        if (error) *error = why;
        return std::nullopt;
    };
    if (avformat_find_stream_info(format, nullptr) < 0) return fail("The file's streams cannot be read.");
    const AVCodec* codec = nullptr;
    int stream = av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, -1, &codec, 0);
    if (stream < 0 || !codec) return fail("The file holds no audio.");
    std::unique_ptr<AVCodecContext, void (*)(AVCodecContext*)> ctx(avcodec_alloc_context3(codec),
                                                                  [](AVCodecContext* c) { avcodec_free_context(&c); });
    if (!ctx || avcodec_parameters_to_context(ctx.get(), format->streams[stream]->codecpar) < 0 ||
        avcodec_open2(ctx.get(), codec, nullptr) < 0)
        return fail("The audio cannot be decoded.");
    int channels = std::clamp(ctx->ch_layout.nb_channels, 1, 2);
    if (ctx->sample_rate <= 0) return fail("The audio has no sample rate.");

    AudioDecoder::Decoded out;
    out.rate = ctx->sample_rate;
    out.channels = channels;
    SwrContext* swr = nullptr;
    AVChannelLayout outLayout;
    av_channel_layout_default(&outLayout, channels);
    if (swr_alloc_set_opts2(&swr, &outLayout, AV_SAMPLE_FMT_S16, out.rate, &ctx->ch_layout, ctx->sample_fmt,
                            ctx->sample_rate, 0, nullptr) < 0 ||
        swr_init(swr) < 0) {
        swr_free(&swr);
        return fail("The audio cannot be converted.");
    }
    std::unique_ptr<SwrContext, void (*)(SwrContext*)> swrOwner(swr, [](SwrContext* s) { swr_free(&s); });
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    const size_t limit = size_t(kMaxSeconds * out.rate * channels);
    auto take = [&] {
        int capacity = swr_get_out_samples(swr, frame->nb_samples);
        if (capacity <= 0) return;
        std::vector<int16_t> buf(size_t(capacity) * size_t(channels));
        uint8_t* planes[1] = {reinterpret_cast<uint8_t*>(buf.data())};
        int got = swr_convert(swr, planes, capacity, const_cast<const uint8_t**>(frame->extended_data), frame->nb_samples);
        if (got > 0) out.samples.insert(out.samples.end(), buf.begin(), buf.begin() + got * channels);
    };
    int status = 0;
    bool broken = false;
    while (!broken && out.samples.size() < limit && (status = av_read_frame(format, packet)) >= 0) {
        if (packet->stream_index == stream) {
            int sent = avcodec_send_packet(ctx.get(), packet);
            if (sent < 0 && sent != AVERROR(EAGAIN)) {
                // A damaged packet in the middle of good audio: the sound stops there.
                if (!out.samples.empty()) out.errorAt = out.duration(), out.errorText = averror(sent), broken = true;
            }
            while (!broken && avcodec_receive_frame(ctx.get(), frame) == 0) take();
        }
        av_packet_unref(packet);
    }
    if (!broken) {
        avcodec_send_packet(ctx.get(), nullptr);
        while (avcodec_receive_frame(ctx.get(), frame) == 0) take();
    }
    av_frame_free(&frame);
    av_packet_free(&packet);
    if (status < 0 && status != AVERROR_EOF && !out.samples.empty() && !broken)
        out.errorAt = out.duration(), out.errorText = averror(status);
    if (out.samples.empty()) return fail("The file holds no decodable sound.");
    return out;
}
}  // namespace

namespace AudioDecoder {
std::optional<Decoded> decodeFile(const std::string& path, std::string* error) {
    AVFormatContext* format = nullptr;
    if (avformat_open_input(&format, path.c_str(), nullptr, nullptr) < 0) {
        if (error) *error = "The file cannot be opened as audio.";
        return std::nullopt;
    }
    auto result = decode(format, error);
    avformat_close_input(&format);
    return result;
}

std::optional<Decoded> decodeData(const Bytes& data, std::string* error) {
    if (data.empty()) {
        if (error) *error = "The data is empty.";
        return std::nullopt;
    }
    MemoryReader reader{&data};
    constexpr int kBuffer = 32 * 1024;
    auto* buffer = static_cast<uint8_t*>(av_malloc(kBuffer));
    AVIOContext* io = avio_alloc_context(buffer, kBuffer, 0, &reader, MemoryReader::read, nullptr, MemoryReader::seek);
    AVFormatContext* format = avformat_alloc_context();
    format->pb = io;
    std::optional<Decoded> result;
    if (avformat_open_input(&format, nullptr, nullptr, nullptr) < 0) {
        if (error) *error = "The data cannot be opened as audio.";
    } else {
        result = decode(format, error);
        avformat_close_input(&format);
    }
    av_freep(&io->buffer);
    avio_context_free(&io);
    return result;
}
}  // namespace AudioDecoder
