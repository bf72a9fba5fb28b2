// The class's video over the classroom page: placing and removing the view, taps and swipes
// between the small window, the page's video area and the full screen, showing and hiding,
// the delayed stop of video no one sees, and the rotation the page allows or asks for.

#include <algorithm>

#include "live-engine/RTCEngine.h"
#include "live-engine/platforms/ios/QvlVideoRenderIosView.h"
#include "live/bridge/OnlineLiveBridge.h"
#include "live/bridge/OnlineLiveBridgeSupport.h"
#include "live/bridge/OnlineLiveState.h"
#include "live/video/LiveVideoView.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIDevice.h"
#include "platform/uikit/bars/UINavigationBar.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/events/UISwipeGestureRecognizer.h"
#include "platform/uikit/events/UITapGestureRecognizer.h"
#include "platform/webkit/UIWebView.h"
#include "routing/BaseWebViewController.h"
#include "routing/OnlineRecordWebViewController.h"

namespace {
constexpr double kLiveMoveSeconds = 0.2;
// Seconds between the video being given up and the engine being told to stop it.
constexpr double kLiveStopVideoDelay = 10;
constexpr double kLiveNavBarSeconds = 0.1;
constexpr double kLiveNavBarHeight = 64;

CGRect screenBounds() { return UIScreen::mainScreen()->bounds(); }
}  // namespace

// --- placing ---------------------------------------------------------------------------------

void OnlineLiveBridge::initPlayerView(CGRect rect) {
    // Gives the render view its size and callback, wraps it in a LiveVideoView when needed, and
    // moves that wrapper to rect in the page view's coordinates. Moves, taps and rotations all end
    // here.
    auto page = this->page();
    if (!page || !rtcView_) return;
    // An empty rect hides a picture that exists, but does not create one that does not.
    if (rect.size.width == 0 && rect.size.height == 0) {
        if (!rtcView_->videoView) return;
        if (videoView_) videoView_->setHidden(true);
    }
    // Must be read before rtcView_->setFrame, which can create the render view; afterwards a new
    // one could not be told from an old one.
    const bool existed = rtcView_->videoView != nullptr;
    auto state = OnlineLiveState::shareInstance();
    rtcView_->setFrame(static_cast<int>(rect.size.width), static_cast<int>(rect.size.height), &OnlineLiveBridge::messageCallback,
                       state->videoPlayId, target_.get(), engine_);
    // A wrapper is made when there was no render view, when there is no wrapper, or when the
    // wrapper holds a different render view. The old wrapper leaves the page first, so two
    // pictures are not stacked.
    if (!existed || !videoView_ || videoView_->renderView() != rtcView_->videoView) {
        if (videoView_) videoView_->removeFromSuperview();
        videoView_ = make<LiveVideoView>(rtcView_->videoView);
        page->view()->addSubview(videoView_);
        auto me = self<OnlineLiveBridge>();
        // The gestures are chosen when the wrapper is made; a later change of singleMode takes
        // effect only with the next wrapper. Single mode has just a tap, the other mode a tap and
        // both swipes.
        if (state->singleMode != 0) {
            videoView_->addGestureRecognizer(make<UITapGestureRecognizer>(me, &OnlineLiveBridge::handleNewSingleTap));
        } else {
            videoView_->addGestureRecognizer(make<UITapGestureRecognizer>(me, &OnlineLiveBridge::handleSingleTap));
            auto left = make<UISwipeGestureRecognizer>(me, &OnlineLiveBridge::handleLeftSwip);
            left->direction = UISwipeGestureRecognizerDirectionLeft;
            videoView_->addGestureRecognizer(left);
            auto right = make<UISwipeGestureRecognizer>(me, &OnlineLiveBridge::handleRightSwip);
            right->direction = UISwipeGestureRecognizerDirectionRight;
            videoView_->addGestureRecognizer(right);
        }
    }
    videoView_->setFrame(rect);
}

