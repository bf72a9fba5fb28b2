/*
 * Couples a web page with a native video player whose picture lies over it. Page requests reach
 * the methods through handlers that viewDidLoad registers on scriptBridge; the player's answers
 * come back as notifications, which are turned into script events for the page. The picture's
 * place is held in liveViewOrientation and liveViewPosition, and frameForPosition turns it into a
 * rectangle. toInitPlayer has to come before the other picture requests, since it stores the
 * measures those rectangles are built from. closePlayer ends the cycle and resets playerControl,
 * which is why the methods test that pointer first.
 */
#include "routing/OnlineRecordWebViewController.h"

#include <cfenv>
#include <cmath>

#include "platform/foundation/NSLog.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/foundation/threads/NSRunLoop.h"
#include "platform/media/AVAudioSession.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/events/UISwipeGestureRecognizer.h"
#include "platform/uikit/events/UITapGestureRecognizer.h"
#include "video/player/PKMoviePlayerController.h"

namespace {
constexpr double kMoveSeconds = 0.2;
enum : long { kSmall = 0, kEnlarged = 1 };
// The header's starting liveViewPosition of 2 is kBottomRight, so a renumbering has to change
// both. An out place has the height of its corner but lies just past the edge: 4 belongs to 0 and
// 5 to 2.
enum : long { kBottomLeft = 0, kBottomRight = 2, kOutLeft = 4, kOutRight = 5 };

// Rounds to the nearest whole number, halves to the even one.
double roundEven(double value) {
    // nearbyint follows the thread's current rounding mode, so the mode is set for this one call
    // and then put back for the caller. 2.5 gives 2 and 3.5 gives 4, where std::round would give 3
    // and 4.
    int mode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    double out = std::nearbyint(value);
    std::fesetround(mode);
    return out;
}

// The body shared by events that have no value of their own to report.
const Json kYes = Json{{"yes", 0}};
}  // namespace

OnlineRecordWebViewController::~OnlineRecordWebViewController() {
    // A set playerControl means closePlayer has not run, so its release work is done here. The
    // idle timer setting belongs to the whole application and would otherwise stay off after this
    // screen is gone.
    if (playerControl) {
        UIApplication::sharedApplication()->idleTimerDisabled = false;
        NSNotificationCenter::defaultCenter()->removeObserver(this);
        if (progressTimer) progressTimer->invalidate();
        playerControl->clearPlayer();
    }
}

// The handlers closePlayer takes off the bridge; a new player handler of this screen has to be
// named here too, or it stays registered after closing. initPlayer, showVideo and hideVideo are
// left out because they may have been on the bridge before this screen added its own.
const std::vector<std::string>& OnlineRecordWebViewController::playerHandlerTypes() {
    static const std::vector<std::string> types{"play", "pause", "seek", "load", "uninitPlayer"};
    return types;
}

// Puts the state back to a small picture at the bottom right with nothing known about the video.
// The page's measures and gesturesAdded_ are left alone: the player's view keeps its recognizers
// even while it is off the screen.
void OnlineRecordWebViewController::initParams() {
    isInitPlayerView = false;
    isEnterBackgroudPasue = false;
    isAudioInterrupt = false;
    isSeeking = false;
    liveViewOrientation = kSmall;
    liveViewPosition = kBottomRight;
    top = 20;
    videoDuration = 0;
}

// The corners are those of the page area, which starts at top, not of the whole screen. With width
// 375, height 211 and rate 0.4 the small picture is 150 by 84 (84.4 rounded) and y is 20 + 211 -
// 84 = 147. Its x is then 0 at the bottom left, 225 at the bottom right, -150 out left and 375 out
// right. The enlarged frame ignores the position, and an unlisted position counts as bottom right.
CGRect OnlineRecordWebViewController::frameForPosition(long position, bool enlarged) const {
    double W = static_cast<double>(portraitWidth), H = static_cast<double>(portraitHeight);
    if (enlarged) return CGRectMake(0, top, W, H);
    double w = roundEven(W * portraitRate), h = roundEven(H * portraitRate);
    double y = roundEven(top + H - h);
    switch (position) {
        case kBottomLeft: return CGRectMake(0, y, w, h);
        case kOutLeft: return CGRectMake(-w, y, w, h);
        case kOutRight: return CGRectMake(W, y, w, h);
        default: return CGRectMake(roundEven(W - w), y, w, h);
    }
}

