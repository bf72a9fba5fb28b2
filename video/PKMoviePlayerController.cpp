/*
 * Plays one movie at a time through an AVPlayer and turns its events into a playback state and a
 * load state, each posted as a notification when it changes. Setting a URL drops the old player
 * and builds a new item and player on the same layer; status, stall and end events come back
 * through closures that hold the controller weakly. wantsPlay_ outlives a rebuild, so a movie that
 * is replaced or retried while it should be playing starts by itself. dropPlayer has to run before
 * buildPlayer, which overwrites the item and the observer tokens.
 */
#include "video/PKMoviePlayerController.h"

#include "platform/foundation/NSNotificationCenter.h"
#include "platform/foundation/NSURL.h"
#include "platform/media/AVPlayer.h"
#include "platform/media/AVPlayerItem.h"
#include "platform/media/AVPlayerLayer.h"

// dropPlayer works through this and the stored tokens and never calls self(), as no shared
// reference can be made during destruction.
PKMoviePlayerController::~PKMoviePlayerController() { dropPlayer(); }

void PKMoviePlayerController::didInit() {
    view_ = make<UIView>(CGRectMake(0, 0, 320, 180));
    // The layer starts without a player and outlives each one; later code only swaps the player it
    // shows.
    layer_ = AVPlayerLayer::playerLayerWithPlayer(nullptr);
    view_->layer()->addSublayer(layer_);
}

void PKMoviePlayerController::setContentURL(const Ref<NSURL>& url, const std::vector<std::string>& adUrlList) {
    // An empty list keeps the earlier ad URLs; clearPlayer is what empties them.
    if (!adUrlList.empty()) adUrlList_ = adUrlList;
    dropPlayer();
    contentURL_ = url;
    // A null URL leaves the controller without a player, and play, pause and seeking then do
    // nothing.
    if (url) buildPlayer(0);
}

void PKMoviePlayerController::buildPlayer(double startAt) {
    item_ = AVPlayerItem::playerItemWithURL(contentURL_);
    // The item is moved before a player takes it, so playback begins at that point. A timescale of
    // 600 turns 2.5 s into 1500/600.
    if (startAt > 0) item_->seekToTime(CMTimeMakeWithSeconds(startAt, 600));
    player_ = AVPlayer::playerWithPlayerItem(item_);
    layer_->setPlayer(player_);
    // Reset before the observers are added, so that readiness counts as a change from Unknown and
    // is posted.
    setLoadState(PKMovieLoadStateUnknown);
    Weak<PKMoviePlayerController> weak = self<PKMoviePlayerController>();
    Weak<AVPlayerItem> weakItem = item_;
    // The item holds this closure, so a strong reference back to it would form a cycle. The
    // comparison with item_ drops a late report from an item that has since been replaced.
    item_->status.observe(self(), [weak, weakItem](const AVPlayerItemStatus&, const AVPlayerItemStatus& status) {
        auto me = weak.lock();
        auto item = weakItem.lock();
        if (!me || !item || item != me->item_) return;
        if (status == AVPlayerItemStatusReadyToPlay) {
            // The duration is stored and announced before the load state changes, so listeners to
            // the load state can already read it.
            me->duration_ = CMTimeGetSeconds(item->duration());
            NSNotificationCenter::defaultCenter()->postNotificationName(PKMovieDurationAvailableNotification, me);
            me->setLoadState(PKMovieLoadStatePlaythroughOK);
        } else if (status == AVPlayerItemStatusFailed) {
            me->finished(PKMovieFinishReasonPlaybackError);
        }
    });
    // A stall ends when the item is likely to keep up again.
    item_->playbackLikelyToKeepUp.observe(self(), [weak, weakItem](const bool&, const bool& likely) {
        auto me = weak.lock();
        auto item = weakItem.lock();
        // This lifts only a stall: a first load gets its state from the item's status, and a seek
        // from its completion.
        if (me && likely && item == me->item_ && me->loadState_ == PKMovieLoadStateStalled)
            me->setLoadState(PKMovieLoadStatePlaythroughOK);
    });
    auto center = NSNotificationCenter::defaultCenter();
    // Passing item_ limits these three observers to this movie. Their tokens are kept because
    // dropPlayer needs them to unregister.
    endObserver_ = center->addObserverForName(AVPlayerItemDidPlayToEndTimeNotification, item_, nullptr,
                                              [weak](const NSNotification&) {
                                                  if (auto me = weak.lock()) me->finished(PKMovieFinishReasonPlaybackEnded);
                                              });
    failObserver_ = center->addObserverForName(AVPlayerItemFailedToPlayToEndTimeNotification, item_, nullptr,
                                               [weak](const NSNotification&) {
                                                   if (auto me = weak.lock()) me->finished(PKMovieFinishReasonPlaybackError);
                                               });
    stallObserver_ = center->addObserverForName(AVPlayerItemPlaybackStalledNotification, item_, nullptr,
                                                [weak](const NSNotification&) {
                                                    if (auto me = weak.lock()) me->setLoadState(PKMovieLoadStateStalled);
                                                });
    // Playing comes last, when every observer is in place.
    if (wantsPlay_) play();
}

