/*
 * Plays items against the platform clock: the time is not counted up by ticks but worked out from
 * a stored position plus the clock time since then, multiplied by the rate. Each item opens and
 * decodes on its own queue and reports back on the main queue. A change of rate, item or buffering
 * must settle the time under the old conditions before it takes effect, and then call schedule,
 * which outdates pending timers by raising a generation number. Ticks request frames for the
 * layers and serve the time observers. The end of an item goes through itemDidEnd, which the queue
 * player overrides to move on.
 */
#include "platform/media/AVPlayer.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include "platform/foundation/NSURL.h"
#include "platform/foundation/time/PlatformClock.h"
#include "platform/media/AVCaptureDeviceInput.h"
#include "platform/media/AVPlayerLayer.h"
#include "platform/media/AVQueuePlayer.h"
#include "platform/media/detail/SoundTrack.h"
#include "platform/media/detail/VideoDecoder.h"
#include "platform/uikit/images/UIImage.h"

namespace {
constexpr double kFrameInterval = 1.0 / 30;
// Times are made in nanosecond units, so 1.5 seconds has the value 1500000000.
constexpr int32_t kTimescale = 1000000000;
constexpr long AVErrorUnknown = -11800;

dispatch_time_t after(double seconds) {
    // A moment already past becomes zero delay, so an overdue end fires at once; 0.5 seconds gives
    // 500000000 nanoseconds.
    return dispatch_time(DISPATCH_TIME_NOW, int64_t(std::llround(std::max(0.0, seconds) * NSEC_PER_SEC)));
}
}  // namespace

// --- the item's worker side

struct AVPlayerItem::Media {
    // Shared with the decoder's opening call, so the item's destructor can signal work that is
    // still under way on the queue.
    std::shared_ptr<std::atomic<bool>> cancelled = std::make_shared<std::atomic<bool>>(false);
    // Guards the fields below, which are used both by callers of requestFrame and by the decoding
    // queue.
    std::mutex mutex;
    std::unique_ptr<VideoDecoder> decoder;
    // The latest frame asked for; older asks that were not reached yet are dropped.
    bool busy = false;
    bool asked = false;
    double seconds = 0;
    // Callbacks outlive the asks that brought them: when several asks collapse into one decode,
    // all of them get that frame.
    std::vector<std::function<void(const Ref<UIImage>&)>> waiting;
};

namespace {
// What the decoders open: a file's path or the address.
std::string mediaAddress(const Ref<AVURLAsset>& asset) {
    if (!asset || !asset->URL()) return "";
    return asset->URL()->isFileURL() ? asset->URL()->path() : asset->URL()->absoluteString();
}
}  // namespace

AVPlayerItem::AVPlayerItem(const Ref<NSURL>& url) : asset_(make<AVURLAsset>(url)), media_(std::make_shared<Media>()) {}

AVPlayerItem::~AVPlayerItem() { media_->cancelled->store(true); }

CMTime AVPlayerItem::duration() const {
    // The length is indefinite until the item is ready, and a negative stored length also counts
    // as unknown.
    if (status.get() != AVPlayerItemStatusReadyToPlay || duration_ < 0) return kCMTimeIndefinite;
    return CMTimeMakeWithSeconds(duration_, kTimescale);
}

CMTime AVPlayerItem::currentTime() const {
    auto player = player_.lock();
    // The stored position is only brought up to date when the player settles, so the current item
    // asks the player for the running time.
    double seconds = player && player->currentItem().get() == this ? player->itemSeconds() : position_;
    return CMTimeMakeWithSeconds(seconds, kTimescale);
}

void AVPlayerItem::seekToTime(CMTime time) {
    double t = CMTimeGetSeconds(time);
    // Invalid and indefinite times convert to a non-finite number and are ignored.
    if (!std::isfinite(t)) return;
    // The current item's seek goes through the player, which also has to move its clock, timers
    // and sound. Any other item just keeps the position for when it becomes current.
    if (auto player = player_.lock(); player && player->currentItem().get() == this) return player->seekToTime(time);
    position_ = std::max(0.0, t);
}

