#pragma once
// A player of one item at a time, on the platform clock: while the rate is not 0 the item's
// time moves with the clock; at the item's end it posts the end notification and acts as
// actionAtItemEnd says. The layers showing the player get the frame at the current time
// (decoded on the item's worker thread) as the clock moves.

#include <functional>
#include <memory>
#include <vector>

#include "platform/foundation/threads/Dispatch.h"
#include "platform/media/AVPlayerItem.h"

class AVPlayerLayer;
class SoundTrack;

enum AVPlayerStatus : long {
    AVPlayerStatusUnknown = 0,
    AVPlayerStatusReadyToPlay = 1,
    AVPlayerStatusFailed = 2,
};

enum AVPlayerActionAtItemEnd : long {
    AVPlayerActionAtItemEndAdvance = 0,
    AVPlayerActionAtItemEndPause = 1,
    AVPlayerActionAtItemEndNone = 2,
};

class AVPlayer : public NSObject {
public:
    explicit AVPlayer(Ref<AVPlayerItem> item = nullptr);
    static Ref<AVPlayer> playerWithURL(const Ref<NSURL>& url);
    static Ref<AVPlayer> playerWithPlayerItem(const Ref<AVPlayerItem>& item);
    void didInit() override;
    ~AVPlayer() override;

    Ref<AVPlayerItem> currentItem() const { return item_; }
    void replaceCurrentItemWithPlayerItem(const Ref<AVPlayerItem>& item);

    void play() { setRate(1); }
    void pause() { setRate(0); }
    Observable<float> rate{0};
    void setRate(float rate);
    AVPlayerStatus status() const;
    // Why the status is failed (nil otherwise).
    Ref<NSError> error() const;

    CMTime currentTime() const;
    // The completion runs on the main queue: true once the frame at the time is ready, false
    // when another seek or a new item came first.
    void seekToTime(CMTime time, CMTime toleranceBefore, CMTime toleranceAfter,
                    std::function<void(bool finished)> completion = nullptr);
    void seekToTime(CMTime time) { seekToTime(time, kCMTimeZero, kCMTimeZero); }

    AVPlayerActionAtItemEnd actionAtItemEnd = AVPlayerActionAtItemEndPause;
    float volume = 1;
    bool muted = false;
    bool allowsExternalPlayback = true;
    bool usesExternalPlaybackWhileExternalScreenIsActive = false;
    bool externalPlaybackActive() const { return false; }  // no second screen here

    // `block` runs on the queue every `interval` of item time while playing (and after seeks).
    Ref<NSObject> addPeriodicTimeObserverForInterval(CMTime interval, const dispatch_queue_t& queue,
                                                     std::function<void(CMTime)> block);
    void removeTimeObserver(const Ref<NSObject>& observer);

protected:
    // The item has ended; a queue player moves on.
    virtual void itemDidEnd();
    void setItem(const Ref<AVPlayerItem>& item);

private:
    friend class AVPlayerLayer;
    friend class AVPlayerItem;
    double itemSeconds() const;
    bool waitingForData() const;
    void settle(double seconds);
    void schedule();
    void tick(uint64_t generation);
    void present(double seconds, std::function<void()> then = nullptr);
    void itemReady(const Ref<AVPlayerItem>& item);
    void reachedEnd(uint64_t generation);
    void failedToPlayToEnd(uint64_t generation);

    Ref<AVPlayerItem> initialItem_;
    Ref<AVPlayerItem> item_;
    std::vector<Weak<AVPlayerLayer>> layers_;
    double startedAt_ = 0;  // platform clock when the rate last changed
    uint64_t generation_ = 0;
    uint64_t seekGeneration_ = 0;
    struct TimeObserver;
    std::vector<Ref<TimeObserver>> timeObservers_;
    // The item's sound while it plays at the normal rate (only where a sound output is wanted).
    std::unique_ptr<SoundTrack> sound_;
};
