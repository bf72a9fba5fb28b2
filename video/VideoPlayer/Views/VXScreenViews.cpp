/*
 * Builds the player's small and full-screen control layers and keeps their play button, times and
 * progress bar in step with the movie player. didInit() creates the widgets first and hooks up the
 * slider and the player notifications last; a load-state notification then starts the timer, whose
 * ticks call the layer's own updateVideoInfo(). Playback data comes in through the delegate's
 * player, and taps and slider moves go out through the same weak delegate. An empty progressTimer
 * means that no refresh is running, and the code that starts or stops the timer relies on that.
 */
#include "video/VideoPlayer/Views/VXScreenViews.h"

#include <fmt/format.h>

#include "platform/foundation/NSNotificationCenter.h"
#include "platform/sdk/analytics/AnalyticsSDK.h"
#include "platform/uikit/UIScreen.h"
#include "video/VideoPlayer/Views/VXPlayerOverlays.h"
#include "video/VideoPlayer/Views/VideoPlayListView.h"
#include "video/player/PKMoviePlayerController.h"

namespace {
constexpr double kRefreshInterval = 0.5;
constexpr CGFloat kSmallBarHeight = 40;
constexpr CGFloat kBigTopBarHeight = 45, kBigBottomBarHeight = 40;
void countEvent(const char* name) { AnalyticsSDK::shared()->event(name); }
Ref<UIView> bar(CGRect frame, bool dimmed) {
    auto view = make<UIView>(frame);
    view->setBackgroundColor(dimmed ? UIColor::colorWithWhite(0, 0.5) : UIColor::clearColor());
    return view;
}
}  // namespace

// A scheduled timer is kept by its run loop, so dropping progressTimer alone would let it go on
// firing. The removal ends both observations made in observePlayer().
VXScreenViewBase::~VXScreenViewBase() {
    if (progressTimer) progressTimer->invalidate();
    NSNotificationCenter::defaultCenter()->removeObserver(this);
}

// Minutes are not split into hours: 3725 seconds give 62 and 5, hence "62:05".
std::string VXScreenViewBase::timeText(long seconds) { return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60); }

// The subclass's durationFormat() goes in front of the duration: for 65 and 600 seconds the small
// layer shows "01:05" and "/10:00", the full-screen one "01:05" and "10:00".
void VXScreenViewBase::setRelTime(long relTime, long durationTime) {
    relTimeLabel->setText(timeText(relTime));
    durationLabel->setText(durationFormat() + timeText(durationTime));
}

// Needs the widgets made in didInit(). Because stopTimer() also empties progressTimer, a later
// load-state notification can start the refresh again.
void VXScreenViewBase::clearScreenView() {
    progressView->setValue(0, 0, 0);
    setRelTime(0, 0);
    stopTimer();
}

// The null object subscribes to whichever player posts, so the layer needs no player yet when it
// is built. The handlers use playBtn and progressView, which is why didInit() calls this last.
void VXScreenViewBase::observePlayer() {
    auto center = NSNotificationCenter::defaultCenter();
    center->addObserver(self<VXScreenViewBase>(), &VXScreenViewBase::playbackStateChanged,
                        PKMoviePlayerPlaybackStateDidChangeNotification, nullptr);
    // The notification centre keeps the block, so a strong capture would keep the layer alive and
    // its destructor, which removes the observer, would not run.
    Weak<VXScreenViewBase> weak = self<VXScreenViewBase>();
    center->addObserver(
        self<VXScreenViewBase>(),
        [weak](const NSNotification&) {
            // The load state can change several times during one playback. Without the check a
            // second timer would replace the running one, which would then go on firing with no
            // reference left to stop it.
            if (auto me = weak.lock(); me && !me->progressTimer) me->startTimer();
        },
        PKMoviePlayerLoadStateDidChangeNotification, nullptr);
}

