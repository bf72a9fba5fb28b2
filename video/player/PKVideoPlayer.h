/*
 * Declares the content player with its item, error, statuses and delegate. A caller hands an item
 * to setVideoPlayerItem, steers it with the play, pause, stop and seek methods and reads the
 * outcome from the getters or the delegate. The delegate is held weakly, so its owner must keep it
 * alive.
 */
#pragma once
// The content player of the movie player: one item (URL and begin time) at a time on the
// platform player, with a load status and a play status reported by fixed rules to its
// delegate, one silent reload of a failed item, seeks that report their direction, and times
// floored to whole milliseconds. Main thread only.

#include <mutex>
#include <string>

#include "platform/foundation/coding/Json.h"
#include "platform/foundation/NSError.h"
#include "platform/media/AVPlayer.h"

class NSURL;

// Unknown sits below zero because zero is a real status, Failed. Unknown itself is not reported to
// the delegate.
enum PKVideoPlayerPlayStatus : long {
    PKVideoPlayerPlayStatusUnknown = -1,
    PKVideoPlayerPlayStatusFailed = 0,
    PKVideoPlayerPlayStatusStopped = 1,
    PKVideoPlayerPlayStatusPlaying = 2,
    PKVideoPlayerPlayStatusPaused = 3,
    PKVideoPlayerPlayStatusReachedEnd = 4,
    PKVideoPlayerPlayStatusSeekingForward = 5,
    PKVideoPlayerPlayStatusSeekingBackward = 6,
};

// Failed is a passing status: it is reported once, but the player has already moved on to Unloaded
// by then.
enum PKVideoPlayerLoadStatus : long {
    PKVideoPlayerLoadStatusUnloaded = 0,
    PKVideoPlayerLoadStatusFailed = 1,
    PKVideoPlayerLoadStatusLoading = 2,
    PKVideoPlayerLoadStatusLoaded = 3,
};

inline constexpr const char* PKVideoPlayerErrorDomain = "PKVideoPlayerErrorDomain";

class PKVideoPlayerError : public NSError {
public:
    PKVideoPlayerError(std::string domain, long code, std::string description, Json userInfo)
        : NSError(std::move(domain), code, std::move(description)),
          userInfo(std::move(userInfo)) {}
    static Ref<PKVideoPlayerError> errorWithNSError(const Ref<NSError>& error);
    Json userInfo;
};

// URL can be changed on a live item, which is why setVideoPlayerItem compares the URL text as well
// as the object.
class PKVideoPlayerItem : public NSObject {
public:
    PKVideoPlayerItem(Ref<NSURL> url, double beginTime) : URL(std::move(url)), beginTime(beginTime) {}
    static Ref<PKVideoPlayerItem> itemWithURL(const Ref<NSURL>& url, double beginTime = 0) {
        return make<PKVideoPlayerItem>(url, beginTime);
    }
    Ref<NSURL> URL;
    double beginTime = 0;
};

class PKVideoPlayer;

// The empty bodies let a delegate override just what it needs. The error is null except in reports
// of a failure.
class PKVideoPlayerDelegate {
public:
    virtual ~PKVideoPlayerDelegate() = default;
    virtual void videoPlayerUpdateLoadStatus(PKVideoPlayerLoadStatus, const Ref<NSError>&) {}
    virtual void videoPlayerUpdatePlayStatus(PKVideoPlayerPlayStatus, const Ref<NSError>&) {}
    virtual void videoPlayer_updateBufferTime(PKVideoPlayer*, double) {}
    virtual void videoPlayer_willLoadVideoPlayerItem(PKVideoPlayer*, const Ref<PKVideoPlayerItem>&) {}
    virtual void videoPlayer_didLoadVideoPlayerItem(PKVideoPlayer*, const Ref<PKVideoPlayerItem>&) {}
};

// The platform's own play and pause stay reachable, but a direct pause() while the status is
// Playing looks like a stall and is undone by the rate observer. Use playerPause instead.
class PKVideoPlayer : public AVPlayer {
public:
    ~PKVideoPlayer() override;
    void didInit() override;

    Weak<PKVideoPlayerDelegate> playerDelegate;

    void setVideoPlayerItem(const Ref<PKVideoPlayerItem>& item);
    void playWithVideoPlayerItem(const Ref<PKVideoPlayerItem>& item);
    void replaceCurrentPlayerItem(const Ref<PKVideoPlayerItem>& item);
    void clearCurrentPlaying();

    void playerPlay();
    void playerPause();
    void playerStop();
    void playerSeekToTime(double seconds);
    void playerSeekToTime(double seconds, std::function<void(bool)> completionHandler);

    bool playerShouldAutoPlay() const { return playerShouldAutoPlay_; }
    void setPlayerShouldAutoPlay(bool autoPlay);

    PKVideoPlayerLoadStatus loadStatus() const { return loadStatus_; }
    PKVideoPlayerPlayStatus playStatus() const { return playStatus_; }
    PKVideoPlayerPlayStatus lastPlayStatus() const { return lastPlayStatus_; }
    const Ref<PKVideoPlayerItem>& currentPlayerItem() const { return currentPlayerItem_; }
    bool playerVideoPlayable() const { return playerVideoPlayable_; }
    bool isSeeking() const { return isSeeking_; }
    long retryTimes() const { return retryTimes_; }

    double playerCurrentTime();
    double playerDuration();
    double playerAvailableDuration() const;

    // Seconds × 1000 in single precision, floored, over 1000.
    static double floorToMilliseconds(double seconds);

private:
    void updatePlayStatus(PKVideoPlayerPlayStatus status, const Ref<NSError>& error = nullptr);
    void updateLoadStatus(PKVideoPlayerLoadStatus status, const Ref<NSError>& error = nullptr);
    void observeItem(const Ref<AVPlayerItem>& item);
    void unobserveItem();
    void itemStatusChanged(AVPlayerItemStatus status);
    void playerWillPlay();
    // Queued reloads carry the number they were made with, so raising it makes them all out of
    // date.
    void cancelPendingReload() { ++reloadGeneration_; }
    Ref<PKVideoPlayerDelegate> delegate() const { return playerDelegate.lock(); }

    bool playerShouldAutoPlay_ = true;
    PKVideoPlayerLoadStatus loadStatus_ = PKVideoPlayerLoadStatusUnloaded;
    // The status callers see. It survives an unload, so after an end it still reads ReachedEnd.
    PKVideoPlayerPlayStatus playStatus_ = PKVideoPlayerPlayStatusUnknown;
    // The last status asked for, told or not, used to drop repeats. clearCurrentPlaying sets it
    // back to Unknown, so it can differ from playStatus_.
    PKVideoPlayerPlayStatus lastPlayStatus_ = PKVideoPlayerPlayStatusUnknown;
    Ref<PKVideoPlayerItem> currentPlayerItem_;
    // Kept apart from currentItem() so that observers come off the very item they were put on,
    // even after a replacement.
    Ref<AVPlayerItem> observedItem_;
    Ref<NSObject> endToken_, failToken_;
    // The last time read, or the target while isSeeking_ is true.
    double playerCurrentTime_ = 0;
    double playerDuration_ = 0;
    bool playerVideoPlayable_ = false;
    bool isSeeking_ = false;
    // Failures since the last unload, not since the last successful load.
    long retryTimes_ = 0;
    // True only around this class's own play() and pause() calls.
    bool handlePlayStatus_ = false;
    uint64_t reloadGeneration_ = 0;
    std::recursive_mutex willPlayLock_;
};
