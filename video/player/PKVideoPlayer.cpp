/*
 * Plays one item at a time on the platform player and turns its raw signals into two statuses for
 * a delegate. Loading clears the old platform item, observes the new one and then installs it;
 * item callbacks lead on to itemStatusChanged, playerWillPlay and the two update methods.
 * updatePlayStatus can drive updateLoadStatus, and reaching Unloaded tears the item down through
 * clearCurrentPlaying, which also forgets lastPlayStatus_. Play and pause calls made here run with
 * handlePlayStatus_ set, so the rate observer does not take them for a stall.
 */
#include "video/player/PKVideoPlayer.h"

#include <cfloat>
#include <cmath>
#include <mutex>

#include "platform/foundation/NSURL.h"

namespace {
constexpr int32_t kPKSeekTimescale = 1000000000;

std::string urlText(const Ref<NSURL>& url) { return url ? url->absoluteString() : std::string(); }
}  // namespace

Ref<PKVideoPlayerError> PKVideoPlayerError::errorWithNSError(const Ref<NSError>& error) {
    if (!error) return nullptr;
    // An error already of this type is copied with its userInfo; any other NSError gets an empty
    // object.
    if (auto own = cast<PKVideoPlayerError>(error))
        return make<PKVideoPlayerError>(own->domain, own->code, own->localizedDescription, own->userInfo);
    return make<PKVideoPlayerError>(error->domain, error->code, error->localizedDescription, Json::object());
}

double PKVideoPlayer::floorToMilliseconds(double seconds) {
    // 3.14159 s gives 3141.59, floored to 3141, so 3.141. A float holds 24 significant bits, so
    // past 16777216 ms (about 4 h 40 min) neighbouring values are 2 ms apart and the cast may
    // round up before the floor: 16777217.5 becomes 16777218.
    return double(std::floor(static_cast<float>(seconds * 1000))) / 1000;
}

void PKVideoPlayer::didInit() {
    AVPlayer::didInit();
    // The item stays at its end; the end notification tells the owner.
    actionAtItemEnd = AVPlayerActionAtItemEndNone;
    // The closure is stored in this player's own rate, so a strong reference would keep the player
    // alive through itself.
    Weak<PKVideoPlayer> weak = self<PKVideoPlayer>();
    rate.observe(self(), [weak](const float&, const float& value) {
        auto me = weak.lock();
        if (!me || me->handlePlayStatus_ || value != 0 || me->playStatus_ != PKVideoPlayerPlayStatusPlaying) return;
        // Playback that stopped by itself resumes, unless the stop was the item failing (which
        // is reported right after the rate drops).
        dispatch_async(dispatch_get_main_queue(), [weak] {
            auto again = weak.lock();
            // Checked again because a failure, a pause or a stop may have come in between.
            if (again && again->rate.get() == 0 && again->playStatus_ == PKVideoPlayerPlayStatusPlaying) again->playerPlay();
        });
    });
}

PKVideoPlayer::~PKVideoPlayer() {
    playerDelegate.reset();
    cancelPendingReload();
    unobserveItem();
}

void PKVideoPlayer::setVideoPlayerItem(const Ref<PKVideoPlayerItem>& item) {
    auto platformItem = currentItem();
    std::string playing = platformItem && platformItem->asset() ? urlText(platformItem->asset()->URL()) : "";
    // The same item is left alone only while its URL is the one installed. After an end or a stop
    // no platform item remains, the texts differ and the item loads again.
    if (item && item == currentPlayerItem_ && playing == urlText(item->URL)) return;
    currentPlayerItem_ = item;
    if (playerShouldAutoPlay_) playWithVideoPlayerItem(item);
}