// Needs progressView. A release outside the slider counts as well, since a drag can end off the
// thin bar and the refresh stopped by sliderMoved() has to resume.
void VXScreenViewBase::attachSlider() {
    auto me = self<VXScreenViewBase>();
    progressView->slider->addTarget(me, &VXScreenViewBase::sliderMoved, UIControlEventValueChanged);
    progressView->slider->addTarget(me, &VXScreenViewBase::sliderReleased,
                                    UIControlEventTouchUpInside | UIControlEventTouchUpOutside);
}

// The timer holds the layer weakly: the layer goes with its screen, and its destructor ends it.
void VXScreenViewBase::startTimer() {
    // The old value of progressTimer is overwritten without being invalidated, so a caller must
    // first make sure that it is empty, as both present callers do.
    Weak<VXScreenViewBase> weak = self<VXScreenViewBase>();
    progressTimer = NSTimer::scheduledTimerWithTimeInterval(kRefreshInterval, true, [weak](const Ref<NSTimer>&) {
        if (auto me = weak.lock()) me->updateVideoInfo();
    });
}

void VXScreenViewBase::stopTimer() {
    if (progressTimer) progressTimer->invalidate();
    // Emptying the reference matters as much as the invalidation: the load-state handler and
    // sliderReleased() start a timer only when they find none.
    progressTimer.reset();
}

// The action is a pointer to a base-class member, so subclasses cast their own handlers to that
// type. The call stays valid because the target is this same object, which really is of the
// subclass.
Ref<UIButton> VXScreenViewBase::imageButton(CGRect frame, const char* image, void (VXScreenViewBase::*action)()) {
    auto button = UIButton::buttonWithType(UIButtonTypeCustom);
    button->setFrame(frame);
    button->setImage(UIImage::imageNamed(image), UIControlStateNormal);
    button->addTarget(self<VXScreenViewBase>(), action, UIControlEventTouchUpInside);
    return button;
}

Ref<UILabel> VXScreenViewBase::timeLabel(CGRect frame, NSTextAlignment alignment, const std::string& text) {
    auto label = make<UILabel>(frame);
    label->textColor = UIColor::whiteColor();
    label->setFont(UIFont::systemFontOfSize(10));
    label->textAlignment = alignment;
    label->setText(text);
    return label;
}

// The state is read from the player that posted the notification, not from the delegate's. A
// notification whose object is missing or of another type is ignored.
void VXScreenViewBase::playbackStateChanged(const NSNotification& note) {
    auto player = std::dynamic_pointer_cast<PKMoviePlayerController>(note.object);
    if (!player) return;
    switch (player->playbackState()) {
        case PKMoviePlaybackStatePlaying:
            playBtn->setImage(UIImage::imageNamed("ic_player_broadcast_n.png"), UIControlStateNormal);
            break;
        case PKMoviePlaybackStatePaused:
            playBtn->setImage(UIImage::imageNamed("ic_player_pause_n.png"), UIControlStateNormal);
            break;
        case PKMoviePlaybackStateStopped:
            playBtn->setImage(UIImage::imageNamed("ic_player_pause_n.png"), UIControlStateNormal);
            // One refresh outside the timer, so the bar and times take the position at which
            // playback stopped without waiting for the next tick.
            updateVideoInfo();
            break;
        default: break;
    }
}

void VXScreenViewBase::tappedPlay() {
    if (auto d = delegate.lock()) d->playOrPause();
}

// Runs for each change during a drag. The refresh has to stop, or the next tick would set the bar
// back to the playing position under the user's finger.
void VXScreenViewBase::sliderMoved() {
    stopTimer();
    if (auto d = delegate.lock()) d->bgTimerInvalidate();
}

// Takes the slider's value as the new position in seconds. The seek is sent before the refresh
// restarts, and the refresh resumes even when the delegate is gone.
void VXScreenViewBase::sliderReleased() {
    auto d = delegate.lock();
    if (d) d->seek(progressView->slider->value());
    if (!progressTimer) startTimer();
    if (d) d->bgTimerStart();
}

VXSmallScreenView::VXSmallScreenView(CGRect frame) : VXScreenViewBase(frame) {}

