/*
 * Plays one content URL with optional clips in front of it, and turns the reports of both players
 * into notifications. Views and the content player are built on first use. Playing loads the
 * content item and, if there is a clip list, lays the clip view on top; content that starts
 * meanwhile is paused until the last clip ends or one fails. A failed load is retried once with a
 * fresh content player before an error finish is posted. The prepared flag, set when an item has
 * loaded, decides whether playing loads again or just resumes.
 */
#include "video/player/PKMoviePlayerController.h"

#include "platform/foundation/NSNotificationCenter.h"
#include "platform/foundation/NSURL.h"
#include "platform/media/AVLayerVideoGravity.h"

namespace {
constexpr double kEndTimeObserverInterval = 0.08;
}  // namespace

PKMoviePlayerController::~PKMoviePlayerController() {
    // Torn down without reports: nobody may hear from a controller that is going.
    if (adPlayer_) {
        adPlayer_->stopObserving();
        adPlayer_->removeAllItems();
    }
    if (videoPlayer_) {
        // The delegate goes first so that clearing and pausing cannot call back. The members are
        // used directly because the getters would build a new player here.
        videoPlayer_->playerDelegate.reset();
        if (timeObserver_) videoPlayer_->removeTimeObserver(timeObserver_);
        videoPlayer_->clearCurrentPlaying();
        videoPlayer_->pause();
    }
    if (videoView_) {
        videoView_->playerLayer()->readyForDisplay.removeObservers(this);
        videoView_->setPlayer(nullptr);
    }
    if (adView_) adView_->setPlayer(nullptr);
}

// --- views and players

const Ref<UIView>& PKMoviePlayerController::view() {
    if (!view_) {
        view_ = make<PKMovieView>(CGRectZero);
        view_->setBackgroundColor(UIColor::blackColor());
    }
    return view_;
}

const Ref<PKVideoPlayer>& PKMoviePlayerController::videoPlayer() {
    if (!videoPlayer_) {
        videoPlayer_ = make<PKVideoPlayer>();
        videoPlayer_->playerDelegate = std::dynamic_pointer_cast<PKVideoPlayerDelegate>(self());
        videoPlayer_->setPlayerShouldAutoPlay(shouldAutoplay_);
        // The observer is added only while the player is being built, so an end time has to be set
        // before the first call that needs the player. NaN, zero and negative values mean no end
        // time.
        if (usable(endPlaybackTime_)) {
            Weak<PKMoviePlayerController> weak = self<PKMoviePlayerController>();
            timeObserver_ = videoPlayer_->addPeriodicTimeObserverForInterval(
                CMTimeMakeWithSeconds(kEndTimeObserverInterval, 1000000000), dispatch_get_main_queue(), [weak](CMTime) {
                    auto me = weak.lock();
                    if (!me || !me->videoPlayer_) return;
                    double total = me->duration();
                    // With an end time of 60 in a film of 100 seconds, the first tick at or past
                    // 60 seeks to 100, so the early end goes through the player's own end of item.
                    // While the duration is still 0 the first test fails and nothing is cut.
                    if (me->endPlaybackTime_ < total && me->currentPlaybackTime() >= me->endPlaybackTime_)
                        me->videoPlayer_->playerSeekToTime(total);
                });
        }
    }
    return videoPlayer_;
}

const Ref<PKMovieView>& PKMoviePlayerController::videoView() {
    auto bounds = view()->bounds();
    if (!videoView_) {
        videoView_ = make<PKMovieView>(bounds);
        videoView_->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
        videoView_->setBackgroundColor(UIColor::blackColor());
    }
    videoView_->setFrame(bounds);
    // Asking for the view also builds the content player if needed. After a detach, the next call
    // attaches it again.
    if (!videoView_->player()) attachVideoPlayer();
    return videoView_;
}