// --- set-up ------------------------------------------------------------------------------

void OnlineRecordWebViewController::viewDidLoad() {
    BaseWebViewController::viewDidLoad();
    initParams();
    // The page draws its own bar.
    if (customNavBar && !customNavBar->isHidden()) setTitleBar(Json{{"display", false}});
    // The closures below that need the screen capture it weakly, so they do not keep it alive and
    // do nothing once it is gone.
    Weak<OnlineRecordWebViewController> weak = self<OnlineRecordWebViewController>();
    auto guarded = [weak](void (OnlineRecordWebViewController::*action)()) {
        return [weak, action](const Ref<UIWebView>&, const Json&) {
            if (auto s = weak.lock()) ((*s).*action)();
        };
    };
    scriptBridge->registerHandler("play", guarded(&OnlineRecordWebViewController::play));
    scriptBridge->registerHandler("pause", guarded(&OnlineRecordWebViewController::pause));
    scriptBridge->registerHandler("seek", [weak](const Ref<UIWebView>&, const Json& payload) {
        if (auto s = weak.lock()) s->toSeek(payload);
    });
    scriptBridge->registerHandler("load", [weak](const Ref<UIWebView>&, const Json&) {
        if (auto s = weak.lock(); s && s->playerControl) s->playerControl->forceRetryPlayCurrentVideo();
    });
    scriptBridge->registerHandler("uninitPlayer", [weak](const Ref<UIWebView>&, const Json&) {
        auto s = weak.lock();
        if (!s) return;
        // Unlike closePlayer, this keeps playerControl and the handlers, so the page can send
        // initPlayer again. initParams comes last so that the stored place agrees with the
        // bottom-right frame the next initPlayer sets.
        s->stop();
        s->uninitPlayerView();
        s->initParams();
    });
    // The live-class extension gives every page these three; without it the page still has them.
    using Action = void (OnlineRecordWebViewController::*)(const Json&);
    const std::pair<const char*, Action> liveHandlers[] = {{"initPlayer", &OnlineRecordWebViewController::toInitPlayer},
                                                           {"showVideo", &OnlineRecordWebViewController::toShowVideo},
                                                           {"hideVideo", &OnlineRecordWebViewController::toHideVideo}};
    for (auto& [type, action] : liveHandlers)
        if (!scriptBridge->hasHandler(type))
            scriptBridge->registerHandler(type, [weak, action = action](const Ref<UIWebView>&, const Json& payload) {
                if (auto s = weak.lock()) ((*s).*action)(payload);
            });

    auto center = NSNotificationCenter::defaultCenter();
    auto me = self<OnlineRecordWebViewController>();
    center->addObserver(
        me, [](const NSNotification&) {}, UIApplicationWillChangeStatusBarOrientationNotification);
    center->addObserver(
        me, [](const NSNotification&) {}, UIApplicationDidChangeStatusBarOrientationNotification);
    center->addObserver(
        me,
        [weak](const NSNotification&) {
            if (auto s = weak.lock()) s->enteredBackground();
        },
        UIApplicationDidEnterBackgroundNotification);
    center->addObserver(
        me,
        [weak](const NSNotification&) {
            if (auto s = weak.lock()) s->enteredForeground();
        },
        UIApplicationWillEnterForegroundNotification);
    center->addObserver(
        me,
        [weak](const NSNotification&) {
            if (auto s = weak.lock()) s->becameActive();
        },
        UIApplicationDidBecomeActiveNotification);
    center->addObserver(
        me,
        [weak](const NSNotification& n) {
            if (auto s = weak.lock()) s->audioInterrupted(n);
        },
        AVAudioSessionInterruptionNotification);
    // The player has to exist before the four observers below: they pass it as the notification's
    // object, so that another player's notifications do not reach this screen.
    playerControl = make<PKMoviePlayerController>();
    auto player = std::static_pointer_cast<NSObject>(playerControl);
    center->addObserver(
        me,
        [weak](const NSNotification&) {
            if (auto s = weak.lock()) s->durationAvailable();
        },
        PKMovieDurationAvailableNotification, player);
    center->addObserver(
        me,
        [weak](const NSNotification&) {
            if (auto s = weak.lock()) s->loadStateChanged();
        },
        PKMoviePlayerLoadStateDidChangeNotification, player);
    center->addObserver(
        me,
        [weak](const NSNotification&) {
            if (auto s = weak.lock()) s->playbackStateChanged();
        },
        PKMoviePlayerPlaybackStateDidChangeNotification, player);
    center->addObserver(
        me,
        [weak](const NSNotification& n) {
            if (auto s = weak.lock()) s->playbackFinished(n);
        },
        PKMoviePlayerPlaybackDidFinishNotification, player);
}

