/*
 * Runs the video player screen: it hands a lesson's URL to the movie player, lays controls over
 * the picture, and turns the player's notifications into loading signs, statistics, history
 * records and the step to the next lesson. setVideoModel prepares a lesson without starting it;
 * playOrPause starts it after a network check. A change of lesson is posted as a notification with
 * a list position, which this screen observes too. Switching between small and big goes through
 * the device orientation, whose change sets the screen type and renews the layout. One timer cuts
 * off advertisements, another hides the controls.
 */
#include "video/VideoPlayer/ViewController/VXPlayerViewController.h"

#include <fmt/format.h>

#include <chrono>

#include "foundation/statistics/VXLogStat.h"
#include "network/NetworkNotifications.h"
#include "network/core/NetTool.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/foundation/NSURL.h"
#include "platform/net/ImageDownloader.h"
#include "platform/net/NetworkReachabilityManager.h"
#include "platform/media/MPMusicPlayerController.h"
#include "platform/sdk/alertview/CustomAlertView.h"
#include "platform/sdk/analytics/AnalyticsSDK.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIDevice.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/events/UIPanGestureRecognizer.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/events/UITapGestureRecognizer.h"
#include "platform/uikit/events/UITouch.h"
#include "platform/uikit/UIWindow.h"
#include "ui/base/hud/HUDView.h"
#include "ui/widgets/indicators/HYCircleLoadingView.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "video/VideoPlayHistoryManager.h"
#include "video/VideoPlayer/ViewController/VideoPlayerModel.h"
#include "video/VideoPlayer/Views/VideoPlayListView.h"
#include "video/course/VideoCourseModels.h"
#include "video/download/VXPDownloadManager.h"
#include "video/player/PKMoviePlayerController.h"

namespace {
// Seconds an advertisement may take, counted from the start of its loading.
constexpr double kAdCutOff = 8;
// Seconds the controls stay up before their timer hides them.
constexpr double kAutoHide = 5;
constexpr double kControlsFade = 0.3;
constexpr double kCoverFade = 0.2;
constexpr double kRotationAnimation = 1;
// Height kept free above the picture on the small screen.
constexpr CGFloat kStatusBar = 20;
constexpr CGFloat kControlBar = 40;  // taps this close to the bottom belong to the control bar
constexpr const char* kMobileNetworkText = "您现在使用的是运营商网络，继续观看可能产生超额流量费";

// Gives the short side as width and the long one as height in either orientation: a 667 by 375
// screen comes back as 375 by 667. The layout code can thus build both shapes without asking how
// the device is held.
CGSize screenSides() {
    auto b = UIScreen::mainScreen()->bounds();
    return CGSizeMake(std::min(b.size.width, b.size.height), std::max(b.size.width, b.size.height));
}
// Wall-clock seconds since 1970, with fractions; the waiting and watching times are differences of
// two such values.
double now() { return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count(); }
// Takes a number or a text and drops the fraction: 12.7 and "12.7" both give 12, and a text that
// does not begin with a number gives 0.
long asInteger(const Json& value) {
    if (value.is_number()) return long(value.get<double>());
    std::string text = VideoPlayerModel::text(value);
    return std::atol(text.c_str());
}
Ref<UIView> toastView() {
    auto window = UIApplication::sharedApplication()->keyWindow();
    return window ? Ref<UIView>(window) : nullptr;
}
constexpr const char* kLessonIndexKey = "index";
}  // namespace

void postLessonListSelecteToPlay(long index) {
    NSNotificationCenter::defaultCenter()->postNotificationName(kLessonListSelecteToPlayNotification, nullptr,
                                                                Json{{kLessonIndexKey, index}});
}

long lessonListSelecteToPlayIndex(const NSNotification& note) {
    return note.userInfo.is_object() ? jsonLong(note.userInfo, kLessonIndexKey, -1) : -1L;
}

// The type is set before the view exists, so the first layout in viewDidLoad already follows it.
VXPlayerViewController::VXPlayerViewController(unsigned long playerType) : screenType_(playerType) {}

void VXPlayerViewController::didInit() {
    UIViewController::didInit();
    // Made before the view is loaded, because viewDidLoad adds the player's picture and the
    // embedding page may ask for the player earlier.
    playerControl = make<PKMoviePlayerController>();
}

VXPlayerViewController::~VXPlayerViewController() {
    // The run loop keeps a scheduled timer going by itself, so the repeating one would go on
    // firing after the screen is gone.
    if (bgViewTimer) bgViewTimer->invalidate();
    if (adTimer) adTimer->invalidate();
    NSNotificationCenter::defaultCenter()->removeObserver(this);
}

void VXPlayerViewController::loadView() {
    CGSize sides = screenSides();
    // Five eighths of the short side: a width of 375 gives a height of 234.375.
    auto root = make<UIView>(CGRectMake(0, 0, sides.width, sides.width * 5 / 8));
    root->setBackgroundColor(UIColor::blackColor());
    setView(root);
}

void VXPlayerViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    auto me = self<VXPlayerViewController>();
    auto center = NSNotificationCenter::defaultCenter();
    // Registered for every sender, so the handlers of the movie player's notifications compare the
    // note's object with playerControl first. Without that test another player's events would act
    // on this screen.
    center->addObserver(me, &VXPlayerViewController::loadStateChanged, PKMoviePlayerLoadStateDidChangeNotification, nullptr);
    center->addObserver(me, &VXPlayerViewController::playbackStateChanged, PKMoviePlayerPlaybackStateDidChangeNotification,
                        nullptr);
    center->addObserver(me, &VXPlayerViewController::playbackFinished, PKMoviePlayerPlaybackDidFinishNotification, nullptr);
    center->addObserver(me, &VXPlayerViewController::adWillLoad, ADPlayerPlayWillLoadNotification, nullptr);
    center->addObserver(me, &VXPlayerViewController::adWillPlay, ADPlayerPlayWillPlayNotification, nullptr);
    center->addObserver(me, &VXPlayerViewController::adEnded, ADPlayerPlaybackDidFinishNotification, nullptr);
    center->addObserver(me, &VXPlayerViewController::adEnded, ADPlayerPlaybackDidFailedNotification, nullptr);
    center->addObserver(me, &VXPlayerViewController::lessonSelected, kLessonListSelecteToPlayNotification, nullptr);
    center->addObserver(me, &VXPlayerViewController::networkChanged, QVLNetworkingReachabilityDidChangeNotification, nullptr);
    observeOrientation();
    // Starts locked: orientationChanged ignores turns of the device until the lock is taken off or
    // a failure or purchase panel is showing.
    isLocked_ = true;

    CGSize sides = screenSides();
    CGFloat s = sides.width, l = sides.height, small = s * 5 / 8;
    // Views added later lie on top: the picture is lowest, followed by the cover, the controls,
    // the loading ring, the play button, the speed text and the progress line, with the failure
    // and purchase panels above them. A change of order can bury a button under the cover.
    view()->addSubview(playerControl->view());

    screenShotView = make<UIImageView>(view()->bounds());
    screenShotView->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
    screenShotView->contentMode = UIViewContentModeCenter;
    screenShotView->setImage(UIImage::imageNamed("ic_player_bg.png"));
    screenShotView->setBackgroundColor(UIColor::colorWithRed(0x11 / 255.0, 0x11 / 255.0, 0x11 / 255.0, 1));
    // An image view ignores touches unless this is switched on.
    screenShotView->userInteractionEnabled = true;
    view()->addSubview(screenShotView);

    bgView = make<UIView>(view()->frame());
    bgView->setBackgroundColor(UIColor::clearColor());
    // Both sets of controls are built at their own size and kept; setupUIAnimated shows one and
    // hides the other.
    smalScreenView = make<VXSmallScreenView>(CGRectMake(0, 0, s, small));
    bigScreenView = make<VXBigSreenView>(CGRectMake(0, 0, l, s));
    smalScreenView->delegate = std::static_pointer_cast<ScreenViewDelegate>(me);
    bigScreenView->delegate = std::static_pointer_cast<ScreenViewDelegate>(me);
    bigScreenView->definitionView->delegate = std::static_pointer_cast<DefinitionViewDelegate>(me);
    bgView->addSubview(smalScreenView);
    bgView->addSubview(bigScreenView);
    view()->addSubview(bgView);

    loadingView = make<HYCircleLoadingView>(CGRectMake(0, 0, 35, 35));
    loadingView->setHidden(true);
    view()->addSubview(loadingView);

    playBtn = UIButton::buttonWithType(UIButtonTypeCustom);
    playBtn->setFrame(CGRectMake(0, 0, 54, 54));
    playBtn->setImage(UIImage::imageNamed("ic_index_play_n.png"), UIControlStateNormal);
    playBtn->addTarget(me, &VXPlayerViewController::playOrPause, UIControlEventTouchUpInside);
    // Enabled by setVideoModel once there is a URL; before that a tap would have nothing to play.
    playBtn->setEnabled(false);
    view()->addSubview(playBtn);

    speedLabel = make<UILabel>(CGRectMake(0, 0, 100, 35));
    speedLabel->setFont(UIFont::systemFontOfSize(12));
    speedLabel->textColor = UIColor::colorWithWhite(1, 0.5);
    speedLabel->setNumberOfLines(2);
    speedLabel->setHidden(true);
    view()->addSubview(speedLabel);

    // A thin line at the bottom edge that stands in for the controls: hidBgView shows it and
    // showBgView hides it.
    progressView = make<VXProgressView>(CGRectMake(0, small - 2, s, 2));
    view()->addSubview(progressView);

    failedView = make<VideoPlayerFailedView>(CGRectMake(0, 0, s, small));
    failedView->delegate = std::static_pointer_cast<VideoPlayerFailedViewDelegate>(me);
    failedView->setHidden(true);
    view()->addSubview(failedView);
    purchaseView = make<VideoPlayerPurchaseView>(CGRectMake(0, 0, s, small));
    purchaseView->setHidden(true);
    view()->addSubview(purchaseView);

    buildNetworkAlert();
    failedView->updateViewWithPlayerScreenType(screenType_);
    purchaseView->updateViewWithPlayerScreenType(screenType_);

    auto tap = make<UITapGestureRecognizer>(me, &VXPlayerViewController::handleTapGesture);
    // The delegate keeps taps on the lesson table from this recognizer; the pan recognizer has no
    // such filter.
    tap->delegate = std::static_pointer_cast<UIGestureRecognizerDelegate>(me);
    view()->addGestureRecognizer(tap);
    view()->addGestureRecognizer(make<UIPanGestureRecognizer>(me, &VXPlayerViewController::handlePanGesture));
    // Comes last because it places views created above and uses both sets of controls.
    setupUIAnimated(false);
}

void VXPlayerViewController::viewWillAppear(bool animated) {
    UIViewController::viewWillAppear(animated);
    // Takes the observer up again after viewDidDisappear dropped it. On the first appearance it is
    // still registered from viewDidLoad, and the call does nothing.
    observeOrientation();
}

void VXPlayerViewController::viewDidDisappear(bool animated) {
    UIViewController::viewDidDisappear(animated);
    UIApplication::sharedApplication()->setStatusBarStyle(UIStatusBarStyleDefault);
    // Only the orientation observer goes. The player's notifications still arrive while the screen
    // is out of sight, but a turn of the device no longer changes its layout.
    NSNotificationCenter::defaultCenter()->removeObserver(this, UIDeviceOrientationDidChangeNotification, nullptr);
    observingOrientation_ = false;
}

void VXPlayerViewController::observeOrientation() {
    // Two places register, so the flag keeps one turn from being handled twice.
    if (observingOrientation_) return;
    observingOrientation_ = true;
    NSNotificationCenter::defaultCenter()->addObserver(self<VXPlayerViewController>(),
                                                       &VXPlayerViewController::orientationChanged,
                                                       UIDeviceOrientationDidChangeNotification, nullptr);
}

UIInterfaceOrientationMask VXPlayerViewController::supportedInterfaceOrientations() const {
    return UIInterfaceOrientationMaskLandscape;
}

void VXPlayerViewController::setContentURL(const Ref<NSURL>& url) {
    // Compared as text: an equal address keeps the object already held, and null clears it.
    std::string next = url ? url->absoluteString() : "", current = contentURL_ ? contentURL_->absoluteString() : "";
    if (!url) contentURL_ = nullptr;
    else if (next != current) contentURL_ = NSURL::URLWithString(next);
}

bool VXPlayerViewController::isLocked() const {
    // A visible failure or purchase panel counts as unlocked whatever the flag says, so the screen
    // can still turn then. The null tests cover calls made before the view is loaded.
    bool failedShown = failedView && !failedView->isHidden(), purchaseShown = purchaseView && !purchaseView->isHidden();
    return !failedShown && !purchaseShown && isLocked_;
}