CGSize AVPlayerItem::presentationSize() const { return size_; }

Ref<AVPlayerItemAccessLog> AVPlayerItem::accessLog() const {
    if (!loading_) return nullptr;
    auto log = make<AVPlayerItemAccessLog>();
    log->events.push_back({transferred_->load()});
    return log;
}

void AVPlayerItem::startLoading() {
    // The player calls this each time the item becomes current, so a second call must not open the
    // media again.
    if (loading_) return;
    loading_ = true;
    auto media = media_;
    // The item owns the thread (never the work queued on it), so the thread is never the
    // one that ends itself.
    queue_ = dispatch_queue_create("AVPlayerItem decoding");
    std::string url = mediaAddress(asset_);
    Weak<AVPlayerItem> weak = self<AVPlayerItem>();
    dispatch_async(queue_, [media, url, weak, transferred = transferred_] {
        std::string why;
        auto decoder = url.empty() ? nullptr : VideoDecoder::open(url, &why, media->cancelled, transferred);
        if (decoder)
            decoder->setStarvedHandler([weak] {
                // Moves to the main queue, since the handler changes observed values and the
                // player's clock.
                dispatch_async(dispatch_get_main_queue(), [weak] {
                    if (auto item = weak.lock()) item->bufferRanDry();
                });
            });
        // Length and size are copied out now because the move below leaves the local decoder
        // pointer empty.
        double duration = decoder ? decoder->info().duration : 0;
        CGSize size = decoder ? CGSize{double(decoder->info().width), double(decoder->info().height)} : CGSize{};
        bool ok = decoder != nullptr;
        {
            std::lock_guard lock(media->mutex);
            media->decoder = std::move(decoder);
        }
        // Posted after the decoder has been stored, so the first frame request made by itemReady
        // finds it.
        dispatch_async(dispatch_get_main_queue(), [weak, ok, duration, size, why] {
            auto item = weak.lock();
            if (!item) return;
            if (ok) item->opened(duration, size);
            else
                item->failed(NSError::errorWithDomain(AVFoundationErrorDomain, AVErrorFileFormatNotRecognized,
                                                      why.empty() ? "Cannot Open" : why));
        });
    });
}

void AVPlayerItem::opened(double duration, CGSize size) {
    // Length and size come before the status, so whoever reacts to the ready status can already
    // read them. The buffer flags must be set before itemReady, whose schedule call starts nothing
    // while the buffer counts as empty.
    duration_ = duration;
    size_ = size;
    status.set(AVPlayerItemStatusReadyToPlay);
    playbackBufferEmpty.set(false);
    playbackLikelyToKeepUp.set(true);
    if (auto player = player_.lock(); player && player->currentItem().get() == this) player->itemReady(self<AVPlayerItem>());
}

void AVPlayerItem::failed(const Ref<NSError>& error) {
    // Stored before the status changes, so an observer of the failure finds its cause.
    error_ = error;
    status.set(AVPlayerItemStatusFailed);
}

void AVPlayerItem::setLoadedUpTo(double seconds) {
    const auto& ranges = loadedTimeRanges.get();
    // With no range yet, -1 lets even a report of 0 seconds through. After that the range only
    // grows: once 4 seconds are published, a report of 3.5 is dropped.
    double now = ranges.empty() ? -1 : CMTimeGetSeconds(ranges.front().duration);
    if (seconds <= now + 1e-9) return;
    loadedTimeRanges.set({CMTimeRangeMake(kCMTimeZero, CMTimeMakeWithSeconds(seconds, kTimescale))});
}