void OnlineLiveBridge::uninitPlayerView() {
    if (!rtcView_ || !rtcView_->videoView) return;
    OnlineLiveState::shareInstance()->videoPlayId = 0;
    if (videoView_) {
        videoView_->setHidden(true);
        videoView_->removeFromSuperview();
        videoView_.reset();
    }
    // The callback is taken off before reset() gives up the render view, so that the view no
    // longer reports to this bridge's target while it goes away.
    rtcView_->videoView->setRenderCallback(nullptr, nullptr);
    rtcView_->reset();
}

// Corner codes below 6 are portrait and the rest landscape. 0 and 6 are the left place, 2 and 8
// the right one. 4 and 5 are the tucked-away forms of 0 and 2, and 10 and 11 those of 6 and 8.
CGRect OnlineLiveBridge::smallRect(int32_t corner) const {
    auto s = OnlineLiveState::shareInstance();
    if (corner >= 6)
        return OnlineLiveGeometry::smallLandscape(s->landscapeWidth, s->landscapeHeight, s->landscapeRatio, kOnlineLiveTopInset,
                                                  corner);
    return OnlineLiveGeometry::smallPortrait(s->portraitWidth, s->portraitHeight, s->windowRatio, kOnlineLiveTopInset, corner);
}

// The completion runs whether or not the animation finished, so state changes put there are not
// lost when a move is cut short. It may be null.
void OnlineLiveBridge::animateTo(CGRect rect, std::function<void()> completion) {
    Weak<OnlineLiveBridge> weak = self<OnlineLiveBridge>();
    UIView::animateWithDuration(
        kLiveMoveSeconds, 0, UIViewAnimationOptionCurveLinear,
        [weak, rect] {
            if (auto live = weak.lock()) live->initPlayerView(rect);
        },
        [completion](bool) {
            if (completion) completion();
        });
}

// --- gestures ------------------------------------------------------------------------------

void OnlineLiveBridge::handleSingleTap() {
    // Switches between the small and the large form of the current orientation. The mode changes
    // before the animation starts, so a second tap during the move already sees the new mode and
    // turns back.
    auto s = OnlineLiveState::shareInstance();
    switch (s->videoSizeMode) {
        case OnlineLiveVideoSmallPortrait:
            s->videoSizeMode = OnlineLiveVideoLargePortrait;
            animateTo(OnlineLiveGeometry::largePortrait(s->portraitWidth, s->portraitHeight, kOnlineLiveTopInset), nullptr);
            break;
        case OnlineLiveVideoLargePortrait:
            // The page hears of the shrinking as it begins, not when the animation ends.
            sendEvent("videoShrinkComplete", Json{{"test", 0}});
            s->videoSizeMode = OnlineLiveVideoSmallPortrait;
            if (s->videoCorner == 0 || s->videoCorner == 4 || s->videoCorner == 2 || s->videoCorner == 5) {
                // The window shrinks to a visible place even if it was tucked away before. With
                // corner 5 the target is 2, and videoCorner becomes 2 once the move is over; with
                // corner 0 or 2 the completion changes nothing.
                const int32_t target = (s->videoCorner == 0 || s->videoCorner == 4) ? 0 : 2;
                animateTo(smallRect(target), [s] {
                    if (s->videoCorner == 4) s->videoCorner = 0;
                    else if (s->videoCorner == 5) s->videoCorner = 2;
                });
            }
            break;
        case OnlineLiveVideoSmallLandscape:
            s->videoSizeMode = OnlineLiveVideoFullScreen;
            animateTo(screenBounds(), nullptr);
            break;
        case OnlineLiveVideoFullScreen:
            sendEvent("videoShrinkComplete", Json{{"test", 0}});
            s->videoSizeMode = OnlineLiveVideoSmallLandscape;
            if (s->videoCorner == 6 || s->videoCorner == 10 || s->videoCorner == 8 || s->videoCorner == 11) {
                // The landscape counterpart: 10 returns to 6 and 11 to 8.
                const int32_t target = (s->videoCorner == 6 || s->videoCorner == 10) ? 6 : 8;
                animateTo(smallRect(target), [s] {
                    if (s->videoCorner == 10) s->videoCorner = 6;
                    else if (s->videoCorner == 11) s->videoCorner = 8;
                });
            }
            break;
        default: break;
    }
}

