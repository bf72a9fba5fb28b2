/*
 * Declares a queue player, the delegate it reports to and a view backed by a player layer. The
 * factory fills the queue, starts the watches and stores the delegate weakly; a player made
 * through the inherited constructors has no delegate and reports nothing. An owner calls
 * stopObserving before emptying the queue, so that teardown is not reported.
 */
#pragma once
// The advertisement player: a queue of advertisement clips played before the content, and the
// view (a view whose layer is a player layer) that shows either player.

#include <string>
#include <vector>

#include "platform/media/AVPlayerLayer.h"
#include "platform/media/AVQueuePlayer.h"
#include "platform/uikit/views/UIView.h"

class PKMovieView : public UIView {
public:
    using UIView::UIView;
    Ref<AVPlayer> player() const { return playerLayer()->player(); }
    void setPlayer(const Ref<AVPlayer>& player) { playerLayer()->setPlayer(player); }
    // The cast is unchecked and holds because makeLayer below supplies the layer; an override
    // returning another layer type would break it.
    Ref<AVPlayerLayer> playerLayer() const { return std::static_pointer_cast<AVPlayerLayer>(layer()); }

protected:
    Ref<CALayer> makeLayer() const override { return make<AVPlayerLayer>(); }
};

class ADVideoPlayer;

class ADVideoPlayerDelegate {
public:
    virtual ~ADVideoPlayerDelegate() = default;
    virtual void adPlayer_willLoadAVPlayerItem(ADVideoPlayer*, const Ref<AVPlayerItem>&) {}
    virtual void adPlayer_willPlayAVPlayerItem(ADVideoPlayer*, const Ref<AVPlayerItem>&) {}
    // The flag is true when no clip is left behind this one.
    virtual void adPlayer_playbackFinishWithAVPlayerItem(ADVideoPlayer*, const Ref<AVPlayerItem>&, bool) {}
    virtual void adPlayer_playbackFailedWithAVPlayerItem(ADVideoPlayer*, const Ref<AVPlayerItem>&, bool) {}
};

class ADVideoPlayer : public AVQueuePlayer {
public:
    // Entries that do not make a URL are skipped.
    static Ref<ADVideoPlayer> playerWithUrls(const std::vector<std::string>& urls, const Weak<ADVideoPlayerDelegate>& delegate);
    using AVQueuePlayer::AVQueuePlayer;
    ~ADVideoPlayer() override;
    const Weak<ADVideoPlayerDelegate>& playerDelegate() const { return playerDelegate_; }
    void stopObserving();

private:
    void observe(const Ref<AVPlayerItem>& item);
    void unobserve();
    void itemFinished(const Ref<AVPlayerItem>& item);
    void itemFailed(const Ref<AVPlayerItem>& item, bool advance);
    Weak<ADVideoPlayerDelegate> playerDelegate_;
    // Kept apart from the queue, which drops items as it moves on, so that their status observers
    // can still be removed.
    std::vector<Ref<AVPlayerItem>> statusObserved_;
    Ref<AVPlayerItem> observedItem_;
    Ref<NSObject> endToken_, failToken_;
};
