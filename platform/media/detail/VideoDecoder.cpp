/*
 * Opens a video through FFmpeg and answers which picture is on show at a given time. Each request
 * either decodes forward from the last position or seeks first, then steps through frames while
 * holding one decoded frame in reserve. FFmpeg calls back into the state during its reads, which
 * is how cancellation, the notice of a starved source and the count of bytes read work. All of
 * this state is unlocked apart from the shared atomics, so calls must not overlap.
 */
#include "platform/media/detail/VideoDecoder.h"

#include <chrono>
#include <mutex>
#include <optional>
#include <set>

#include "platform/media/codecs/AVFunctions.h"
#include "platform/media/detail/MediaProtocols.h"
#include "platform/uikit/images/UIImage.h"

namespace {
// Further ahead than this a seek is quicker than decoding forward.
constexpr double kDecodeAheadLimit = 2.0;
// Reading that stops this much before the stated duration is a failure, not the end.
constexpr double kBrokeOffMargin = 0.5;
// Bounds the memory of one picture: at four bytes a pixel, 8192 by 8192 already takes 256 MiB.
constexpr int kMaxSide = 8192;
}  // namespace

struct VideoDecoder::State {
    explicit State(const AVFunctions& functions) : av(functions) {}
    const AVFunctions& av;
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    SwsContext* scale = nullptr;
    AVFrame* frame = av.av_frame_alloc();
    AVPacket* packet = av.av_packet_alloc();
    int stream = -1;
    double timeBase = 0;
    Info info;
    bool ended = false;
    // The latest frame time reached; it only grows, also when frames come with earlier times.
    double decodedUpTo = 0;
    // The frame on show and the one decoded after it, by presentation time.
    std::shared_ptr<const UIImageBitmap> current;
    // Below zero means no frame is held, as at the start and after a seek.
    double currentTime = -1;
    std::shared_ptr<const UIImageBitmap> pending;
    double pendingTime = -1;

    ~State() {
        inputs.clear();  // closing the format ends them; nothing counts them after this
        av.sws_freeContext(scale);
        av.av_frame_free(&frame);
        av.av_packet_free(&packet);
        av.avcodec_free_context(&codec);
        if (format) av.avformat_close_input(&format);
    }

