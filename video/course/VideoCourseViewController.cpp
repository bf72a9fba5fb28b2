/*
 * Runs the video course page: it lays out the player, the three tabs and the bottom bar, loads the
 * course detail and brings the chosen lesson into the player. A detail reply goes through
 * applyDetail, which stores the ownership flags and then fills the summary, the lesson list and
 * the bar. Selecting a lesson leads to a finished download, to play information from the server,
 * or to an outside page that is fetched and then decoded. All three routes meet in handOver, which
 * gives the model to the player. The flags and lessons_ are shared by these steps, so they have to
 * be set before a lesson is selected.
 */
#include "video/course/VideoCourseViewController.h"

#include <utility>

#include "network/api/APIClient+VideoCourse.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/foundation/NSURL.h"
#include "platform/foundation/time/NSDate.h"
#include "platform/uikit/UIApplication.h"
#include "platform/sdk/analytics/AnalyticsSDK.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIScreen.h"
#include "ui/base/hud/CustomProgressHUD.h"
#include "ui/base/hud/HUDView.h"
#include "ui/base/hud/LoadFailedView.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "platform/foundation/NSData.h"
#include "platform/net/NSURLConnection.h"
#include "ui/base/ScreenKeys.h"
#include "video/VideoPlayHistoryManager.h"
#include "video/VideoPlayer/ViewController/VideoPlayerModel.h"
#include "video/course/VideoCouresSummaryViewController.h"
#include "video/course/VideoCourseModels.h"
#include "video/course/VideoLessonListViewController.h"
#include "video/download/VXPDownloadManager.h"
#include "video/download/VXPDownloadTask.h"
#include "video/player/PKMoviePlayerController.h"

namespace {
// Heights of the bar at the foot of the page and of the black strip behind the status bar.
constexpr CGFloat kCourseBottomBar = 50, kCourseStatusStrip = 20;

// Gives the portrait width even when the page loads while the device is held sideways; viewDidLoad
// and the bottom bar are both laid out with it.
CGFloat courseScreenShortSide() {
    auto b = UIScreen::mainScreen()->bounds();
    return std::min(b.size.width, b.size.height);
}

bool courseFlag(const Json& result, const char* key) { return jsonBool(result, key); }
// A missing text and one that cannot be read as a boolean both count as false, so a course without
// an availability value is handled as unavailable.
bool textIsTrue(const std::optional<std::string>& text) { return text && jsonAsBool(Json(*text)).value_or(false); }
}  // namespace

VideoCourseViewController::VideoCourseViewController(std::string videoCourseId) : videoCourseId_(std::move(videoCourseId)) {}

// Stops the requests still under way, so their answers are not worked on for a page that is gone.
// The player is told to forget the page, and the observers are removed as they were registered for
// this object.
VideoCourseViewController::~VideoCourseViewController() {
    if (requestDetailOperation) requestDetailOperation->cancel();
    if (requestFetchOperation) requestFetchOperation->cancel();
    if (requestDecodeOperation) requestDecodeOperation->cancel();
    if (requestAddCommentOperation) requestAddCommentOperation->cancel();
    if (outsideConnection_) outsideConnection_->cancel();
    if (playerVC) playerVC->videoCourseVC.reset();
    NSNotificationCenter::defaultCenter()->removeObserver(this);
}

// The children are made here and not in the constructor, because they are given a shared pointer
// to the page, which does not exist until construction has finished.
void VideoCourseViewController::didInit() {
    BaseViewController::didInit();
    auto me = self<VideoCourseViewController>();
    playerVC = make<VXPlayerViewController>(VXPlayerScreenTypeSmall);
    playerVC->videoCourseVC = std::static_pointer_cast<VXPlayerCoursePage>(me);
    summaryVC = make<VideoCouresSummaryViewController>();
    summaryVC->delegate = std::static_pointer_cast<VideoCouresSummaryViewControllerDelegate>(me);
    summaryVC->showEvaluatedelegate = std::static_pointer_cast<ShowAddEvaluationViewDelegate>(me);
    lessonListVC = make<VideoLessonListViewController>();
    // The evaluations live in their own library, reached through its key; without its maker
    // the tab keeps its place with an empty page.
    if (kVideoCourseCommentViewController.registered()) commentVC = kVideoCourseCommentViewController.make(videoCourseId_);
    if (!commentVC) commentVC = make<BaseViewController>();
}