// On a bar 320 wide the progress view spans 40 to 280, between the two buttons. The time labels
// start at 210 and 250 and are centred at height 30, so their text falls below the progress view,
// which ends at 24.
void VXSmallScreenView::didInit() {
    VXScreenViewBase::didInit();
    CGFloat w = frame().size.width, h = frame().size.height;
    topBar = bar(CGRectMake(0, 0, w, kSmallBarHeight), false);
    bottomBar = bar(CGRectMake(0, h - kSmallBarHeight, w, kSmallBarHeight), true);
    addSubview(topBar);
    addSubview(bottomBar);
    playBtn = imageButton(CGRectMake(0, 0, 40, 40), "ic_player_pause_n.png", &VXScreenViewBase::tappedPlay);
    progressView = make<HiProgressView>(CGRectMake(40, 14, w - 80, 10));
    relTimeLabel = timeLabel(CGRectMake(w - 110, 10, 40, 40), NSTextAlignmentRight, "--:--");
    durationLabel = timeLabel(CGRectMake(w - 70, 10, 40, 40), NSTextAlignmentLeft, "/--:--");
    fullScreenBtn = imageButton(CGRectMake(w - 40, 0, 40, 40), "ic_player_switching_n.png",
                                static_cast<void (VXScreenViewBase::*)()>(&VXSmallScreenView::tappedFullScreen));
    bottomBar->addSubview(progressView);
    bottomBar->addSubview(playBtn);
    for (auto& view : {Ref<UIView>(relTimeLabel), Ref<UIView>(durationLabel), Ref<UIView>(fullScreenBtn)})
        bottomBar->addSubview(view);
    attachSlider();
    observePlayer();
}

// The timer calls this on each tick. A set player implies a set delegate, so d can be used further
// down without another check.
void VXSmallScreenView::updateVideoInfo() {
    auto d = delegate.lock();
    PKMoviePlayerController* player = d ? d->screenViewPlayerControl() : nullptr;
    if (!player) return;
    double current = player->currentPlaybackTime(), duration = player->duration();
    // Negative times and NaN both fail this test, and the last good values stay on screen. The
    // download speed is still updated then, as it does not depend on the times.
    if (current >= 0 && duration >= 0) {
        progressView->setValue(float(current), float(player->playableDuration()), float(duration));
        setRelTime(long(current), long(duration));
    }
    d->updateDownloadSpeed();
}

// Type 1 asks for the full-screen player; tappedBack() sends 0 for the way back. With no delegate
// the tap is not counted either.
void VXSmallScreenView::tappedFullScreen() {
    auto d = delegate.lock();
    if (!d) return;
    countEvent("VideoPlayer_WideScreen");
    d->changePlayerType(1);
}

VXBigSreenView::VXBigSreenView(CGRect frame) : VXScreenViewBase(frame) {}