void OnlineRecordWebViewController::viewDidAppealedFistHangdle() {
    BaseWebViewController::viewDidAppealedFistHangdle();
    initParams();
}

// The edge swipe belongs to the navigation controller and is shared with its other screens, so
// what is turned off here has to be turned on again in viewDidDisappear.
void OnlineRecordWebViewController::viewDidAppear(bool animated) {
    BaseWebViewController::viewDidAppear(animated);
    setSwipeBack(false);
}

void OnlineRecordWebViewController::viewDidDisappear(bool animated) {
    BaseWebViewController::viewDidDisappear(animated);
    setSwipeBack(true);
}

void OnlineRecordWebViewController::setSwipeBack(bool enabled) {
    if (auto nav = navigationController()) nav->interactivePopGestureRecognizer()->enabled = enabled;
}

void OnlineRecordWebViewController::backAction(const Ref<NSObject>& sender) {
    BaseWebViewController::backAction(sender);
    closePlayer();
}

// --- the page's requests -------------------------------------------------------------------

void OnlineRecordWebViewController::toInitPlayer(const Json& payload) {
    // The measures are stored first because frameForPosition, called a few lines down, reads them.
    portraitWidth = jsonLong(payload, "width");
    portraitHeight = jsonLong(payload, "height");
    portraitRate = jsonDouble(payload, "ratio");
    // Keeps the display from going to sleep during the lesson; closePlayer or the destructor
    // allows it again.
    UIApplication::sharedApplication()->idleTimerDisabled = true;
    if (webView) webView->scrollView()->bounces = false;
    setSwipeBack(false);
    initPlayerView(frameForPosition(kBottomRight, false));
    auto address = jsonOptString(payload, "url");
    contentURL_ = address ? NSURL::URLWithString(*address) : nullptr;
    if (!playerControl) return;
    playerControl->setContentURL(contentURL_, {});
    // This start lasts until durationAvailable pauses the video and reports onCanPlay. From then
    // on the page decides with its own play request.
    play();
}

// The frame is set on every call, but the view is added only while isInitPlayerView is false. A
// second initPlayer without an uninitPlayer between them therefore just places the picture again.
void OnlineRecordWebViewController::initPlayerView(CGRect frame) {
    if (!playerControl) return;
    auto picture = playerControl->view();
    picture->setFrame(frame);
    if (isInitPlayerView) return;
    isInitPlayerView = true;
    view()->addSubview(picture);
    picture->setHidden(false);
    // This flag is separate from isInitPlayerView because the view outlives its removal from the
    // page. A second set of recognizers would handle one tap twice, enlarging the picture and
    // shrinking it at once.
    if (gesturesAdded_) return;
    gesturesAdded_ = true;
    auto me = self<OnlineRecordWebViewController>();
    picture->addGestureRecognizer(make<UITapGestureRecognizer>(me, &OnlineRecordWebViewController::handleSingleTap));
    auto left = make<UISwipeGestureRecognizer>(me, &OnlineRecordWebViewController::handleLeftSwip);
    left->direction = UISwipeGestureRecognizerDirectionLeft;
    picture->addGestureRecognizer(left);
    auto right = make<UISwipeGestureRecognizer>(me, &OnlineRecordWebViewController::handleRightSwip);
    right->direction = UISwipeGestureRecognizerDirectionRight;
    picture->addGestureRecognizer(right);
}