// Builds the page from top to bottom and asks for the detail last. The order matters: the tabs are
// placed from the player's frame, and the reply works on the bar's buttons, so all of these have
// to exist before the request is made.
void VideoCourseViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    AnalyticsSDK::shared()->event("VideoPage_PV");
    auto me = self<VideoCourseViewController>();
    auto center = NSNotificationCenter::defaultCenter();
    center->addObserver(me, &VideoCourseViewController::selectedVideoLesson, kLessonListSelecteToPlayNotification, nullptr);
    observeOrientation();
    center->addObserver(me, &VideoCourseViewController::videoCourseBought, kVideoCourseBuySuccessNotification, nullptr);
    center->addObserver(me, &VideoCourseViewController::applicationDidEnterBackground,
                        UIApplicationDidEnterBackgroundNotification, nullptr);
    center->addObserver(me, &VideoCourseViewController::applicationWillEnterForeground,
                        UIApplicationWillEnterForegroundNotification, nullptr);
    if (customNavBar) customNavBar->setHidden(true);
    view()->setBackgroundColor(UIColor::whiteColor());

    CGFloat w = courseScreenShortSide(), h = view()->bounds().size.height;
    auto strip = make<UIView>(CGRectMake(0, 0, w, kCourseStatusStrip));
    strip->setBackgroundColor(UIColor::blackColor());
    view()->addSubview(strip);

    addChildViewController(playerVC);
    view()->addSubview(playerVC->view());
    playerVC->didMoveToParentViewController(me);
    CGFloat playerBottom = CGRectGetMaxY(playerVC->view()->frame());

    pageVC = make<VXPageViewController>();
    pageVC->dataSource = std::static_pointer_cast<VXPageViewControllerDataSource>(me);
    pageVC->delegate = std::static_pointer_cast<VXPageViewControllerDelegate>(me);
    addChildViewController(pageVC);
    // The tabs begin one navigation bar height above the player's lower edge, and index 0 puts
    // them behind the player. If that height is 44, the player ends at 200 and the page is 568
    // high, they start at 156 and are 362 high, which ends them at 518 where the bottom bar
    // begins.
    CGFloat pageTop = playerBottom - BaseViewController::kNavBarHeight;
    pageVC->view()->setFrame(CGRectMake(0, pageTop, w, h - kCourseBottomBar - pageTop));
    view()->insertSubview(pageVC->view(), 0);
    pageVC->didMoveToParentViewController(me);

    backBtn = make<UIButton>(CGRectMake(10, 30, 34, 34));
    backBtn->setImage(UIImage::imageNamed("ic_player_video_back_white.png"), UIControlStateNormal);
    backBtn->setBackgroundColor(UIColor::blackColor()->colorWithAlphaComponent(0.5));
    backBtn->layer()->cornerRadius = 17;
    backBtn->addTarget(me, &VideoCourseViewController::backAction, UIControlEventTouchUpInside);
    view()->addSubview(backBtn);
    // Stays hidden until selectedWithVideoLesson meets a lesson that has to be bought.
    playerVC->purchaseView->setHidden(true);
    playerVC->purchaseView->delegate = std::static_pointer_cast<VideoPlayerPurchaseViewDelegate>(me);

    buildBottomBar();
    requestVideoCourseDetail();
}

// Lays out three icon buttons on the left and the join button on the right. The table gives each
// entry the address of the member that receives its button, so the targets can be attached by name
// once the loop has ended.
void VideoCourseViewController::buildBottomBar() {
    CGFloat w = courseScreenShortSide(), h = view()->bounds().size.height;
    bottomView = make<UIView>(CGRectMake(0, h - kCourseBottomBar, w, kCourseBottomBar));
    bottomView->setBackgroundColor(UIColor::whiteColor());
    auto line = make<UIView>(CGRectMake(0, 0, w, 0.5));
    line->setBackgroundColor(UIColor_VXCommon::vx_grey_300());
    bottomView->addSubview(line);
    struct Item {
        const char* title;
        const char* normal;
        const char* selected;
        Ref<UIButton>* button;
    };
    Item items[] = {{"收藏", "ic_detail_collect_n.png", "ic_detail_collect_orange_n.png", &collectionBtn},
                    {"分享", "ic_detail_share_n.png", "ic_detail_evalution_orange_n.png", &shareBtn},
                    {"缓存", "download_n.png", "download_n.png", &downloadBtn}};
    // 120 points are kept for the join button, and each icon button gives up 10 for the gap with
    // its separator. At a width of 375 each is 75 wide, they start at 0, 85 and 170, and the join
    // button follows at 265.
    CGFloat bw = (w - 120) / 3 - 10, x = 0;
    for (auto& item : items) {
        auto b = make<UIButton>(CGRectMake(x, 0, bw, kCourseBottomBar));
        b->setTitle(std::string(item.title), UIControlStateNormal);
        b->setImage(UIImage::imageNamed(item.normal), UIControlStateNormal);
        b->setImage(UIImage::imageNamed(item.selected), UIControlStateSelected);
        b->setTitleColor(UIColor_VXCommon::vx_grey_600(), UIControlStateNormal);
        b->titleLabel()->setFont(UIFont::systemFontOfSize(12));
        // The title is pushed down and to the left and the image up and to the right, which stacks
        // the icon above its text instead of beside it.
        b->titleEdgeInsets = UIEdgeInsetsMake(20, -20, 0, 0);
        b->imageEdgeInsets = UIEdgeInsetsMake(-14, 10, 0, 0);
        bottomView->addSubview(b);
        *item.button = b;
        x += bw;
        // The last button has no neighbour to be divided from. Comparing addresses finds it
        // without a counter.
        if (&item != &items[2]) {
            auto sep = make<UIView>(CGRectMake(x + 5, 7, 0.5, 30));
            sep->setBackgroundColor(UIColor_VXCommon::vx_grey_200());
            bottomView->addSubview(sep);
        }
        x += 10;
    }
    joinBtn = make<UIButton>(CGRectMake(w - 110, 8, 100, 34));
    joinBtn->setTitle(std::string("加入课程"), UIControlStateNormal);
    joinBtn->titleLabel()->setFont(UIFont::systemFontOfSize(15));
    joinBtn->layer()->cornerRadius = 2;
    joinBtn->layer()->borderColor = UIColor_VXCommon::vx_grey_300();
    bottomView->addSubview(joinBtn);
    auto me = self<VideoCourseViewController>();
    collectionBtn->addTarget(me, &VideoCourseViewController::collectionAction, UIControlEventTouchUpInside);
    shareBtn->addTarget(me, &VideoCourseViewController::shareAction, UIControlEventTouchUpInside);
    downloadBtn->addTarget(me, &VideoCourseViewController::downloadBtnAction, UIControlEventTouchUpInside);
    joinBtn->addTarget(me, &VideoCourseViewController::joinAction, UIControlEventTouchUpInside);
    view()->addSubview(bottomView);
    // As long as the summary holds no course, this sets the favourite state and returns, so the
    // join title given above stays until the detail reply brings the real one.
    handleDataToUpdateBottomView();
}

void VideoCourseViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    // Light text over the black strip and player; the base screens' loading sets the default.
    UIApplication::sharedApplication()->setStatusBarStyle(UIStatusBarStyleLightContent, true);
    // viewWillDisappear drops this registration, so it has to be renewed on every return to the
    // page.
    observeOrientation();
    isAppear_ = true;
    // Of the detail pages on the stack only the topmost stays.
    if (auto nav = navigationController()) {
        auto stack = nav->viewControllers();
        auto me = self<UIViewController>();
        std::vector<Ref<UIViewController>> kept;
        // Keeps this page and everything that is not a course page. A stack of home, course A and
        // this page becomes home and this page, so going back does not pass through course after
        // course. The stack is set just when something was left out.
        for (auto& c : stack)
            if (c == me || !std::dynamic_pointer_cast<VideoCourseViewController>(c)) kept.push_back(c);
        if (kept.size() != stack.size()) nav->setViewControllers(kept, false);
    }
    // The page appears with the small player, so a big one left from before is taken back before
    // the guide is placed.
    if (playerVC->screenType() == VXPlayerScreenTypeBig) playerVC->changePlayerType(VXPlayerScreenTypeSmall);
    showDownloadGuideIfNeeded();
}

void VideoCourseViewController::viewWillDisappear(bool animated) {
    BaseViewController::viewWillDisappear(animated);
    view()->endEditing(true);
    auto state = playerVC->playerControl ? playerVC->playerControl->playbackState() : PKMoviePlaybackStateStopped;
    // playOrPause switches between the two states. Calling it on a stopped or paused player could
    // start the lesson while the page leaves, so those two states are left out.
    if (state != PKMoviePlaybackStateStopped && state != PKMoviePlaybackStatePaused) playerVC->playOrPause();
    if (playerVC->screenType() == VXPlayerScreenTypeBig) playerVC->changePlayerType(VXPlayerScreenTypeSmall);
    NSNotificationCenter::defaultCenter()->removeObserver(this, UIDeviceOrientationDidChangeNotification);
    isAppear_ = false;
    // The navigation controller outlives this page, and orientationChanged may have switched its
    // swipe off. Leaving it off would carry over to the other pages on the stack.
    if (auto nav = navigationController()) nav->interactivePopGestureRecognizer()->enabled = true;
    UIApplication::sharedApplication()->setStatusBarStyle(UIStatusBarStyleDefault, true);
}

void VideoCourseViewController::videoCourseBought(const NSNotification& note) {
    // The notification is sent for any course, so the number is compared as text and purchases of
    // other courses are ignored.
    if (jsonAsText(jsonValue(note.userInfo, "number")) == videoCourseId_) requestVideoCourseDetail();
}

// The time in the background is left out of the player's play statistics.
void VideoCourseViewController::applicationDidEnterBackground(const NSNotification&) {
    auto state = playerVC->playerControl ? playerVC->playerControl->playbackState() : PKMoviePlaybackStateStopped;
    // Remembers whether the page itself is about to pause the lesson. On the return, a lesson the
    // user had paused stays paused.
    isEnterBackgroudPasue = state != PKMoviePlaybackStateStopped && state != PKMoviePlaybackStatePaused;
    if (isEnterBackgroudPasue) playerVC->playOrPause();
    // Taken for a paused lesson too, as just a stopped one has no play session to correct.
    if (state != PKMoviePlaybackStateStopped) playerVC->startEnterBackgroundTime = NSDate::date().timeIntervalSince1970();
}