void AVPlayerItem::bufferRanDry() {
    if (status.get() != AVPlayerItemStatusReadyToPlay || playbackBufferEmpty.get()) return;
    auto player = player_.lock();
    if (player && player->currentItem().get() != this) player = nullptr;
    // The time must be stored before the flag is set. With position 10 and 2 seconds played at
    // rate 1 this saves 12; once the buffer counts as empty the elapsed part is no longer added
    // and the answer would be 10.
    if (player) player->settle(player->itemSeconds());
    playbackBufferEmpty.set(true);
    playbackLikelyToKeepUp.set(false);
    if (!player) return;
    // While waiting, this only stops the sound and outdates the timers.
    player->schedule();
    if (player->rate.get() > 0)
        NSNotificationCenter::defaultCenter()->postNotificationName(AVPlayerItemPlaybackStalledNotification,
                                                                    self<AVPlayerItem>());
}

void AVPlayerItem::bufferRefilled() {
    auto player = player_.lock();
    if (player && player->currentItem().get() != this) player = nullptr;
    // Restarts the clock while the item still counts as stalled. Without it, a 5 second stall at
    // position 12 would make playback jump to 17.
    if (player) player->settle(player->itemSeconds());
    playbackBufferEmpty.set(false);
    playbackLikelyToKeepUp.set(true);
    if (player) player->schedule();
}

void AVPlayerItem::requestFrame(double seconds, std::function<void(const Ref<UIImage>&)> done) {
    auto media = media_;
    {
        std::lock_guard lock(media->mutex);
        // An ask without a decoder is dropped and its callback is not kept, so callers check that
        // the item is ready first.
        if (!media->decoder || !queue_) return;
        media->asked = true;
        media->seconds = seconds;
        if (done) media->waiting.push_back(std::move(done));
        // A loop is already running and will pick up the new time. If 1.00, 1.03 and 1.07 are
        // asked for during one decode, only 1.07 is decoded next and answers all three.
        if (media->busy) return;
        media->busy = true;
    }
    Weak<AVPlayerItem> weak = self<AVPlayerItem>();
    dispatch_async(queue_, [media, weak] {
        while (true) {
            double at;
            std::vector<std::function<void(const Ref<UIImage>&)>> waiting;
            {
                std::lock_guard lock(media->mutex);
                // The check and the clearing of busy share one lock, so an ask cannot slip in
                // between and be left without a loop.
                if (!media->asked) {
                    media->busy = false;
                    return;
                }
                media->asked = false;
                at = media->seconds;
                waiting.swap(media->waiting);
            }
            // Decoding runs outside the lock, so asking for a frame does not wait for it.
            VideoDecoder::Frame frame = media->decoder->frameAt(at);
            dispatch_async(dispatch_get_main_queue(), [weak, frame, waiting] {
                auto item = weak.lock();
                if (!item) return;
                item->setLoadedUpTo(frame.decodedUpTo);
                bool brokeOff = frame.brokeOff && item->failedAt_ < 0;
                // Only the first break is kept. It is set before the steps below because schedule
                // times the failure notice by it.
                if (brokeOff) item->failedAt_ = frame.decodedUpTo;
                // A read that waited has come back: with frames, or with the end of what can be read.
                if (item->playbackBufferEmpty.get() && item->status.get() == AVPlayerItemStatusReadyToPlay)
                    item->bufferRefilled();
                else if (brokeOff)
                    if (auto player = item->player_.lock(); player && player->currentItem() == item) player->schedule();
                // Waiting callbacks run even without a picture, so a seek can still complete.
                Ref<UIImage> image = frame.bitmap ? make<UIImage>(frame.bitmap, 1) : nullptr;
                for (auto& w : waiting) w(image);
            });
        }
    });
}

// --- the player

struct AVPlayer::TimeObserver : NSObject {
    double interval;
    dispatch_queue_t queue;
    std::function<void(CMTime)> block;
    // A negative value means nothing has been reported yet, or a seek has just finished, and makes
    // the next tick report.
    double last = -1;
};