void PKMoviePlayerController::attachVideoPlayer() {
    videoView_->setPlayer(videoPlayer());
    Weak<PKMoviePlayerController> weak = self<PKMoviePlayerController>();
    auto layer = videoView_->playerLayer();
    // Attaching can happen repeatedly on the same layer; without this removal each flip would be
    // posted several times.
    layer->readyForDisplay.removeObservers(this);
    layer->readyForDisplay.observe(self(), [weak](const bool& before, const bool& now) {
        if (auto me = weak.lock(); me && before != now) me->post(PKMoviePlayerReadyForDisplayDidChangeNotification);
    });
    auto mode = scalingMode_;
    // Clearing the stored mode makes the next call see a change, so a mode other than None is
    // announced again on each attach. A mode chosen before the view existed reaches the layer
    // here.
    scalingMode_ = PKMovieScalingModeNone;
    setScalingMode(mode);
}

const Ref<PKMovieView>& PKMoviePlayerController::adView() {
    auto bounds = view()->bounds();
    if (!adView_) {
        adView_ = make<PKMovieView>(bounds);
        adView_->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
        adView_->setBackgroundColor(UIColor::blackColor());
    }
    adView_->setFrame(bounds);
    if (adPlayer_ && adView_->player() != adPlayer_) adView_->setPlayer(adPlayer_);
    return adView_;
}

// --- content

Ref<NSURL> PKMoviePlayerController::currentUrl() {
    currentUrl_ = contentURL_;
    return currentUrl_;
}

void PKMoviePlayerController::setContentURL(const Ref<NSURL>& url) {
    // Rebuilding from the absolute string flattens a URL made relative to a base; if that string
    // does not parse, the given URL is kept.
    contentURL_ = url ? NSURL::URLWithString(url->absoluteString()) : nullptr;
    if (url && !contentURL_) contentURL_ = url;
    // Nothing is loaded here. Clearing both flags makes the next prepare or play load the new URL,
    // and a plain prepare leaves it paused.
    prepareLoadAndPlay_ = false;
    isPreparedToPlay_ = false;
    if (videoPlayer_ && !url) videoPlayer_->setVideoPlayerItem(nullptr);
}

void PKMoviePlayerController::setContentURL(const Ref<NSURL>& url, const std::vector<std::string>& adUrlList) {
    setContentURL(url);
    if (!adUrlList.empty()) adUrlList_ = adUrlList;
}

void PKMoviePlayerController::prepareToPlay() {
    // The prepared flag turns true only once the item has loaded, so a second call before that
    // sets a new item. The clip list below is handled even when the content is already prepared.
    if (auto url = currentUrl(); url && !isPreparedToPlay_) {
        auto item = PKVideoPlayerItem::itemWithURL(url, usable(initialPlaybackTime_) ? initialPlaybackTime_ : 0);
        videoPlayer()->setVideoPlayerItem(item);
    }
    if (!adUrlList_.empty()) {
        createAdPlayer();
        playADPlayer();
    }
}

void PKMoviePlayerController::play() {
    if (!videoView()->superview()) view()->addSubview(videoView());
    // Set before preparing, because the load report pauses the content when this flag is false.
    prepareLoadAndPlay_ = true;
    if (!isPreparedToPlay_) prepareToPlay();
    else videoPlayer()->playerPlay();
}

void PKMoviePlayerController::pause() {
    if (videoPlayer_) videoPlayer_->playerPause();
}

void PKMoviePlayerController::stop() {
    if (videoPlayer_) videoPlayer_->playerStop();
}

void PKMoviePlayerController::clearPlayer() {
    // The stop comes first, while the content item is still in the player; the last call then
    // removes it.
    stop();
    clearAdPlayer();
    setContentURL(nullptr, {});
}

void PKMoviePlayerController::resetPlayer() {
    // Detaches and reattaches the same player, so the loaded item stays. The clips and their list
    // go too.
    if (videoView_ && videoView_->player()) {
        videoView_->setPlayer(nullptr);
        attachVideoPlayer();
    }
    clearAdPlayer();
}

void PKMoviePlayerController::dropVideoPlayer() {
    if (!videoPlayer_) return;
    videoPlayer_->playerDelegate.reset();
    if (timeObserver_) videoPlayer_->removeTimeObserver(timeObserver_);
    // A token belongs to the player that issued it, so it must not survive to be handed to the
    // next one.
    timeObserver_.reset();
    videoPlayer_->clearCurrentPlaying();
    videoPlayer_->pause();
    videoPlayer_.reset();
}

