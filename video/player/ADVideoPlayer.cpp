/*
 * Builds a queue of clips from address strings and reports their progress to a delegate. The
 * factory watches the status of every item, but the end and failure notifications of one item at a
 * time; when that item ends, the watch moves on before the delegate hears of it. Callbacks hold
 * the player weakly, so a watch does not keep it alive.
 */
#include "video/player/ADVideoPlayer.h"

#include "platform/foundation/NSURL.h"

// With an expired delegate no item is built and the caller gets an empty player. The load report
// is made for the first clip only, from inside this call, so the caller does not hold the player
// yet.
Ref<ADVideoPlayer> ADVideoPlayer::playerWithUrls(const std::vector<std::string>& urls,
                                                 const Weak<ADVideoPlayerDelegate>& delegate) {
    std::vector<Ref<AVPlayerItem>> items;
    if (!delegate.expired())
        for (auto& text : urls)
            if (auto url = NSURL::URLWithString(text); url && !url->scheme().empty())
                items.push_back(AVPlayerItem::playerItemWithURL(url));
    auto player = make<ADVideoPlayer>(items);
    player->allowsExternalPlayback = false;
    if (items.empty()) return player;
    player->playerDelegate_ = delegate;
    Weak<ADVideoPlayer> weak = player;
    for (auto& item : items) {
        Weak<AVPlayerItem> weakItem = item;
        item->status.observe(player, [weak, weakItem](const AVPlayerItemStatus&, const AVPlayerItemStatus& s) {
            auto me = weak.lock();
            auto it = weakItem.lock();
            // Items further down the queue can change status too; only the current one is
            // reported.
            if (!me || !it || me->currentItem() != it) return;
            if (s == AVPlayerItemStatusReadyToPlay) {
                if (auto d = me->playerDelegate_.lock()) d->adPlayer_willPlayAVPlayerItem(me.get(), it);
            } else if (s == AVPlayerItemStatusFailed) {
                me->itemFailed(it, false);
            }
        });
        player->statusObserved_.push_back(item);
    }
    player->observe(items.front());
    if (auto d = delegate.lock()) d->adPlayer_willLoadAVPlayerItem(player.get(), items.front());
    return player;
}

ADVideoPlayer::~ADVideoPlayer() { stopObserving(); }

void ADVideoPlayer::stopObserving() {
    unobserve();
    for (auto& item : statusObserved_) item->status.removeObservers(this);
    statusObserved_.clear();
    // Without a delegate the player stays silent for good: only the factory sets one.
    playerDelegate_.reset();
}

void ADVideoPlayer::observe(const Ref<AVPlayerItem>& item) {
    unobserve();
    observedItem_ = item;
    Weak<ADVideoPlayer> weak = self<ADVideoPlayer>();
    Weak<AVPlayerItem> weakItem = item;
    auto center = NSNotificationCenter::defaultCenter();
    endToken_ = center->addObserverForName(AVPlayerItemDidPlayToEndTimeNotification, item, nullptr,
                                           [weak, weakItem](const NSNotification&) {
                                               auto me = weak.lock();
                                               if (auto it = weakItem.lock(); me && it) me->itemFinished(it);
                                           });
    failToken_ = center->addObserverForName(AVPlayerItemFailedToPlayToEndTimeNotification, item, nullptr,
                                            [weak, weakItem](const NSNotification&) {
                                                auto me = weak.lock();
                                                if (auto it = weakItem.lock(); me && it) me->itemFailed(it, true);
                                            });
}

void ADVideoPlayer::unobserve() {
    auto center = NSNotificationCenter::defaultCenter();
    for (auto* token : {&endToken_, &failToken_}) {
        if (*token) center->removeObserver(token->get());
        token->reset();
    }
    observedItem_.reset();
}

void ADVideoPlayer::itemFinished(const Ref<AVPlayerItem>& item) {
    unobserve();
    // The queue moves on by itself after this notification; the finished item still counts.
    size_t left = items().size();
    // The count includes the finished clip: with two clips the first end gives 2, so items()[1] is
    // watched and the flag is false; the second gives 1 and the flag is true. The watch moves
    // before the report because the delegate may call stopObserving, which a later observe would
    // undo.
    if (left > 1) observe(items()[1]);
    if (auto d = playerDelegate_.lock()) d->adPlayer_playbackFinishWithAVPlayerItem(this, item, left < 2);
}

void ADVideoPlayer::itemFailed(const Ref<AVPlayerItem>& item, bool advance) {
    unobserve();
    // Counted before the queue advances, so the failed clip is included here as well.
    size_t left = items().size();
    if (advance) {
        if (left > 1) observe(items()[1]);
        advanceToNextItem();
    }
    if (auto d = playerDelegate_.lock()) d->adPlayer_playbackFailedWithAVPlayerItem(this, item, left < 2);
}
