#include "live-engine/media/VideoReceiveStream.h"

#include <chrono>

#include "live-engine/media/Rtp.h"
#include "live-engine/media/Transport.h"
#include "live-engine/platforms/ios/RTCVideoRender.h"

VideoReceiveStream::VideoReceiveStream(VideoReceiveStreamConfig config) : config_(std::move(config)) {
    decoder_.InitDecode();
    decoder_.RegisterDecodeCompleteCallback([this](const I420Frame& frame) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stats_.framesDecoded++;
            stats_.width = frame.width;
            stats_.height = frame.height;
        }
        if (config_.renderer) config_.renderer->RenderFrame(frame, 0);
    });
    depacketizer_.onFrame = [this](EncodedFrame& frame) {
        stats_.framesAssembled++;
        if (queue_.size() >= kMaxQueuedFrames) {
            queue_.pop_front();  // a decoder that cannot keep up loses the oldest picture
            stats_.framesDropped++;
        }
        queue_.push_back(std::move(frame));
        wake_.notify_one();
    };
    depacketizer_.onPictureLoss = [this] {
        stats_.framesDropped++;
        const int64_t now = std::chrono::duration_cast<std::chrono::milliseconds>(
                                std::chrono::steady_clock::now().time_since_epoch()).count();
        if (config_.rtcpTransport && now - lastPliMs_ > 500) {
            lastPliMs_ = now;
            auto pli = RtcpBuildPli(config_.localSsrc, config_.remoteSsrc);
            config_.rtcpTransport->SendRtcp(pli.data(), pli.size());
        }
    };
}

VideoReceiveStream::~VideoReceiveStream() { Stop(); }

void VideoReceiveStream::Start() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (running_) return;
    running_ = true;
    thread_ = std::thread([this] {
        pthread_setname_np(pthread_self(), "VideoDecodeThread");
        decodeLoop();
    });
}

void VideoReceiveStream::Stop() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!running_) return;
        running_ = false;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void VideoReceiveStream::DeliverRtp(const uint8_t* packet, size_t length) {
    RtpHeader h;
    if (!RtpParse(packet, length, &h)) return;
    if (h.payloadType != config_.payloadType) return;
    std::lock_guard<std::mutex> lock(mutex_);
    stats_.packetsReceived++;
    depacketizer_.push(h.payload, h.payloadLength, h.sequence, h.timestamp, h.marker);
}

void VideoReceiveStream::DeliverRtcp(const uint8_t*, size_t) {}

int VideoReceiveStream::BufferedMs() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (queue_.size() < 2) return 0;
    const uint32_t span = queue_.back().timestamp - queue_.front().timestamp;
    return int(uint64_t(span) * 1000 / uint64_t(config_.rtpClockRate > 0 ? config_.rtpClockRate : 90000));
}

VideoReceiveStatistics VideoReceiveStream::statistics() {
    std::lock_guard<std::mutex> lock(mutex_);
    VideoReceiveStatistics s = stats_;
    s.framesDropped += depacketizer_.framesDropped();
    return s;
}

void VideoReceiveStream::decodeLoop() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return !running_ || !queue_.empty(); });
        if (queue_.empty() && !running_) return;
        EncodedFrame frame = std::move(queue_.front());
        queue_.pop_front();
        lock.unlock();
        decoder_.Decode(frame.data.data(), frame.data.size(), frame.timestamp);
        lock.lock();
        if (!running_) return;
    }
}