// Does nothing unless the content view has a player. The old player is dropped first so that
// attaching builds a new one, which starts at the initial time or 0, not at the position reached.
void PKMoviePlayerController::forceRetryPlayCurrentVideo() {
    if (!videoView_ || !videoView_->player()) return;
    dropVideoPlayer();
    videoView_->setPlayer(nullptr);
    attachVideoPlayer();
    if (auto url = currentUrl())
        videoPlayer()->setVideoPlayerItem(
            PKVideoPlayerItem::itemWithURL(url, usable(initialPlaybackTime_) ? initialPlaybackTime_ : 0));
}

void PKMoviePlayerController::setShouldAutoplay(bool autoplay) {
    if (autoplay == shouldAutoplay_) return;
    shouldAutoplay_ = autoplay;
    if (videoPlayer_) videoPlayer_->setPlayerShouldAutoPlay(autoplay);
}

void PKMoviePlayerController::setScalingMode(PKMovieScalingMode mode) {
    // None leaves the layer's gravity as it is. Without a view the mode is only stored, to be
    // applied on attach.
    if (videoView_) {
        auto layer = videoView_->playerLayer();
        if (mode == PKMovieScalingModeAspectFit) layer->setVideoGravity(AVLayerVideoGravityResizeAspect);
        else if (mode == PKMovieScalingModeAspectFill) layer->setVideoGravity(AVLayerVideoGravityResizeAspectFill);
        else if (mode == PKMovieScalingModeFill) layer->setVideoGravity(AVLayerVideoGravityResize);
    }
    bool changed = mode != scalingMode_;
    scalingMode_ = mode;
    if (changed) post(PKMoviePlayerScalingModeDidChangeNotification);
}

void PKMoviePlayerController::setInitialPlaybackTime(double seconds) {
    // Read when an item is made, so a change affects the next load, not the item already playing.
    if (!(seconds == initialPlaybackTime_)) initialPlaybackTime_ = seconds;
}

void PKMoviePlayerController::setEndPlaybackTime(double seconds) {
    if (!(seconds == endPlaybackTime_)) endPlaybackTime_ = seconds;
}

bool PKMoviePlayerController::allowsAirPlay() const { return videoPlayer_ && videoPlayer_->allowsExternalPlayback; }

void PKMoviePlayerController::setAllowsAirPlay(bool allows) { videoPlayer()->allowsExternalPlayback = allows; }

// --- derived values

PKMoviePlaybackState PKMoviePlayerController::playbackState() const {
    // Like the other const getters, this answers with a default instead of building a player.
    if (!videoPlayer_) return PKMoviePlaybackStateStopped;
    switch (videoPlayer_->playStatus()) {
        case PKVideoPlayerPlayStatusUnknown:
        case PKVideoPlayerPlayStatusFailed:
        case PKVideoPlayerPlayStatusStopped:
        // Unknown, failed and ended all read as stopped; the finish reason tells them apart.
        case PKVideoPlayerPlayStatusReachedEnd: lastPlaybackState_ = PKMoviePlaybackStateStopped; break;
        case PKVideoPlayerPlayStatusPlaying: lastPlaybackState_ = PKMoviePlaybackStatePlaying; break;
        case PKVideoPlayerPlayStatusPaused: lastPlaybackState_ = PKMoviePlaybackStatePaused; break;
        case PKVideoPlayerPlayStatusSeekingForward: lastPlaybackState_ = PKMoviePlaybackStateSeekingForward; break;
        case PKVideoPlayerPlayStatusSeekingBackward: lastPlaybackState_ = PKMoviePlaybackStateSeekingBackward; break;
    }
    return lastPlaybackState_;
}

PKMovieLoadState PKMoviePlayerController::loadState() const {
    if (!videoPlayer_) return PKMovieLoadStateUnknown;
    // Playable but not fully loaded counts as stalled, and so does an item that is not playable
    // yet; unknown is left for a player without an item.
    if (videoPlayer_->playerVideoPlayable())
        return videoPlayer_->loadStatus() == PKVideoPlayerLoadStatusLoaded ? PKMovieLoadStatePlaythroughOK
                                                                           : PKMovieLoadStateStalled;
    return videoPlayer_->currentItem() ? PKMovieLoadStateStalled : PKMovieLoadStateUnknown;
}