void VXPlayerViewController::setHideShareBtn(bool hide) {
    // The button is created in viewDidLoad, so an early call has to load the view first.
    loadViewIfNeeded();
    bigScreenView->shareBtn->setHidden(hide);
}
void VXPlayerViewController::setHideCollectionBtn(bool hide) {
    loadViewIfNeeded();
    bigScreenView->collectionBtn->setHidden(hide);
}

// Takes definition, advertisement, duration, URL and start position from the model, passes them to
// the player and fetches the cover; playback does not start here. When the model gives no URL the
// method ends early: the model is kept, but title, play button, cover and screen type stay as they
// were.
void VXPlayerViewController::setVideoModel(const Ref<VideoPlayerModel>& model, unsigned long definition, unsigned long type) {
    if (!model) return;
    loadViewIfNeeded();
    videoModel_ = model;
    isFirstPlay = true;
    enterBackgroundTime = 0;
    // 0 leaves the choice of definition to the model.
    definitionType = definition != 0 ? definition : model->getSupportDefinitionType();
    std::string ad = VideoPlayerModel::text(model->beginUrlString);
    adUrlList_ = ad.empty() ? std::vector<std::string>{} : std::vector<std::string>{ad};
    if (long duration = asInteger(model->duration); duration > 0) {
        smalScreenView->setRelTime(0, duration);
        bigScreenView->setRelTime(0, duration);
    }
    setContentURL(model->getVideoUrlWithDefinitionType(definitionType));
    if (!contentURL_) return;
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test. Local files skip the network check and the loading sign.
    isLocalUrl_ = contentURL_->absoluteString().rfind("file://", 0) == 0;
    if (!model->playTime.is_null()) playerControl->setInitialPlaybackTime(double(asInteger(model->playTime)));
    playerControl->setContentURL(contentURL_, adUrlList_);
    // In a descending list the number counts from the end: with 10 lessons, index 3 is shown as 7.
    // The list must therefore be loaded before the lesson is set.
    std::string index = VideoPlayerModel::text(model->index), title = VideoPlayerModel::text(model->title);
    bigScreenView->titleLabel->setText(
        isDesc ? fmt::format("{}.{}", long(videoLessonList.size()) - asInteger(model->index), title) : index + "." + title);
    bigScreenView->definitionView->loadDefinitionViewWithVideoPlayerModel(model);
    bigScreenView->setDefinition(definitionType);
    playBtn->setEnabled(true);

    // The placeholder goes in first, so the former lesson's cover does not stand there while the
    // new one loads.
    screenShotView->contentMode = UIViewContentModeCenter;
    screenShotView->setImage(UIImage::imageNamed("ic_player_bg.png"));
    std::string cover = VideoPlayerModel::text(model->screenShotUrlString);
    if (!cover.empty()) {
        // The download can end after the screen is gone, so the callback must not keep it alive.
        Weak<VXPlayerViewController> weak = self<VXPlayerViewController>();
        coverLoad_ = ImageDownloader::sharedDownloader()->loadImageWithURL(
            cover, 0, [weak](const Bytes* data, const Ref<NSError>&, ImageCacheType, const std::string&) {
                auto me = weak.lock();
                if (!me) return;
                Ref<UIImage> image = data ? UIImage::imageWithData(*data, UIScreen::mainScreen()->scale()) : nullptr;
                auto shot = me->screenShotView;
                // The picture is swapped while it is invisible: 0.2 seconds to fade out, the
                // change of image and content mode, then 0.2 seconds to fade in. Changing the mode
                // earlier would stretch the small placeholder.
                UIView::animateWithDuration(
                    kCoverFade, [shot] { shot->setAlpha(0); },
                    [shot, image](bool) {
                        shot->contentMode = UIViewContentModeScaleToFill;
                        shot->setImage(image);
                        UIView::animateWithDuration(kCoverFade, [shot] { shot->setAlpha(1); });
                    });
            });
    }
    // An unchanged type needs no new layout.
    if (type != screenType_) {
        setScreenType(type);
        setupUIAnimated(false);
    }
}

void VXPlayerViewController::loadViewWithVideoList(const std::vector<Ref<VideoLessonModel>>& lessons, long index, bool desc) {
    if (lessons.empty()) return;
    loadViewIfNeeded();
    isDesc = desc;
    // A position outside the list falls back to the first lesson: with 5 lessons, both -1 and 5
    // give 0.
    selectedIndex = index < 0 || index >= long(lessons.size()) ? 0 : index;
    // Has to be in place before reloadData, since the table asks this object for its rows.
    videoLessonList = lessons;
    auto table = bigScreenView->videoListView->tableView;
    auto me = self<VXPlayerViewController>();
    table->setDataSource(std::static_pointer_cast<UITableViewDataSource>(me));
    table->setDelegate(std::static_pointer_cast<UITableViewDelegate>(me));
    table->reloadData();
    auto path = NSIndexPath::indexPathForRow(selectedIndex, 0);
    table->selectRowAtIndexPath(path, true, UITableViewScrollPositionMiddle);
    bool several = lessons.size() > 1;
    bigScreenView->nextBtn->setEnabled(several);
    bigScreenView->nextBtn->setAlpha(several ? 1 : 0.2);
}

// Null when the position lies outside the list; lessonSelected stores a posted position without
// comparing it with the list's length.
Ref<VideoLessonModel> VXPlayerViewController::selectedVideoLesson() const {
    if (selectedIndex < 0 || selectedIndex >= long(videoLessonList.size())) return nullptr;
    return videoLessonList[size_t(selectedIndex)];
}

long VXPlayerViewController::tableView_numberOfRowsInSection(const Ref<UITableView>&, long) {
    return long(videoLessonList.size());
}

Ref<UITableViewCell> VXPlayerViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                                             const NSIndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<VideoLessonListCell>(tableView->dequeueReusableCellWithIdentifier("VideoLessonCell"));
    if (!cell) {
        cell = make<VideoLessonListCell>(UITableViewCellStyleDefault, "VideoLessonCell");
        cell->setBackgroundColor(UIColor::clearColor());
    }
    long count = long(videoLessonList.size());
    if (indexPath.row < count) {
        // A descending table shows the last element first: with 10 lessons, row 2 shows element 7.
        // The cell is still given the row, not the element's position.
        long at = isDesc ? count - indexPath.row - 1 : indexPath.row;
        cell->loadViewWithVideoLessonModel(videoLessonList[size_t(at)], indexPath.row);
    }
    // Set for both cases, because a reused cell keeps the colour of its former row.
    cell->textLabel()->textColor = indexPath.row == selectedIndex ? UIColor_VXCommon::vx_orange() : UIColor::whiteColor();
    return cell;
}