Ref<AVPlayer> AVPlayer::playerWithURL(const Ref<NSURL>& url) { return make<AVPlayer>(AVPlayerItem::playerItemWithURL(url)); }
Ref<AVPlayer> AVPlayer::playerWithPlayerItem(const Ref<AVPlayerItem>& item) { return make<AVPlayer>(item); }

void AVPlayer::didInit() {
    // The constructor only stores its item; attaching waits until here because setItem needs
    // references to this player through self.
    if (initialItem_) setItem(std::move(initialItem_));
}

AVPlayer::AVPlayer(Ref<AVPlayerItem> item) : initialItem_(std::move(item)) {}

AVPlayer::~AVPlayer() { ++generation_; }

// Ready while its item can play; failed, with the item's error, once the item could not be
// opened or decoded.
AVPlayerStatus AVPlayer::status() const {
    return item_ && item_->status.get() == AVPlayerItemStatusFailed ? AVPlayerStatusFailed : AVPlayerStatusReadyToPlay;
}
Ref<NSError> AVPlayer::error() const { return status() == AVPlayerStatusFailed ? item_->error() : nullptr; }

void AVPlayer::replaceCurrentItemWithPlayerItem(const Ref<AVPlayerItem>& item) { setItem(item); }

void AVPlayer::setItem(const Ref<AVPlayerItem>& item) {
    // Saves the outgoing item's time, so it continues from there if it is set again.
    if (item_) settle(itemSeconds());
    // Makes a seek still pending on the old item count as overtaken.
    ++seekGeneration_;
    item_ = item;
    startedAt_ = PlatformClock::now();
    for (auto& w : layers_)
        if (auto l = w.lock()) {
            l->contents = nullptr;
            l->readyForDisplay.set(false);
        }
    if (item) {
        item->player_ = self<AVPlayer>();
        item->startLoading();
        // An item opened earlier will not announce itself again, so its readiness is handled here.
        if (item->status.get() == AVPlayerItemStatusReadyToPlay) itemReady(item);
    }
    // Also needed with no item or one still loading: it silences the old sound and outdates the
    // old timers.
    schedule();
}

namespace {
bool itemIsReady(const Ref<AVPlayerItem>& item) { return item && item->status.get() == AVPlayerItemStatusReadyToPlay; }
}  // namespace

// Position 10, rate 2 and 3 seconds on the clock give 16, cut to 15 if the item is 15 long. A
// point where reading broke off takes the place of the length, and a length of zero sets no limit.
double AVPlayer::itemSeconds() const {
    if (!item_) return 0;
    double t = item_->position_;
    if (rate.get() > 0 && itemIsReady(item_) && !waitingForData()) t += (PlatformClock::now() - startedAt_) * rate.get();
    if (item_->failedAt_ >= 0) return std::min(t, item_->failedAt_);
    return item_->duration_ > 0 ? std::min(t, item_->duration_) : t;
}

// A stalled item's time stands still, unless reading ended, which the failure then reports.
bool AVPlayer::waitingForData() const { return item_ && item_->playbackBufferEmpty.get() && item_->failedAt_ < 0; }

// Position and clock start change together; moving one alone would count time twice or lose it.
void AVPlayer::settle(double seconds) {
    if (item_) item_->position_ = seconds;
    startedAt_ = PlatformClock::now();
}

CMTime AVPlayer::currentTime() const { return CMTimeMakeWithSeconds(itemSeconds(), kTimescale); }

void AVPlayer::setRate(float value) {
    // Time so far is stored at the old rate: after 4 seconds at rate 1, a change to 2 goes on from
    // 4, not 8. Negative rates become 0, so there is no reverse play.
    settle(itemSeconds());
    rate.set(std::max(0.0f, value));
    schedule();
}