double PKMoviePlayerController::duration() const { return videoPlayer_ ? videoPlayer_->playerDuration() : 0; }

int64_t PKMoviePlayerController::bitDownloadSpeed() const {
    auto item = videoPlayer_ ? videoPlayer_->currentItem() : nullptr;
    auto log = item ? item->accessLog() : nullptr;
    return log && !log->events.empty() ? log->events.back().numberOfBytesTransferred : 0;
}

double PKMoviePlayerController::playableDuration() const { return videoPlayer_ ? videoPlayer_->playerAvailableDuration() : 0; }

double PKMoviePlayerController::currentPlaybackTime() const { return videoPlayer_ ? videoPlayer_->playerCurrentTime() : 0; }

void PKMoviePlayerController::setCurrentPlaybackTime(double seconds) { videoPlayer()->playerSeekToTime(seconds); }

double PKMoviePlayerController::currentPlaybackRate() const { return videoPlayer_ ? videoPlayer_->rate.get() : 0; }

void PKMoviePlayerController::setCurrentPlaybackRate(double rate) { videoPlayer()->setRate(float(rate)); }

CGSize PKMoviePlayerController::naturalSize() const {
    // This is the size of the picture as drawn in the layer, not of the film: 1920 by 1080 fitted
    // into a 320 by 320 view gives 320 by 180.
    return videoView_ ? videoView_->playerLayer()->videoRect().size : CGSize{};
}

bool PKMoviePlayerController::readyForDisplay() const { return videoView_ && videoView_->playerLayer()->readyForDisplay.get(); }

// --- advertisements

void PKMoviePlayerController::createAdPlayer() {
    // A second preparation while the advertisement view shows keeps the running list: the
    // clips and their view stay in step, and the content waits behind them.
    if (adView_ && adView_->superview() && adPlayer_ && adPlayer_->currentItem()) return;
    if (adView_ && adView_->superview()) clearAdPlayer();
    // The load notification is posted from inside this call, before the assignment, so a listener
    // does not find the new player in adPlayer() yet.
    adPlayer_ = ADVideoPlayer::playerWithUrls(adUrlList_, std::dynamic_pointer_cast<ADVideoPlayerDelegate>(self()));
}

void PKMoviePlayerController::playADPlayer() {
    if (!adPlayer_) return;
    auto ad = adView();
    if (!ad->superview()) view()->addSubview(ad);  // above the content view
    adPlayer_->play();
}

void PKMoviePlayerController::clearAdPlayer() {
    if (adPlayer_) {
        // Silenced before it is emptied, so that removing the items is not reported.
        adPlayer_->stopObserving();
        adPlayer_->removeAllItems();
    }
    setShouldAutoplay(true);
    if (adView_) {
        adView_->removeFromSuperview();
        adView_->setPlayer(nullptr);
    }
    adPlayer_.reset();
    // With the list gone, the next prepare shows no clips until a new list is set.
    adUrlList_.clear();
}

void PKMoviePlayerController::closeADPlayer() {
    // The clips have to go first: while a clip is current, a playing report from the content
    // pauses it again.
    clearAdPlayer();
    videoPlayer()->playerPlay();
}

void PKMoviePlayerController::adPlayer_willLoadAVPlayerItem(ADVideoPlayer*, const Ref<AVPlayerItem>&) {
    post(ADPlayerPlayWillLoadNotification);
}

void PKMoviePlayerController::adPlayer_willPlayAVPlayerItem(ADVideoPlayer*, const Ref<AVPlayerItem>&) {
    post(ADPlayerPlayWillPlayNotification);
}

void PKMoviePlayerController::adPlayer_playbackFinishWithAVPlayerItem(ADVideoPlayer*, const Ref<AVPlayerItem>&, bool isTheLast) {
    // Posted before closing, so listeners still find the clip player and its view in place.
    post(ADPlayerPlaybackDidFinishNotification);
    if (isTheLast) closeADPlayer();
}

