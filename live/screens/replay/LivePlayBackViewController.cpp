/*
 * Loads the replays of a course, keeps the index of the chosen one, fetches that lesson's play
 * information and hands it to the embedded player. A tap in the table only posts a notification;
 * the page hears it itself and then clears the player, moves the index and asks the server. The
 * list and the first appearance may come in either order, and firstAppeared_ and playInfoAsked_
 * make sure the first lesson is still asked for. Answers hold the page weakly and are checked
 * against the current choice. The remaining methods pause, resume and resize the player as the
 * page leaves, the app goes to the background or the device turns.
 */
#include "live/screens/replay/LivePlayBackViewController.h"

#include <algorithm>

#include <fmt/format.h>

#include "live/screens/replay/LivePlayBackTableViewCell.h"
#include "network/api/APIClient+VideoCourse.h"
#include "platform/foundation/time/NSDate.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/sdk/analytics/AnalyticsSDK.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIDevice.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/UIScreen.h"
#include "ui/base/ScreenKeys.h"
#include "ui/base/hud/CustomProgressHUD.h"
#include "ui/base/hud/HUDView.h"
#include "ui/base/hud/LoadFailedView.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "video/course/VideoCourseModels.h"
#include "video/player/PKMoviePlayerController.h"
#include "video/VideoPlayer/VideoPlayerNotifications.h"
#include "video/VideoPlayer/ViewController/VideoPlayerModel.h"

using namespace UIColor_VXCommon;

namespace {
constexpr CGFloat kStatusStrip = 20, kHeaderHeight = 39;
constexpr const char* kCellIdentifier = "Cell";

// The portrait width however the device is held: a 667 by 375 screen gives 375.
CGFloat shortSide() {
    CGSize size = UIScreen::mainScreen()->bounds().size;
    return std::min(size.width, size.height);
}

// Every state but stopped and paused counts as playing. Callers need this because playOrPause is a
// toggle: calling it on a paused player would start it.
bool isPlaying(const Ref<VXEmbeddedPlayer>& player) {
    if (!player || !player->playerControl) return false;
    auto state = player->playerControl->playbackState();
    return state != PKMoviePlaybackStateStopped && state != PKMoviePlaybackStatePaused;
}
}  // namespace

LivePlayBackViewController::LivePlayBackViewController(std::string videoCourseNum) : liveCourseNum(std::move(videoCourseNum)) {}

LivePlayBackViewController::~LivePlayBackViewController() {
    // Either request may still be running when the page goes away.
    if (requestDetailOperation) requestDetailOperation->cancel();
    if (requestFetchOperation) requestFetchOperation->cancel();
    NSNotificationCenter::defaultCenter()->removeObserver(this);
}

void LivePlayBackViewController::didInit() {
    BaseViewController::didInit();
    // Both fields point to the same object: playerScreen_ is used to embed it as a child screen,
    // playerVC to control it. Either may be null, which is why their uses are guarded.
    playerScreen_ = kVXPlayerViewController.make(VXPlayerScreenTypeSmall, {.needVideoPlayHistory = false});
    playerVC = std::dynamic_pointer_cast<VXEmbeddedPlayer>(playerScreen_);
}

void LivePlayBackViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    AnalyticsSDK::shared()->event("VideoPage_PV");
    auto me = self<LivePlayBackViewController>();
    auto center = NSNotificationCenter::defaultCenter();
    center->addObserver(me, &LivePlayBackViewController::selectedVideoLesson, kLessonListSelecteToPlayNotification, nullptr);
    center->addObserver(me, &LivePlayBackViewController::orientationChanged, UIDeviceOrientationDidChangeNotification, nullptr);
    center->addObserver(me, &LivePlayBackViewController::applicationDidEnterBackgroundNotification,
                        UIApplicationDidEnterBackgroundNotification, nullptr);
    center->addObserver(me, &LivePlayBackViewController::applicationWillEnterForegroundNotification,
                        UIApplicationWillEnterForegroundNotification, nullptr);

    if (customNavBar) customNavBar->setHidden(true);
    view()->setBackgroundColor(UIColor::whiteColor());
    // The strip takes the portrait width even if the page loads while the device is held sideways.
    auto strip = make<UIView>(CGRectMake(0, 0, shortSide(), kStatusStrip));
    strip->setBackgroundColor(UIColor::blackColor());
    view()->addSubview(strip);
    if (playerScreen_) {
        // UIKit's order for a child screen: add the child, add its view, then tell it that the
        // move is done.
        addChildViewController(playerScreen_);
        view()->addSubview(playerScreen_->view());
        playerScreen_->didMoveToParentViewController(me);
    }
    // Added after the player so that the button lies on top of the video.
    view()->addSubview(backBtn());
    view()->addSubview(tableView());
    requestServer();
}

// --- views, each made on first use

const Ref<UIButton>& LivePlayBackViewController::backBtn() {
    if (!backBtn_) {
        backBtn_ = make<UIButton>(CGRectMake(10, 30, 34, 34));
        backBtn_->setImage(UIImage::imageNamed("ic_player_video_back_white.png"), UIControlStateNormal);
        backBtn_->setBackgroundColor(UIColor::blackColor()->colorWithAlphaComponent(0.5));
        backBtn_->layer()->cornerRadius = 17;
        backBtn_->setClipsToBounds(true);
        backBtn_->addTarget(self<BaseViewController>(), &BaseViewController::backAction, UIControlEventTouchUpInside);
    }
    return backBtn_;
}

// A second back button for the failure view, which is laid over the whole page and so covers
// backBtn.
const Ref<UIButton>& LivePlayBackViewController::loadFailedBackBtn() {
    if (!loadFailedBackBtn_) {
        loadFailedBackBtn_ = make<UIButton>(CGRectMake(10, 30, 34, 34));
        loadFailedBackBtn_->setImage(UIImage::imageNamed("ic_arrow_back_orange_n.png"), UIControlStateNormal);
        loadFailedBackBtn_->addTarget(self<BaseViewController>(), &BaseViewController::backAction, UIControlEventTouchUpInside);
    }
    return loadFailedBackBtn_;
}

const Ref<UITableView>& LivePlayBackViewController::tableView() {
    if (!tableView_) {
        // The table fills what the player leaves: with the player ending at 211 on a 667-point
        // page it gets 456 points. The frame is worked out once, on first use, from the player's
        // size at that moment.
        const CGFloat top = playerScreen_ ? CGRectGetMaxY(playerScreen_->view()->frame()) : 0;
        const CGRect page = view()->bounds();
        tableView_ = make<UITableView>(CGRectMake(0, top, page.size.width, page.size.height - top), UITableViewStylePlain);
        tableView_->separatorStyle = UITableViewCellSeparatorStyleNone;
        tableView_->setDataSource(std::static_pointer_cast<UITableViewDataSource>(self<LivePlayBackViewController>()));
        tableView_->setDelegate(std::static_pointer_cast<UITableViewDelegate>(self<LivePlayBackViewController>()));
    }
    return tableView_;
}

const Ref<UILabel>& LivePlayBackViewController::playableCountLabel() {
    if (!playableCountLabel_) {
        playableCountLabel_ = make<UILabel>();
        playableCountLabel_->setFont(UIFont::systemFontOfSize(12));
        playableCountLabel_->textColor = vx_grey_400();
        playableCountLabel_->setBackgroundColor(UIColor::clearColor());
    }
    return playableCountLabel_;
}