void VXBigSreenView::didInit() {
    VXScreenViewBase::didInit();
    using Action = void (VXScreenViewBase::*)();
    CGFloat w = frame().size.width, h = frame().size.height;
    // The bars follow the layer's own frame, but the lock button and the pop-ups are placed by the
    // screen's longer and shorter side, so their landscape positions come out the same even if the
    // screen is still portrait at this moment.
    auto screen = UIScreen::mainScreen()->bounds();
    CGFloat longSide = std::max(screen.size.width, screen.size.height),
            shortSide = std::min(screen.size.width, screen.size.height);
    topBar = bar(CGRectMake(0, 0, w, kBigTopBarHeight), true);
    bottomBar = bar(CGRectMake(0, h - kBigBottomBarHeight, w, kBigBottomBarHeight), true);
    bottomBar->autoresizingMask = UIViewAutoresizingFlexibleTopMargin | UIViewAutoresizingFlexibleWidth;
    addSubview(topBar);
    addSubview(bottomBar);

    backBtn =
        imageButton(CGRectMake(0, 0, 50, 60), "ic_detail_arrow_white_n.png", static_cast<Action>(&VXBigSreenView::tappedBack));
    titleLabel = make<UILabel>(CGRectMake(40, 20, w - 200, 20));
    titleLabel->setBackgroundColor(UIColor::clearColor());
    titleLabel->textColor = UIColor::whiteColor();
    titleLabel->setFont(UIFont::systemFontOfSize(14));
    shareBtn = imageButton(CGRectMake(w - 108, 20, 40, 20), "ic_detail_evalution_white_n.png",
                           static_cast<Action>(&VXBigSreenView::tappedShare));
    shareBtn->setImage(UIImage::imageNamed("ic_detail_evalution_orange_n.png"), UIControlStateSelected);
    collectionBtn = imageButton(CGRectMake(w - 57, 20, 40, 20), "ic_detail_collect_line_white_n.png",
                                static_cast<Action>(&VXBigSreenView::tappedCollection));
    collectionBtn->setImage(UIImage::imageNamed("ic_detail_collect_orange_n.png"), UIControlStateSelected);
    for (auto& view : {Ref<UIView>(backBtn), Ref<UIView>(titleLabel), Ref<UIView>(shareBtn), Ref<UIView>(collectionBtn)})
        topBar->addSubview(view);

    playBtn = imageButton(CGRectMake(15, 10, 20, 20), "ic_player_pause_n.png", &VXScreenViewBase::tappedPlay);
    nextBtn = imageButton(CGRectMake(55, 10, 20, 20), "ic_player_next_n.png", static_cast<Action>(&VXBigSreenView::tappedNext));
    relTimeLabel = timeLabel(CGRectMake(80, 10, 40, 20), NSTextAlignmentRight, "--:--");
    // At a width of 667 the bar runs from 130 to 507, leaving 10 points before the duration label
    // at 517. Both depend on w, so a change to one offset needs the other.
    progressView = make<HiProgressView>(CGRectMake(130, 15, w - 290, 10));
    durationLabel = timeLabel(CGRectMake(w - 150, 10, 40, 20), NSTextAlignmentLeft, "--:--");
    auto textButton = [&](CGRect frame, const char* title, Action action) {
        auto button = UIButton::buttonWithType(UIButtonTypeCustom);
        button->setFrame(frame);
        button->setTitle(title, UIControlStateNormal);
        button->titleLabel()->setFont(UIFont::systemFontOfSize(13));
        button->setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
        button->addTarget(self<VXScreenViewBase>(), action, UIControlEventTouchUpInside);
        return button;
    };
    definitionBtn = textButton(CGRectMake(w - 110, 0, 26, 40), "高清", static_cast<Action>(&VXBigSreenView::tappedDefinition));
    lessonBtn = textButton(CGRectMake(w - 54, 0, 26, 40), "课节", static_cast<Action>(&VXBigSreenView::tappedLesson));
    for (auto& view : {Ref<UIView>(playBtn), Ref<UIView>(nextBtn), Ref<UIView>(relTimeLabel), Ref<UIView>(progressView),
                       Ref<UIView>(durationLabel), Ref<UIView>(definitionBtn), Ref<UIView>(lessonBtn)})
        bottomBar->addSubview(view);

    // Added to the layer itself and not to a bar, so it does not depend on either bar being
    // visible. The image matches tag 0, the unlocked state in lockScreen().
    lockBtn = UIButton::buttonWithType(UIButtonTypeCustom);
    lockBtn->setFrame(CGRectMake(20, shortSide / 2 - 25, 50, 50));
    lockBtn->setBackgroundImage(UIImage::imageNamed("ic_player_lock_n.png"), UIControlStateNormal);
    lockBtn->addTarget(self<VXBigSreenView>(), &VXBigSreenView::lockScreen, UIControlEventTouchUpInside);
    addSubview(lockBtn);

    // On a 667 by 375 screen this panel covers 165 to 330 in height and the lesson list 130 to
    // 330. Both end 5 points above the 40-point bottom bar, and being added last they lie over the
    // lock button.
    definitionView = make<DefinitionView>(CGRectMake(longSide - 145, shortSide - 210, 95, 165));
    addSubview(definitionView);
    videoListView = make<VideoPlayListView>(CGRectMake(longSide - 310, shortSide - 245, 300, 200));
    addSubview(videoListView);
    attachSlider();
    observePlayer();
}