// Loads the item from its begin time; a null item or one without a URL only unloads. The silent
// reload and the did-load report use currentPlayerItem_, which is not set here, so
// setVideoPlayerItem stores the item first.
void PKVideoPlayer::playWithVideoPlayerItem(const Ref<PKVideoPlayerItem>& item) {
    clearCurrentPlaying();
    if (item && item->URL) {
        updateLoadStatus(PKVideoPlayerLoadStatusLoading);
        if (auto d = delegate()) d->videoPlayer_willLoadVideoPlayerItem(this, item);
        replaceCurrentPlayerItem(item);
    } else {
        updateLoadStatus(PKVideoPlayerLoadStatusUnloaded);
    }
}

void PKVideoPlayer::replaceCurrentPlayerItem(const Ref<PKVideoPlayerItem>& item) {
    if (!item || !item->URL) return;
    auto platformItem = AVPlayerItem::playerItemWithURL(item->URL);
    if (item->beginTime > 0) platformItem->seekToTime(CMTimeMakeWithSeconds(item->beginTime, kPKSeekTimescale));
    // Observers go on before the install so that no later change is missed; until then the
    // currentItem check in observeItem drops what they hear.
    observeItem(platformItem);
    replaceCurrentItemWithPlayerItem(platformItem);
}

void PKVideoPlayer::observeItem(const Ref<AVPlayerItem>& item) {
    unobserveItem();
    observedItem_ = item;
    Weak<PKVideoPlayer> weak = self<PKVideoPlayer>();
    Weak<AVPlayerItem> weakItem = item;
    // Gives the player only while the observed item is still the installed one, so a late callback
    // from a replaced item does nothing.
    auto current = [weak, weakItem]() -> Ref<PKVideoPlayer> {
        auto me = weak.lock();
        auto it = weakItem.lock();
        return me && it && me->currentItem() == it ? me : nullptr;
    };
    item->status.observe(self(), [current](const AVPlayerItemStatus&, const AVPlayerItemStatus& s) {
        if (auto me = current()) me->itemStatusChanged(s);
    });
    item->playbackBufferEmpty.observe(self(), [current](const bool&, const bool& empty) {
        if (auto me = current(); me && empty) me->updateLoadStatus(PKVideoPlayerLoadStatusLoading);
    });
    item->playbackLikelyToKeepUp.observe(self(), [current](const bool&, const bool& likely) {
        auto me = current();
        if (!me || !likely) return;
        // When already Loaded, the signal brings playback back in line with the play status.
        // Otherwise it ends the wait for data, for example after a seek.
        if (me->loadStatus_ == PKVideoPlayerLoadStatusLoaded) me->playerWillPlay();
        else me->updateLoadStatus(PKVideoPlayerLoadStatusLoaded);
    });
    item->loadedTimeRanges.observe(self(), [current](const std::vector<CMTimeRange>&, const std::vector<CMTimeRange>&) {
        if (auto me = current())
            if (auto d = me->delegate()) d->videoPlayer_updateBufferTime(me.get(), me->playerAvailableDuration());
    });
    auto center = NSNotificationCenter::defaultCenter();
    endToken_ =
        center->addObserverForName(AVPlayerItemDidPlayToEndTimeNotification, item, nullptr, [current](const NSNotification&) {
            if (auto me = current()) me->updatePlayStatus(PKVideoPlayerPlayStatusReachedEnd);
        });
    failToken_ = center->addObserverForName(
        AVPlayerItemFailedToPlayToEndTimeNotification, item, nullptr, [current](const NSNotification& n) {
            auto me = current();
            if (!me) return;
            auto error = make<PKVideoPlayerError>(PKVideoPlayerErrorDomain, 1, "", n.userInfo);
            // The play status turns Failed while the load status stays as it was.
            me->updatePlayStatus(PKVideoPlayerPlayStatusFailed, error);
        });
}

