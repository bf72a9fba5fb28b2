/*
 * Takes a video stream from RTP datagrams to the renderer in three stages joined by two queues.
 * DeliverRtp() runs on the caller's thread: it reorders packets and feeds the depacketizer, whose
 * callback fills queue_. The decode thread empties queue_, and the decoder's callback fills
 * rendering_. The render thread asks sync_ whether the head of rendering_ is to be held, dropped
 * or shown. mutex_ guards the state the stages share, and the depacketizer callbacks rely on
 * DeliverRtp() already holding it, while the decoder callback locks it itself.
 */
#include "live-engine/media/VideoReceiveStream.h"

#include <algorithm>
#include <chrono>

#include "live-engine/media/Rtp.h"
#include "live-engine/media/Transport.h"
#include "live-engine/platforms/ios/RTCVideoRender.h"

namespace {
// A steady clock, so a change of the wall clock does not shift receive times, due times or retry
// intervals.
int64_t videoNowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
// A held frame is looked at again at least this often, so a changing audio clock is followed.
constexpr int kRecheckMs = 100;
}  // namespace

// sync_ must be built from config_, since the parameter has been moved from by then; this relies
// on config_ being declared before sync_. The callbacks set up here capture this, so the object
// has to stay where it is.
VideoReceiveStream::VideoReceiveStream(VideoReceiveStreamConfig config)
    : config_(std::move(config)),
      sync_(config_.renderDelayMs, config_.targetDelayMs) {
    senderClock_.clockRate = config_.rtpClockRate;
    updateNackWait();
    decoder_.InitDecode();
    decoder_.RegisterDecodeCompleteCallback([this](const I420Frame& frame) {
        std::lock_guard<std::mutex> lock(mutex_);
        stats_.framesDecoded++;
        stats_.width = frame.width;
        stats_.height = frame.height;
        if (rendering_.size() >= kMaxHeldFrames) {
            rendering_.pop_front();  // a renderer that cannot keep up loses the oldest picture
            stats_.framesDropped++;
        }
        // The decoder hands back just a picture, so its receive time comes from
        // decodingReceiveMs_, which decodeLoop() sets before the Decode() call.
        rendering_.push_back({frame, decodingReceiveMs_});
        renderWake_.notify_one();
    });
    depacketizer_.onFrame = [this](EncodedFrame& frame) {
        stats_.framesAssembled++;
        if (queue_.size() >= kMaxQueuedFrames) {
            queue_.pop_front();  // a decoder that cannot keep up loses the oldest picture
            stats_.framesDropped++;
        }
        queue_.push_back({std::move(frame), videoNowMs()});
        wake_.notify_one();
    };
    depacketizer_.onPictureLoss = [this] {
        stats_.framesDropped++;
        const int64_t now = videoNowMs();
        // Losses come in bursts, so requests are kept more than 500 ms apart: after one at 1000
        // ms, a loss at 1200 sends nothing and one at 1600 sends the next. This runs inside
        // DeliverRtp() with mutex_ held, so it must not lock it again.
        if (config_.rtcpTransport && now - lastPliMs_ > 500) {
            lastPliMs_ = now;
            auto pli = RtcpBuildPli(config_.localSsrc, config_.remoteSsrc);
            config_.rtcpTransport->SendRtcp(pli.data(), pli.size());
        }
    };
}

VideoReceiveStream::~VideoReceiveStream() { Stop(); }

void VideoReceiveStream::Start() {
    // The new threads first wait for mutex_, so neither gets to work before Start() has stored
    // both thread objects. A second call while running does nothing.
    std::lock_guard<std::mutex> lock(mutex_);
    if (running_) return;
    running_ = true;
    thread_ = std::thread([this] {
        pthread_setname_np(pthread_self(), "VideoDecodeThread");
        decodeLoop();
    });
    renderThread_ = std::thread([this] {
        pthread_setname_np(pthread_self(), "VideoRenderThrd");
        renderLoop();
    });
}