void VXPlayerViewController::tableView_didSelectRowAtIndexPath(const Ref<UITableView>& tableView, const NSIndexPath& indexPath) {
    // A tap on the lesson already selected neither restarts it nor logs a click.
    if (indexPath.row >= long(videoLessonList.size()) || indexPath.row == selectedIndex) return;
    AnalyticsSDK::shared()->event("VideoPlayer_LessonClick");
    selectedIndex = indexPath.row;
    bigScreenView->hideScreenView();
    tableView->scrollToRowAtIndexPath(indexPath, UITableViewScrollPositionMiddle, true);
    // This screen receives the notification as well, and lessonSelected then repaints the table.
    postLessonListSelecteToPlay(indexPath.row);
}

void VXPlayerViewController::playOrPause() {
    if (!contentURL_) return;
    // A stopped player starts and logs a view, a playing one pauses, and the remaining states,
    // such as paused or interrupted, resume.
    switch (playerControl->playbackState()) {
        case PKMoviePlaybackStateStopped:
            play();
            AnalyticsSDK::shared()->event("VideoPlayer_VideoView");
            // bufferTime holds the moment of the request here; loadStateChanged later turns it
            // into a length of time. The test for 0 keeps a second start from moving that moment.
            if (bufferTime == 0) {
                bufferTime = now();
                logEvent("VideoPlayer_VideoView");
            }
            if (auto page = videoCourseVC.lock()) {
                page->selectTab(1);
                bgTimerStart();
            }
            break;
        case PKMoviePlaybackStatePlaying: playerControl->pause(); break;
        default: play(); break;
    }
    screenShotView->setHidden(true);
    playBtn->setHidden(true);
}

void VXPlayerViewController::play() {
    // A local file needs no connection, so neither the missing network nor the mobile network
    // stops it.
    if (!isLocalUrl_) {
        auto status = NetworkReachabilityManager::sharedManager()->networkReachabilityStatus();
        if (status == NetworkReachabilityStatusNotReachable) {
            HUDView::showMessage("无网络连接", toastView());
            return;
        }
        // On the mobile network playback waits for the user's answer. The alert's first button
        // starts the player directly; if it came back through this method, the alert would show
        // again.
        if (status == NetworkReachabilityStatusReachableViaWWAN) {
            alertView->show();
            return;
        }
    }
    playerControl->play();
    screenShotView->setHidden(true);
    playBtn->setHidden(true);
}

void VXPlayerViewController::buildNetworkAlert() {
    CGFloat w = view()->bounds().size.width;
    // The content takes three quarters of the view's width and the label two thirds, centred in
    // it: a width of 360 gives 270 and 240, with 15 left on each side.
    auto content = make<UIView>(CGRectMake(0, 0, w * 3 / 4, 80));
    auto label = make<UILabel>(CGRectMake((w * 3 / 4 - w * 2 / 3) / 2, 0, w * 2 / 3, 80));
    label->textAlignment = NSTextAlignmentCenter;
    label->textColor = UIColor::blackColor();
    label->setNumberOfLines(0);
    label->setText(kMobileNetworkText);
    content->addSubview(label);
    alertView = make<CustomAlertView>("", content);
    Weak<VXPlayerViewController> weak = self<VXPlayerViewController>();
    alertView->addButtonWithTitle("继续观看", CustomAlertButtonKindNormal, [weak](const Ref<CustomAlertView>&) {
        auto me = weak.lock();
        if (!me) return;
        auto state = me->playerControl->playbackState();
        // The state can change while the alert is up, so only a stopped or paused player is
        // started.
        if (state != PKMoviePlaybackStateStopped && state != PKMoviePlaybackStatePaused) return;
        me->playerControl->play();
        me->screenShotView->setHidden(true);
        me->playBtn->setHidden(true);
    });
    alertView->addButtonWithTitle("取消观看", CustomAlertButtonKindCancel);
}

void VXPlayerViewController::networkChanged(const NSNotification& note) {
    // A stopped player has nothing to interrupt, and a note without user info tells no status.
    if (playerControl->playbackState() == PKMoviePlaybackStateStopped || note.userInfo.is_null() || note.userInfo.empty()) return;
    long status = jsonLong(note.userInfo, QVLNetworkingReachabilityNotificationKeyStatus, -1);
    if (status == NetworkReachabilityStatusReachableViaWiFi) {
        HUDView::showMessage("切换到Wifi网络", toastView());
    } else if (status == NetworkReachabilityStatusReachableViaWWAN) {
        // Paused before the alert appears, because its first button acts only on a stopped or
        // paused player.
        playerControl->pause();
        alertView->show();
    } else if (status == NetworkReachabilityStatusNotReachable) {
        HUDView::showMessage("当前网络环境较差，重新加载试试", toastView());
    }
}

void VXPlayerViewController::seek(double seconds) {
    if (playerControl->playbackState() == PKMoviePlaybackStateStopped) return;
    // Both are set before the jump: loadStateChanged uses bufferTime to measure the wait, and
    // isSeeking keeps the stall a jump causes out of the count of interruptions.
    isSeeking = true;
    bufferTime = now();
    playerControl->setCurrentPlaybackTime(seconds);
    showLoading();
}

bool VXPlayerViewController::adPlaying() const { return playerControl->isADVideoPlaying(); }

void VXPlayerViewController::showLoading() {
    // A local file shows no loading sign, and one still on view is taken away.
    if (isLocalUrl_) {
        hideLoading();
        return;
    }
    // The sign would cover the advertisement; adEnded brings it up later if the lesson is stalled.
    if (adPlaying()) return;
    loadingView->setHidden(false);
    loadingView->startAnimation();
    speedLabel->setHidden(false);
}

void VXPlayerViewController::hideLoading() {
    loadingView->stopAnimation();
    loadingView->setHidden(true);
    speedLabel->setHidden(true);
}

void VXPlayerViewController::updateDownloadSpeed() {
    // The label is visible only while the loading sign is, so at other times there is nothing to
    // update.
    if (speedLabel->isHidden()) return;
    // The speed in units of 1024, switching to the larger unit from 1024 on: 512 shows as "512 k"
    // and 1536 as "1.50 M".
    long k = long(playerControl->bitDownloadSpeed() / 1024);
    speedLabel->setText(k < 1024 ? fmt::format("努力加载中...\n{:.0f} k", double(k))
                                 : fmt::format("努力加载中...\n{:.2f} M", k / 1024.0));
}