// Takes the picture off the screen but leaves the player alive; clearing isInitPlayerView lets
// initPlayerView add and show the view again.
void OnlineRecordWebViewController::uninitPlayerView() {
    if (!playerControl) return;
    playerControl->view()->setHidden(true);
    playerControl->view()->removeFromSuperview();
    isInitPlayerView = false;
}

// The way every later move of the picture goes. Callers put their change of liveViewPosition into
// done, so the stored place changes once the move is over; without a player done is not called and
// the place stays.
void OnlineRecordWebViewController::movePicture(CGRect frame, bool animated, std::function<void()> done) {
    if (!playerControl) return;
    Weak<UIView> picture = playerControl->view();
    auto apply = [picture, frame] {
        if (auto p = picture.lock()) p->setFrame(frame);
    };
    if (!animated) {
        apply();
        if (done) done();
        return;
    }
    // The animation's finished flag is ignored, so done also runs when the animation was cut
    // short.
    UIView::animateWithDuration(kMoveSeconds, 0, UIViewAnimationOptionCurveLinear, apply, [done](bool) {
        if (done) done();
    });
}

void OnlineRecordWebViewController::handleSingleTap(const Ref<NSObject>&) {
    // Enlarging leaves liveViewPosition untouched, which is how the next tap finds the corner to
    // shrink back to.
    if (liveViewOrientation == kSmall) {
        liveViewOrientation = kEnlarged;
        movePicture(frameForPosition(liveViewPosition, true), true);
        return;
    }
    // Sent before the shrinking animation starts, so the page hears of it about 0.2 seconds before
    // the picture is in place.
    sendScriptEvent("videoShrinkComplete", Json{{"test", 0}});
    liveViewOrientation = kSmall;
    // An out place would put the shrunken picture past the edge, where no tap could reach it, so
    // it is swapped for the corner on the same side: 4 becomes 0 and 5 becomes 2.
    if (liveViewPosition == kOutLeft) liveViewPosition = kBottomLeft;
    if (liveViewPosition == kOutRight) liveViewPosition = kBottomRight;
    movePicture(frameForPosition(liveViewPosition, false), true);
}

void OnlineRecordWebViewController::handleLeftSwip(const Ref<NSObject>&) { slide(kBottomRight, kBottomLeft, "left"); }

void OnlineRecordWebViewController::handleRightSwip(const Ref<NSObject>&) { slide(kBottomLeft, kBottomRight, "right"); }

// A swipe counts only for a small picture resting in the corner it would leave: a left swipe at
// the bottom left does nothing. When the move is over the page gets videoSlide with the side as
// the key, for example "left" with the value 1.
void OnlineRecordWebViewController::slide(long from, long to, const char* side) {
    if (liveViewOrientation != kSmall || liveViewPosition != from) return;
    Weak<OnlineRecordWebViewController> weak = self<OnlineRecordWebViewController>();
    std::string key = side;
    movePicture(frameForPosition(to, false), true, [weak, to, key] {
        auto s = weak.lock();
        if (!s) return;
        s->liveViewPosition = to;
        s->sendScriptEvent("videoSlide", Json{{key, 1}});
    });
}