void OnlineLiveBridge::handleNewSingleTap() {
    auto s = OnlineLiveState::shareInstance();
    if (!videoView_) return;
    const int32_t W = s->portraitWidth;
    const int32_t width = static_cast<int32_t>(videoView_->frame().size.width);
    // Each tap changes the width by a point, so the frame is a new one every time: with a portrait
    // width of 375 the taps give 375, 376, 375. A view of some other width goes to 375 first.
    initPlayerView(CGRectMake(0, kOnlineLiveTopInset, width == W ? W + 1 : W, s->portraitHeight));
}

// videoCorner changes only when the move is over, and the page is told after that. side is kept as
// a bare pointer until then, so it must point to text that outlives the animation, as the literals
// passed here do.
void OnlineLiveBridge::slideTo(int32_t corner, const char* side) {
    auto s = OnlineLiveState::shareInstance();
    Weak<OnlineLiveBridge> weak = self<OnlineLiveBridge>();
    animateTo(smallRect(corner), [weak, s, corner, side] {
        s->videoCorner = corner;
        if (auto live = weak.lock()) live->sendEvent("videoSlide", Json{{side, 1}});
    });
}

void OnlineLiveBridge::swipeOut(int isRight) {
    // The window stays; once the page has heard it, the video is stopped unless it comes back.
    auto page = this->page();
    // Without a script bridge or a web view the page cannot answer, and the video is not given up.
    if (!page || !page->scriptBridge || !page->webView) return;
    Weak<OnlineLiveBridge> weak = self<OnlineLiveBridge>();
    page->scriptBridge->sendEvent("videoSwipeOutComplete", Json{{"isRight", isRight}}, page->webView, [weak] {
        if (auto live = weak.lock()) live->toNeedVideo(false);
    });
}

void OnlineLiveBridge::handleLeftSwip() {
    // A swipe towards the side where the window already stands sends it out; from the other side
    // it slides across. The large and full-screen modes ignore swipes.
    auto s = OnlineLiveState::shareInstance();
    const bool portrait = s->videoSizeMode == OnlineLiveVideoSmallPortrait;
    const bool landscape = s->videoSizeMode == OnlineLiveVideoSmallLandscape;
    if ((portrait && s->videoCorner == 0) || (landscape && s->videoCorner == 6)) swipeOut(0);
    else if (portrait && s->videoCorner == 2) slideTo(0, "left");
    else if (landscape && s->videoCorner == 8) slideTo(6, "left");
}

void OnlineLiveBridge::handleRightSwip() {
    // The mirror of the left swipe: corners 2 and 8 go out, while 0 slides to 2 and 6 to 8.
    auto s = OnlineLiveState::shareInstance();
    const bool portrait = s->videoSizeMode == OnlineLiveVideoSmallPortrait;
    const bool landscape = s->videoSizeMode == OnlineLiveVideoSmallLandscape;
    if ((portrait && s->videoCorner == 2) || (landscape && s->videoCorner == 8)) swipeOut(1);
    else if (portrait && s->videoCorner == 0) slideTo(2, "right");
    else if (landscape && s->videoCorner == 6) slideTo(8, "right");
}

// --- showing and hiding --------------------------------------------------------------------