// Besides its own bar and times, this layer passes the played share to the delegate for the thin
// progress line: 30 of 120 seconds gives 0.25.
void VXBigSreenView::updateVideoInfo() {
    auto d = delegate.lock();
    PKMoviePlayerController* player = d ? d->screenViewPlayerControl() : nullptr;
    if (!player) return;
    progressView->userInteractionEnabled = true;
    double current = player->currentPlaybackTime(), duration = player->duration();
    // The duration is a divisor below, so zero must not get through. A position of zero is skipped
    // too, and the bar and labels then keep what they showed.
    if (current != 0 && duration != 0) {
        progressView->setValue(float(current), float(player->playableDuration()), float(duration));
        d->updateProgressView(float(current / duration));
        setRelTime(long(current), long(duration));
    }
}

// Codes 1 to 3 select the button title, so 2 shows "高清"; another code leaves the title empty. The
// panel receives the code unchanged.
void VXBigSreenView::setDefinition(unsigned long code) {
    definitionView->setDefinitionType(code);
    const char* title = code == 1 ? "标清" : code == 2 ? "高清" : code == 3 ? "超清" : "";
    definitionBtn->setTitle(std::string(title), UIControlStateNormal);
}

void VXBigSreenView::setDefinitionBtnUserEnabled(bool enabled) {
    definitionBtn->userInteractionEnabled = enabled;
    definitionBtn->setTitleColor(enabled ? UIColor::whiteColor() : UIColor::grayColor(), UIControlStateNormal);
}

// Closes both pop-ups; a lesson list that is already hidden ignores the call.
void VXBigSreenView::hideScreenView() {
    definitionView->hidDefinitionView();
    videoListView->hideVideoListView();
}

// The button's tag is the lock state that isLocked() reads. From tag 0 a call sets 1, swaps the
// image and then reports true to the delegate; the next call undoes all three.
void VXBigSreenView::lockScreen() {
    auto d = delegate.lock();
    if (!d) return;
    countEvent("VideoPlayer_Lock");
    lockBtn->tag = lockBtn->tag == 0 ? 1 : 0;
    lockBtn->setBackgroundImage(UIImage::imageNamed(lockBtn->tag == 1 ? "ic_player_unlock_n.png" : "ic_player_lock_n.png"),
                                UIControlStateNormal);
    d->lockScreen(lockBtn->tag == 1);
}

void VXBigSreenView::tappedBack() {
    auto d = delegate.lock();
    if (!d) return;
    // Unlocks first, so the player does not return to the small layer still locked. This goes
    // through the normal toggle and therefore also counts a lock event.
    if (isLocked()) lockScreen();
    d->changePlayerType(0);
}

void VXBigSreenView::tappedShare() {
    auto d = delegate.lock();
    if (!d) return;
    countEvent("VideoPlayer_Share");
    d->shareVideo();
}

void VXBigSreenView::tappedCollection() {
    auto d = delegate.lock();
    if (!d) return;
    countEvent("VideoPlayer_Collect");
    d->collectionVideo(collectionBtn);
}

void VXBigSreenView::tappedNext() {
    auto d = delegate.lock();
    if (!d) return;
    countEvent("VideoPlayer_NextClick");
    d->nextVideo();
}

// Toggles the panel by its isShow flag. Opening it closes the lesson list, because the two panels
// overlap in the same corner. bgTimerInvalidate() is sent on closing as well as on opening.
void VXBigSreenView::tappedDefinition() {
    if (definitionView->isShow) {
        definitionView->hidDefinitionView();
    } else {
        definitionView->showDefinitionView();
        videoListView->hideVideoListView();
    }
    if (auto d = delegate.lock()) d->bgTimerInvalidate();
}

// The mirror image of tappedDefinition(): opening the lesson list closes the definition panel.
void VXBigSreenView::tappedLesson() {
    if (videoListView->isShow) {
        videoListView->hideVideoListView();
    } else {
        videoListView->showVideoListView();
        definitionView->hidDefinitionView();
    }
    if (auto d = delegate.lock()) d->bgTimerInvalidate();
}