void VXPlayerViewController::updateProgressView(float progress) { progressView->updateViewWithProgress(progress); }

void VXPlayerViewController::loadStateChanged(const NSNotification& note) {
    if (note.object != playerControl) return;
    switch (playerControl->loadState()) {
        case PKMovieLoadStateUnknown: showLoading(); break;
        case PKMovieLoadStatePlayable:
            isSeeking = false;
            hideLoading();
            break;
        case PKMovieLoadStatePlaythroughOK:
            // The first start of a lesson: bufferTime still holds the moment of the request, so a
            // start asked for at 100 and ready at 103 logs 3 seconds. startPlayTime is set only
            // now, which leaves the wait out of the watched time.
            if (isFirstPlay && bufferTime != 0) {
                isFirstPlay = false;
                bufferTime = now() - bufferTime;
                logEvent("VideoPlayer_RealVideoView", Json{{"buffer_time", fmt::format("{:.0f}", bufferTime)}});
                startPlayTime = now();
                bufferTime = 0;
            } else if (isSeeking && bufferTime != 0) {
                // After a jump the starting moment is the one stored by seek, and the same
                // subtraction gives the wait.
                bufferTime = now() - bufferTime;
                logEvent("VideoPlayer_SeekBufferTime", Json{{"buffer_time", fmt::format("{:.0f}", bufferTime)}});
            }
            isSeeking = false;
            hideLoading();
            break;
        case PKMovieLoadStateStalled:
            // Only a stall in the middle of playback counts as an interruption; waits at the first
            // start or after a jump are expected and are timed separately.
            if (!isFirstPlay && !isSeeking) {
                logEvent("VideoPlayer_FirstBuffer");
                ++bufferCount;
            }
            showLoading();
            break;
        default: break;
    }
}

void VXPlayerViewController::playbackStateChanged(const NSNotification& note) {
    if (note.object != playerControl) return;
    // Once the lesson itself is playing, an advertisement still running is closed along with its
    // timer.
    if (playerControl->playbackState() == PKMoviePlaybackStatePlaying && adPlaying()) stopAdvertisement();
}

void VXPlayerViewController::playbackFinished(const NSNotification& note) {
    if (note.object != playerControl) return;
    long reason = jsonLong(note.userInfo, PKMoviePlayerPlaybackDidFinishReasonUserInfoKey, -1);
    // Has to be read before lessonStoppedStatistics sets startPlayTime to 0. Started at 100,
    // finished at 700 with 60 seconds in the background, the lesson was watched for 540. A lesson
    // that never got going gives -1.
    double watched = startPlayTime > 0 ? now() - startPlayTime - enterBackgroundTime : -1;
    lessonStoppedStatistics();
    auto removePlayingLink = [this] {
        if (!videoModel_) return;
        VXPDownloadManager::sharedManager()->removeVideoPlayingFileWithCourseNumber(
            std::atoll(VideoPlayerModel::text(videoModel_->videoCourseId).c_str()), VideoPlayerModel::text(videoModel_->vid));
    };
    if (reason == PKMovieFinishReasonPlaybackEnded) {
        // The record needs the player's position and duration, so it is written before clearPlayer
        // drops the content.
        writePlayHistory();
        removePlayingLink();
        clearPlayer();
        nextVideo();
    } else if (reason == PKMovieFinishReasonUserExited) {
        // Leaving keeps the position in the history, but does not move on to another lesson.
        writePlayHistory();
        removePlayingLink();
    } else if (reason == PKMovieFinishReasonPlaybackError) {
        // Shown before the change to the small screen, because a visible failure panel makes
        // isLocked false and lets orientationChanged carry out the turn.
        failedView->setHidden(false);
        if (screenType_ == VXPlayerScreenTypeBig && !onlySupportBigScreenType) {
            changePlayerType(VXPlayerScreenTypeSmall);
        } else if (onlySupportBigScreenType) {
            Weak<VXPlayerViewController> weak = self<VXPlayerViewController>();
            // The message appears on the key window, since this screen's own view is gone once the
            // dismissal has ended.
            dismissFullScreenOnly([weak] {
                if (weak.lock()) HUDView::showMessage("播放错误", toastView());
            });
        }
        // An error is logged only if the lesson had begun and the network is known to be
        // reachable, so a lost connection is not counted as a playback error.
        auto status = NetworkReachabilityManager::sharedManager()->networkReachabilityStatus();
        if (watched >= 0 && status != NetworkReachabilityStatusNotReachable && status != NetworkReachabilityStatusUnknown)
            logEvent("VideoPlayError_1026", Json{{"play_time", fmt::format("{:.0f}", watched)}});
    }
}

void VXPlayerViewController::lessonStoppedStatistics() {
    // Reports the position reached and the number of interruptions; the watched time is a separate
    // event, as jumps make the two differ.
    logEvent("VideoPlayer_VideoPlayTime", Json{{"play_time", fmt::format("{:.0f}", playerControl->currentPlaybackTime())},
                                               {"buffer_count", std::to_string(bufferCount)}});
    // Without a start the watching time would count from 1970: nothing is reported then.
    if (startPlayTime > 0)
        logEvent("VideoPlayer_UserPlayTime",
                 Json{{"play_time", fmt::format("{:.0f}", now() - startPlayTime - enterBackgroundTime)}});
    // Zeroed so that a second stop does not report the same watching time again.
    startPlayTime = 0;
}

Json VXPlayerViewController::getLogAttributes() const {
    auto page = videoCourseVC.lock();
    // Without a course page there are no attributes. With one the keys stay the same, and a
    // missing model or value becomes an empty text.
    if (!page) return Json::object();
    auto course = page->courseModel();
    auto teacher = course ? course->teacherModel : nullptr;
    auto organization = course ? course->organizationModel : nullptr;
    return Json{{"video_id", videoModel_ ? VideoPlayerModel::text(videoModel_->vid) : ""},
                {"resolution", std::to_string(definitionType)},
                {"course_number", page->videoCourseId()},
                {"course_name", course ? course->name.value_or("") : ""},
                {"teacher_number", teacher ? teacher->number.value_or("") : ""},
                {"teacher_name", teacher ? teacher->name.value_or("") : ""},
                {"orgnization_number", organization ? organization->organization_id.value_or("") : ""},
                {"orgnization_name", organization ? organization->name.value_or("") : ""}};
}