void VideoCourseViewController::applicationWillEnterForeground(const NSNotification&) {
    auto state = playerVC->playerControl ? playerVC->playerControl->playbackState() : PKMoviePlaybackStateStopped;
    if (isEnterBackgroudPasue && state == PKMoviePlaybackStatePaused) playerVC->playOrPause();
    if (playerVC->startEnterBackgroundTime != 0) {
        // Leaving at second 1000 and coming back at 1030 adds 30. The start is then set to 0,
        // which means no absence is pending, so a second foreground notification adds nothing.
        playerVC->enterBackgroundTime += NSDate::date().timeIntervalSince1970() - playerVC->startEnterBackgroundTime;
        playerVC->startEnterBackgroundTime = 0;
    }
}

void VideoCourseViewController::backAction(const Ref<NSObject>&) {
    // The player is cleared before the pop, so the lesson does not run on during the closing
    // animation.
    playerVC->clearPlayer();
    if (auto nav = navigationController()) nav->popViewControllerAnimated(true);
}

// The course model belongs to the summary tab and is read from there each time. It can be null
// before a detail has been loaded, which is why callers check it.
Ref<VideoCourseModel> VideoCourseViewController::courseModel() const { return summaryVC->videoCourseModel(); }

void VideoCourseViewController::showMessage(const std::string& text, const Ref<UIView>& over) {
    HUDView::showMessage(text, over ? over : view(), 2.0);
}

// Removes an indicator that is already there before adding one. Several steps of loading a lesson
// call this, and the indicators would otherwise pile up while a single hideLoading ends them.
void VideoCourseViewController::showLoading() {
    CustomProgressHUD::hideViewForView(pageVC->view());
    CustomProgressHUD::showInView(pageVC->view());
}

void VideoCourseViewController::hideLoading() { CustomProgressHUD::hideViewForView(pageVC->view()); }

// Covers the whole page with a failure view whose reload runs the given function. The page's own
// back button lies underneath, so the view gets one of its own in the same place and with the same
// action.
void VideoCourseViewController::showFailedView(std::function<void()> reload) {
    auto failed = LoadFailedView::showFailedViewAddedTo(view(), view()->bounds());
    if (!failed) return;
    failed->reloadBlock = std::move(reload);
    auto back = make<UIButton>(CGRectMake(10, 30, 34, 34));
    back->setImage(UIImage::imageNamed("ic_arrow_back_orange_n.png"), UIControlStateNormal);
    back->addTarget(self<VideoCourseViewController>(), &VideoCourseViewController::backAction, UIControlEventTouchUpInside);
    failed->addSubview(back);
}

// Loads the course detail and passes a good reply to applyDetail. It serves the first load, the
// retry, a purchase, a finished login and the refresh after an evaluation; flags set beforehand
// tell applyDetail and applyCourseLessons which of these it is.
void VideoCourseViewController::requestVideoCourseDetail() {
    if (videoCourseId_.empty()) {
        showMessage("无效课程", view());
        return;
    }
    // forcedToRefresh turns this off when the evaluations tab is in front, since the indicator is
    // laid over the tabs.
    if (isShowLoading_) showLoading();
    Weak<VideoCourseViewController> weak = self<VideoCourseViewController>();
    requestDetailOperation = APIClient::networkVideoCourseDetail_videoCourseId(
        videoCourseId_,
        [weak](const Ref<Response>& r, const Json&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            me->hideLoading();
            me->requestDetailOperation.reset();
            if (r->code != ResponseCodeSuccess) {
                me->showMessage(r->message, me->view());
                return;
            }
            LoadFailedView::hideFailedViewForView(me->view());
            me->applyDetail(r->result);
        },
        [weak](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            me->hideLoading();
            me->requestDetailOperation.reset();
            me->showFailedView([weak] {
                if (auto page = weak.lock()) page->requestVideoCourseDetail();
            });
        });
}