void PKMoviePlayerController::adPlayer_playbackFailedWithAVPlayerItem(ADVideoPlayer*, const Ref<AVPlayerItem>&, bool) {
    post(ADPlayerPlaybackDidFailedNotification);
    closeADPlayer();  // one failed clip ends the whole list
}

// --- the content player's reports

void PKMoviePlayerController::videoPlayerUpdateLoadStatus(PKVideoPlayerLoadStatus status, const Ref<NSError>&) {
    post(PKMoviePlayerLoadStateDidChangeNotification);
    if (lastIsAirPlayVideoActive_ != isAirPlayVideoActive()) {
        lastIsAirPlayVideoActive_ = isAirPlayVideoActive();
        post(PKMoviePlayerIsAirPlayVideoActiveDidChangeNotification);
    }
    // Losing an item that had loaded gives the next failure a fresh retry.
    if (status == PKVideoPlayerLoadStatusUnloaded && isPreparedToPlay_) {
        retryTimes_ = 0;
        isPreparedToPlay_ = false;
    } else if (status == PKVideoPlayerLoadStatusFailed) {
        // The first failure raises the count from 0 to 1 and rebuilds the player; a second finds
        // 1, resets it to 0 and finishes with an error. A successful load does not reset the
        // count.
        if (retryTimes_ <= 0) {
            ++retryTimes_;
            // The rebuild drops the player that is reporting: it lives to the end of its report.
            auto reporting = videoPlayer_;
            forceRetryPlayCurrentVideo();
        } else {
            retryTimes_ = 0;
            isPreparedToPlay_ = false;
            finish(PKMovieFinishReasonPlaybackError);
        }
    }
}

void PKMoviePlayerController::videoPlayerUpdatePlayStatus(PKVideoPlayerPlayStatus status, const Ref<NSError>&) {
    // Content that starts while a clip is current is held here; closing the clips starts it again.
    if (adPlayer_ && adPlayer_->currentItem() && status == PKVideoPlayerPlayStatusPlaying) pause();
    post(PKMoviePlayerPlaybackStateDidChangeNotification);
    if (status == PKVideoPlayerPlayStatusFailed) finish(PKMovieFinishReasonPlaybackError);
    else if (status == PKVideoPlayerPlayStatusStopped) finish(PKMovieFinishReasonUserExited);
    else if (status == PKVideoPlayerPlayStatusReachedEnd) finish(PKMovieFinishReasonPlaybackEnded);
}

void PKMoviePlayerController::videoPlayer_willLoadVideoPlayerItem(PKVideoPlayer*, const Ref<PKVideoPlayerItem>&) {
    isPreparedToPlay_ = false;
    post(PKMoviePlayerIsAirPlayVideoActiveDidChangeNotification);
    post(PKMoviePlayerNowPlayingMovieDidChangeNotification);
}

void PKMoviePlayerController::videoPlayer_didLoadVideoPlayerItem(PKVideoPlayer*, const Ref<PKVideoPlayerItem>&) {
    // Set before the notifications, which are delivered synchronously: a listener that calls play
    // then resumes this item instead of loading it again.
    isPreparedToPlay_ = true;
    post(PKMovieDurationAvailableNotification);
    post(PKMediaPlaybackIsPreparedToPlayDidChangeNotification);
    // Checked after the notifications, so a listener that called play in one of them is not paused
    // here.
    if (!prepareLoadAndPlay_ && videoPlayer_) videoPlayer_->playerPause();
}

void PKMoviePlayerController::post(const char* name) {
    NSNotificationCenter::defaultCenter()->postNotificationName(name, self());
}

void PKMoviePlayerController::finish(PKMovieFinishReason reason) {
    // The reason travels as a number in the user info, for example 1 for a playback error.
    NSNotificationCenter::defaultCenter()->postNotificationName(
        PKMoviePlayerPlaybackDidFinishNotification, self(),
        Json{{PKMoviePlayerPlaybackDidFinishReasonUserInfoKey, static_cast<long>(reason)}});
}