// The view is made once but laid out again on each call, so the count text must be set before this
// is called.
const Ref<UIView>& LivePlayBackViewController::headerView() {
    if (!headerView_) {
        headerView_ = make<UIView>(CGRectMake(0, 0, view()->bounds().size.width, kHeaderHeight));
        headerView_->setBackgroundColor(vx_grey_50());
        headerView_->addSubview(playableCountLabel());
    }
    // The label and its two hairlines follow the count text.
    const CGFloat width = headerView_->bounds().size.width;
    // On a 375-point header a 275-point text starts at 50, with one line from 0 to 45 and the
    // other from 330 to 375. A text wider than the header is cut to its width, and both lines then
    // shrink to zero.
    const CGFloat textWidth = std::min(width, playableCountLabel()->sizeThatFits(CGSizeMake(width, kHeaderHeight)).width);
    const CGFloat left = (width - textWidth) / 2, pixel = 1 / UIScreen::mainScreen()->scale();
    playableCountLabel()->setFrame(CGRectMake(left, 0, textWidth, kHeaderHeight));
    // A copy of the list, because removing views while walking the live one would disturb the
    // loop. Without the removal each call would add two more hairlines.
    const auto subviews = headerView_->subviews();
    for (const auto& sub : subviews)
        if (sub != playableCountLabel()) sub->removeFromSuperview();
    for (CGRect line : {CGRectMake(0, (kHeaderHeight - pixel) / 2, std::max<CGFloat>(0, left - 5), pixel),
                        CGRectMake(left + textWidth + 5, (kHeaderHeight - pixel) / 2,
                                   std::max<CGFloat>(0, width - left - textWidth - 5), pixel)}) {
        auto hairline = make<UIView>(line);
        hairline->setBackgroundColor(vx_grey_200());
        headerView_->addSubview(hairline);
    }
    return headerView_;
}

// --- loading

void LivePlayBackViewController::requestServer() {
    // A reload may find an earlier spinner still up, so that one is removed first.
    CustomProgressHUD::hideViewForView(view());
    CustomProgressHUD::showInView(view());
    Weak<LivePlayBackViewController> weak = self<LivePlayBackViewController>();
    requestDetailOperation = APIClient::networkLiveCoursePlayBackListWithCourseNum(
        liveCourseNum,
        [weak](const Ref<Response>& r, const Json&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            CustomProgressHUD::hideViewForView(me->view());
            // Any answer takes the failure view down, even one with an error code, which is then
            // shown as a short message over the page.
            LoadFailedView::hideFailedViewForView(me->view());
            if (r->code == ResponseCodeSuccess) {
                // The whole list is replaced, so a play answer still on its way for an old record
                // no longer matches and is dropped in getVideoPlayModel.
                me->recordList = LivePlayBackModel::initWithNSArrayDic(r->result);
                me->handleDataToUpdateView();
            } else {
                HUDView::showMessage(r->message, me->view(), 2.0);
            }
        },
        [weak](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            me->requestDetailOperation.reset();
            CustomProgressHUD::hideViewForView(me->view());
            // Dark status bar text while the failure view covers the black strip; the reload block
            // turns it light again before asking once more.
            UIApplication::sharedApplication()->setStatusBarStyle(UIStatusBarStyleDefault);
            // The block is kept by a view inside this page, so a strong reference here would form
            // a cycle.
            me->showFailedView([weak] {
                auto page = weak.lock();
                if (!page) return;
                UIApplication::sharedApplication()->setStatusBarStyle(UIStatusBarStyleLightContent);
                page->requestServer();
            });
        });
}

// The caller's block decides what is asked again, the list or the play information of a lesson.
void LivePlayBackViewController::showFailedView(std::function<void()> reload) {
    auto failed = LoadFailedView::showFailedViewAddedTo(view(), view()->bounds());
    if (!failed) return;
    failed->reloadBlock = std::move(reload);
    // The one button moves to the newest failure view, since adding it takes it out of its former
    // parent.
    failed->addSubview(loadFailedBackBtn());
}