// Undoes buildPlayer and may be called when nothing is built, as each part is checked first. The
// observers go before the player is paused and detached, so these steps cannot report back. The
// URL, wantsPlay_ and both states are left for the caller to handle.
void PKMoviePlayerController::dropPlayer() {
    auto center = NSNotificationCenter::defaultCenter();
    for (auto* token : {&endObserver_, &failObserver_, &stallObserver_}) {
        if (*token) center->removeObserver(token->get());
        token->reset();
    }
    if (item_) {
        item_->status.removeObservers(this);
        item_->playbackLikelyToKeepUp.removeObservers(this);
    }
    if (player_) player_->pause();
    if (layer_) layer_->setPlayer(nullptr);
    player_.reset();
    item_.reset();
    duration_ = 0;
}

// Without a player the call is dropped and not remembered. After a stop the item is still ready
// and its status will not change again, so this method has to raise the load state itself.
void PKMoviePlayerController::play() {
    if (!player_) return;
    wantsPlay_ = true;
    player_->play();
    setPlaybackState(PKMoviePlaybackStatePlaying);
    // Loaded again after a stop.
    if (item_ && item_->status == AVPlayerItemStatusReadyToPlay && loadState_ == PKMovieLoadStateUnknown)
        setLoadState(PKMovieLoadStatePlaythroughOK);
}

void PKMoviePlayerController::pause() {
    if (!player_) return;
    // Clearing this keeps a later retry or a new URL from starting by itself.
    wantsPlay_ = false;
    player_->pause();
    setPlaybackState(PKMoviePlaybackStatePaused);
}

// The player is kept and only rewound, so play can start again from the beginning without a
// rebuild. The states are reset even when there is no player.
void PKMoviePlayerController::stop() {
    wantsPlay_ = false;
    if (player_) {
        player_->pause();
        player_->seekToTime(kCMTimeZero);
    }
    setPlaybackState(PKMoviePlaybackStateStopped);
    // A stopped movie is unloaded until it plays again.
    setLoadState(PKMovieLoadStateUnknown);
}

double PKMoviePlayerController::currentPlaybackTime() const {
    return player_ ? CMTimeGetSeconds(player_->currentTime()) : 0;
}

void PKMoviePlayerController::setCurrentPlaybackTime(double seconds) {
    if (!player_) return;
    // The load state falls back while the frame at the new time is made ready.
    setLoadState(PKMovieLoadStatePlayable);
    Weak<PKMoviePlayerController> weak = self<PKMoviePlayerController>();
    Weak<AVPlayer> weakPlayer = player_;
    // The zero tolerances ask for the exact time and not a nearby frame that is cheaper to reach.
    // A seek cut short by a newer one reports done as false, so after two quick seeks only the
    // second restores the load state, and only if the player is still the same.
    player_->seekToTime(CMTimeMakeWithSeconds(seconds, 600), kCMTimeZero, kCMTimeZero, [weak, weakPlayer](bool done) {
        auto me = weak.lock();
        if (me && done && me->player_ == weakPlayer.lock()) me->setLoadState(PKMovieLoadStatePlaythroughOK);
    });
}

// Starts over from the same URL at initialPlaybackTime, not at the point reached, and plays on if
// playing was wanted.
void PKMoviePlayerController::forceRetryPlayCurrentVideo() {
    if (!player_ || !contentURL_) return;
    bool playing = wantsPlay_;
    dropPlayer();
    wantsPlay_ = playing;
    buildPlayer(initialPlaybackTime);
}

void PKMoviePlayerController::clearPlayer() {
    // Stopping comes first because dropPlayer changes neither state; this way listeners hear that
    // the movie is stopped and unloaded.
    stop();
    adUrlList_.clear();
    dropPlayer();
    contentURL_.reset();
}

// A repeated state is not posted, so pausing twice gives one notification. The value is stored
// before posting, so a listener that reads it back sees the new one.
void PKMoviePlayerController::setPlaybackState(PKMoviePlaybackState state) {
    if (playbackState_ == state) return;
    playbackState_ = state;
    NSNotificationCenter::defaultCenter()->postNotificationName(PKMoviePlayerPlaybackStateDidChangeNotification,
                                                                self());
}

void PKMoviePlayerController::setLoadState(PKMovieLoadState state) {
    if (loadState_ == state) return;
    loadState_ = state;
    NSNotificationCenter::defaultCenter()->postNotificationName(PKMoviePlayerLoadStateDidChangeNotification, self());
}

// Reaching the end sets Paused, not Stopped, before the finish is posted; an error leaves the
// playback state alone. wantsPlay_ is kept either way, so a retry after an error plays again
// without another call.
void PKMoviePlayerController::finished(PKMovieFinishReason reason) {
    if (reason == PKMovieFinishReasonPlaybackEnded) setPlaybackState(PKMoviePlaybackStatePaused);
    NSNotificationCenter::defaultCenter()->postNotificationName(
        PKMoviePlayerPlaybackDidFinishNotification, self(),
        Json{{PKMoviePlayerPlaybackDidFinishReasonUserInfoKey, static_cast<long>(reason)}});
}