// The next moments on the clock: the end of the item (or where its reading broke off) and the
// next frame.
void AVPlayer::schedule() {
    // Timers are not cancelled; each carries the number it was made with and does nothing once
    // that is outdated.
    uint64_t generation = ++generation_;
    // The sound starts again from the time the clock now stands at, or stops.
    sound_.reset();
    if (!itemIsReady(item_) || rate.get() <= 0 || waitingForData()) return;
    // Sound plays at normal speed only. A muted player still starts the track, at volume 0, so a
    // later tick can make it audible.
    if (rate.get() == 1) sound_ = SoundTrack::play(mediaAddress(item_->asset()), itemSeconds(), muted ? 0.0f : volume);
    Weak<AVPlayer> weak = self<AVPlayer>();
    double now = itemSeconds();
    bool broken = item_->failedAt_ >= 0;
    double end = broken ? item_->failedAt_ : item_->duration_;
    // With the end at 60, the time at 30 and rate 2, this is due in 15 seconds. An item of zero
    // length gets no end timer unless its reading broke off.
    if (broken || end > 0)
        dispatch_after(after((end - now) / rate.get()), dispatch_get_main_queue(), [weak, generation, broken] {
            auto player = weak.lock();
            if (!player || player->generation_ != generation) return;
            if (broken) player->failedToPlayToEnd(generation);
            else player->reachedEnd(generation);
        });
    dispatch_after(after(kFrameInterval), dispatch_get_main_queue(), [weak, generation] {
        if (auto player = weak.lock()) player->tick(generation);
    });
}

void AVPlayer::tick(uint64_t generation) {
    if (generation_ != generation) return;
    // Changes to volume or muting take effect at the next tick, without restarting the sound.
    if (sound_) sound_->setVolume(muted ? 0.0f : volume);
    double now = itemSeconds();
    present(now);
    for (auto& o : timeObservers_)
        if (o->last < 0 || std::abs(now - o->last) >= o->interval - 1e-9) {
            o->last = now;
            auto block = o->block;
            CMTime t = CMTimeMakeWithSeconds(now, kTimescale);
            dispatch_async(o->queue, [block, t] { block(t); });
        }
    Weak<AVPlayer> weak = self<AVPlayer>();
    // Keeps the same generation, so this chain ends by itself as soon as schedule starts another.
    dispatch_after(after(kFrameInterval), dispatch_get_main_queue(), [weak, generation] {
        if (auto player = weak.lock()) player->tick(generation);
    });
}

void AVPlayer::present(double seconds, std::function<void()> then) {
    if (!itemIsReady(item_)) return;
    Weak<AVPlayer> weak = self<AVPlayer>();
    Weak<AVPlayerItem> item = item_;
    item_->requestFrame(seconds, [weak, item, then](const Ref<UIImage>& frame) {
        auto player = weak.lock();
        // A frame decoded for an item that has since been replaced must not reach the layers.
        if (!player || player->item_ != item.lock()) return;
        if (frame)
            for (auto& w : player->layers_)
                if (auto l = w.lock()) l->showFrame(frame);
        if (then) then();
    });
}

void AVPlayer::itemReady(const Ref<AVPlayerItem>& item) {
    if (item != item_) return;
    // The clock starts when the item is ready, so time spent loading is not counted as played.
    startedAt_ = PlatformClock::now();
    // Shows the first frame even while paused.
    present(item->position_);
    schedule();
}