// Takes a detail reply apart. The flags, order data and addresses are stored first, because the
// bar, the lesson choice and the join steps below all read them.
void VideoCourseViewController::applyDetail(const Json& result) {
    hasFavorite_ = jsonBool(jsonValue(result, "favorite_info"), "favorite_status");
    has_add_course_ = courseFlag(result, "has_add_course");
    has_buy_course_ = courseFlag(result, "has_buy_course");
    within_expire_ = courseFlag(result, "within_expire");
    orderId_ = jsonText(result, "purchase_id");
    purchase_id_video_ = jsonText(result, "purchase_id_video");
    expire_time_ = jsonText(result, "expire_time");
    shareInfo_ = jsonValue(result, "share_info");
    payUrlString_ = jsonText(result, "pay_url");
    orderUrlString_ = jsonText(result, "order_url");
    summaryVC->setAdModels(AdModel::initWithNSArrayDic(jsonValue(result, "ads_info")));
    summaryVC->setRecommendCourseModels(RecommendCourseModel::initWithNSArrayDic(jsonValue(result, "recommend_course")));
    summaryVC->setResultDic(result);
    // Has to come before the continuations: they need the course model, and it is the summary,
    // filled in here, that supplies it.
    applyCourse(jsonValue(result, "video_courses"));
    // The continuations of a login or a visitor account, on the state this reply brought.
    if (isLoginJoinCourse_) {
        // Cleared before joinCourse runs, since that may itself lead to another login and reload.
        // With the flag still up, a later reply would start the join again.
        isLoginJoinCourse_ = false;
        if (!has_add_course_) joinCourse();
    }
    if (isVisitorJoinCourse_) {
        isVisitorJoinCourse_ = false;
        visitorJoinCourse();
    }
}

void VideoCourseViewController::applyCourse(const Json& videoCourses) {
    if (videoCourses.is_object() && !videoCourses.empty()) applyCourseLessons(videoCourses);
    // Downloaded lessons carry the validity of what the user owns.
    auto course = courseModel();
    if (!course) return;
    double price = jsonAsDouble(Json(course->price.value_or("0"))).value_or(0);
    // The validity is passed on for a free course that was added, or for a paid one that was
    // bought and is still running. A paid course bought earlier but now expired leaves the
    // downloads as they are.
    if ((price == 0 && has_add_course_) || (price != 0 && has_buy_course_ && within_expire_)) {
        VXPDownloadManager::sharedManager()->updateExpiredTimeInterval(jsonAsLong(Json(expire_time_)).value_or(0),
                                                                       jsonAsLong(Json(videoCourseId_)).value_or(0));
    }
}

// Spreads the course data over the tabs, the cache panel's source and the player, then selects the
// lesson to start with. The summary is loaded first, because courseModel reads the course from it.
void VideoCourseViewController::applyCourseLessons(const Json& videoCourses) {
    playerVC->setIsLocked(false);
    cacheViewCourseDict_ = videoCourses;
    lessons_ = VideoLessonModel::initWithNSArrayDic(jsonValue(videoCourses, "video_items"));
    summaryVC->loadViewWithDictionary(videoCourses);
    if (isCommentToRefreshed_) {
        // A refresh after an evaluation or a join leaves the lessons, the player and the bar alone.
        isCommentToRefreshed_ = false;
        isShowLoading_ = true;
        return;
    }
    auto course = courseModel();
    if (course && textIsTrue(course->available)) {
        auto record = VideoPlayHistoryManager::shareInstance()->getVideoPlayerModelWithVideoCourseId(videoCourseId_);
        // With a play record the page returns to the recorded lesson and time and starts by
        // itself. Without one, index_ and autoPlay_ keep their values.
        if (record) {
            auto point = videoCourseResumePoint(record.get(), long(lessons_.size()));
            hasPlayhistory_ = true;
            autoPlay_ = true;
            index_ = point.index;
            // The start time goes in before the lesson is selected, so it is in place by the time
            // the player gets its video.
            playerVC->playerControl->setInitialPlaybackTime(point.startTime);
            showMessage(point.message, playerVC->view());
        }
        lessonListVC->loadViewWithArray(lessons_, index_);
        playerVC->loadViewWithVideoList(lessons_, index_, false);
        // Comes after the list and the player have their lessons, as it scrolls the one and may
        // clear the other before asking for the video.
        selectedVideoLessonWithIndex(index_);
    } else {
        showMessage("该视频课已下架", view());
    }
    handleDataToUpdateBottomView();
}

// Brings the bar in line with the flags. videoCourseJoinButton decides title, style and whether
// the button can be pressed, so the result also ends the lock that joinCourse puts on it.
void VideoCourseViewController::handleDataToUpdateBottomView() {
    setFavouriteShown(hasFavorite_);
    auto course = courseModel();
    if (!course) return;
    auto state = videoCourseJoinButton(textIsTrue(course->available), textIsTrue(course->is_free), has_add_course_,
                                       has_buy_course_, within_expire_, hasPlayhistory_);
    joinBtn->setTitle(state.title, UIControlStateNormal);
    joinBtn->userInteractionEnabled = state.enabled;
    // Styles A and C are filled, green and orange, with white text and no border. B and the
    // remaining styles are clear with a grey border and grey text, darker for B.
    bool filled = state.style == VideoJoinStyle::A || state.style == VideoJoinStyle::C;
    joinBtn->setBackgroundColor(state.style == VideoJoinStyle::A   ? UIColor_VXCommon::vx_green()
                                : state.style == VideoJoinStyle::C ? UIColor_VXCommon::vx_orange_600()
                                                                   : UIColor::clearColor());
    joinBtn->setTitleColor(filled                             ? UIColor::whiteColor()
                           : state.style == VideoJoinStyle::B ? UIColor_VXCommon::vx_grey_600()
                                                              : UIColor_VXCommon::vx_grey_400(),
                           UIControlStateNormal);
    joinBtn->layer()->borderWidth = filled ? 0 : 1;
}

