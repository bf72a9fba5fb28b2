/*
 * Decodes H.264 access units with libavcodec and hands each 4:2:0 picture to the callback from
 * inside Decode. InitDecode has to succeed first, since it builds the state that Decode works on.
 * The output frame is reused, so a later picture overwrites its planes.
 */
#include "live-engine/media/H264Decoder.h"

#include <cstring>

#include "platform/media/codecs/AVFunctions.h"

struct H264Decoder::State {
    const AVFunctions& av;
    const AVCodec* codec = nullptr;
    AVCodecContext* context = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
};

H264Decoder::H264Decoder() = default;
// Defined here because destroying the unique_ptr needs the complete State type.
H264Decoder::~H264Decoder() { Release(); }

// Starts from nothing each time. state_ is set only at the end, so after a failure Decode answers
// kUninitialized.
int H264Decoder::InitDecode() {
    Release();
    const AVFunctions* av = AVFunctions::opened();
    if (!av) return kUninitialized;
    auto s = std::make_unique<State>(State{*av});
    s->codec = av->avcodec_find_decoder(AV_CODEC_ID_H264);
    if (!s->codec) return kUninitialized;
    s->context = av->avcodec_alloc_context3(s->codec);
    if (!s->context) return kUninitialized;
    s->context->thread_count = 1;
    if (av->avcodec_open2(s->context, s->codec, nullptr) < 0) {
        // State holds raw pointers and has no destructor, so the context must be freed by hand
        // here.
        av->avcodec_free_context(&s->context);
        return kUninitialized;
    }
    s->frame = av->av_frame_alloc();
    s->packet = av->av_packet_alloc();
    state_ = std::move(s);
    return kOk;
}

int H264Decoder::Release() {
    if (!state_) return kOk;
    state_->av.avcodec_free_context(&state_->context);
    state_->av.av_frame_free(&state_->frame);
    state_->av.av_packet_free(&state_->packet);
    state_.reset();
    return kOk;
}

int H264Decoder::Reset() { return InitDecode(); }

int H264Decoder::Decode(const uint8_t* data, size_t length, uint32_t timestamp) {
    if (!state_) return kUninitialized;
    if (!data || length == 0 || length > INT32_MAX) return kOk;
    AVPacket* pkt = state_->packet;
    // av_new_packet adds the zeroed padding that libavcodec requires after the input, which the
    // caller's buffer may lack.
    if (state_->av.av_new_packet(pkt, int(length)) < 0) return kOk;
    memcpy(pkt->data, data, length);
    int rc = state_->av.avcodec_send_packet(state_->context, pkt);
    state_->av.av_packet_unref(pkt);
    if (rc < 0) return kOk;
    // One packet can yield no picture or several, so this drains until the decoder has none ready.
    while (state_->av.avcodec_receive_frame(state_->context, state_->frame) == 0) {
        AVFrame* f = state_->frame;
        if (f->format == AV_PIX_FMT_YUV420P || f->format == AV_PIX_FMT_YUVJ420P) {
            output_.width = f->width;
            output_.height = f->height;
            output_.strideY = f->linesize[0];
            output_.strideU = f->linesize[1];
            output_.strideV = f->linesize[2];
            // Chroma rows round up: a height of 5 gives 3.
            const int ch = (f->height + 1) / 2;
            // Whole strides are copied, row padding included, so readers must step by stride and
            // not by width.
            output_.y.assign(f->data[0], f->data[0] + size_t(f->linesize[0]) * size_t(f->height));
            output_.u.assign(f->data[1], f->data[1] + size_t(f->linesize[1]) * size_t(ch));
            output_.v.assign(f->data[2], f->data[2] + size_t(f->linesize[2]) * size_t(ch));
            output_.timestamp = timestamp;
            if (callback_) callback_(output_);
        }
        state_->av.av_frame_unref(f);
    }
    return kOk;
}