    std::shared_ptr<const UIImageBitmap> convert() {
        int w = frame->width, h = frame->height;
        if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) return nullptr;
        // The cached context is reused while size and pixel format stay the same and replaced when
        // they change in mid-stream. BGRA bytes are the ARGB words of the bitmap on a
        // little-endian machine.
        scale = av.sws_getCachedContext(scale, w, h, AVPixelFormat(frame->format), w, h, AV_PIX_FMT_BGRA, SWS_BILINEAR, nullptr,
                                        nullptr, nullptr);
        if (!scale) return nullptr;
        auto bitmap = std::make_shared<UIImageBitmap>();
        bitmap->width = w;
        bitmap->height = h;
        bitmap->pixels.resize(size_t(w) * size_t(h));
        uint8_t* planes[1] = {reinterpret_cast<uint8_t*>(bitmap->pixels.data())};
        int strides[1] = {w * 4};
        av.sws_scale(scale, frame->data, frame->linesize, 0, h, planes, strides);
        return bitmap;
    }

    // The next frame in presentation order; false at the end of what can be read.
    bool decodeNext() {
        // The decoder is asked for a frame before another packet is read, because one packet can
        // yield several frames or none. Whatever it answers short of a frame or its end leads to
        // the next packet, until the flush.
        while (!ended) {
            int got = av.avcodec_receive_frame(codec, frame);
            if (got == 0) {
                int64_t pts = frame->best_effort_timestamp != AV_NOPTS_VALUE ? frame->best_effort_timestamp : frame->pts;
                double t = pts == AV_NOPTS_VALUE ? decodedUpTo : double(pts) * timeBase;
                // Times count from the start of the stream: with a time base of 1/90000, a start
                // of 90000 and a timestamp of 180000, the frame is at 2 - 1 = 1 second. The seek
                // below adds the start back for the same reason.
                if (format->streams[stream]->start_time != AV_NOPTS_VALUE)
                    t -= double(format->streams[stream]->start_time) * timeBase;
                pending = convert();
                pendingTime = t;
                decodedUpTo = std::max(decodedUpTo, t);
                av.av_frame_unref(frame);
                // A picture that could not be converted is skipped and the next one tried.
                if (pending) return true;
                continue;
            }
            // Once flushed there are no packets left to feed, so any answer but a frame ends the
            // decoding.
            if (got == AVERROR_EOF || flushed) {
                ended = true;
                break;
            }
            int read = timedRead([this] { return av.av_read_frame(format, packet); });
            // The end of the file and a failed read are treated alike here; frameAt tells them
            // apart by the duration.
            if (read < 0) {
                av.avcodec_send_packet(codec, nullptr);  // the decoder gives up what it still holds
                flushed = true;
                continue;
            }
            if (packet->stream_index == stream) av.avcodec_send_packet(codec, packet);
            av.av_packet_unref(packet);
        }
        return false;
    }
    // Set once the decoder has been told that no more packets come. A seek must clear it together
    // with the ended flag, or nothing would be decoded afterwards.
    bool flushed = false;
    std::shared_ptr<const std::atomic<bool>> cancelled;
    std::function<void()> onStarved;
    // While a read after opening waits on the source: since when, and whether it was told.
    std::optional<std::chrono::steady_clock::time_point> readingSince;
    bool starvedTold = false;

    // Wraps a blocking read so that the interrupt callback can tell how long it has waited. The
    // reads during opening do not pass through here, so they never count as starved.
    template <class Read> int timedRead(Read read) {
        readingSince = std::chrono::steady_clock::now();
        starvedTold = false;
        int result = read();
        readingSince.reset();
        countTransferred();
        return result;
    }
    // Every input the demuxer opens (the file itself, a playlist's segments) goes through
    // these, so the bytes read can be summed: those of closed inputs and of the open ones.
    std::shared_ptr<std::atomic<int64_t>> transferred;
    std::set<AVIOContext*> inputs;
    int64_t closedBytes = 0;
    decltype(AVFormatContext::io_open) defaultOpen = nullptr;
    decltype(AVFormatContext::io_close2) defaultClose = nullptr;
    // Does nothing unless the caller asked for the count. The set must hold open inputs only,
    // since each one is read through its pointer.
    void countTransferred() {
        if (!transferred) return;
        int64_t total = closedBytes;
        for (AVIOContext* pb : inputs) total += pb->bytes_read;
        transferred->store(total);
    }
    static int openInput(AVFormatContext* s, AVIOContext** pb, const char* url, int flags, AVDictionary** options) {
        auto* self = static_cast<State*>(s->opaque);
        int result = self->defaultOpen(s, pb, url, flags, options);
        if (result >= 0 && *pb) self->inputs.insert(*pb);
        return result;
    }
    static int closeInput(AVFormatContext* s, AVIOContext* pb) {
        auto* self = static_cast<State*>(s->opaque);
        // The bytes are taken before the default close frees the input, and erasing it keeps it
        // from being counted twice or read after that.
        if (pb && self->inputs.erase(pb)) self->closedBytes += pb->bytes_read;
        self->countTransferred();
        return self->defaultClose(s, pb);
    }
    // FFmpeg calls this while its reads wait, on the reading thread.
    static int interrupted(void* opaque) {
        auto* self = static_cast<State*>(opaque);
        // A nonzero answer makes FFmpeg give up the waiting read. The flag is used unchecked, so
        // open must be given a non-null pointer.
        if (self->cancelled->load()) return 1;
        if (self->readingSince && !self->starvedTold && self->onStarved &&
            std::chrono::steady_clock::now() - *self->readingSince > std::chrono::duration<double>(kStarvedAfter)) {
            // Marked first, so the handler runs once per read however often FFmpeg asks. It runs
            // in the middle of that read and must not call back into the decoder.
            self->starvedTold = true;
            self->onStarved();
        }
        return 0;
    }

    void seek(double seconds) {
        int64_t target = int64_t(seconds / timeBase);
        if (format->streams[stream]->start_time != AV_NOPTS_VALUE) target += format->streams[stream]->start_time;
        // Seeking backward lands on a key frame at or before the target, so frameAt still has to
        // decode forward to the time asked.
        timedRead([&] { return av.av_seek_frame(format, stream, target, AVSEEK_FLAG_BACKWARD); });
        // Frames the decoder still holds belong to the old position and would otherwise come out
        // after the seek.
        av.avcodec_flush_buffers(codec);
        ended = flushed = false;
        current = pending = nullptr;
        currentTime = pendingTime = -1;
    }
};

VideoDecoder::VideoDecoder(std::unique_ptr<State> state) : state_(std::move(state)) {}
VideoDecoder::~VideoDecoder() = default;