// A lesson picked in the list starts from its beginning, so the time left from the play record is
// set to zero. A negative index from the notification is raised to 0.
void VideoCourseViewController::selectedVideoLesson(const NSNotification& note) {
    autoPlay_ = true;
    playerVC->playerControl->setInitialPlaybackTime(0);
    selectedVideoLessonWithIndex(std::max(0L, lessonListSelecteToPlayIndex(note)));
}

// The common way in for a first load, a pick from the list and a replay. An index outside the
// lessons, such as any index when the list is empty, just ends the loading.
void VideoCourseViewController::selectedVideoLessonWithIndex(long index) {
    if (index < 0 || index >= long(lessons_.size())) {
        hideLoading();
        return;
    }
    // The list's table may not have been created yet, for instance while its tab has not been
    // shown.
    if (lessonListVC->tableView)
        lessonListVC->tableView->scrollToRowAtIndexPath(NSIndexPath::indexPathForRow(index, 0), UITableViewScrollPositionMiddle,
                                                        true);
    // An earlier video is cleared before the new lesson is looked up, so it does not go on playing
    // while the request runs.
    if (playerVC->contentURL()) playerVC->clearPlayer();
    selectedWithVideoLesson(lessons_[size_t(index)]);
}

void VideoCourseViewController::selectedWithVideoLesson(const Ref<VideoLessonModel>& lesson) {
    // A lesson with status "2" needs a purchase that is still valid: bought but expired is
    // blocked, just like not bought. Other values, and a missing status, go through.
    bool blocked = lesson->pay_status.value_or("") == "2" && (!has_buy_course_ || !within_expire_);
    if (blocked) {
        playerVC->purchaseView->setHidden(false);
        hideLoading();
        // The purchase view is meant for the small player, so a blocked lesson brings a big one
        // back down.
        if (playerVC->screenType() == VXPlayerScreenTypeBig) playerVC->changePlayerType(VXPlayerScreenTypeSmall);
        return;
    }
    playerVC->purchaseView->setHidden(true);
    getVideoPlayModel(lesson);
}

// Finds something to play for the lesson. A finished download is preferred and needs no request;
// otherwise the server is asked, and it answers either with play information or with an outside
// page that still has to be fetched and decoded.
void VideoCourseViewController::getVideoPlayModel(const Ref<VideoLessonModel>& lesson) {
    auto course = courseModel();
    if (!course || !textIsTrue(course->available)) {
        showMessage("该课程已经下架", view());
        return;
    }
    // Lessons are numbered from 1 in the data and from 0 in lessons_, so "3" gives 2.
    // fillPlayModel adds the 1 again.
    index_ = jsonAsLong(Json(lesson->index.value_or("0"))).value_or(0) - 1;
    Weak<VideoCourseViewController> weak = self<VideoCourseViewController>();
    int64_t courseNumber = jsonAsLong(Json(videoCourseId_)).value_or(0);
    auto task = VXPDownloadManager::sharedManager()->downloadTaskWithCourseNumber(courseNumber, lesson->section_id.value_or(""));
    // A task alone is not enough: the download has to be complete and its file path known,
    // otherwise the lesson is fetched from the network.
    if (task && task->videoPlayingFilePath() && task->state == VXPDownloadStateCompleted) {
        dispatch_after(dispatch_time(DISPATCH_TIME_NOW, NSEC_PER_SEC / 2), dispatch_get_main_queue(), [weak, task] {
            if (auto me = weak.lock()) me->setPlayerWithTask(task);
        });
        return;
    }
    showLoading();
    // setPlayerWithTask switches this button off for a local file, so a lesson from the network
    // has to switch it on again.
    if (playerVC->bigScreenView) playerVC->bigScreenView->setDefinitionBtnUserEnabled(true);
    // While this is set, joinCourse treats the page as busy. Both callbacks clear it first, so a
    // refusal or failure does not block the next press.
    requestFetchOperation = APIClient::networkRecordVideo_fetchSectionId(
        lesson->section_id.value_or(""), lesson->number.value_or(""), "2", lesson->index.value_or(""),
        [weak](const Ref<Response>& r, const Json&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            me->requestFetchOperation.reset();
            if (r->code != ResponseCodeSuccess) {
                me->hideLoading();
                me->playerVC->showScreenShotView();
                me->showMessage(r->message, me->view());
                return;
            }
            LoadFailedView::hideFailedViewForView(me->view());
            me->videoTitle_ = jsonText(r->result, "title");
            // Without the flag the reply holds just an address and two request headers. These go
            // to letvUrlString, and the answer comes back through decodeVideoPlayinfo.
            if (!jsonBool(r->result, "new_video", false)) {
                // The loading stays until the decode answers.
                me->letvUrlString(jsonText(r->result, "url"), jsonText(r->result, "refer"), jsonText(r->result, "agent"));
                return;
            }
            me->hideLoading();
            auto model = VideoPlayerModel::initWithPlayInfoDictionary(jsonValue(r->result, "video_info"));
            if (!model) return;
            me->fillPlayModel(model);
            me->handOver(model, VideoDefinitionTypeNone);
        },
        [weak, lesson](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            me->requestFetchOperation.reset();
            me->hideLoading();
            // The closure keeps the lesson, so the reload asks for the one that failed, even if
            // the selection has changed since.
            me->showFailedView([weak, lesson] {
                if (auto page = weak.lock()) page->getVideoPlayModel(lesson);
            });
        });
}