void OnlineRecordWebViewController::toHideVideo(const Json& payload) {
    if (!playerControl) return;
    bool animated = jsonLong(payload, "isAnimate") == 1;
    Weak<OnlineRecordWebViewController> weak = self<OnlineRecordWebViewController>();
    // A small picture in a corner slides past the nearer edge, from 2 to 5 or from 0 to 4, and is
    // not marked hidden. The place it ends in tells toShowVideo which corner to bring it back to.
    if (liveViewOrientation == kSmall && (liveViewPosition == kBottomRight || liveViewPosition == kBottomLeft)) {
        long out = liveViewPosition == kBottomRight ? kOutRight : kOutLeft;
        movePicture(frameForPosition(out, false), animated, [weak, out] {
            if (auto s = weak.lock()) s->liveViewPosition = out;
        });
        return;
    }
    // An enlarged picture, or one already out, is hidden where it is. Its stored place stays, so
    // toShowVideo can bring it back unchanged.
    playerControl->view()->setHidden(true);
}

void OnlineRecordWebViewController::toShowVideo(const Json& payload) {
    if (!playerControl) return;
    bool animated = jsonLong(payload, "isAnimate") == 1;
    // Undoes the hiding in place, and so comes before the early return: an enlarged picture or one
    // in a corner needs nothing more.
    playerControl->view()->setHidden(false);
    if (liveViewOrientation != kSmall || (liveViewPosition != kOutLeft && liveViewPosition != kOutRight)) return;
    long back = liveViewPosition == kOutLeft ? kBottomLeft : kBottomRight;
    Weak<OnlineRecordWebViewController> weak = self<OnlineRecordWebViewController>();
    movePicture(frameForPosition(back, false), animated, [weak, back] {
        if (auto s = weak.lock()) s->liveViewPosition = back;
    });
}

void OnlineRecordWebViewController::toSeek(const Json& payload) {
    // Set before the seek, so that a load state change it causes already finds the flag and
    // loadStateChanged can report onSeeked.
    isSeeking = true;
    seek(jsonDouble(payload, "time"));
    // A player that can already play through may send no further load state change, so the seek is
    // reported here. Clearing the flag first keeps loadStateChanged from reporting it again.
    if (playerControl && playerControl->loadState() == PKMovieLoadStatePlaythroughOK) {
        isSeeking = false;
        onSeeked();
    }
}

// play, pause and stop pass the request on only when the player is not already in that state, so a
// repeated message from the page does not reach it.
void OnlineRecordWebViewController::play() {
    if (playerControl && playerControl->playbackState() != PKMoviePlaybackStatePlaying) playerControl->play();
}

void OnlineRecordWebViewController::pause() {
    if (playerControl && playerControl->playbackState() != PKMoviePlaybackStatePaused) playerControl->pause();
}

void OnlineRecordWebViewController::stop() {
    if (playerControl && playerControl->playbackState() != PKMoviePlaybackStateStopped) playerControl->stop();
}

void OnlineRecordWebViewController::seek(double seconds) {
    // A stopped player is not moved; a seek takes effect only while the video is playing, paused
    // or in another state short of stopped.
    if (playerControl && playerControl->playbackState() != PKMoviePlaybackStateStopped)
        playerControl->setCurrentPlaybackTime(seconds);
}

void OnlineRecordWebViewController::playOrPause() {
    if (!contentURL_ || !playerControl) return;
    // Every state other than playing leads to play, not only the paused one.
    if (playerControl->playbackState() == PKMoviePlaybackStatePlaying) pause();
    else play();
}

void OnlineRecordWebViewController::startTimer() {
    // A running timer is kept. Each playing notification comes through here, and a second timer
    // would send onTimeUpdate twice a second.
    if (progressTimer && progressTimer->isValid()) return;
    Weak<OnlineRecordWebViewController> weak = self<OnlineRecordWebViewController>();
    progressTimer = NSTimer::scheduledTimerWithTimeInterval(1, true, [weak](const Ref<NSTimer>&) {
        if (auto s = weak.lock()) s->onTimeUpdate();
    });
}

void OnlineRecordWebViewController::stopTimer() {
    // The run loop holds a scheduled timer itself, so dropping the reference alone would leave it
    // firing.
    if (progressTimer) progressTimer->invalidate();
    progressTimer.reset();
}