void PKVideoPlayer::unobserveItem() {
    auto center = NSNotificationCenter::defaultCenter();
    for (auto* token : {&endToken_, &failToken_}) {
        if (*token) center->removeObserver(token->get());
        token->reset();
    }
    if (!observedItem_) return;
    observedItem_->status.removeObservers(this);
    observedItem_->playbackBufferEmpty.removeObservers(this);
    observedItem_->playbackLikelyToKeepUp.removeObservers(this);
    observedItem_->loadedTimeRanges.removeObservers(this);
    observedItem_.reset();
}

void PKVideoPlayer::clearCurrentPlaying() {
    lastPlayStatus_ = PKVideoPlayerPlayStatusUnknown;
    playerVideoPlayable_ = false;
    // Observers go before the item, so its removal is not heard as a playback event.
    unobserveItem();
    if (currentItem()) replaceCurrentItemWithPlayerItem(nullptr);
}

void PKVideoPlayer::itemStatusChanged(AVPlayerItemStatus status) {
    if (status == AVPlayerItemStatusFailed) {
        auto failedItem = currentItem();
        // The first failure since the last unload (before is 0) reloads without telling the
        // delegate; the next (before is 1) is reported. Unloading zeroes the count, so a load
        // after that has its own retry.
        long before = retryTimes_++;
        if (before <= 0 && currentPlayerItem_) {
            clearCurrentPlaying();
            cancelPendingReload();
            // Read after the bump: a later cancelPendingReload, from a stop for example, changes
            // the number and the queued reload does nothing.
            uint64_t generation = reloadGeneration_;
            Weak<PKVideoPlayer> weak = self<PKVideoPlayer>();
            dispatch_async(dispatch_get_main_queue(), [weak, generation] {
                auto me = weak.lock();
                if (me && me->reloadGeneration_ == generation) me->replaceCurrentPlayerItem(me->currentPlayerItem_);
            });
            return;
        }
        Ref<NSError> platformError = failedItem ? failedItem->error() : nullptr;
        Ref<NSError> error = PKVideoPlayerError::errorWithNSError(platformError);
        if (!error) error = make<PKVideoPlayerError>(PKVideoPlayerErrorDomain, 1, "", Json::object());
        updateLoadStatus(PKVideoPlayerLoadStatusFailed, error);
    } else if (status == AVPlayerItemStatusReadyToPlay) {
        playerWillPlay();
    }
}

void PKVideoPlayer::playerWillPlay() {
    // Recursive, because delegate calls made under the lock may lead back here on the same thread.
    std::lock_guard guard(willPlayLock_);
    // Read before it is set, so did-load is told once per platform item however often the item
    // signals.
    bool wasPlayable = playerVideoPlayable_;
    playerVideoPlayable_ = true;
    updateLoadStatus(PKVideoPlayerLoadStatusLoaded);
    if (!wasPlayable)
        if (auto d = delegate()) d->videoPlayer_didLoadVideoPlayerItem(this, currentPlayerItem_);
    // A pause asked for before anything played was remembered without a report; now that the
    // item is loaded, it holds and is told.
    if (playStatus_ == PKVideoPlayerPlayStatusUnknown && lastPlayStatus_ == PKVideoPlayerPlayStatusPaused) {
        handlePlayStatus_ = true;
        if (rate.get() != 0) pause();
        handlePlayStatus_ = false;
        // Set directly, since updatePlayStatus would return at once with lastPlayStatus_ already
        // Paused.
        playStatus_ = PKVideoPlayerPlayStatusPaused;
        if (auto d = delegate()) d->videoPlayerUpdatePlayStatus(playStatus_, nullptr);
        return;
    }
    if (playStatus_ != PKVideoPlayerPlayStatusPaused && (playerShouldAutoPlay_ || playStatus_ == PKVideoPlayerPlayStatusPlaying))
        playerPlay();
    else playerPause();
}

void PKVideoPlayer::playerPlay() {
    // Any status but Loaded starts the item over from its begin time. The Playing status set below
    // then lets playerWillPlay start it once it is ready, even with autoplay off.
    if (loadStatus_ != PKVideoPlayerLoadStatusLoaded) {
        if (!currentPlayerItem_) return;
        playWithVideoPlayerItem(currentPlayerItem_);
    }
    handlePlayStatus_ = true;
    if (rate.get() == 0) play();
    handlePlayStatus_ = false;
    updatePlayStatus(PKVideoPlayerPlayStatusPlaying);
}

