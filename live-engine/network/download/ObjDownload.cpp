/*
 * Runs one play. A read thread connects over RTMP, reads and posts copies of the bytes to the
 * io_context, where onData feeds the parser and onFlvTag passes media and metadata to the
 * callbacks. A timer there reports the statistics. The connection belongs to the read thread; the
 * timer sees only the counters copied under countersMutex_. running_ gates the callbacks, and stop
 * clears it first.
 */
#include "live-engine/network/download/ObjDownload.h"

#include <arpa/inet.h>
#include <sys/socket.h>

#include <boost/asio/post.hpp>
#include <chrono>
#include <cstring>

#include "live-engine/network/kernel/AsyncWaitTimer.h"
#include "live-engine/network/kernel/IOServicePool.h"
#include "live-engine/network/librtmp/rtmp.h"

uint64_t KernelWallClockMs() {
    return uint64_t(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count());
}

// address is in network byte order, as in_addr holds it. The preset text remains if the conversion
// fails.
std::string KernelDottedIp(uint32_t address) {
    char text[INET_ADDRSTRLEN] = "0.0.0.0";
    in_addr a{address};
    inet_ntop(AF_INET, &a, text, sizeof text);
    return text;
}

// Keeps the last two samples. Zeros before the first real sample are skipped, so the wait for the
// connection does not pull the average down: 0, 300, 500 give 300 and then 400.
void RateWindow::put(uint32_t sample) {
    if (freeSlots == 2 && sample == 0) return;
    samples[index] = sample;
    index ^= 1;
    if (freeSlots > 0) freeSlots--;
}

uint32_t RateWindow::average() const {
    const int filled = 2 - freeSlots;
    if (filled == 0) return 0;
    if (filled == 1) return samples[index ^ 1];  // the one written last
    // Added in 64 bits, as two 32-bit samples can overflow.
    return uint32_t((uint64_t(samples[0]) + samples[1]) / 2);
}

std::shared_ptr<ObjDownload> ObjDownload::create(const std::shared_ptr<VideoTask>& owner, boost::asio::io_context& ios,
                                                 const std::string& url, int32_t playId, int32_t videoWanted) {
    auto d = std::make_shared<ObjDownload>(ios);
    d->stream_ = std::make_shared<QVLVodInfo>();
    d->stream_->url = url;
    d->stream_->id = playId;
    d->stream_->videoWanted = videoWanted;
    d->owner_ = owner;
    d->cancel_ = std::make_shared<RtmpCancel>();
    d->lastKeepAlive_ = KernelWallClockMs();
    // Without an owner the callbacks stay unset, and a report that asks for a restart has no
    // effect.
    if (owner) {
        d->userContext_ = owner->userContext;
        d->callbacks_ = owner->callbacks;
        d->threads_ = owner->threads();
    }
    return d;
}

ObjDownload::~ObjDownload() { stop(); }

// Needs an object held by a shared_ptr, as create returns it. The thread and the timer callback
// each hold a reference, so the destructor cannot run while either does; a play is ended by
// calling stop.
void ObjDownload::start() {
    if (running_) return;
    running_ = true;
    parser_ = FlvParser::create(std::weak_ptr<FlvParserOwner>(shared_from_this()));
    parser_->start();
    thread_.start("RtmpReadThread", [self = shared_from_this()] { self->readThread(); });
    statisticsTimer_ = AsyncWaitTimer::create(ios_);
    statisticsTimer_->repeat = -1;
    statisticsTimer_->interval = 1000;
    statisticsTimer_->start([self = shared_from_this()](int32_t) { self->statisticsTick(); });
}

void ObjDownload::stop() {
    if (!running_) return;
    // Cleared first, so chunks already posted to the io_context are ignored when their turn comes.
    running_ = false;
    if (parser_) {
        parser_->stop();
        parser_.reset();
    }
    // Wakes the read thread wherever it waits: resolving, connecting, handshaking, in the
    // command exchange or in RTMP_Read. It then ends by itself and is joined later.
    cancel_->cancel();
    thread_.release(threads_.get());
    if (statisticsTimer_) {
        statisticsTimer_->stop();
        statisticsTimer_.reset();
    }
}

void ObjDownload::publishCounters() {
    std::lock_guard<std::mutex> lock(countersMutex_);
    const RtmpConnection* r = connection_;
    if (!r) {
        counters_.connected = false;
        return;
    }
    // The values are positional and must follow the order of the fields in ConnectionCounters.
    counters_ = {true,
                 r->serverIp,
                 r->totalBytes,
                 r->dropedBytes,
                 r->iUpKbits,
                 r->audio_total_bytes,
                 r->audio_dropped_bytes,
                 r->audio_in_kbits,
                 r->video_total_bytes,
                 r->video_dropped_bytes,
                 r->video_in_kbits};
}