// Adds the event's own values to the common ones; on an equal key the event's value wins. With
// nothing in either, the event goes out without attributes instead of with an empty object.
void VXPlayerViewController::logEvent(const char* name, const Json& own) const {
    Json attributes = getLogAttributes();
    for (auto& [key, value] : own.items()) attributes[key] = value;
    VXLogStat::event(name, attributes.empty() ? std::optional<Json>() : std::optional<Json>(attributes));
}

void VXPlayerViewController::writePlayHistory() {
    if (!needVideoPlayHistory || !videoModel_) return;
    double position = playerControl->currentPlaybackTime();
    // Nothing is recorded at position 0. Written this way, the test also turns away a position
    // that is not a number, which a test for <= 0 would let through.
    if (!(position > 0)) return;
    // Not null, as the model was checked above. The conversion puts the lesson's title into
    // course_name, which videoName replaces below. The cover is set again because the conversion
    // stops at the first null and may not have reached it.
    auto record = VideoPlayHistoryModel::initWithVideoPlayerModel(videoModel_);
    record->play_time = fmt::format("{:.0f}", position);
    record->update_time = fmt::format("{:.0f}", now());
    record->duration = fmt::format("{:.0f}", playerControl->duration());
    record->course_name = VideoPlayerModel::text(videoModel_->videoName);
    record->cover = VideoPlayerModel::text(videoModel_->screenShotUrlString);
    record->video_course_number = VideoPlayerModel::text(videoModel_->videoCourseId);
    record->section_count = std::to_string(videoLessonList.size());
    VideoPlayHistoryManager::shareInstance()->insertVideoPlayHistory(record);
}

void VXPlayerViewController::nextVideo() {
    // With 3 lessons, positions 0 and 1 move on by one, and position 2 falls through to the end of
    // the course.
    if (selectedIndex + 1 < long(videoLessonList.size())) {
        selectedIndex += 1;
        postLessonListSelecteToPlay(selectedIndex);
        return;
    }
    // After the last lesson the list returns to its first position, the screen becomes small, and
    // the cover and play button come back.
    selectedIndex = 0;
    postLessonListSelecteToPlay(0);
    HUDView::showError("您的视频课已经学完了~", view());
    changePlayerType(VXPlayerScreenTypeSmall);
    if (auto page = videoCourseVC.lock()) page->setAutoPlay(false);
    hideLoading();
    showScreenShotView();
}

void VXPlayerViewController::lessonSelected(const NSNotification& note) {
    long index = lessonListSelecteToPlayIndex(note);
    if (index < 0) return;
    // Also reached by this screen's own posts, where the position is usually stored already; a
    // choice made elsewhere is taken over here.
    selectedIndex = index;
    auto table = bigScreenView->videoListView->tableView;
    if (index < long(videoLessonList.size()))
        table->scrollToRowAtIndexPath(NSIndexPath::indexPathForRow(index, 0), UITableViewScrollPositionMiddle, true);
    // The highlight is decided when a cell is filled, so both the former and the new row need
    // filling again.
    table->reloadData();
}

void VXPlayerViewController::showScreenShotView() {
    screenShotView->setHidden(false);
    playBtn->setHidden(false);
}

void VXPlayerViewController::clearPlayer() {
    // Without a URL playOrPause does nothing until the next setVideoModel. The model, the lesson
    // list and the selected position are kept, so the same or the next lesson can follow.
    contentURL_ = nullptr;
    startPlayTime = bufferTime = 0;
    bufferCount = 0;
    failedView->setHidden(true);
    purchaseView->setHidden(true);
    playerControl->clearPlayer();
    progressView->updateViewWithProgress(0);
    smalScreenView->clearScreenView();
    bigScreenView->clearScreenView();
    bgTimerInvalidate();
}

void VXPlayerViewController::selectedDefinition(unsigned long type) {
    if (!videoModel_) return;
    bigScreenView->definitionView->setDefinitionType(type);
    // setVideoModel reads the advertisement from the model; cleared here, it is not queued again
    // for a lesson the user has already begun.
    videoModel_->beginUrlString = nullptr;
    // Read before the new URL replaces the running video, and set after setVideoModel, which may
    // apply the model's own start: with playTime 30 and the lesson at 95, playback resumes at 95.
    double position = playerControl->currentPlaybackTime();
    setVideoModel(videoModel_, type, screenType_);
    playerControl->setInitialPlaybackTime(position);
    if (auto page = videoCourseVC.lock()) page->setAutoPlay(true);
    playerControl->play();
    screenShotView->setHidden(true);
    playBtn->setHidden(true);
    hidBgView();
}

void VXPlayerViewController::replayVideo() {
    auto page = videoCourseVC.lock();
    // The page does the reloading, so without one nothing happens and the failure panel stays up.
    if (!page) return;
    page->setAutoPlay(true);
    page->replayCurrentLesson();
    failedView->setHidden(true);
}

void VXPlayerViewController::shareVideo() {
    if (auto page = videoCourseVC.lock()) page->shareCourse();
}
void VXPlayerViewController::collectionVideo(const Ref<UIButton>& button) {
    if (auto page = videoCourseVC.lock()) page->collectionCourse(button);
}
// Takes effect through isLocked, which orientationChanged asks before it turns the screen.
void VXPlayerViewController::lockScreen(bool locked) { isLocked_ = locked; }

// --- advertisement

void VXPlayerViewController::adWillLoad(const NSNotification& note) {
    if (note.object != playerControl) return;
    // A running timer is kept, so a second load within the 8 seconds does not extend the limit.
    if (!adTimer || !adTimer->isValid()) {
        Weak<VXPlayerViewController> weak = self<VXPlayerViewController>();
        adTimer = NSTimer::scheduledTimerWithTimeInterval(kAdCutOff, false, [weak](const Ref<NSTimer>&) {
            if (auto me = weak.lock()) me->stopAdvertisement();
        });
    }
    hidBgView();
}

void VXPlayerViewController::adWillPlay(const NSNotification& note) {
    if (note.object != playerControl) return;
    hideLoading();
    hidBgView();
}