void PKVideoPlayer::playerPause() {
    if (loadStatus_ == PKVideoPlayerLoadStatusUnloaded || loadStatus_ == PKVideoPlayerLoadStatusFailed) return;
    handlePlayStatus_ = true;
    if (rate.get() != 0) pause();
    handlePlayStatus_ = false;
    updatePlayStatus(PKVideoPlayerPlayStatusPaused);
}

void PKVideoPlayer::playerStop() {
    // Comes first, or a queued reload could put the item back after the stop.
    cancelPendingReload();
    handlePlayStatus_ = true;
    if (rate.get() != 0) pause();
    handlePlayStatus_ = false;
    updatePlayStatus(PKVideoPlayerPlayStatusStopped);
}

void PKVideoPlayer::playerSeekToTime(double seconds) { playerSeekToTime(floorToMilliseconds(seconds), nullptr); }

// Uses the time as given; the one-argument form floors it first. The handler goes to the platform
// seek, so it is not called when the target is at or past the end or when nothing is loaded.
void PKVideoPlayer::playerSeekToTime(double t, std::function<void(bool)> completionHandler) {
    isSeeking_ = true;
    double duration = playerDuration();
    // A duration of 0 means not known and does not count as an end.
    if (duration > 0 && t >= duration) {
        playerCurrentTime_ = duration;
        updatePlayStatus(PKVideoPlayerPlayStatusReachedEnd);
        return;
    }
    if (loadStatus_ == PKVideoPlayerLoadStatusUnloaded) {
        isSeeking_ = false;
        return;
    }
    // With isSeeking_ already true this is the last stored time, not a fresh reading from the
    // platform item.
    double before = playerCurrentTime();
    PKVideoPlayerPlayStatus old = playStatus_;
    playerCurrentTime_ = t;
    if (t >= 0 && t > before) updatePlayStatus(PKVideoPlayerPlayStatusSeekingForward);
    else if (t >= 0 && t < before) updatePlayStatus(PKVideoPlayerPlayStatusSeekingBackward);
    // A paused player tells Paused again after the direction. Otherwise the old status returns
    // untold and lastPlayStatus_ keeps the direction, so a second seek the same way is not
    // reported until another status comes between.
    if (playStatus_ != old) {
        if (old == PKVideoPlayerPlayStatusPaused) updatePlayStatus(PKVideoPlayerPlayStatusPaused);
        else playStatus_ = old;
    }
    // Until Loaded comes back, isSeeking_ holds and playerCurrentTime answers with the target.
    updateLoadStatus(PKVideoPlayerLoadStatusLoading);
    auto time = CMTimeMakeWithSeconds(t, kPKSeekTimescale);
    // Zero tolerance on both sides asks for the exact time, not a nearby one that is quicker to
    // reach.
    seekToTime(time, kCMTimeZero, kCMTimeZero, std::move(completionHandler));
}

void PKVideoPlayer::setPlayerShouldAutoPlay(bool autoPlay) {
    if (autoPlay == playerShouldAutoPlay_) return;
    playerShouldAutoPlay_ = autoPlay;
    // Before any report, off is only remembered as a silent pause, while on is told as Playing
    // although nothing may be loaded.
    if (playStatus_ == PKVideoPlayerPlayStatusUnknown)
        updatePlayStatus(autoPlay ? PKVideoPlayerPlayStatusPlaying : PKVideoPlayerPlayStatusPaused);
}