// connection_ is set only once the stream is playing; the failures after the allocation delete the
// connection themselves.
bool ObjDownload::connect() {
    if (!running_) return false;
    lastKeepAlive_ = KernelWallClockMs();
    // Blanks or control characters would add options to the connection: refused, as are URLs
    // longer than the working buffer.
    if (!RTMP_IsSafeUrl(stream_->url)) return false;
    RtmpConnection* r = RTMP_NewConnection();
    if (!r) return false;
    RTMP_InitConnection(r);
    r->cancel = cancel_;
    r->link.timeout = 60;
    r->link.seekTime = 0;
    r->link.stopTime = 36000;
    r->link.receive_video = stream_->videoWanted;
    if (!RTMP_SetupFromUrl(r, stream_->url.c_str())) {
        RTMP_DeleteConnection(r);
        return false;
    }
    r->link.flags |= RTMP_LF_LIVE;
    RTMP_SetBufferTime(r, 36000000);
    if (!RTMP_Open(r) || !RTMP_WaitPlaying(r, 0)) {
        RTMP_DeleteConnection(r);
        return false;
    }
    connection_ = r;
    publishCounters();
    return true;
}

void ObjDownload::readThread() {
    if (!running_) return;
    state_ = 1;
    if (!connect()) {
        // Stays silent if stop caused the failure, since report checks running_.
        report(PlayReportConnectFailed);
        return;
    }
    report(PlayReportConnected);
    state_ = 2;
    RtmpConnection* r = connection_;
    bool reportEnd = true;
    while (running_) {
        if (!RTMP_IsOpen(r) || RTMP_HasTimedOut(r)) break;
        int n = RTMP_Read(r, readBuffer_.data(), int(readBuffer_.size()));
        publishCounters();
        if (n >= 1 && running_) {
            // Copied, because the next read overwrites readBuffer_ while the posted handler may
            // still be waiting.
            std::string bytes(reinterpret_cast<const char*>(readBuffer_.data()), size_t(n));
            boost::asio::post(ios_, [self = shared_from_this(), bytes = std::move(bytes)] { self->onData(bytes); });
        } else if (n <= 0 && (r->read.status == -1 || r->read.status == -3)) {
            break;
        }
        uint64_t now = KernelWallClockMs();
        // Due every 60 seconds. A wall clock set back also counts as due, and the interval then
        // starts over from the new time.
        if (now < lastKeepAlive_ || now - lastKeepAlive_ >= 60000) {
            if (RTMP_IsOpen(r)) RTMP_HandShake(r);
            lastKeepAlive_ = now;
        }
        // Zero bytes without an end status go round again; a negative result ends the loop.
        if (n < 0) break;
        if (!running_) {
            reportEnd = false;
            break;
        }
    }
    // Done before the connection is deleted, as the reason is read from it. The server's end is
    // checked before a timeout.
    if (reportEnd && running_) {
        if (r->read.status == -3) report(PlayReportServerEnded);
        else if (RTMP_HasTimedOut(r)) report(PlayReportTimedOut);
        else report(PlayReportConnectionEnded);
    }
    // The pointer is cleared before the delete, and the publish that follows marks the counters as
    // disconnected.
    connection_ = nullptr;
    RTMP_DeleteConnection(r);
    publishCounters();
}

void ObjDownload::onData(const std::string& chunk) {
    if (!running_) return;
    // The raw callback gets the bytes as received, FLV header included.
    if (callbacks_.rawData)
        callbacks_.rawData(stream_->id, reinterpret_cast<const uint8_t*>(chunk.data()), int32_t(chunk.size()), userContext_);
    if (parser_) {
        IOBuffer buffer(chunk);
        if (!headerSeen_) {
            headerSeen_ = true;
            // 13 bytes are the 9-byte FLV file header and the 4-byte size before the first tag. A
            // first chunk of 1000 bytes passes 987 on.
            size_t n = buffer.size() < 13 ? buffer.size() : 13;
            flvHeader_.assign(reinterpret_cast<const char*>(buffer.data()), n);
            buffer.consume(n);
        }
        if (buffer.size()) parser_->push(buffer);
    }
    secondBytes_ += uint32_t(chunk.size());
}

