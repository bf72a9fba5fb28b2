#pragma once
// The recording of a live lesson: the replay's web page with a native video player whose
// picture floats over it, small in a bottom corner or enlarged over the page area. The page
// sets the player up, shows, hides, plays, pauses, seeks, reloads and releases it through the
// bridge; the screen reports duration, progress and state back as events. A tap enlarges or
// shrinks the picture; a sideways swipe moves the small picture to the other corner.

#include "routing/BaseWebViewController.h"

class NSTimer;
class PKMoviePlayerController;

class OnlineRecordWebViewController : public BaseWebViewController {
public:
    ~OnlineRecordWebViewController() override;

    Ref<PKMoviePlayerController> playerControl;
    const Ref<NSURL>& contentURL() const { return contentURL_; }
    Ref<NSTimer> progressTimer;
    bool isInitPlayerView = false;
    long liveViewOrientation = 0;  // 0 small, 1 enlarged
    long liveViewPosition = 2;     // 0 bottom-left, 2 bottom-right, 4 out left, 5 out right
    double top = 20;
    long portraitWidth = 0, portraitHeight = 0;
    double portraitRate = 0;
    double videoDuration = 0;
    bool isEnterBackgroudPasue = false;
    bool isAudioInterrupt = false;
    bool isSeeking = false;

    void initParams();
    // The picture's frame at a place (enlarged when `enlarged`).
    CGRect frameForPosition(long position, bool enlarged) const;

    // --- what the page asks for
    void toInitPlayer(const Json& payload);
    void toShowVideo(const Json& payload);
    void toHideVideo(const Json& payload);
    void toSeek(const Json& payload);
    void play();
    void pause();
    void stop();
    void seek(double seconds);
    void playOrPause();
    void startTimer();
    void stopTimer();
    void initPlayerView(CGRect frame);
    void uninitPlayerView();
    void closePlayer();

    // --- gestures on the picture
    void handleSingleTap(const Ref<NSObject>& sender);
    void handleLeftSwip(const Ref<NSObject>& sender);
    void handleRightSwip(const Ref<NSObject>& sender);

    // --- events to the page
    void onDurationChange(double duration);
    void onCanPlay();
    void onPlaying();
    void onTimeUpdate();
    void onWaiting();
    void onSeeked();
    void onError();
    void onEnd();

    // --- platform answers
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    void viewDidAppealedFistHangdle() override;
    void backAction(const Ref<NSObject>& sender) override;
    // The page's live-class rotation flag: landscape is offered while it is on.
    bool allowsLandscape = false;
    UIInterfaceOrientationMask supportedInterfaceOrientations() const override;
    bool shouldAutorotateToInterfaceOrientation(UIInterfaceOrientation orientation) const override;
    void changeViewFrameFromOrientation(UIInterfaceOrientation orientation) override;

private:
    static const std::vector<std::string>& playerHandlerTypes();
    void movePicture(CGRect frame, bool animated, std::function<void()> done = nullptr);
    // A swipe's move of the small picture from one bottom corner to the other.
    void slide(long from, long to, const char* side);
    void setSwipeBack(bool enabled);
    void durationAvailable();
    void playbackStateChanged();
    void loadStateChanged();
    void playbackFinished(const NSNotification& notification);
    void enteredBackground();
    void enteredForeground();
    void becameActive();
    void audioInterrupted(const NSNotification& notification);
    Ref<NSURL> contentURL_;
    bool gesturesAdded_ = false;
};