// Fills in the fields that both network routes share. A downloaded lesson does not come through
// here, as setPlayerWithTask takes its data from the task.
void VideoCourseViewController::fillPlayModel(const Ref<VideoPlayerModel>& model) {
    auto course = courseModel();
    model->lessonCount = std::to_string(lessons_.size());
    model->title = videoTitle_;
    model->videoName = course ? course->name.value_or("") : "";
    model->index = std::to_string(index_ + 1);
    model->videoCourseId = videoCourseId_;
}

// Collects the outside page's body for the page it belongs to; holds the page weakly, so a
// page that closed meanwhile is not kept and hears nothing.
class VideoOutsidePageLoad : public NSURLConnectionDataDelegate {
public:
    explicit VideoOutsidePageLoad(Weak<VideoCourseViewController> page) : page_(std::move(page)) {}
    void connection_didReceiveResponse(const Ref<NSURLConnection>&, const Ref<NSHTTPURLResponse>&) override {
        // The body starts over with each response, so what an earlier response delivered does not
        // end up in front of the final one.
        if (auto page = page_.lock()) page->responseData_.clear();
    }
    void connection_didReceiveData(const Ref<NSURLConnection>&, const Bytes& data) override {
        if (auto page = page_.lock()) page->responseData_.insert(page->responseData_.end(), data.begin(), data.end());
    }
    void connectionDidFinish(const Ref<NSURLConnection>&, const HTTPResponse& response) override {
        auto page = page_.lock();
        if (!page) return;
        // Dropped before either outcome is handled, because a failure offers a retry that puts a
        // new connection in this member.
        page->outsideConnection_.reset();
        // A failure, a time-out or a body over the client's bound ends the loading.
        if (response.error) return page->outsidePageFailed();
        page->decodeVideoPlayinfo();
    }

private:
    Weak<VideoCourseViewController> page_;
};

void VideoCourseViewController::letvUrlString(const std::string& url, const std::string& refer, const std::string& agent) {
    // Kept for the retry in outsidePageFailed, which passes these same members back in by
    // reference. Each is then assigned to itself, which leaves a std::string unchanged.
    outsideUrl_ = url, outsideRefer_ = refer, outsideAgent_ = agent;
    auto address = NSURL::URLWithString(url);
    const std::string scheme = address ? address->scheme() : "";
    // Only a web page is fetched; anything else would leave the loading running for ever.
    if (url.empty() || (scheme != "http" && scheme != "https")) return outsidePageFailed();
    auto request = NSURLRequest::requestWithURL(address);
    request->timeoutInterval = 30;
    request->HTTPMethod = "POST";
    request->setValue("application/x-www-form-urlencoded", "Content-Type");
    request->setValue(agent, "User-Agent");
    request->setValue(refer, "Referer");
    // The old connection is cancelled before the buffer is emptied, since both loads write to the
    // same responseData_ and a late part of the old body would mix with the new one.
    if (outsideConnection_) outsideConnection_->cancel();
    responseData_.clear();
    outsideConnection_ = NSURLConnection::connectionWithRequest(
        request, std::make_shared<VideoOutsidePageLoad>(weakSelf<VideoCourseViewController>()));
}

// Ends the loading and offers a retry, which shows the loading again and repeats the request with
// the address and headers kept from the last attempt.
void VideoCourseViewController::outsidePageFailed() {
    hideLoading();
    Weak<VideoCourseViewController> weak = self<VideoCourseViewController>();
    showFailedView([weak] {
        auto me = weak.lock();
        if (!me) return;
        me->showLoading();
        me->letvUrlString(me->outsideUrl_, me->outsideRefer_, me->outsideAgent_);
    });
}