void LivePlayBackViewController::handleDataToUpdateView() {
    // A locked player blocks rotation in shouldAutorotate, so the lock is lifted as soon as a list
    // has come, even an empty one.
    if (playerVC) playerVC->setIsLocked(false);
    if (!recordList.empty()) {
        playableCountLabel()->setText(fmt::format("以下为老师上传且在有效期内的回放视频，共{}节", recordList.size()));
        // headerView() measures the count text, so it is called only after the text above has been
        // set.
        tableView()->setTableHeaderView(headerView());
    }
    tableView()->reloadData();
    // Reloading a table clears its selection, so the chosen row has to be marked again.
    selectRowInTable();
    if (recordList.empty()) return;
    std::vector<Ref<VideoLessonModel>> lessons;
    // The player gets its own lesson objects in the same order as recordList, so selectedIndex_
    // means the same lesson in both.
    for (auto& record : recordList) {
        auto lesson = make<VideoLessonModel>();
        lesson->number = record->media_id;
        lesson->title = record->schedule_time;
        lesson->pay_status = "1";
        lesson->index = record->video_index;
        lessons.push_back(lesson);
    }
    if (playerVC) playerVC->loadViewWithVideoList(lessons, selectedIndex_, false);
    // A list that comes after the first appearance still readies the chosen lesson (its cover and
    // play button), without starting it.
    if (firstAppeared_ && !playInfoAsked_) getVideoPlayModel();
}

// Chooses the first lesson. If the list is not there yet, getVideoPlayModel returns before it sets
// playInfoAsked_, and handleDataToUpdateView asks once the list arrives. autoPlay is false unless
// a lesson has been chosen or a caller set it, so the lesson is only readied.
void LivePlayBackViewController::viewDidAppealedFistHangdle() {
    firstAppeared_ = true;
    setSelectedIndex(0);
}

// --- choosing and playing a lesson

void LivePlayBackViewController::tableView_didSelectRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath& indexPath) {
    // Tapping the row already chosen must not clear the player and begin the lesson again.
    if (indexPath.row == selectedIndex_) return;
    postLessonListSelecteToPlay(indexPath.row);
}

void LivePlayBackViewController::selectedVideoLesson(const NSNotification& note) {
    playVideoWithIndex(lessonListSelecteToPlayIndex(note));
}

// The player is cleared and autoPlay set before the index moves, because setSelectedIndex sends
// the request whose answer reads autoPlay.
void LivePlayBackViewController::playVideoWithIndex(long index) {
    setPlayerVideoSetting();
    setSelectedIndex(index);
}

void LivePlayBackViewController::setPlayerVideoSetting() {
    autoPlay = true;
    if (!playerVC) return;
    // Only a player that already has a video needs clearing.
    if (playerVC->contentURL()) playerVC->clearPlayer();
    // The next lesson begins at its start.
    if (playerVC->playerControl) playerVC->playerControl->setInitialPlaybackTime(0);
}

void LivePlayBackViewController::setSelectedIndex(long index) {
    selectedIndex_ = index;
    // cellForRowAtIndexPath gives null for a row that is off screen, so the table is marked and
    // scrolled only when the row is visible. The lesson is fetched in either case.
    if (index >= 0 && tableView()->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(index, 0))) selectRowInTable();
    getVideoPlayModel();
}

void LivePlayBackViewController::selectRowInTable() {
    // The index may be set before the list has arrived, or point past a shorter new list.
    if (selectedIndex_ < 0 || selectedIndex_ >= long(recordList.size())) return;
    tableView()->selectRowAtIndexPath(NSIndexPath::indexPathForRow(selectedIndex_, 0), false, UITableViewScrollPositionMiddle);
}

// False once another screen has been pushed over this one, and also when the page is in no
// navigation controller.
bool LivePlayBackViewController::onTop() {
    auto nav = navigationController();
    return nav && nav->topViewController() == self<UIViewController>();
}

