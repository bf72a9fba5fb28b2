/*
 * Keeps play objects and publishers in tables by id and passes play, publish, send and stop
 * requests on to them. Requests take effect only between init, which stores the callbacks and
 * starts a one-second tick, and stopAll, which empties both tables. The tick hands its count to
 * the publishers and joins threads that have finished.
 */
#include "live-engine/network/kernel/VideoTask.h"

#include "live-engine/network/download/ObjDownload.h"
#include "live-engine/network/kernel/AsyncWaitTimer.h"
#include "live-engine/network/kernel/IOServicePool.h"
#include "live-engine/network/kernel/ObjPush.h"

std::shared_ptr<VideoTask> VideoTask::create(boost::asio::io_context& ios, std::shared_ptr<KernelThreads> threads) {
    return std::make_shared<VideoTask>(ios, std::move(threads));
}

void VideoTask::init(const KernelConfigCopy& config, const KernelCallbacks& cbs) {
    if (running_) return;
    running_ = true;
    config_ = config;
    // To be in place before publish, since ObjPush::create copies its callbacks from here.
    callbacks = cbs;
    tickTimer_ = AsyncWaitTimer::create(ios_);
    tickTimer_->repeat = -1;
    tickTimer_->interval = 1000;
    // The handler owns this object, which owns the timer; stopAll breaks that ring by dropping the
    // timer.
    tickTimer_->start([self = shared_from_this()](int32_t n) { self->tick(n); });
}

void VideoTask::play(const std::string& url, int32_t playId, int32_t videoWanted) {
    if (!running_) return;
    auto d = ObjDownload::create(shared_from_this(), ios_, url, playId, videoWanted);
    plays_[playId] = d;
    d->start();
}

void VideoTask::stopPlay(int32_t playId) {
    if (!running_) return;
    auto it = plays_.find(playId);
    if (it == plays_.end()) return;
    // Keeps the object alive for stop once the table has let go of it.
    auto d = it->second;
    plays_.erase(it);
    d->stop();
}

void VideoTask::publish(const std::string& url, int32_t publishId) {
    if (!running_) return;
    auto p = ObjPush::create(shared_from_this(), url, publishId);
    publishers_[publishId] = p;
    p->start();
}

void VideoTask::send(int32_t publishId, const std::string& bytes, int32_t timestamp, int32_t isHeader) {
    if (!running_) return;
    auto it = publishers_.find(publishId);
    if (it != publishers_.end()) it->second->send(bytes, uint32_t(timestamp), isHeader != 0);
}

void VideoTask::unpublish(int32_t publishId) {
    if (!running_) return;
    auto it = publishers_.find(publishId);
    if (it == publishers_.end()) return;
    auto p = it->second;
    publishers_.erase(it);
    p->stop();
}

void VideoTask::restart(int32_t playId) {
    if (!running_) return;
    auto it = plays_.find(playId);
    if (it == plays_.end()) return;
    // A copy, because stopPlay may destroy the object that holds the original.
    const QVLVodInfo info = it->second->stream();
    // Has to come before play, which files the new object under the same id; stopping afterwards
    // would remove the new one.
    stopPlay(playId);
    if (!info.url.empty()) play(info.url, info.id, info.videoWanted);
}

void VideoTask::tick(int32_t n) {
    if (!running_) return;
    // Counts 0, 60, 120 and so on make a publisher queue a keep-alive as well.
    for (auto& [id, p] : publishers_) p->tick(n);
    if (threads_) threads_->reapFinished();  // read threads of reconnected streams
}

void VideoTask::stopAll() {
    running_ = false;
    auto plays = std::move(plays_);
    plays_.clear();
    for (auto& [id, d] : plays) d->stop();
    auto pubs = std::move(publishers_);
    publishers_.clear();
    for (auto& [id, p] : pubs) p->stop();
    if (tickTimer_) {
        tickTimer_->stop();
        tickTimer_.reset();
    }
}