void VideoCourseViewController::decodeVideoPlayinfo() {
    Weak<VideoCourseViewController> weak = self<VideoCourseViewController>();
    // A copy, because responseData_ is emptied as soon as another outside page is loaded, while
    // the retry below needs exactly this body.
    const Bytes body = responseData_;
    requestDecodeOperation = APIClient::networkRecordVideo_decodeVideoPlayinfo(
        NSDataDescription(body), Json(), Json(),
        [weak](const Ref<Response>& r, const Json&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            // Ends the loading that getVideoPlayModel started and that stayed up while the outside
            // page was fetched.
            me->hideLoading();
            me->requestDecodeOperation.reset();
            if (r->code != ResponseCodeSuccess) {
                me->playerVC->showScreenShotView();
                me->showMessage(r->message, me->view());
                return;
            }
            LoadFailedView::hideFailedViewForView(me->view());
            auto model = VideoPlayerModel::initWithLeTVDictionary(r->result);
            me->fillPlayModel(model);
            me->handOver(model, VideoDefinitionTypeNone);
        },
        [weak, body](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            me->hideLoading();
            me->requestDecodeOperation.reset();
            // The reload sends the same body again.
            me->showFailedView([weak, body] {
                auto page = weak.lock();
                if (!page) return;
                page->showLoading();
                page->responseData_ = body;
                page->decodeVideoPlayinfo();
            });
        });
}

// Builds the player's model from a downloaded lesson without asking the server. Values missing
// from the task are passed as JSON null.
void VideoCourseViewController::setPlayerWithTask(const Ref<VXPDownloadTask>& task) {
    auto info = task->lessonInfo();
    auto model = make<VideoPlayerModel>();
    model->lessonCount = std::to_string(lessons_.size());
    model->title = info->lessonName ? Json(*info->lessonName) : Json();
    model->index = info->index ? Json(*info->index) : Json();
    model->videoCourseId = std::to_string(info->courseNumber);
    model->vid = info->videoInfo && info->videoInfo->vid ? Json(*info->videoInfo->vid) : Json();
    model->videoName = info->courseName ? Json(*info->courseName) : Json();
    auto path = task->videoPlayingFilePath();
    // getVideoPlayModel saw a path half a second earlier, but it is asked for again here, so it is
    // checked again before use.
    if (!path) {
        showMessage("本地课程地址为空", playerVC->view());
        return;
    }
    std::string address = NSURL::fileURLWithPath(*path)->absoluteString();
    unsigned long definition = VideoDefinitionTypeNone;
    // The file holds one definition, so just the matching address is filled: 2 for super, 1 for
    // high and 0 for low. Any other value leaves all three empty and the definition at none.
    switch (info->definitionType) {
        case 2: model->superVideoUrlString = address, definition = VideoDefinitionTypeSuper; break;
        case 1: model->highVideoUrlString = address, definition = VideoDefinitionTypeHigh; break;
        case 0: model->lowVideoUrlString = address, definition = VideoDefinitionTypeLow; break;
        default: break;
    }
    model->screenShotUrlString = info->lessonImageUrl ? Json(*info->lessonImageUrl) : Json();
    handOver(model, definition);
    // A local file has a single definition, so there is nothing to switch to.
    if (playerVC->bigScreenView) playerVC->bigScreenView->setDefinitionBtnUserEnabled(false);
}

// Where all three routes end. The model always reaches the player, in its current screen size, but
// playback starts just when autoPlay_ is set and this page is on top, so a reply arriving under
// another page makes no sound. Starting also brings the lesson tab to the front.
void VideoCourseViewController::handOver(const Ref<VideoPlayerModel>& model, unsigned long definition) {
    playerVC->setVideoModel(model, definition, playerVC->screenType());
    auto nav = navigationController();
    if (autoPlay_ && nav && nav->topViewController() == self<UIViewController>()) {
        playerVC->playOrPause();
        selectTab(1);
    }
}

// Clears the player and selects the list's current lesson again, which goes through the purchase
// check and fetches the play address anew.
void VideoCourseViewController::replayCurrentLesson() {
    if (playerVC->contentURL()) playerVC->clearPlayer();
    selectedVideoLessonWithIndex(lessonListVC->selectedIndex());
}

void VideoCourseViewController::selectTab(long index) {
    if (pageVC) pageVC->setSelectIndex(index);
}

// Has to agree with the cases of the page lookup and the titles below; a fourth tab needs an entry
// in each.
long VideoCourseViewController::numberOfPages(const Ref<VXPageViewController>&) { return 3; }

Ref<UIViewController> VideoCourseViewController::pageViewController_viewControllerForPageIndex(const Ref<VXPageViewController>&,
                                                                                               long index) {
    switch (index) {
        case 0: return summaryVC;
        case 1: return lessonListVC;
        case 2: return commentVC;
        default: return nullptr;
    }
}

std::string VideoCourseViewController::pageViewController_titleForPageIndex(const Ref<VXPageViewController>&, long index) {
    static const char* titles[] = {"详情", "目录", "评价"};
    // The bounds are checked before the array is read, so an index outside 0 to 2 gives an empty
    // title.
    return index >= 0 && index < 3 ? titles[index] : "";
}

std::optional<long> VideoCourseViewController::widthOfButtonMargin(const Ref<VXPageViewController>&) {
    // Scales a margin of 60 on a 320 wide screen to the actual width and cuts off the fraction:
    // 375 gives 70.3, returned as 70.
    return long(courseScreenShortSide() * 60 / 320);
}