void OnlineLiveBridge::toShowVideo(const Json& payload) {
    // The page of a recorded lesson does its own showing, and none of the state below is touched.
    if (auto record = std::dynamic_pointer_cast<OnlineRecordWebViewController>(page())) return record->toShowVideo(payload);
    auto s = OnlineLiveState::shareInstance();
    if (videoView_) videoView_->setHidden(false);
    // -1 means that the window is not tucked away; clearing the hidden flag was then all there was
    // to do. Otherwise 4, 5, 10 and 11 go back to 0, 2, 6 and 8.
    int32_t to = -1;
    if (s->videoSizeMode == OnlineLiveVideoSmallPortrait && s->videoCorner == 4) to = 0;
    else if (s->videoSizeMode == OnlineLiveVideoSmallPortrait && s->videoCorner == 5) to = 2;
    else if (s->videoSizeMode == OnlineLiveVideoSmallLandscape && s->videoCorner == 10) to = 6;
    else if (s->videoSizeMode == OnlineLiveVideoSmallLandscape && s->videoCorner == 11) to = 8;
    if (to < 0) return;
    s->videoCorner = to;
    Weak<OnlineLiveBridge> weak = self<OnlineLiveBridge>();
    animateTo(smallRect(to), [weak, s] {
        // Set by the caller, because toNeedVideo(true) does not set it. It also makes a delayed
        // stop that is still waiting do nothing.
        s->videoNeeded = true;
        if (auto live = weak.lock()) live->toNeedVideo(true);
    });
}

void OnlineLiveBridge::toHideVideo(const Json& payload) {
    if (auto record = std::dynamic_pointer_cast<OnlineRecordWebViewController>(page())) return record->toHideVideo(payload);
    auto s = OnlineLiveState::shareInstance();
    // A small window in a visible corner slides to its tucked-away place, 0 to 4, 2 to 5, 6 to 10
    // or 8 to 11, and its hidden flag is left alone. In other states there is no such place, and
    // the view is hidden instead. The engine is not told to stop the video here.
    int32_t to = -1;
    if (s->videoSizeMode == OnlineLiveVideoSmallPortrait && s->videoCorner == 0) to = 4;
    else if (s->videoSizeMode == OnlineLiveVideoSmallPortrait && s->videoCorner == 2) to = 5;
    else if (s->videoSizeMode == OnlineLiveVideoSmallLandscape && s->videoCorner == 6) to = 10;
    else if (s->videoSizeMode == OnlineLiveVideoSmallLandscape && s->videoCorner == 8) to = 11;
    if (to < 0) {
        if (videoView_) videoView_->setHidden(true);
        return;
    }
    s->videoCorner = to;
    animateTo(smallRect(to), nullptr);
}

bool OnlineLiveBridge::videoStreamPlayId(int32_t* playId) {
    // Two lookups: "videoStreamName" gives the name of the stream, and the entry under that name
    // gives the play id. On false, *playId is left as it was.
    auto name = jsonAsText(objectForKey("videoStreamName"));
    if (!name) return false;
    Json entry = objectForKey(*name);
    if (!OnlineLiveValues::isStreamEntry(entry)) return false;
    *playId = OnlineLiveValues::int32(entry, "playId");
    return true;
}

// Asking for video acts at once, while giving it up only starts a delay in which toShowVideo can
// take it back.
void OnlineLiveBridge::toNeedVideo(bool needed) {
    int32_t playId = 0;
    if (needed) {
        if (videoStreamPlayId(&playId)) RTCEngine_NeedVideo(engine_, playId);
        return;
    }
    OnlineLiveState::shareInstance()->videoNeeded = false;
    // The task holds the page's bridge until it has run.
    Ref<OnlineLiveBridge> me = self<OnlineLiveBridge>();
    // The flag and the play id are read when the task runs, not now. Given up at 0 seconds and
    // shown again at 4, the video is still needed at 10 and goes on; a stream that has got a new
    // id by then is stopped under that id.
    dispatch_after(dispatch_time(DISPATCH_TIME_NOW, static_cast<int64_t>(kLiveStopVideoDelay * NSEC_PER_SEC)),
                   dispatch_get_main_queue(), [me] {
                       int32_t id = 0;
                       if (!OnlineLiveState::shareInstance()->videoNeeded && me->videoStreamPlayId(&id))
                           RTCEngine_StopVideo(me->engine_, id);
                   });
}