// Asks for the chosen lesson's play information and passes it to the player. An index outside the
// list sends nothing and leaves playInfoAsked_ as it was.
void LivePlayBackViewController::getVideoPlayModel() {
    if (selectedIndex_ < 0 || selectedIndex_ >= long(recordList.size())) return;
    auto record = recordList[size_t(selectedIndex_)];
    playInfoAsked_ = true;
    CustomProgressHUD::hideViewForView(view());
    CustomProgressHUD::showInView(view());
    Weak<LivePlayBackViewController> weak = self<LivePlayBackViewController>();
    // The index and the record are both remembered: the index shows whether another lesson was
    // chosen meanwhile, the record whether the list was replaced.
    const long requested = selectedIndex_;
    requestFetchOperation = APIClient::networkLiveCoursePlayBackPlayInfoWithCourseNum(
        liveCourseNum, record->media_id.value_or(""), "2",
        [weak, record, requested](const Ref<Response>& r, const Json&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            // Quick choices may answer out of order: only the lesson still chosen is shown.
            const bool stillChosen = me->selectedIndex_ == requested && requested < long(me->recordList.size()) &&
                                     me->recordList[size_t(requested)] == record;
            // With lesson 2 chosen and then lesson 5, the answer for 2 finds selectedIndex_ at 5
            // and leaves here. It does not touch the spinner, which belongs to the request for 5.
            if (!stillChosen) return;
            CustomProgressHUD::hideViewForView(me->view());
            auto player = me->playerVC;
            // The lesson cannot be played, so the player falls back to its screenshot view and the
            // server's message is shown.
            if (r->code != ResponseCodeSuccess) {
                if (player) player->showScreenShotView();
                HUDView::showMessage(r->message, me->view(), 2.0);
                return;
            }
            LoadFailedView::hideFailedViewForView(me->view());
            auto model = VideoPlayerModel::initWithPlayInfoDictionary(r->result);
            model->index = std::to_string(me->selectedIndex_);
            // Without a schedule time the title is a JSON null, not an empty string.
            model->title = record->schedule_time ? Json(*record->schedule_time) : Json();
            if (!player) return;
            // The present screen type is passed back in, so a new lesson does not change the size
            // of the player.
            player->setVideoModel(model, VideoDefinitionTypeNone, player->screenType());
            // The answer may come after another screen was pushed over this page, and the video
            // must not start behind it.
            if (me->autoPlay && me->onTop()) player->playOrPause();
        },
        [weak, requested](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            // A failure of a request that a newer choice has replaced must not cover the page.
            if (!me || me->selectedIndex_ != requested) return;
            me->requestFetchOperation.reset();
            CustomProgressHUD::hideViewForView(me->view());
            me->showFailedView([weak] {
                if (auto page = weak.lock()) page->getVideoPlayModel();
            });
        });
}

// --- the table

long LivePlayBackViewController::tableView_numberOfRowsInSection(const Ref<UITableView>&, long) {
    return long(recordList.size());
}

Ref<UITableViewCell> LivePlayBackViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                                 const NSIndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<LivePlayBackTableViewCell>(table->dequeueReusableCellWithIdentifier(kCellIdentifier));
    if (!cell) cell = make<LivePlayBackTableViewCell>(std::string(kCellIdentifier));
    // The bounds check keeps a row that is not in recordList from reading past its end; such a
    // cell is returned without being filled.
    if (indexPath.row >= 0 && indexPath.row < long(recordList.size())) cell->setModel(recordList[size_t(indexPath.row)]);
    return cell;
}

std::optional<CGFloat> LivePlayBackViewController::tableView_heightForRowAtIndexPath(const Ref<UITableView>&,
                                                                                     const NSIndexPath& indexPath) {
    // The same height as a row without a description.
    if (indexPath.row < 0 || indexPath.row >= long(recordList.size())) return 44;
    return LivePlayBackTableViewCell::heightWithModel(recordList[size_t(indexPath.row)]);
}

// --- appearing, the background and rotation

void LivePlayBackViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    UIApplication::sharedApplication()->setStatusBarStyle(UIStatusBarStyleLightContent);
    // Set before the return below, so landscape is allowed even when there is no player.
    isAppear = true;
    if (!playerVC) return;
    playerVC->setHideCollectionBtn(true);
    playerVC->setHideShareBtn(true);
    // The page comes back with the small player, whatever size it had before.
    if (playerVC->screenType() == VXPlayerScreenTypeBig) playerVC->changePlayerType(VXPlayerScreenTypeSmall);
}

void LivePlayBackViewController::viewWillDisappear(bool animated) {
    BaseViewController::viewWillDisappear(animated);
    // Paused only when it is playing, since the toggle would otherwise start it.
    if (isPlaying(playerVC)) playerVC->playOrPause();
    if (playerVC && playerVC->screenType() == VXPlayerScreenTypeBig) playerVC->changePlayerType(VXPlayerScreenTypeSmall);
    // Landscape switches the swipe back off, so it is switched on again in case the page leaves
    // while turned.
    enablePopGest(true);
    UIApplication::sharedApplication()->setStatusBarStyle(UIStatusBarStyleDefault);
    // From here on supportedInterfaceOrientations allows portrait only.
    isAppear = false;
}

void LivePlayBackViewController::applicationDidEnterBackgroundNotification(const NSNotification&) {
    // Remembers whether the pause was made here, so that a video the student had paused is not
    // started on return.
    isEnterBackgroudPasue = isPlaying(playerVC);
    if (isEnterBackgroudPasue) playerVC->playOrPause();
    // Time in the background is also counted for a paused video, but not for a stopped one or when
    // there is no player control.
    if (playerVC && playerVC->playerControl && playerVC->playerControl->playbackState() != PKMoviePlaybackStateStopped)
        playerVC->startEnterBackgroundTime = NSDate::date().timeIntervalSince1970();
}

void LivePlayBackViewController::applicationWillEnterForegroundNotification(const NSNotification&) {
    if (!playerVC) return;
    // Resumes only what was paused on the way out and is still paused.
    if (isEnterBackgroudPasue && playerVC->playerControl &&
        playerVC->playerControl->playbackState() == PKMoviePlaybackStatePaused)
        playerVC->playOrPause();
    // Zero means that no departure was noted. Leaving at second 1000 and returning at 1030 adds 30
    // to the total, and the reset keeps that span from being counted twice.
    if (playerVC->startEnterBackgroundTime != 0) {
        playerVC->enterBackgroundTime += NSDate::date().timeIntervalSince1970() - playerVC->startEnterBackgroundTime;
        playerVC->startEnterBackgroundTime = 0;
    }
}

// In landscape the table and the back button make way for the player and the swipe back is off;
// portrait restores all three. Other positions, such as lying flat, leave the page as it is, and a
// locked player ignores turns altogether.
void LivePlayBackViewController::orientationChanged(const NSNotification&) {
    if (!playerVC || playerVC->isLocked()) return;
    switch (UIDevice::currentDevice()->orientation()) {
        case UIDeviceOrientationLandscapeLeft:
        case UIDeviceOrientationLandscapeRight:
            backBtn()->setHidden(true);
            tableView()->setHidden(true);
            enablePopGest(false);
            break;
        case UIDeviceOrientationPortrait:
            backBtn()->setHidden(false);
            tableView()->setHidden(false);
            enablePopGest(true);
            break;
        default: break;
    }
}

bool LivePlayBackViewController::shouldAutorotate() const { return !playerVC || !playerVC->isLocked(); }

// Portrait only while the page is not showing, landscape only while the player is locked, and both
// otherwise.
UIInterfaceOrientationMask LivePlayBackViewController::supportedInterfaceOrientations() const {
    if (!isAppear) return UIInterfaceOrientationMaskPortrait;
    if (playerVC && playerVC->isLocked()) return UIInterfaceOrientationMaskLandscape;
    return UIInterfaceOrientationMaskPortrait | UIInterfaceOrientationMaskLandscape;
}