void VideoReceiveStream::Stop() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!running_) return;
        running_ = false;
    }
    // The lock is released before joining, because both loops need it to wake and see running_
    // false. Neither thread may call Stop() itself, as it would be joining itself.
    wake_.notify_all();
    renderWake_.notify_all();
    if (thread_.joinable()) thread_.join();
    if (renderThread_.joinable()) renderThread_.join();
}

void VideoReceiveStream::updateNackWait() {
    // Long enough for a request and its answer to cross the network a few times, never longer
    // than the sender keeps packets for.
    if (!config_.nack) {
        reorder_.setWaitMs(0);
        return;
    }
    const int history = config_.nackHistoryMs > 0 ? config_.nackHistoryMs : 1000;
    // Three round trips, at least 100 ms and at most the history: an RTT of 20 ms gives 100, 50
    // gives 150, and 500 with the default history gives 1000.
    reorder_.setWaitMs(std::min(history, std::max(100, 3 * rttMs_.load())));
}

void VideoReceiveStream::SetRtt(int ms) {
    rttMs_ = ms;
    std::lock_guard<std::mutex> lock(mutex_);
    updateNackWait();
}

void VideoReceiveStream::DeliverRtp(const uint8_t* packet, size_t length) {
    RtpHeader h;
    if (!RtpParse(packet, length, &h)) return;
    if (h.payloadType != config_.payloadType) return;
    std::vector<uint16_t> nack;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stats_.packetsReceived++;
        RtpReorderBuffer::Packet p;
        p.sequence = h.sequence;
        p.timestamp = h.timestamp;
        p.marker = h.marker;
        p.payload.assign(h.payload, h.payload + h.payloadLength);
        std::vector<RtpReorderBuffer::Packet> ready;
        // One packet can release several: if 6 and 7 are held and 5 arrives, all three come out in
        // order. Retries are also decided in here, so they go out when a packet arrives and not on
        // a timer.
        reorder_.insert(std::move(p), videoNowMs(), &ready, &nack);
        for (auto& r : ready) depacketizer_.push(r.payload.data(), r.payload.size(), r.sequence, r.timestamp, r.marker);
    }
    // Sent after the lock is released, so a slow transport does not hold up the decode and render
    // threads.
    if (!nack.empty() && config_.nack && config_.rtcpTransport) {
        auto request = RtcpBuildNack(config_.localSsrc, config_.remoteSsrc, nack);
        config_.rtcpTransport->SendRtcp(request.data(), request.size());
    }
}

void VideoReceiveStream::DeliverRtcp(const uint8_t* packet, size_t length) {
    std::vector<RtcpPacketView> packets;
    if (!RtcpSplit(packet, length, &packets)) return;
    for (const auto& p : packets) {
        uint32_t seconds, fraction, rtp;
        // Just sender reports of the remote stream set the clock; the three values are read only
        // after a successful parse, so they need no initial value.
        if (p.ssrc != config_.remoteSsrc || !RtcpParseSenderInfo(p, &seconds, &fraction, &rtp)) continue;
        std::lock_guard<std::mutex> lock(mutex_);
        senderClock_.valid = true;
        senderClock_.rtpTimestamp = rtp;
        senderClock_.ntpMs = NtpToMs(seconds, fraction);
        renderWake_.notify_one();
    }
}

// Frames in rendering_ are further along than those in queue_, so the oldest timestamp is looked
// for there first and the newest in queue_ first. At 90000 Hz, timestamps 9000 apart give 100 ms,
// plus a 40 ms frame interval makes 140. The unsigned difference stays right when the timestamp
// wraps.
int VideoReceiveStream::BufferedMs() {
    std::lock_guard<std::mutex> lock(mutex_);
    const uint64_t rate = uint64_t(config_.rtpClockRate > 0 ? config_.rtpClockRate : 90000);
    int64_t held = 0;
    if (!queue_.empty() || !rendering_.empty()) {
        const uint32_t oldest = rendering_.empty() ? queue_.front().frame.timestamp : rendering_.front().frame.timestamp;
        const uint32_t newest = queue_.empty() ? rendering_.back().frame.timestamp : queue_.back().frame.timestamp;
        // The newest frame is shown for a frame's time too.
        held = int64_t(uint64_t(newest - oldest) * 1000 / rate) + frameIntervalMs_;
    }
    // The picture on screen lasts until its successor is due, with one frame of grace, so a
    // smooth stream that shows each frame as it comes never reads as empty.
    if (shownAtMs_ > 0) held += std::max<int64_t>(0, shownAtMs_ + 2 * frameIntervalMs_ - videoNowMs());
    return int(held);
}

