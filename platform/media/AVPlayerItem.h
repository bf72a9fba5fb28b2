#pragma once
// One piece of media for the player: a URL (a file, or HTTP — read with Range requests as
// it plays). Once a player takes it, it opens on a worker thread and says so through its
// observable properties; its video frames are decoded there too (FFmpeg), ahead of the
// player's clock. When the source runs dry before the end, playbackBufferEmpty turns true
// (and playbackLikelyToKeepUp false) until frames arrive again.

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "platform/foundation/NSError.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/media/CMTime.h"
#include "platform/uikit/CGGeometry.h"

class NSURL;
class UIImage;
class AVPlayer;

enum AVPlayerItemStatus : long {
    AVPlayerItemStatusUnknown = 0,
    AVPlayerItemStatusReadyToPlay = 1,
    AVPlayerItemStatusFailed = 2,
};

inline constexpr const char* AVPlayerItemDidPlayToEndTimeNotification = "AVPlayerItemDidPlayToEndTimeNotification";
inline constexpr const char* AVPlayerItemFailedToPlayToEndTimeNotification = "AVPlayerItemFailedToPlayToEndTimeNotification";
inline constexpr const char* AVPlayerItemPlaybackStalledNotification = "AVPlayerItemPlaybackStalledNotification";
// userInfo of the failure: the error's domain, code and description under these keys.
inline constexpr const char* AVPlayerItemFailedToPlayToEndTimeErrorKey = "AVPlayerItemFailedToPlayToEndTimeErrorKey";

class AVURLAsset : public NSObject {
public:
    explicit AVURLAsset(Ref<NSURL> url) : url_(std::move(url)) {}
    const Ref<NSURL>& URL() const { return url_; }

private:
    Ref<NSURL> url_;
};

// What the item has read from its source: one event for the time since it began loading.
struct AVPlayerItemAccessLogEvent {
    int64_t numberOfBytesTransferred = 0;
};
class AVPlayerItemAccessLog : public NSObject {
public:
    std::vector<AVPlayerItemAccessLogEvent> events;
};

class AVPlayerItem : public NSObject {
public:
    explicit AVPlayerItem(const Ref<NSURL>& url);
    static Ref<AVPlayerItem> playerItemWithURL(const Ref<NSURL>& url) { return make<AVPlayerItem>(url); }
    ~AVPlayerItem() override;

    const Ref<AVURLAsset>& asset() const { return asset_; }

    // Observed by key-value observation in the platform; here each change tells observers.
    Observable<AVPlayerItemStatus> status{AVPlayerItemStatusUnknown};
    Observable<bool> playbackBufferEmpty{true};
    Observable<bool> playbackLikelyToKeepUp{false};
    Observable<std::vector<CMTimeRange>> loadedTimeRanges;
    Ref<NSError> error() const { return error_; }

    // Indefinite until ready.
    CMTime duration() const;
    CMTime currentTime() const;
    // Before the item is played: where it starts. Once a player has it, the player seeks.
    void seekToTime(CMTime time);
    CGSize presentationSize() const;
    // Nil until the item has begun loading.
    Ref<AVPlayerItemAccessLog> accessLog() const;

    struct Media;  // the open file and its decoder, on the worker thread

private:
    friend class AVPlayer;
    friend class AVQueuePlayer;
    void startLoading();
    void opened(double duration, CGSize size);
    void failed(const Ref<NSError>& error);
    // Asks the worker for the frame at `seconds`; `done` runs on the main queue with it.
    void requestFrame(double seconds, std::function<void(const Ref<UIImage>&)> done);
    void setLoadedUpTo(double seconds);
    // The decoder waits on a source that ran dry: the player holds its time until frames come
    // again, and a playing player says it stalled.
    void bufferRanDry();
    void bufferRefilled();

    Ref<AVURLAsset> asset_;
    Ref<NSError> error_;
    double duration_ = -1;
    double position_ = 0;   // seconds, while no player runs the clock
    double failedAt_ = -1;  // where reading broke off, if it did
    CGSize size_;
    bool loading_ = false;
    Weak<AVPlayer> player_;
    std::shared_ptr<Media> media_;
    std::shared_ptr<std::atomic<int64_t>> transferred_ = std::make_shared<std::atomic<int64_t>>(0);
    std::shared_ptr<class DispatchQueue> queue_;
};