void VXPlayerViewController::adEnded(const NSNotification& note) {
    if (note.object != playerControl) return;
    bgTimerStart();
    // Closed before showBgView is called, which does nothing while an advertisement is playing.
    stopAdvertisement();
    showBgView();
    view()->userInteractionEnabled = true;
    // A stall of the lesson behind the advertisement showed no loading sign at the time, so it is
    // made up for here.
    if (playerControl->loadState() == PKMovieLoadStateStalled) showLoading();
}

void VXPlayerViewController::stopAdvertisement() {
    playerControl->closeADPlayer();
    // Several paths lead here: the timer itself, the advertisement's end and the start of the
    // lesson. A repeated call finds no timer, and the reset lets the next load begin a new one.
    if (adTimer) adTimer->invalidate();
    adTimer.reset();
}

// --- controls

void VXPlayerViewController::showBgView() {
    // The controls stay hidden for as long as an advertisement runs.
    if (adPlaying()) return;
    // The strong reference keeps the screen alive until the fade and its completion are done. The
    // timer starts in that completion, so the 5 seconds count from fully visible controls.
    auto me = self<VXPlayerViewController>();
    UIView::animateWithDuration(
        kControlsFade,
        [me] {
            me->bgView->setAlpha(1);
            me->progressView->setAlpha(0);
            // Only the big screen ties the status bar to the controls; the small layout keeps it
            // visible.
            if (me->screenType_ == VXPlayerScreenTypeBig) UIApplication::sharedApplication()->setStatusBarHidden(false);
        },
        [me](bool) { me->bgTimerStart(); });
}

void VXPlayerViewController::hidBgView() {
    auto me = self<VXPlayerViewController>();
    UIView::animateWithDuration(
        kControlsFade,
        [me] {
            me->bgView->setAlpha(0);
            me->progressView->setAlpha(1);
            // The panels opened from the big screen's controls close along with them.
            me->bigScreenView->hideScreenView();
            if (me->screenType_ == VXPlayerScreenTypeBig) UIApplication::sharedApplication()->setStatusBarHidden(true);
        },
        [me](bool) { me->bgTimerInvalidate(); });
}

void VXPlayerViewController::bgTimerStart() {
    // A running timer is not restarted, so a further call does not lengthen the time the controls
    // stay up.
    if (bgViewTimer && bgViewTimer->isValid()) return;
    Weak<VXPlayerViewController> weak = self<VXPlayerViewController>();
    // Set to repeat, yet its first firing fades the controls, and the end of that fade invalidates
    // it.
    bgViewTimer = NSTimer::scheduledTimerWithTimeInterval(kAutoHide, true, [weak](const Ref<NSTimer>&) {
        if (auto me = weak.lock()) me->hidBgView();
    });
}

void VXPlayerViewController::bgTimerInvalidate() {
    if (bgViewTimer) bgViewTimer->invalidate();
    bgViewTimer.reset();
}

bool VXPlayerViewController::gestureRecognizer_shouldReceiveTouch(const Ref<UIGestureRecognizer>&, const Ref<UITouch>& touch) {
    // A finger usually lands on a view inside a cell, so the search climbs through the superviews.
    // Taking such a tap here would interfere with choosing a lesson.
    for (auto v = touch->view.lock(); v; v = v->superview())
        if (std::dynamic_pointer_cast<UITableView>(v) || std::dynamic_pointer_cast<UITableViewCell>(v)) return false;
    return true;
}

void VXPlayerViewController::handleTapGesture(const Ref<UITapGestureRecognizer>& recognizer) {
    // While the controls are hidden or still fading, a tap only brings them up.
    if (bgView->alpha() != 1) {
        showBgView();
        return;
    }
    if (screenType_ == VXPlayerScreenTypeSmall) {
        // The lowest 40 points belong to the control bar: in a view 234 high, a tap at 193 hides
        // the controls and one at 194 does not.
        if (recognizer->locationInView(view()).y < view()->bounds().size.height - kControlBar) hidBgView();
        return;
    }
    for (const Ref<UIView>& panel : {Ref<UIView>(bigScreenView->definitionView), Ref<UIView>(bigScreenView->videoListView)}) {
        // A closed panel has alpha 0 and must not swallow taps where it would be.
        if (panel->alpha() == 0) continue;
        CGPoint p = recognizer->locationInView(panel);
        // A tap inside an open panel leaves the controls up. There is no lower limit: within the
        // panel's width, anything below its top edge counts as inside.
        if (p.x >= 0 && p.x <= panel->bounds().size.width && p.y >= 0) return;
    }
    if (recognizer->locationInView(bigScreenView).y < bigScreenView->bounds().size.height - kControlBar) hidBgView();
}

// The system volume in steps of 0.02 by the finger's direction (down also when it stands),
// snapped to the end once within 0.1 of it.
float VXPlayerViewController::adjustVolume(double verticalSpeed) {
    auto system = MPMusicPlayerController::applicationMusicPlayer();
    float volume = system->volume();
    // From 0.50 one step gives 0.48 or 0.52; from 0.08 downwards it goes straight to 0, and from
    // 0.92 upwards straight to 1.
    if (verticalSpeed >= 0) volume = volume - 0.1f <= 0 ? 0 : volume - 0.02f;
    else volume = volume + 0.1f >= 1 ? 1 : volume + 0.02f;
    system->setVolume(volume);
    // Read back, so the caller reports the volume the system took rather than the one asked for.
    return system->volume();
}