std::unique_ptr<VideoDecoder> VideoDecoder::open(const std::string& url, std::string* error,
                                                 std::shared_ptr<const std::atomic<bool>> cancelled,
                                                 std::shared_ptr<std::atomic<int64_t>> transferred) {
    auto fail = [&](const std::string& why) -> std::unique_ptr<VideoDecoder> {
        if (error) *error = why;
        return nullptr;
    };
    const AVFunctions* av = AVFunctions::opened();
    if (!av) return fail("The media cannot be played here.");
    static std::once_flag once;
    // Both settings hold for the whole process, so the first opened video makes them for all.
    std::call_once(once, [av] {
        av->avformat_network_init();
        av->av_log_set_level(AV_LOG_FATAL);  // failures come back as values
    });
    auto state = std::make_unique<State>(*av);
    state->cancelled = std::move(cancelled);
    state->format = av->avformat_alloc_context();
    if (!state->format) return fail("No memory for the media.");
    // FFmpeg keeps this raw address. Moving the unique_ptr into the decoder later leaves the state
    // itself in place, so the address stays good.
    state->format->interrupt_callback = {State::interrupted, state.get()};
    if (transferred) {
        state->transferred = std::move(transferred);
        state->format->opaque = state.get();
        // The default functions are saved before being replaced, as the replacements call them to
        // do the actual work. This has to happen before the input is opened, or its own bytes
        // would be missed.
        state->defaultOpen = state->format->io_open;
        state->defaultClose = state->format->io_close2;
        state->format->io_open = State::openInput;
        state->format->io_close2 = State::closeInput;
    }
    AVDictionary* options = nullptr;
    av->av_dict_set(&options, "rw_timeout", "10000000", 0);  // microseconds: a silent server does not hang the player
    // Only the protocols a played address needs: it comes from a server or a page.
    av->av_dict_set(&options, "protocol_whitelist", media_detail::protocolWhitelistFor(url), 0);
    int opened = av->avformat_open_input(&state->format, url.c_str(), nullptr, &options);
    // Opening leaves the options it did not use in the dictionary, so it is freed on success and
    // failure alike.
    av->av_dict_free(&options);
    // A failed open has already freed the format and nulled the pointer, which is why the
    // destructor checks it.
    if (opened < 0) return fail("The media could not be opened.");
    state->countTransferred();
    if (av->avformat_find_stream_info(state->format, nullptr) < 0) return fail("The media's streams cannot be read.");
    state->countTransferred();
    const AVCodec* codec = nullptr;
    state->stream = av->av_find_best_stream(state->format, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    if (state->stream < 0 || !codec) return fail("The media holds no video.");
    AVStream* s = state->format->streams[state->stream];
    state->codec = av->avcodec_alloc_context3(codec);
    if (!state->codec || av->avcodec_parameters_to_context(state->codec, s->codecpar) < 0 ||
        av->avcodec_open2(state->codec, codec, nullptr) < 0)
        return fail("The video cannot be decoded.");
    state->timeBase = av_q2d(s->time_base);
    // The time base is a divisor when seeking, so zero must not get through.
    if (state->timeBase <= 0) return fail("The video has no time base.");
    // An unknown duration stays 0, which also turns off the check for a broken-off read.
    if (state->format->duration != AV_NOPTS_VALUE && state->format->duration > 0)
        state->info.duration = double(state->format->duration) / AV_TIME_BASE;
    state->info.width = state->codec->width;
    state->info.height = state->codec->height;
    return std::unique_ptr<VideoDecoder>(new VideoDecoder(std::move(state)));
}

const VideoDecoder::Info& VideoDecoder::info() const { return state_->info; }

// The reading thread uses the handler without a lock, so set it while no read is under way.
void VideoDecoder::setStarvedHandler(std::function<void()> handler) { state_->onStarved = std::move(handler); }

VideoDecoder::Frame VideoDecoder::frameAt(double seconds) {
    State& s = *state_;
    // With the current frame at 10 s, 11.5 is reached by decoding on, while 9.5 and 12.5 seek.
    // With no frame yet, only a time beyond the limit seeks.
    bool far = s.currentTime < 0 ? seconds > kDecodeAheadLimit
                                 : seconds + 1e-6 < s.currentTime || seconds > s.currentTime + kDecodeAheadLimit;
    if (far) s.seek(seconds);
    while (true) {
        if (!s.pending && !s.decodeNext()) break;
        // With frames at 0, 0.04 and 0.08, asking for 0.05 shows the one at 0.04 and keeps 0.08
        // pending for the next call. The small tolerance absorbs rounding in the times.
        if (s.current && s.pendingTime > seconds + 1e-6) break;
        s.current = s.pending;
        s.currentTime = s.pendingTime;
        s.pending = nullptr;
        if (s.currentTime > seconds + 1e-6) break;  // the first frame comes after the time asked
    }
    // When nothing more can be decoded, the frame already current is handed out again.
    Frame out;
    out.bitmap = s.current;
    out.decodedUpTo = s.decodedUpTo;
    // For a stated duration of 60 s, an end at 59.6 counts as the normal end and one at 50 as
    // broken off.
    out.brokeOff = s.ended && s.info.duration > 0 && s.decodedUpTo < s.info.duration - kBrokeOffMargin;
    return out;
}