VideoReceiveStatistics VideoReceiveStream::statistics() {
    std::lock_guard<std::mutex> lock(mutex_);
    VideoReceiveStatistics s = stats_;
    s.framesDropped += depacketizer_.framesDropped();
    s.packets = reorder_.statistics();
    return s;
}

void VideoReceiveStream::decodeLoop() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return !running_ || !queue_.empty(); });
        if (queue_.empty() && !running_) return;
        QueuedFrame frame = std::move(queue_.front());
        queue_.pop_front();
        decodingReceiveMs_ = frame.receiveMs;
        lock.unlock();
        // Decoding runs unlocked because the decoder's callback locks mutex_, and so that packets
        // can be delivered meanwhile. The frame was moved out of queue_ first, so a full queue
        // cannot discard it during the call.
        decoder_.Decode(frame.frame.data.data(), frame.frame.data.size(), frame.frame.timestamp);
        lock.lock();
        if (!running_) return;
    }
}

void VideoReceiveStream::renderLoop() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        renderWake_.wait(lock, [this] { return !running_ || !rendering_.empty(); });
        if (!running_) return;
        const uint32_t timestamp = rendering_.front().frame.timestamp;
        const int64_t receiveMs = rendering_.front().receiveMs;
        // The clock is copied while locked, as DeliverRtcp() may replace it once the lock is gone.
        const SenderClock video = senderClock_;
        lock.unlock();
        AudioSyncState audio;
        const bool haveAudio = config_.audioSync && !config_.syncGroup.empty() && config_.audioSync(&audio);
        const int64_t now = videoNowMs();
        lock.lock();
        if (!running_) return;
        // The decoder may have pushed the head out meanwhile.
        if (rendering_.empty() || rendering_.front().frame.timestamp != timestamp) continue;
        const AudioVideoSync::Decision d = sync_.decide(timestamp, video, haveAudio ? &audio : nullptr, receiveMs, now);
        if (d.action == AudioVideoSync::Action::Hold) {
            // The frame stays at the head and is decided afresh after each wait: one due in 250 ms
            // is looked at again after about 100, 200 and 250 ms. Just Stop() ends a wait early.
            const int64_t wait = std::min<int64_t>(d.dueMs - now, kRecheckMs);
            renderWake_.wait_for(lock, std::chrono::milliseconds(wait), [this] { return !running_; });
            continue;
        }
        DecodedFrame frame = std::move(rendering_.front());
        rendering_.pop_front();
        if (d.action == AudioVideoSync::Action::Drop) {
            stats_.framesDroppedLate++;
            continue;
        }
        stats_.framesRendered++;
        if (d.againstAudio) stats_.framesRenderedAgainstAudio++;
        if (shownAtMs_ > 0) {
            // At 90000 Hz a step of 3600 is 40 ms. A timestamp that goes back a little wraps to a
            // huge unsigned step, which the upper limit rejects, so the previous interval is kept.
            const int64_t step = int64_t(uint64_t(frame.frame.timestamp - shownTimestamp_) * 1000 /
                                         uint64_t(config_.rtpClockRate > 0 ? config_.rtpClockRate : 90000));
            if (step > 0 && step <= kMaxFrameIntervalMs) frameIntervalMs_ = step;
        }
        shownTimestamp_ = frame.frame.timestamp;
        // At least 1, because 0 means that no frame has been shown yet.
        shownAtMs_ = std::max<int64_t>(1, videoNowMs());
        // The frame is already out of rendering_, so drawing needs no lock and decoding can go on
        // adding pictures.
        lock.unlock();
        if (config_.renderer) config_.renderer->RenderFrame(frame.frame, d.dueMs + config_.renderDelayMs);
        lock.lock();
    }
}
