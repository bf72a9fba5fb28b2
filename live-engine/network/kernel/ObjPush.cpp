#include "live-engine/network/kernel/ObjPush.h"

#include <cstring>

#include "live-engine/network/kernel/IOServicePool.h"
#include "live-engine/network/librtmp/rtmp.h"

std::shared_ptr<ObjPush> ObjPush::create(const std::shared_ptr<VideoTask>& owner, const std::string& url, int32_t publishId) {
    auto p = std::shared_ptr<ObjPush>(new ObjPush());
    p->owner_ = owner;
    if (owner) {
        p->userContext_ = owner->userContext;
        p->statisticsCallback_ = owner->callbacks.statistics;
        p->statusCallback_ = owner->callbacks.status;
        p->threads_ = owner->threads();
        p->closing_ = owner->closing();
    }
    p->cancel_ = std::make_shared<RtmpCancel>();
    p->stream_ = std::make_shared<QVLVodInfo>();
    p->stream_->url = url;
    p->stream_->id = publishId;
    return p;
}

ObjPush::~ObjPush() { stop(); }

void ObjPush::start() {
    if (running_) return;
    running_ = true;
    thread_.start("RtmpPushThread", [self = shared_from_this()] {
        self->sendingThread();
        self->ended_ = true;
        // Wake a producer or a stop waiting on the queue: nothing takes items any more.
        std::lock_guard<std::mutex> lock(self->queueMutex_);
        self->notFull_.notify_all();
    });
}

void ObjPush::stop() {
    if (!running_) return;
    running_ = false;
    cancel_->cancel();  // a connect in progress ends at once
    put(PushItem());    // a sending thread waiting for items wakes
    thread_.release(threads_.get());
}

void ObjPush::put(PushItem item) {
    std::unique_lock<std::mutex> lock(queueMutex_);
    // Once the sending thread has ended nothing takes items: they are dropped, so neither
    // send nor stop can wait for ever.
    if (ended_) return;
    // The kernel's thread waits for room, but not once the kernel is being freed: the stop of
    // this publisher is queued behind it, and a sending thread blocked on a peer that reads
    // nothing would hold the free for the length of its write time-out.
    while (queue_.size() >= kQueueCapacity && !ended_) {
        if (closing_ && *closing_) return;
        notFull_.wait_for(lock, std::chrono::milliseconds(20));
    }
    if (ended_) return;
    queue_.push_back(std::move(item));
    notEmpty_.notify_one();
}

bool ObjPush::take(PushItem* item) {
    std::unique_lock<std::mutex> lock(queueMutex_);
    notEmpty_.wait(lock, [this] { return !queue_.empty(); });
    *item = std::move(queue_.front());
    queue_.pop_front();
    notFull_.notify_one();
    return true;
}

size_t ObjPush::queued() {
    std::lock_guard<std::mutex> lock(queueMutex_);
    return queue_.size();
}

void ObjPush::send(const std::string& body, uint32_t timestamp, bool isHeader) {
    if (!running_) return;
    PushItem item;
    item.kind = isHeader ? PushAudioConfiguration : PushAudioFrame;
    item.data = body;
    item.timestamp = timestamp;
    put(std::move(item));
}

bool ObjPush::connect(RtmpConnection* r) {
    RTMP_InitConnection(r);
    r->cancel = cancel_;
    r->link.timeout = 12;
    if (!RTMP_IsSafeUrl(stream_->url) || !RTMP_SetupFromUrl(r, stream_->url.c_str())) return false;
    RTMP_SetPublishing(r);
    if (!RTMP_Open(r)) return false;
    if (!RTMP_WaitPlaying(r, 0)) {
        RTMP_Shutdown(r);
        return false;
    }
    return true;
}

void ObjPush::sendingThread() {
    RtmpConnection* r = RTMP_NewConnection();
    if (!r) return;
    if (!connect(r)) {
        RTMP_DeleteConnection(r);
        if (running_ && statusCallback_) statusCallback_(stream_->id, KernelStatusConnectFailed, userContext_);
        return;
    }
    serverIp_ = r->serverIp;
    if (running_ && statusCallback_) statusCallback_(stream_->id, KernelStatusConnected, userContext_);
    while (running_) {
        PushItem item;
        take(&item);
        if ((item.kind == PushAudioConfiguration || item.kind == PushAudioFrame) && running_ && !item.data.empty()) {
            if (!RTMP_IsOpen(r)) continue;  // connection lost: dropped, not counted
            RtmpPacket packet;
            packet.headerType = item.kind == PushAudioConfiguration ? 0 : 1;
            packet.messageType = RTMP_PACKET_TYPE_AUDIO;
            packet.chunkStreamId = 4;
            packet.timestamp = item.kind == PushAudioConfiguration ? 0 : item.timestamp;
            packet.messageStreamId = r->streamId;
            packet.bodySize = uint32_t(item.data.size());
            if (!RTMPPacket_AllocBody(&packet, packet.bodySize)) continue;
            memcpy(packet.body, item.data.data(), item.data.size());
            RTMP_SendPacket(r, &packet, 1);
            RTMPPacket_FreeBody(&packet);
            secondCounter_ += uint32_t(item.data.size());
            audioCounter_ += uint32_t(item.data.size());
        } else if (item.kind == PushKeepAlive) {
            RTMP_HandShake(r);
        }
    }
    serverIp_ = 0;
    RTMP_DeleteConnection(r);
}

void ObjPush::tick(int32_t n) {
    window_.put(secondCounter_.exchange(0));
    if (statisticsCallback_) {
        memset(&statistics_, 0, sizeof statistics_);
        statistics_.currentBytesPerSecond = window_.average();
        statistics_.audioBytesPerSecond = audioCounter_.load();
        snprintf(statistics_.connectIp, sizeof statistics_.connectIp, "%s", KernelDottedIp(serverIp_).c_str());
        RTCStreamInfo copy = statistics_;
        statisticsCallback_(stream_->id, &copy, userContext_);
        audioCounter_ = 0;
    }
    if (n % 60 == 0) {
        PushItem keepAlive;
        keepAlive.kind = PushKeepAlive;
        put(std::move(keepAlive));
    }
}
