#pragma once
// The maker's movie player: a controller with the surface of a platform movie player (content
// URL, prepare, play, pause, stop, seek, playback and load states, finish reasons and the
// notifications of VideoNotifications.h, posted with the controller as object) on the content
// player, with a list of advertisement clips played in front of the content. External playback
// and picture-in-picture are never possible on this platform. Main thread only.

#include <cmath>
#include <string>
#include <vector>

#include "platform/uikit/views/UIView.h"
#include "video/player/ADVideoPlayer.h"
#include "video/player/PKVideoPlayer.h"
#include "video/player/VideoNotifications.h"

class NSURL;

inline constexpr const char* PKMoviePlayerPlaybackDidFinishReasonUserInfoKey = "PKMoviePlayerPlaybackDidFinishReasonUserInfoKey";

enum PKMoviePlaybackState : long {
    PKMoviePlaybackStateStopped = 0,
    PKMoviePlaybackStatePlaying = 1,
    PKMoviePlaybackStatePaused = 2,
    PKMoviePlaybackStateSeekingForward = 4,  // 3 is never produced
    PKMoviePlaybackStateSeekingBackward = 5,
};
enum PKMovieLoadState : long {
    PKMovieLoadStateUnknown = 0,
    PKMovieLoadStatePlayable = 1,  // never returned by loadState()
    PKMovieLoadStatePlaythroughOK = 2,
    PKMovieLoadStateStalled = 4,
};
enum PKMovieFinishReason : long {
    PKMovieFinishReasonPlaybackEnded = 0,
    PKMovieFinishReasonPlaybackError = 1,
    PKMovieFinishReasonUserExited = 2,
};
enum PKMovieScalingMode : long {
    PKMovieScalingModeNone = 0,
    PKMovieScalingModeAspectFit = 1,
    PKMovieScalingModeAspectFill = 2,
    PKMovieScalingModeFill = 3,
};

class PKMoviePlayerController : public NSObject, public PKVideoPlayerDelegate, public ADVideoPlayerDelegate {
public:
    ~PKMoviePlayerController() override;

    // The host puts it on screen; the content and advertisement views go inside it.
    const Ref<UIView>& view();
    const Ref<PKMovieView>& videoView();
    const Ref<PKMovieView>& adView();
    const Ref<PKVideoPlayer>& videoPlayer();
    const Ref<ADVideoPlayer>& adPlayer() const { return adPlayer_; }

    void setContentURL(const Ref<NSURL>& url);
    // The advertisement list is replaced only by a non-empty one.
    void setContentURL(const Ref<NSURL>& url, const std::vector<std::string>& adUrlList);
    const Ref<NSURL>& contentURL() const { return contentURL_; }
    const std::vector<std::string>& adUrlList() const { return adUrlList_; }
    Ref<NSURL> currentUrl();

    void prepareToPlay();
    void play();
    void pause();
    void stop();
    void closeADPlayer();
    void clearPlayer();
    void resetPlayer();
    void forceRetryPlayCurrentVideo();

    bool isPreparedToPlay() const { return isPreparedToPlay_; }
    bool isADVideoPlaying() const { return adView_ && adView_->player() != nullptr; }
    bool prepareLoadAndPlay() const { return prepareLoadAndPlay_; }
    long retryTimes() const { return retryTimes_; }
    bool shouldAutoplay() const { return shouldAutoplay_; }
    void setShouldAutoplay(bool autoplay);
    PKMovieScalingMode scalingMode() const { return scalingMode_; }
    void setScalingMode(PKMovieScalingMode mode);
    double initialPlaybackTime() const { return initialPlaybackTime_; }
    void setInitialPlaybackTime(double seconds);
    double endPlaybackTime() const { return endPlaybackTime_; }
    void setEndPlaybackTime(double seconds);
    bool pictureInPicturePossible() const { return false; }
    bool allowsAirPlay() const;
    void setAllowsAirPlay(bool allows);
    bool isAirPlayVideoActive() const { return false; }

    PKMoviePlaybackState playbackState() const;
    PKMovieLoadState loadState() const;
    double duration() const;
    double playableDuration() const;
    double currentPlaybackTime() const;
    void setCurrentPlaybackTime(double seconds);
    double currentPlaybackRate() const;
    void setCurrentPlaybackRate(double rate);
    CGSize naturalSize() const;
    // The bytes transferred in the last event of the content's current item's access log; 0
    // without an item or events.
    int64_t bitDownloadSpeed() const;
    bool readyForDisplay() const;

    // The content player's reports.
    void videoPlayerUpdateLoadStatus(PKVideoPlayerLoadStatus status, const Ref<NSError>& error) override;
    void videoPlayerUpdatePlayStatus(PKVideoPlayerPlayStatus status, const Ref<NSError>& error) override;
    void videoPlayer_willLoadVideoPlayerItem(PKVideoPlayer*, const Ref<PKVideoPlayerItem>&) override;
    void videoPlayer_didLoadVideoPlayerItem(PKVideoPlayer*, const Ref<PKVideoPlayerItem>&) override;
    // The advertisement player's reports.
    void adPlayer_willLoadAVPlayerItem(ADVideoPlayer*, const Ref<AVPlayerItem>&) override;
    void adPlayer_willPlayAVPlayerItem(ADVideoPlayer*, const Ref<AVPlayerItem>&) override;
    void adPlayer_playbackFinishWithAVPlayerItem(ADVideoPlayer*, const Ref<AVPlayerItem>&, bool isTheLast) override;
    void adPlayer_playbackFailedWithAVPlayerItem(ADVideoPlayer*, const Ref<AVPlayerItem>&, bool isTheLast) override;

private:
    static bool usable(double seconds) { return !std::isnan(seconds) && seconds > 0; }
    void createAdPlayer();
    void playADPlayer();
    void clearAdPlayer();
    void dropVideoPlayer();
    void attachVideoPlayer();
    void post(const char* name);
    void finish(PKMovieFinishReason reason);

    Ref<UIView> view_;
    Ref<PKMovieView> videoView_, adView_;
    Ref<PKVideoPlayer> videoPlayer_;
    Ref<ADVideoPlayer> adPlayer_;
    Ref<NSObject> timeObserver_;
    Ref<NSURL> contentURL_;
    Ref<NSURL> currentUrl_;
    std::vector<std::string> adUrlList_;
    bool shouldAutoplay_ = true;
    PKMovieScalingMode scalingMode_ = PKMovieScalingModeNone;
    bool isPreparedToPlay_ = false;
    double initialPlaybackTime_ = NAN;
    double endPlaybackTime_ = NAN;
    bool prepareLoadAndPlay_ = false;
    long retryTimes_ = 0;
    bool lastIsAirPlayVideoActive_ = false;
    mutable PKMoviePlaybackState lastPlaybackState_ = PKMoviePlaybackStateStopped;
};