// --- rotation --------------------------------------------------------------------------------

bool OnlineLiveBridge::isRotate() const { return OnlineLiveState::shareInstance()->rotationEnabled; }

void OnlineLiveBridge::toOrientationChangeNotification(const Json& payload) {
    auto s = OnlineLiveState::shareInstance();
    // 1 allows rotation and 0 forbids it; another value keeps the present permission.
    const int32_t enable = OnlineLiveValues::int32(payload, "enable");
    if (enable == 1) s->rotationEnabled = true;
    else if (enable == 0) s->rotationEnabled = false;
    // The recorded lesson's page reads the same permission as its own.
    if (auto record = std::dynamic_pointer_cast<OnlineRecordWebViewController>(page()))
        record->allowsLandscape = s->rotationEnabled;
}

void OnlineLiveBridge::toSetOrientation(const Json& payload) {
    // 1 asks for landscape and 0 for portrait. The device is turned only if the status bar is in
    // the opposite orientation, so a request for the present one does nothing.
    const int32_t orientation = OnlineLiveValues::int32(payload, "orientation");
    const auto bar = UIApplication::sharedApplication()->statusBarOrientation();
    const bool portrait = bar == UIInterfaceOrientationPortrait || bar == UIInterfaceOrientationPortraitUpsideDown;
    const bool landscape = bar == UIInterfaceOrientationLandscapeLeft || bar == UIInterfaceOrientationLandscapeRight;
    if (orientation == 1 && portrait) changeDeviceOrient(true);
    else if (orientation == 0 && landscape) changeDeviceOrient(false);
}

void OnlineLiveBridge::changeDeviceOrient(bool landscape) {
    // Device and interface landscape are named from opposite sides: the device's landscape left is
    // the interface's landscape right.
    UIDevice::currentDevice()->setOrientation(landscape ? UIDeviceOrientationLandscapeLeft : UIDeviceOrientationPortrait);
}

void OnlineLiveBridge::applicationDidChangeStatusBarOrientationNotification(const NSNotification&) {
    // The status bar's orientation decides, so a turn by the user and one asked for by the page
    // take the same path. The report uses the codes of toSetOrientation, 1 for landscape and 0 for
    // portrait, and follows the move of the window.
    const auto bar = UIApplication::sharedApplication()->statusBarOrientation();
    int reported = 0;
    if (bar == UIInterfaceOrientationPortrait || bar == UIInterfaceOrientationPortraitUpsideDown) {
        changePlayView(false);
    } else if (bar == UIInterfaceOrientationLandscapeLeft || bar == UIInterfaceOrientationLandscapeRight) {
        changePlayView(true);
        reported = 1;
    }
    sendEvent("setOrientationComplete", Json{{"orientation", reported}});
}

