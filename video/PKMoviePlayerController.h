#pragma once
// The maker's movie player, as far as web pages drive it: a content URL played on the
// platform's player, its state, load state and duration, seeking, a retry of the current
// video, and the player's notifications (posted with the player as object).

#include <string>
#include <vector>

#include "platform/foundation/NSObject.h"
#include "platform/uikit/UIView.h"
#include "video/VideoNotifications.h"

class AVPlayer;
class AVPlayerItem;
class AVPlayerLayer;
class NSURL;

inline constexpr const char* PKMoviePlayerPlaybackDidFinishReasonUserInfoKey =
    "PKMoviePlayerPlaybackDidFinishReasonUserInfoKey";

enum PKMoviePlaybackState : long {
    PKMoviePlaybackStateStopped = 0,
    PKMoviePlaybackStatePlaying = 1,
    PKMoviePlaybackStatePaused = 2,
    PKMoviePlaybackStateInterrupted = 3,
    PKMoviePlaybackStateSeekingForward = 4,
};
enum PKMovieLoadState : long {
    PKMovieLoadStateUnknown = 0,
    PKMovieLoadStatePlayable = 1,
    PKMovieLoadStatePlaythroughOK = 2,
    PKMovieLoadStateStalled = 4,
};
enum PKMovieFinishReason : long {
    PKMovieFinishReasonPlaybackEnded = 0,
    PKMovieFinishReasonPlaybackError = 1,
    PKMovieFinishReasonUserExited = 2,
};

class PKMoviePlayerController : public NSObject {
public:
    ~PKMoviePlayerController() override;
    void didInit() override;

    // The picture; its owner frames, shows and hides it.
    const Ref<UIView>& view() const { return view_; }

    // The advertisement list is taken only when it has entries.
    void setContentURL(const Ref<NSURL>& url, const std::vector<std::string>& adUrlList);
    const Ref<NSURL>& contentURL() const { return contentURL_; }
    const std::vector<std::string>& adUrlList() const { return adUrlList_; }
    void play();
    void pause();
    void stop();
    double currentPlaybackTime() const;
    void setCurrentPlaybackTime(double seconds);
    // Where a rebuilt player starts (seconds).
    double initialPlaybackTime = 0;

    PKMoviePlaybackState playbackState() const { return playbackState_; }
    PKMovieLoadState loadState() const { return loadState_; }
    // 0 until the video's duration is known.
    double duration() const { return duration_; }

    // With a player, rebuilds it for the current URL (from the initial playback time).
    void forceRetryPlayCurrentVideo();
    // Stops, drops the advertisements and the content.
    void clearPlayer();

private:
    void buildPlayer(double startAt);
    void dropPlayer();
    void setPlaybackState(PKMoviePlaybackState state);
    void setLoadState(PKMovieLoadState state);
    void finished(PKMovieFinishReason reason);

    Ref<UIView> view_;
    Ref<AVPlayerLayer> layer_;
    Ref<AVPlayer> player_;
    Ref<AVPlayerItem> item_;
    Ref<NSObject> endObserver_, failObserver_, stallObserver_;
    Ref<NSURL> contentURL_;
    std::vector<std::string> adUrlList_;
    PKMoviePlaybackState playbackState_ = PKMoviePlaybackStateStopped;
    PKMovieLoadState loadState_ = PKMovieLoadStateUnknown;
    double duration_ = 0;
    bool wantsPlay_ = false;
};