void AVPlayer::seekToTime(CMTime time, CMTime, CMTime, std::function<void(bool)> completion) {
    double t = CMTimeGetSeconds(time);
    uint64_t seek = ++seekGeneration_;
    if (!item_ || !std::isfinite(t)) {
        if (completion) dispatch_async(dispatch_get_main_queue(), [completion] { completion(false); });
        return;
    }
    double end = item_->duration_ > 0 ? item_->duration_ : t;
    // In an item 90 seconds long, a seek to 100 lands on 90.
    settle(std::clamp(t, 0.0, end));
    schedule();
    // The position is already stored, so a loading item will start from it, but the completion
    // hears false because no frame was reached.
    if (!itemIsReady(item_)) {
        if (completion) dispatch_async(dispatch_get_main_queue(), [completion] { completion(false); });
        return;
    }
    auto item = item_;
    // Playback does not count as likely to keep up until the frame at the new place has arrived.
    if (item->playbackLikelyToKeepUp.get()) item->playbackLikelyToKeepUp.set(false);
    Weak<AVPlayer> weak = self<AVPlayer>();
    present(item->position_, [weak, item, seek, completion] {
        auto player = weak.lock();
        // A newer seek or a change of item raises the number, so an overtaken seek completes with
        // false and leaves the flags to its successor.
        bool current = player && player->seekGeneration_ == seek;
        if (current) {
            item->playbackLikelyToKeepUp.set(true);
            for (auto& o : player->timeObservers_) o->last = -1;
        }
        if (completion) completion(current);
    });
}

void AVPlayer::reachedEnd(uint64_t) {
    // Observers of the notification may set another item; the comparison below then keeps the end
    // action from hitting the new one.
    auto item = item_;
    settle(itemSeconds());
    NSNotificationCenter::defaultCenter()->postNotificationName(AVPlayerItemDidPlayToEndTimeNotification, item);
    if (item == item_) itemDidEnd();
}

void AVPlayer::itemDidEnd() {
    if (actionAtItemEnd == AVPlayerActionAtItemEndPause) setRate(0);
    else ++generation_;  // the time stands at the end; nothing more is due
}

void AVPlayer::failedToPlayToEnd(uint64_t) {
    auto item = item_;
    settle(itemSeconds());
    // Stops before the notification, so observers see a paused player. The end action is not run,
    // so a queue stays on the failed item.
    setRate(0);
    auto error = NSError::errorWithDomain(AVFoundationErrorDomain, AVErrorUnknown, "The media stopped before its end");
    NSNotificationCenter::defaultCenter()->postNotificationName(
        AVPlayerItemFailedToPlayToEndTimeNotification, item,
        Json{{AVPlayerItemFailedToPlayToEndTimeErrorKey,
              Json{{"domain", error->domain}, {"code", error->code}, {"description", error->localizedDescription}}}},
        error);
}

Ref<NSObject> AVPlayer::addPeriodicTimeObserverForInterval(CMTime interval, const dispatch_queue_t& queue,
                                                           std::function<void(CMTime)> block) {
    auto o = make<TimeObserver>();
    // Ticks come once per frame, so an interval shorter than 1/30 second is raised to that.
    o->interval = std::max(kFrameInterval, CMTimeGetSeconds(interval));
    o->queue = queue ? queue : dispatch_get_main_queue();
    o->block = std::move(block);
    timeObservers_.push_back(o);
    return o;
}

void AVPlayer::removeTimeObserver(const Ref<NSObject>& observer) {
    std::erase_if(timeObservers_, [&](const Ref<TimeObserver>& o) { return o == observer; });
}

// --- the layer

std::string AVLayerContentsGravity(const std::string& videoGravity) {
    if (videoGravity == AVLayerVideoGravityResize) return kCAGravityResize;
    if (videoGravity == AVLayerVideoGravityResizeAspectFill) return kCAGravityResizeAspectFill;
    return kCAGravityResizeAspect;
}

Ref<AVPlayerLayer> AVPlayerLayer::playerLayerWithPlayer(const Ref<AVPlayer>& player) {
    auto layer = make<AVPlayerLayer>();
    layer->setPlayer(player);
    return layer;
}

void AVPlayerLayer::setPlayer(const Ref<AVPlayer>& player) {
    if (player_ == player) return;
    // Leaves the old player's list first, otherwise its frames would keep arriving in this layer.
    if (player_)
        std::erase_if(player_->layers_, [this](const Weak<AVPlayerLayer>& w) {
            auto l = w.lock();
            return !l || l.get() == this;
        });
    player_ = player;
    contents = nullptr;
    readyForDisplay.set(false);
    if (player) {
        player->layers_.push_back(self<AVPlayerLayer>());
        // Asks for the current frame at once, since a paused player has no ticks to bring one.
        player->present(player->itemSeconds());
    }
}