void OnlineLiveBridge::changePlayView(bool landscape) {
    // Large portrait pairs with full screen, and small portrait with small landscape. Each branch
    // acts only on modes of the orientation being left, so a repeated call for the same
    // orientation moves nothing.
    auto s = OnlineLiveState::shareInstance();
    auto place = [&](CGRect rect) {
        if (rtcView_) initPlayerView(rect);
    };
    if (landscape) {
        // The landscape area is measured only while one of its values is 0; later rotations use
        // the stored numbers.
        if (s->landscapeWidth == 0 || s->landscapeHeight == 0 || s->landscapeRatio == 0) {
            s->landscapeRatio = s->windowRatio;
            auto page = this->page();
            if (page && page->webView) {
                // The small window stands T above the area's bottom edge; a page that reaches above T
                // (the status bar is hidden in landscape) counts only what lies below it, so the
                // window ends at the screen's bottom instead of T past it.
                const CGRect web = page->webView->frame();
                // If the inset is 20, a web view 375 high at y 0 gives above 20 and a height of
                // 355; at y 20 above is 0 and the full height counts.
                const double above = std::max(0.0, kOnlineLiveTopInset - web.origin.y);
                s->landscapeHeight = static_cast<int32_t>(web.size.height - above);
                s->landscapeWidth = static_cast<int32_t>(web.size.width);
            }
        }
        if (s->videoSizeMode == OnlineLiveVideoLargePortrait) {
            s->videoSizeMode = OnlineLiveVideoFullScreen;
            // The side is carried over although the full screen does not show it, so that a later
            // shrink finds the window's landscape corner.
            if (s->videoCorner == 2) s->videoCorner = 8;
            else if (s->videoCorner == 0) s->videoCorner = 6;
            place(screenBounds());
        } else if (s->videoSizeMode == OnlineLiveVideoSmallPortrait) {
            s->videoSizeMode = OnlineLiveVideoSmallLandscape;
            if (s->videoCorner == 0 || s->videoCorner == 2 || s->videoCorner == 4 || s->videoCorner == 5) {
                // Keeps both the side and the tucked-away state: 0, 2, 4 and 5 become 6, 8, 10 and
                // 11. The corner is set before smallRect, which tells the orientation from it.
                s->videoCorner = s->videoCorner == 0 ? 6 : s->videoCorner == 2 ? 8 : s->videoCorner == 4 ? 10 : 11;
                place(smallRect(s->videoCorner));
            }
        }
        return;
    }
    if (s->videoSizeMode == OnlineLiveVideoFullScreen) {
        s->videoSizeMode = OnlineLiveVideoLargePortrait;
        // The way back from landscape: the right corner 8 becomes 2 and the left corner 6 becomes
        // 0.
        if (s->videoCorner == 8) s->videoCorner = 2;
        else if (s->videoCorner == 6) s->videoCorner = 0;
        place(OnlineLiveGeometry::largePortrait(s->portraitWidth, s->portraitHeight, kOnlineLiveTopInset));
    } else if (s->videoSizeMode == OnlineLiveVideoSmallLandscape) {
        s->videoSizeMode = OnlineLiveVideoSmallPortrait;
        if (s->videoCorner == 6 || s->videoCorner == 8 || s->videoCorner == 10 || s->videoCorner == 11) {
            // The reverse of the landscape mapping, so turning there and back restores the corner;
            // a window tucked away at 11 returns to 5.
            s->videoCorner = s->videoCorner == 6 ? 0 : s->videoCorner == 8 ? 2 : s->videoCorner == 10 ? 4 : 5;
            place(smallRect(s->videoCorner));
        }
    }
}

void OnlineLiveBridge::hideNavBar(bool hide) {
    auto page = this->page();
    if (!page || !page->customNavBar) return;
    // Held weakly, so the animation does not keep the page alive.
    Weak<BaseWebViewController> weak = page;
    UIView::animateWithDuration(
        kLiveNavBarSeconds, 0, UIViewAnimationOptionCurveEaseInOut,
        [weak, hide] {
            auto p = weak.lock();
            // The new height is worked out from the present one, so the change must be made only
            // once per switch; a bar already in the wanted state returns here before the frame is
            // touched.
            if (!p || !p->customNavBar || p->customNavBar->isHidden() == hide) return;
            p->customNavBar->setHidden(hide);
            if (!p->webView) return;
            CGRect f = p->webView->frame();
            const double T = kOnlineLiveTopInset, N = kLiveNavBarHeight;
            // The web view's lower edge stays in place. With T 20 and N 64, a view at y 64 and 603
            // high goes to y 20 and 647 high, and both end at 667; showing the bar takes the 44
            // points off again.
            p->webView->setFrame(hide ? CGRectMake(0, T, f.size.width, f.size.height + N - T)
                                      : CGRectMake(0, N, f.size.width, f.size.height - N + T));
        },
        nullptr);
}