void ObjDownload::onFlvTag(const FlvTag& tag) {
    if (!running_ || !tag.body || tag.body->empty()) return;
    int32_t kind;
    switch (tag.type) {
        case FlvTagAudio:
            audioBytes_ += tag.dataSize;
            kind = KernelMediaAudio;
            break;
        case FlvTagVideo:
            videoBytes_ += tag.dataSize;
            kind = KernelMediaVideo;
            break;
        case FlvTagScript: {
            // Byte 4 of the file header tells what the stream holds: bit 0 video, bit 2 audio, so
            // 5 means both. With neither bit set, or a script tag that does not decode, a restart
            // is asked for.
            const uint8_t flags = flvHeader_.size() > 4 ? uint8_t(flvHeader_[4]) : 0;
            FlvMetaInfo meta;
            if ((flags & 0x05) && ParserMetainfo(tag, &meta)) {
                if (callbacks_.metaData) callbacks_.metaData(stream_->id, flags & 1, (flags >> 2) & 1, &meta, userContext_);
            } else {
                report(PlayReportBadScriptTag);
            }
            return;
        }
        default: kind = KernelMediaOther; break;
    }
    if (callbacks_.media)
        callbacks_.media(stream_->id, 0, kind, tag.body->data(), int32_t(tag.body->size()), tag.timestamp, userContext_);
}

// Connection statuses go straight to the callback on the calling thread. The other codes post a
// restart, so it does not run inside the read loop or the parser's push that reported it.
void ObjDownload::report(int code) {
    if (!running_) return;
    if (code >= PlayReportConnectFailed && code <= PlayReportTimedOut) {
        if (callbacks_.status) callbacks_.status(stream_->id, code, userContext_);
        return;
    }
    if (auto owner = owner_.lock()) {
        const int32_t id = stream_->id;
        boost::asio::post(ios_, [owner, id] { owner->restart(id); });
    }
}

void ObjDownload::statisticsTick() {
    if (!running_) return;
    if (secondBytes_ > largestSecond_) largestSecond_ = secondBytes_;
    // Taken before the reset, so each sample covers the bytes since the tick before.
    window_.put(secondBytes_);
    secondBytes_ = 0;
    if (!callbacks_.statistics) return;
    memset(&statistics_, 0, sizeof statistics_);
    statistics_.connectStatus = uint32_t(state_.load());
    ConnectionCounters c;
    {
        std::lock_guard<std::mutex> lock(countersMutex_);
        c = counters_;
    }
    if (c.connected) {
        statistics_.totalBytes = c.totalBytes;
        statistics_.dropBytes = c.dropBytes;
        statistics_.upKbits = c.upKbits;
        statistics_.audioTotalBytes = c.audioTotal;
        statistics_.audioDropBytes = c.audioDrop;
        statistics_.audioUpKbits = c.audioKbits;
        statistics_.videoTotalBytes = c.videoTotal;
        statistics_.videoDropBytes = c.videoDrop;
        statistics_.videoUpKbits = c.videoKbits;
    } else {
        // Without a connection the totals of the last report are repeated, so they do not drop to
        // 0.
        statistics_.totalBytes = previous_[0];
        statistics_.dropBytes = previous_[1];
        statistics_.audioTotalBytes = previous_[2];
        statistics_.audioDropBytes = previous_[3];
        statistics_.videoTotalBytes = previous_[4];
        statistics_.videoDropBytes = previous_[5];
        statistics_.upKbits = statistics_.audioUpKbits = statistics_.videoUpKbits = 22;
    }
    statistics_.videoBytesPerSecond = videoBytes_;
    statistics_.audioBytesPerSecond = audioBytes_;
    statistics_.maxBytesPerSecond = largestSecond_;
    statistics_.currentBytesPerSecond = window_.average();
    std::string ip = c.connected ? KernelDottedIp(c.serverIp) : "0.0.0.0";
    snprintf(statistics_.connectIp, sizeof statistics_.connectIp, "%s", ip.c_str());
    previous_[0] = statistics_.totalBytes;
    previous_[1] = statistics_.dropBytes;
    previous_[2] = statistics_.audioTotalBytes;
    previous_[3] = statistics_.audioDropBytes;
    previous_[4] = statistics_.videoTotalBytes;
    previous_[5] = statistics_.videoDropBytes;
    // The callback gets a copy, so what it writes there does not reach statistics_.
    RTCStreamInfo copy = statistics_;
    callbacks_.statistics(stream_->id, &copy, userContext_);
    videoBytes_ = audioBytes_ = 0;
}