void AVPlayerLayer::setVideoGravity(const std::string& gravity) {
    videoGravity_ = gravity;
    contentsGravity = AVLayerContentsGravity(gravity);
}

void AVPlayerLayer::showFrame(const Ref<UIImage>& frame) {
    contents = frame;
    contentsGravity = AVLayerContentsGravity(videoGravity_);
    // Set on the first frame only, so observers are not told again for each one; a new item or
    // player resets it.
    if (!readyForDisplay.get()) readyForDisplay.set(true);
}

CGRect AVPlayerLayer::videoRect() const {
    CGRect b = bounds();
    if (!contents || videoGravity_ == AVLayerVideoGravityResize) return b;
    CGSize s = contents->size();
    if (s.width <= 0 || s.height <= 0) return b;
    // A 100 by 100 picture in bounds of 300 by 200 is scaled by 2 when fitted, giving 200 by 200
    // at x 50. Filling scales by 3, giving 300 by 300 at y -50, which reaches beyond the bounds.
    double fit = videoGravity_ == AVLayerVideoGravityResizeAspectFill
                     ? std::max(b.size.width / s.width, b.size.height / s.height)
                     : std::min(b.size.width / s.width, b.size.height / s.height);
    CGSize d{s.width * fit, s.height * fit};
    return {{b.origin.x + (b.size.width - d.width) / 2, b.origin.y + (b.size.height - d.height) / 2}, d};
}

// --- the queue player

AVQueuePlayer::AVQueuePlayer(std::vector<Ref<AVPlayerItem>> items) : items_(std::move(items)) {}

Ref<AVQueuePlayer> AVQueuePlayer::queuePlayerWithItems(const std::vector<Ref<AVPlayerItem>>& items) {
    return make<AVQueuePlayer>(items);
}

void AVQueuePlayer::didInit() {
    actionAtItemEnd = AVPlayerActionAtItemEndAdvance;
    // The methods below keep the front of the list as the current item.
    if (!items_.empty()) setItem(items_.front());
}

void AVQueuePlayer::advanceToNextItem() {
    if (!items_.empty()) items_.erase(items_.begin());
    // The rate is left alone, so a playing queue goes straight on with the next item.
    setItem(items_.empty() ? nullptr : items_.front());
}

bool AVQueuePlayer::canInsertItem(const Ref<AVPlayerItem>& item, const Ref<AVPlayerItem>&) const {
    return item && std::find(items_.begin(), items_.end(), item) == items_.end();
}

void AVQueuePlayer::insertItem(const Ref<AVPlayerItem>& item, const Ref<AVPlayerItem>& afterItem) {
    if (!canInsertItem(item, afterItem)) return;
    // A nil or unlisted afterItem appends. Inserting X after A into A, B, C gives A, X, B, C.
    auto at = std::find(items_.begin(), items_.end(), afterItem);
    items_.insert(at == items_.end() ? items_.end() : at + 1, item);
    // The first item put into an empty queue becomes current at once.
    if (items_.size() == 1) setItem(item);
}

void AVQueuePlayer::removeItem(const Ref<AVPlayerItem>& item) {
    // Must be worked out before the erase, which changes what stands at the front.
    bool wasCurrent = !items_.empty() && items_.front() == item;
    std::erase(items_, item);
    if (wasCurrent) setItem(items_.empty() ? nullptr : items_.front());
}

void AVQueuePlayer::removeAllItems() {
    items_.clear();
    setItem(nullptr);
}

void AVQueuePlayer::itemDidEnd() {
    // With any other action set, the queue pauses or stands still at the end like a plain player,
    // and the item stays in the list.
    if (actionAtItemEnd == AVPlayerActionAtItemEndAdvance) advanceToNextItem();
    else AVPlayer::itemDidEnd();
}