double PKVideoPlayer::playerCurrentTime() {
    auto item = currentItem();
    if (!item || !playerVideoPlayable_) {
        playerCurrentTime_ = 0;
        return 0;
    }
    if (isSeeking_) return playerCurrentTime_;
    double t = CMTimeGetSeconds(item->currentTime());
    playerCurrentTime_ = std::isfinite(t) ? floorToMilliseconds(t) : 0;
    return playerCurrentTime_;
}

double PKVideoPlayer::playerDuration() {
    auto item = currentItem();
    CMTime d = item ? item->duration() : kCMTimeInvalid;
    if (!item || !playerVideoPlayable_ || CMTIME_IS_INVALID(d)) playerDuration_ = 0;
    else if (CMTIME_IS_INDEFINITE(d)) playerDuration_ = DBL_MAX;  // live
    else playerDuration_ = floorToMilliseconds(CMTimeGetSeconds(d));
    return playerDuration_;
}

double PKVideoPlayer::playerAvailableDuration() const {
    auto item = currentItem();
    if (!item || !playerVideoPlayable_) return 0;
    const auto& ranges = item->loadedTimeRanges.get();
    if (ranges.empty()) return 0;
    // The end of the first loaded range as a position, not an amount: a start of 10 s and a length
    // of 5 s give 15.
    float start = static_cast<float>(CMTimeGetSeconds(ranges.front().start));
    float length = static_cast<float>(CMTimeGetSeconds(ranges.front().duration));
    return floorToMilliseconds(start + length);
}

void PKVideoPlayer::updatePlayStatus(PKVideoPlayerPlayStatus s, const Ref<NSError>& error) {
    // A repeated status ends here, except Stopped, which goes on to the unload check below.
    if (s != PKVideoPlayerPlayStatusStopped && s == lastPlayStatus_) return;
    PKVideoPlayerLoadStatus current = loadStatus_;
    PKVideoPlayerPlayStatus previous = lastPlayStatus_;
    lastPlayStatus_ = s;
    PKVideoPlayerLoadStatus target = current;
    if (s == PKVideoPlayerPlayStatusUnknown || s == PKVideoPlayerPlayStatusStopped) {
        target = PKVideoPlayerLoadStatusUnloaded;
    } else if (s == PKVideoPlayerPlayStatusReachedEnd) {
        // An end during a seek first reports Loaded, which closes the seek, then the end itself,
        // then Unloaded.
        updateLoadStatus(PKVideoPlayerLoadStatusLoaded);
        target = PKVideoPlayerLoadStatusUnloaded;
    }
    // A pause straight after a load began is kept in lastPlayStatus_ only, for playerWillPlay to
    // report.
    bool silent = s == PKVideoPlayerPlayStatusUnknown ||
                  (s == PKVideoPlayerPlayStatusPaused && previous == PKVideoPlayerPlayStatusUnknown) ||
                  (s == PKVideoPlayerPlayStatusStopped && previous == PKVideoPlayerPlayStatusStopped);
    if (!silent) {
        playStatus_ = s;
        if (auto d = delegate()) d->videoPlayerUpdatePlayStatus(s, error);
    }
    if (loadStatus_ != target) updateLoadStatus(target);
}

void PKVideoPlayer::updateLoadStatus(PKVideoPlayerLoadStatus s, const Ref<NSError>& error) {
    if (s == loadStatus_) return;
    loadStatus_ = s;
    if (s == PKVideoPlayerLoadStatusLoaded) {
        isSeeking_ = false;
    } else if (s == PKVideoPlayerLoadStatusFailed) {
        // The nested call finishes first, so the delegate hears Unloaded and then Failed with the
        // error, and loadStatus() reads Unloaded during both.
        updateLoadStatus(PKVideoPlayerLoadStatusUnloaded);
    } else if (s == PKVideoPlayerLoadStatusUnloaded) {
        clearCurrentPlaying();
        isSeeking_ = false;
        playerCurrentTime_ = 0;
        retryTimes_ = 0;
    }
    if (auto d = delegate()) d->videoPlayerUpdateLoadStatus(s, error);
}