void OnlineRecordWebViewController::closePlayer() {
    // playerControl is reset at the end, so a second call stops here and the destructor finds
    // nothing left to do.
    if (!playerControl) return;
    UIApplication::sharedApplication()->idleTimerDisabled = false;
    if (webView) webView->scrollView()->bounces = true;
    setSwipeBack(true);
    // Observers and handlers go before the player is taken down, so that notifications sent by
    // clearPlayer no longer reach this screen.
    NSNotificationCenter::defaultCenter()->removeObserver(this);
    if (scriptBridge)
        for (auto& type : playerHandlerTypes()) scriptBridge->unregisterHandler(type);
    uninitPlayerView();
    stopTimer();
    playerControl->clearPlayer();
    playerControl.reset();
}

// --- the player's notifications ------------------------------------------------------------

void OnlineRecordWebViewController::durationAvailable() {
    // Stored before the events are sent, because a duration above 0 is what lets
    // playbackStateChanged and loadStateChanged report onPlaying and onWaiting for this video.
    videoDuration = playerControl ? playerControl->duration() : 0;
    pause();
    // The length goes out before onCanPlay, so the page knows it by the time it may start the
    // video.
    onDurationChange(videoDuration);
    onCanPlay();
}

void OnlineRecordWebViewController::playbackStateChanged() {
    if (!playerControl) return;
    switch (playerControl->playbackState()) {
        case PKMoviePlaybackStatePaused: stopTimer(); break;
        case PKMoviePlaybackStatePlaying:
            // The first start, made by toInitPlayer, normally arrives while the duration is still
            // 0 and stays silent. Once durationAvailable has stored, say, 1800, the page's play
            // leads to onPlaying and a progress event each second.
            if (videoDuration > 0) {
                onPlaying();
                startTimer();
            }
            break;
        case PKMoviePlaybackStateStopped: stopTimer(); break;
        default: break;
    }
}

void OnlineRecordWebViewController::loadStateChanged() {
    if (!playerControl) return;
    switch (playerControl->loadState()) {
        case PKMovieLoadStateUnknown:
        case PKMovieLoadStateStalled:
            // Loading before the duration is known is not reported as waiting.
            if (videoDuration > 0) onWaiting();
            break;
        case PKMovieLoadStatePlaythroughOK:
            // Completes a seek that toSeek could not report at once.
            if (isSeeking) {
                isSeeking = false;
                onSeeked();
            }
            // Tells the page that a video which was waiting for data is running again, since the
            // playback state itself may not have changed.
            if (playerControl->playbackState() == PKMoviePlaybackStatePlaying) onPlaying();
            break;
        default: break;
    }
}

void OnlineRecordWebViewController::playbackFinished(const NSNotification& notification) {
    switch (jsonLong(notification.userInfo, PKMoviePlayerPlaybackDidFinishReasonUserInfoKey)) {
        case PKMovieFinishReasonPlaybackEnded: onEnd(); break;
        case PKMovieFinishReasonPlaybackError:
            // Player and timer are stopped before the page hears of the error. isSeeking is
            // cleared so that a later load does not report a seek that failed.
            stop();
            stopTimer();
            isSeeking = false;
            onError();
            break;
        default: break;
    }
}

void OnlineRecordWebViewController::enteredBackground() {
    auto state = playerControl ? playerControl->playbackState() : PKMoviePlaybackStateStopped;
    // Remembers whether the pause is this method's own. A video the page had already paused gives
    // false and stays paused on return; a missing player counts as stopped.
    isEnterBackgroudPasue = state != PKMoviePlaybackStatePaused && state != PKMoviePlaybackStateStopped;
    if (isEnterBackgroudPasue) pause();
}

void OnlineRecordWebViewController::enteredForeground() {
    if (isEnterBackgroudPasue && playerControl && playerControl->playbackState() == PKMoviePlaybackStatePaused) play();
}