void VXPlayerViewController::handlePanGesture(const Ref<UIPanGestureRecognizer>& pan) {
    // Neither jumps nor volume changes are taken during an advertisement or with a stopped player.
    if (adPlaying() || playerControl->playbackState() == PKMoviePlaybackStateStopped) return;
    CGPoint velocity = pan->velocityInView(view());
    switch (pan->state()) {
        case UIGestureRecognizerStateBegan:
            // Keeps the controls from vanishing under the finger.
            bgTimerInvalidate();
            // Settled once, when the gesture begins: mostly sideways, or exactly diagonal, means
            // seeking, and steeper means volume. A later change of direction does not switch
            // between them.
            seekPan_ = std::abs(velocity.y) <= std::abs(velocity.x);
            if (seekPan_) {
                // The target moves on its own from here, while the lesson plays on until the
                // finger lifts.
                panTarget_ = playerControl->currentPlaybackTime();
                if (!seekIndicatorView) {
                    seekIndicatorView = make<SYSeekView>();
                    view()->addSubview(seekIndicatorView);
                }
            }
            break;
        case UIGestureRecognizerStateChanged: {
            if (!seekPan_) {
                float volume = adjustVolume(velocity.y);
                NSNotificationCenter::defaultCenter()->postNotificationName(kSYPlayControlVolumeChange, nullptr,
                                                                            Json{{"volume", volume}});
                pan->setTranslation(CGPointZero, view());
                break;
            }
            double duration = playerControl->duration();
            // Also covers the 0 of a duration not yet known: there is no room for steps of one
            // second.
            if (duration < 1) break;
            // Each event moves the target by one second whatever the speed, so 30 events to the
            // right take it from 60 to 90. A step past either end is dropped: at 99.5 of 100 the
            // target stays.
            if (velocity.x > 0) {
                if (panTarget_ + 1 <= duration) {
                    panTarget_ += 1;
                    seekIndicatorView->showForwardProgressWithCurrentTime(panTarget_, duration);
                }
            } else if (panTarget_ - 1 >= 0) {
                panTarget_ -= 1;
                seekIndicatorView->showBackwardProgressWithCurrentTime(panTarget_, duration);
            }
            pan->setTranslation(CGPointZero, view());
            break;
        }
        case UIGestureRecognizerStateEnded:
        case UIGestureRecognizerStateCancelled:
        case UIGestureRecognizerStateFailed:
            if (!seekPan_) {
                adjustVolume(velocity.y);
                break;
            }
            // The player jumps once, at the end, instead of at every step; a cancelled or failed
            // gesture jumps too.
            seek(panTarget_);
            if (seekIndicatorView) seekIndicatorView->removeFromSuperview();
            seekIndicatorView.reset();
            if (playerControl->loadState() == PKMovieLoadStatePlaythroughOK) playOrPause();
            else showLoading();
            break;
        default: break;
    }
}

// --- screen type

void VXPlayerViewController::setScreenType(unsigned long type) {
    // Stores the type and tells the two panels; the frames change only in setupUIAnimated, which
    // callers run afterwards.
    if (type == screenType_) return;
    screenType_ = type;
    failedView->updateViewWithPlayerScreenType(type);
    purchaseView->updateViewWithPlayerScreenType(type);
}

void VXPlayerViewController::dismissFullScreenOnly(std::function<void()> then) {
    Weak<VXPlayerViewController> weak = self<VXPlayerViewController>();
    // Clearing waits until the dismissal has ended, so the picture is not emptied while still in
    // view. The follow-up runs only if the controller still exists.
    dismissViewControllerAnimated(true, [weak, then] {
        auto me = weak.lock();
        if (!me) return;
        if (auto nav = me->navigationController()) nav->interactivePopGestureRecognizer()->enabled = true;
        me->clearPlayer();
        if (then) then();
    });
}

void VXPlayerViewController::changePlayerType(unsigned long type) {
    // A player limited to the big screen has no small form, so a request for either type closes
    // it.
    if (onlySupportBigScreenType) {
        dismissFullScreenOnly(nullptr);
        return;
    }
    if (type == screenType_) return;
    // Comes before the turn, because orientationChanged ignores a turn while the screen is locked.
    if (bigScreenView->isLocked()) bigScreenView->lockScreen();
    // The type is not stored here: orientationChanged sets it and the layout once the device
    // reports the new orientation.
    UIDevice::currentDevice()->setOrientation(type == VXPlayerScreenTypeBig ? UIDeviceOrientationLandscapeLeft
                                                                            : UIDeviceOrientationPortrait);
}

void VXPlayerViewController::orientationChanged(const NSNotification&) {
    long orientation = UIDevice::currentDevice()->orientation();
    // Lying face up or face down has a higher value than landscape right and keeps the present
    // layout. A repeated report of the same orientation has nothing to change.
    if (orientation > UIDeviceOrientationLandscapeRight || orientation == currentOrientation || isLocked()) return;
    // Stored only after the lock test, so a turn ignored while locked is still accepted when it is
    // reported again later.
    currentOrientation = orientation;
    // Upside down or unknown matches neither case and keeps the type.
    if (orientation == UIDeviceOrientationLandscapeLeft || orientation == UIDeviceOrientationLandscapeRight)
        setScreenType(VXPlayerScreenTypeBig);
    else if (orientation == UIDeviceOrientationPortrait) setScreenType(VXPlayerScreenTypeSmall);
    setupUIAnimated(true);
}

void VXPlayerViewController::setupUIAnimated(bool animated) {
    UIApplication::sharedApplication()->setStatusBarStyle(UIStatusBarStyleLightContent);
    CGSize sides = screenSides();
    CGFloat s = sides.width, l = sides.height, small = s * 5 / 8;
    bool big = screenType_ == VXPlayerScreenTypeBig;
    // On a 375 by 667 device the big view is 667 by 375 and the small one 375 by 234.375. The
    // small picture starts 20 lower and is 214.375 high.
    view()->setFrame(big ? CGRectMake(0, 0, l, s) : CGRectMake(0, 0, s, small));
    auto movie = big ? CGRectMake(0, 0, l, s) : CGRectMake(0, kStatusBar, s, small - kStatusBar);
    playerControl->view()->setFrame(movie);
    CGPoint centre = CGPointMake(movie.origin.x + movie.size.width / 2, movie.origin.y + movie.size.height / 2);
    // The ring and the speed text stand side by side, 40 to either side of the picture's middle,
    // which on the small screen lies below the view's own middle.
    loadingView->setCenter(CGPointMake(centre.x - 40, centre.y));
    speedLabel->setCenter(CGPointMake(centre.x + 40, centre.y));
    auto b = view()->bounds();
    playBtn->setCenter(CGPointMake(b.size.width / 2, b.size.height / 2));
    // With no duration known there is no progress to show; otherwise the line keeps its value
    // through the turn.
    if (!(playerControl->duration() > 0)) progressView->updateViewWithProgress(0);
    auto me = self<VXPlayerViewController>();
    // Gathered in one block so it can run animated or at once. It reads the view's frame, which
    // therefore has to be set above.
    auto apply = [me, big] {
        me->smalScreenView->setHidden(big);
        me->bigScreenView->setHidden(!big);
        // The big screen begins with its controls hidden. On the small one the status bar is
        // brought back, as the big one may have hidden it.
        if (big) me->hidBgView();
        else UIApplication::sharedApplication()->setStatusBarHidden(false);
        me->bgView->setFrame(me->view()->frame());
        me->screenShotView->setFrame(me->view()->bounds());
    };
    if (animated) UIView::animateWithDuration(kRotationAnimation, apply);
    else apply();
}