void OnlineRecordWebViewController::audioInterrupted(const NSNotification& notification) {
    // Only the start of an interruption is handled. Playback resumes in becameActive, not when the
    // interruption's end is announced.
    if (jsonLong(notification.userInfo, AVAudioSessionInterruptionTypeKey) != AVAudioSessionInterruptionTypeBegan) return;
    auto state = playerControl ? playerControl->playbackState() : PKMoviePlaybackStateStopped;
    isAudioInterrupt = state != PKMoviePlaybackStatePaused && state != PKMoviePlaybackStateStopped;
    if (isAudioInterrupt) pause();
}

void OnlineRecordWebViewController::becameActive() {
    if (isAudioInterrupt && playerControl && playerControl->playbackState() == PKMoviePlaybackStatePaused) play();
}

// --- events --------------------------------------------------------------------------------

void OnlineRecordWebViewController::onDurationChange(double duration) {
    sendScriptEvent("onDurationChange", Json{{"duration", duration}});
}
void OnlineRecordWebViewController::onCanPlay() { sendScriptEvent("onCanPlay", kYes); }
void OnlineRecordWebViewController::onPlaying() { sendScriptEvent("onPlaying", kYes); }
void OnlineRecordWebViewController::onTimeUpdate() {
    sendScriptEvent("onTimeUpdate", Json{{"time", playerControl ? playerControl->currentPlaybackTime() : 0.0}});
}
void OnlineRecordWebViewController::onWaiting() { sendScriptEvent("onWaiting", kYes); }
void OnlineRecordWebViewController::onSeeked() { sendScriptEvent("onSeeked", kYes); }
void OnlineRecordWebViewController::onError() { sendScriptEvent("onError", kYes); }
void OnlineRecordWebViewController::onEnd() { sendScriptEvent("onEnd", kYes); }

// --- orientation -----------------------------------------------------------------------------

UIInterfaceOrientationMask OnlineRecordWebViewController::supportedInterfaceOrientations() const {
    // Asking for the orientations also turns the edge swipe off, so this query changes the
    // navigation controller.
    if (auto nav = navigationController()) nav->interactivePopGestureRecognizer()->enabled = false;
    return allowsLandscape ? (UIInterfaceOrientationMaskPortrait | UIInterfaceOrientationMaskLandscapeLeft |
                              UIInterfaceOrientationMaskLandscapeRight)
                           : UIInterfaceOrientationMaskPortrait;
}

// Has to agree with the mask above: portrait is always accepted, the two landscape sides only with
// allowsLandscape, and upside down not even then.
bool OnlineRecordWebViewController::shouldAutorotateToInterfaceOrientation(UIInterfaceOrientation orientation) const {
    if (orientation == UIInterfaceOrientationPortraitUpsideDown) return false;
    return orientation == UIInterfaceOrientationPortrait || allowsLandscape;
}

void OnlineRecordWebViewController::changeViewFrameFromOrientation(UIInterfaceOrientation orientation) {
    if (!webView) return;
    bool portrait = orientation == UIInterfaceOrientationPortrait ||
                    UIApplication::sharedApplication()->statusBarOrientation() == UIInterfaceOrientationPortraitUpsideDown;
    bool barHidden = !customNavBar || customNavBar->isHidden();
    CGFloat barHeight = portrait ? 64 : 52;
    UIApplication::sharedApplication()->setStatusBarHidden(!portrait);
    if (customNavBar) {
        CGRect bar = customNavBar->frame();
        customNavBar->setFrame(CGRectMake(bar.origin.x, bar.origin.y, bar.size.width, barHeight));
    }
    // Without a visible bar the page starts at 20 in portrait, and at 0 in landscape, where the
    // status bar was hidden above. In a portrait view 667 high with the bar shown, the page starts
    // at 64 and is 603 high.
    CGFloat start = barHidden ? (portrait ? 20 : 0) : barHeight;
    CGRect frame = webView->frame();
    webView->setFrame(CGRectMake(frame.origin.x, start, frame.size.width, view()->bounds().size.height - start));
}
