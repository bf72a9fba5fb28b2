// The course page's actions: join, buy and the visitor purchase; the favourite, the share and
// the download rights of the bottom bar; sending an evaluation.

#include "video/course/VideoCourseViewController.h"

#include "app/Base/UserDefaultTool.h"
#include "ui/widgets/TutorialView.h"
#include "platform/uikit/images/UIImageView.h"
#include "network/api/APIClient+Account.h"
#include "network/api/APIClient+Course.h"
#include "network/api/APIClient+Teacher.h"
#include "network/api/APIClient+VideoCourse.h"
#include "platform/foundation/storage/NSUserDefaults.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/sdk/analytics/AnalyticsSDK.h"
#include "platform/uikit/alerts/UIAlertController.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIWindow.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "app/Base/Model/OrganizationModel.h"
#include "routing/VXSURLScheme.h"
#include "routing/bridge/WebPageServices.h"
#include "ui/base/ScreenKeys.h"
#include "ui/base/hud/HUDView.h"
#include "ui/base/hud/LoadFailedView.h"
#include "video/VideoPlayer/Views/VXScreenViews.h"
#include "video/cache/VXMyVideoCacheMoreContentView.h"
#include "video/course/VideoCouresSummaryViewController.h"
#include "video/course/VideoLessonListViewController.h"
#include "video/player/PKMoviePlayerController.h"

namespace {
// Counts from a press that starts a lesson. When the time is up joinCourse recomputes the whole
// bar instead of just enabling the button, because by then the button's proper state may be a
// disabled one.
constexpr double kJoinLockSeconds = 4;
// The server's answer to adding a course that is already a favourite.
constexpr long kAlreadyFavourite = 3000;

// Turns an empty text into nullopt, so that value_or at the call sites falls back to the built-in
// wording for a blank entry instead of showing an empty title.
std::optional<std::string> touristText(const Json& tourist, const char* key) {
    auto text = jsonText(tourist, key);
    if (text.empty()) return std::nullopt;
    return text;
}
}  // namespace

// --- join, buy, visitor purchase

void VideoCourseViewController::logAction(std::function<void()> after) { loginAction(std::move(after)); }

// Carries out the step that videoCourseJoinStep picks from the account type, the price and the
// three ownership flags. Nothing happens while the summary holds no course. applyDetail calls this
// again after a login, so the step is then picked afresh from the flags of the new reply.
void VideoCourseViewController::joinCourse() {
    auto course = courseModel();
    if (!course) return;
    // The price arrives as text. A missing one is read as "0" and one that does not parse becomes
    // 0, so both go on as a price of zero.
    double price = jsonAsDouble(Json(course->price.value_or("0"))).value_or(0);
    auto weak = weakSelf<VideoCourseViewController>();
    switch (videoCourseJoinStep(UserDefaultTool::shareInstance()->accountType(), price, has_add_course_, has_buy_course_,
                                within_expire_)) {
        case VideoJoinStep::VisitorAlert: return showVisitorAlert();
        case VideoJoinStep::PlaySelected: return playSelectedLesson();
        case VideoJoinStep::LoginThenReload:
            // The flag has to be up before the request goes out: applyDetail looks at it when the
            // reply arrives and, if the account has not added the course yet, comes back into
            // joinCourse. The weak pointer covers a page closed during the login.
            return logAction([weak] {
                if (auto me = weak.lock()) me->isLoginJoinCourse_ = true, me->requestVideoCourseDetail();
            });
        case VideoJoinStep::Buy: return buyVideoCourse();
        case VideoJoinStep::AddFree: return addVideoCourse();
        case VideoJoinStep::PlayWhenIdle: {
            auto movie = playerVC->playerControl;
            bool stopped = !movie || movie->playbackState() == PKMoviePlaybackStateStopped;
            // Idle means no address being fetched, no outside page being decoded, and a player
            // that is absent or stopped. A paused lesson is not idle, so a press then leaves it as
            // it is.
            if (requestFetchOperation || requestDecodeOperation || !stopped) return;
            // A second press while the lesson starts does nothing.
            joinBtn->userInteractionEnabled = false;
            // Lifts the lock by working out the button's state again from the current flags, which
            // also restores the right title. The timer holds the page weakly, so closing the page
            // within the four seconds does not keep it alive.
            dispatch_after(dispatch_time(DISPATCH_TIME_NOW, int64_t(kJoinLockSeconds * NSEC_PER_SEC)), dispatch_get_main_queue(),
                           [weak] {
                               if (auto me = weak.lock()) me->handleDataToUpdateBottomView();
                           });
            return playSelectedLesson();
        }
    }
}

void VideoCourseViewController::playSelectedLesson() { lessonListVC->playSelectedVideoLesson(); }

// Offers an anonymous buyer three ways on: log in and continue the join, register a visitor
// account, or cancel. Both purchase paths end in a new detail request with a flag set, and
// applyDetail picks the join up from there.
void VideoCourseViewController::showVisitorAlert() {
    auto params = UserDefaultTool::shareInstance()->onlineParamObj();
    // The parameters or their app_review part may be absent. A null object then takes their place,
    // and each text has its own built-in fallback.
    Json tourist = params && params->app_review ? params->app_review->tourist : Json();
    auto alert = UIAlertController::alertControllerWithTitle(
        touristText(tourist, "title").value_or("以游客身份购买课程，仅限当前设备观看，建议登录Quorvel购买。"), std::nullopt,
        UIAlertControllerStyleAlert);
    auto weak = weakSelf<VideoCourseViewController>();
    alert->addAction(UIAlertAction::actionWithTitle(touristText(tourist, "user_mode").value_or("登录Quorvel购买（推荐）"),
                                                    UIAlertActionStyleDestructive, [weak](const Ref<UIAlertAction>&) {
                                                        auto me = weak.lock();
                                                        if (!me) return;
                                                        // The page is locked twice, once for the tap and
                                                        // once for the end of the login, because it may
                                                        // close between the two. Capturing the locked page
                                                        // here instead would keep it alive for as long as
                                                        // the login is open.
                                                        me->logAction([weak] {
                                                            if (auto page = weak.lock())
                                                                page->isLoginJoinCourse_ = true, page->requestVideoCourseDetail();
                                                        });
                                                    }));
    alert->addAction(UIAlertAction::actionWithTitle(touristText(tourist, "tourist_mode").value_or("游客身份购买"),
                                                    UIAlertActionStyleDefault, [weak](const Ref<UIAlertAction>&) {
                                                        if (auto me = weak.lock()) me->makeVisitorAccount();
                                                    }));
    alert->addAction(UIAlertAction::actionWithTitle("取消购买", UIAlertActionStyleCancel, nullptr));
    presentViewController(alert, true, nullptr);
}

// Registers a visitor account, stores what the reply brings and reloads the detail. The purchase
// itself goes on in visitorJoinCourse, which applyDetail calls once the new flags are in. A
// refusal or a failed request leaves the page as it was.
void VideoCourseViewController::makeVisitorAccount() {
    auto weak = weakSelf<VideoCourseViewController>();
    APIClient::networkRegisterVisitorSuccess(
        [weak](const Ref<Response>& r, const Json&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me || r->code != ResponseCodeSuccess) return;
            const Json& result = r->result;
            // An empty token is handed on as nullopt, so the receiver can tell a token that was
            // not sent from a real one.
            auto text = [&](const char* key) -> std::optional<std::string> {
                auto value = jsonText(result, key);
                return value.empty() ? std::nullopt : std::optional<std::string>(value);
            };
            // The account is stored before the detail is requested again, because the request is
            // meant to be answered for the visitor and not for the state before the registration.
            UserDefaultTool::shareInstance()->fillVisitorToken(text("auth_token"), text("im_token"), jsonValue(result, "user"));
            me->isVisitorJoinCourse_ = true;
            me->requestVideoCourseDetail();
        },
        [](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {});
}

// The second half of a visitor purchase, run from applyDetail on the flags of the fresh reply. It
// has its own decision function, which may give no step at all; then nothing happens. Any step
// other than buying or adding plays the selected lesson.
void VideoCourseViewController::visitorJoinCourse() {
    auto course = courseModel();
    if (!course) return;
    double price = jsonAsDouble(Json(course->price.value_or("0"))).value_or(0);
    auto step = videoCourseVisitorStep(UserDefaultTool::shareInstance()->accountType(), price, has_add_course_, has_buy_course_,
                                       within_expire_);
    if (!step) return;
    if (*step == VideoJoinStep::Buy) return buyVideoCourse();
    if (*step == VideoJoinStep::AddFree) return addVideoCourse();
    playSelectedLesson();
}

// Adds a free course to the account. The progress HUD carries the outcome on an answer; a failed
// request removes it and puts up the failure view, whose reload runs this method again.
void VideoCourseViewController::addVideoCourse() {
    AnalyticsSDK::shared()->event("VideoPage_AddFree");
    auto hud = HUDView::showMessag("", view());
    // The callbacks hold the HUD weakly, so a request still under way does not keep it alive, and
    // each use has to check that it is still there.
    Weak<HUDView> weakHud = hud;
    auto weak = weakSelf<VideoCourseViewController>();
    APIClient::networkVideoCourseAddFree_videoCourseId(
        videoCourseId_,
        [weak, weakHud](const Ref<Response>& r, const Json&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            auto hud = weakHud.lock();
            if (!me) return;
            if (r->code != ResponseCodeSuccess) {
                if (hud) hud->showError(r->message);
                return;
            }
            LoadFailedView::hideFailedViewForView(me->view());
            // Set here without waiting for the server's next reply, so the bar update a few lines
            // below shows the joined state at once. The refresh started in between confirms it
            // later through applyDetail.
            me->has_add_course_ = true;
            if (hud) hud->showSuccess("加入视频课成功！\n可在“我的课程”中继续学习该课程！");
            me->forcedToRefresh();
            me->handleDataToUpdateBottomView();
        },
        [weak, weakHud](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            // The HUD goes first, and before the page check, so that it does not stay above the
            // failure view or outlast a page that has closed.
            if (auto hud = weakHud.lock()) hud->hide(true);
            auto me = weak.lock();
            if (!me) return;
            me->showFailedView([weak] {
                if (auto page = weak.lock()) page->addVideoCourse();
            });
        });
}

// Pushes a web page made through its registered key. If no page can be made, or this page is not
// inside a navigation controller, the call does nothing.
void VideoCourseViewController::openWebPage(const std::string& url) {
    auto page = kBaseWebViewController.make(url, "", true);
    auto nav = navigationController();
    if (page && nav) nav->pushViewController(page, true);
}

// Chooses between a new payment and an order that exists already. The order id and both addresses
// come from the last detail reply, so an empty id means that reply named no order and the payment
// page opens directly.
void VideoCourseViewController::buyVideoCourse() {
    if (orderId_.empty()) return openWebPage(payUrlString_);
    auto alert = UIAlertController::alertControllerWithTitle(std::string(), "该视频课订单已存在，是否前往支付？",
                                                             UIAlertControllerStyleAlert);
    auto weak = weakSelf<VideoCourseViewController>();
    alert->addAction(UIAlertAction::actionWithTitle("取消", UIAlertActionStyleCancel, nullptr));
    alert->addAction(UIAlertAction::actionWithTitle("查看订单", UIAlertActionStyleDefault, [weak](const Ref<UIAlertAction>&) {
        // The address is read at the tap and not when the alert is built, so a detail reply that
        // arrives while the alert is open is taken into account.
        if (auto me = weak.lock()) me->openWebPage(me->orderUrlString_);
    }));
    presentViewController(alert, true, nullptr);
}

// Reloads the detail after a join or an evaluation without disturbing the lesson being played. It
// relies on two flags that applyCourseLessons reads when the reply comes, so both have to be set
// before the request.
void VideoCourseViewController::forcedToRefresh() {
    // The tab on screen shows the loading; the detail's own indicator only over the summary.
    long shown = pageVC ? pageVC->selectIndex() : 0;
    // Tab 2 holds the evaluations and tab 0 the summary. On tab 1 the flag keeps whatever value it
    // had.
    if (shown == 2) isShowLoading_ = false;
    else if (shown == 0) isShowLoading_ = true;
    // Good for one reply: applyCourseLessons clears it after reloading the summary and sets
    // isShowLoading_ back to true, so the next ordinary request loads everything again.
    isCommentToRefreshed_ = true;
    requestVideoCourseDetail();
}

// --- favourite, share, download

void VideoCourseViewController::setFavouriteShown(bool selected) {
    // Changes what the two buttons show and leaves hasFavorite_ alone, which applyDetail sets from
    // the server's reply. The big-screen view and its button may not exist, hence the check on
    // both.
    collectionBtn->setSelected(selected);
    if (playerVC->bigScreenView && playerVC->bigScreenView->collectionBtn)
        playerVC->bigScreenView->collectionBtn->setSelected(selected);
}

// A sender that is not a button turns into null here, and collectionCourse stops on null before it
// sends anything.
void VideoCourseViewController::collectionAction(const Ref<NSObject>& sender) {
    collectionCourse(std::dynamic_pointer_cast<UIButton>(sender));
}

// Toggles the favourite before the server has answered: the buttons flip at once and the answer
// either confirms this or puts them back. The pressed button's selected state, not hasFavorite_,
// decides between adding and removing. An anonymous user logs in first and the method then starts
// again from the top.
void VideoCourseViewController::collectionCourse(const Ref<UIButton>& button) {
    AnalyticsSDK::shared()->event("VideoPage_Collect");
    auto weak = weakSelf<VideoCourseViewController>();
    if (UserDefaultTool::shareInstance()->isAnonymous()) {
        Weak<UIButton> pressed = button;
        return logAction([weak, pressed] {
            if (auto me = weak.lock()) me->collectionCourse(pressed.lock());
        });
    }
    if (videoCourseId_.empty() || !button) return;
    auto hud = HUDView::showMessag("", view());
    Weak<HUDView> weakHud = hud;
    // Read before the flip, because the choice of request and the state to fall back to both
    // depend on what the button showed when it was pressed.
    const bool wasFavourite = button->isSelected();
    setFavouriteShown(!wasFavourite);
    // A refusal puts both buttons back; a kept favourite (already one) stays shown.
    auto refused = [weak, weakHud](bool shown, const std::string& message) {
        if (auto me = weak.lock()) me->setFavouriteShown(shown);
        if (auto hud = weakHud.lock()) hud->showError(message);
    };
    auto answered = [weakHud, refused, wasFavourite](const Ref<Response>& r, const Json&, const Ref<VXCNRequestParams>&) {
        if (r->code == ResponseCodeSuccess) {
            if (auto hud = weakHud.lock()) hud->showSuccess(r->message);
            return;
        }
        // A refused removal goes back to selected, since wasFavourite is true. A refused addition
        // goes back to unselected, except for code 3000: there wasFavourite is false but the
        // course is a favourite already, so the button stays selected.
        refused(wasFavourite || r->code == kAlreadyFavourite, r->message);
    };
    if (wasFavourite) {
        APIClient::networkPostStudentCenterNewDelFavoriteWithNumber(
            videoCourseId_, "4", answered, [refused](const Ref<NSError>& error, const Ref<VXCNRequestParams>&) {
                // The removal failed, so the course counts as a favourite still. An error without
                // a description gets a fixed text, so the HUD is not left blank.
                refused(true, error && !error->localizedDescription.empty() ? error->localizedDescription : "请求失败");
            });
        return;
    }
    Json payload{{"number", videoCourseId_}, {"fav_status", hasFavorite_ ? "1" : "0"}, {"type", "4"}};
    APIClient::networkPostStudentCenterNewAddFavoriteWithPayload(
        payload, answered, [refused](const Ref<NSError>& error, const Ref<VXCNRequestParams>&) {
            refused(false, error ? error->localizedDescription : "");
        });
}

// There is nothing to share until a detail reply has brought share information, and an empty
// object counts as none. The sharing itself is a hook on the web page services; when it is not
// set, the press ends here.
void VideoCourseViewController::shareCourse() {
    if (shareInfo_.is_null() || (shareInfo_.is_object() && shareInfo_.empty())) return;
    AnalyticsSDK::shared()->event("VideoPage_Share");
    if (auto& share = WebPageServices::shareInstance()->shareMultContent) share(shareInfo_, self<UIViewController>());
}

void VideoCourseViewController::downloadBtnAction(const Ref<NSObject>&) {
    auto weak = weakSelf<VideoCourseViewController>();
    if (UserDefaultTool::shareInstance()->isAnonymous()) {
        // After the login the page shows the signed-in state; the panel waits for a new press.
        return logAction([weak] {
            if (auto me = weak.lock()) me->requestVideoCourseDetail();
        });
    }
    // Anonymous presses have returned above, so this event counts the presses of signed-in users.
    AnalyticsSDK::shared()->event("VideoPage_DownloadIcon");
    showNoticeInfo();
}

// Opens the cache panel if the user's rights allow it, and otherwise says what is needed first.
// The answer rests on the flags of the last detail reply, plus has_add_course_ as a free join sets
// it.
void VideoCourseViewController::showNoticeInfo() {
    auto course = courseModel();
    if (!course) return;
    // A missing or unreadable value counts as not free, so in doubt the course is handled as a
    // paid one.
    bool isFree = jsonAsBool(Json(course->is_free.value_or("0"))).value_or(false);
    switch (videoCourseDownloadRight(isFree, has_add_course_, has_buy_course_, within_expire_)) {
        case VideoDownloadRight::JoinFirst: return showMessage("加入课程后才能加入缓存哦", view());
        case VideoDownloadRight::BuyFirst: return showMessage("购买课程才能加入缓存哦", view());
        case VideoDownloadRight::Open: return showDownLoadView();
    }
}

// The one-time guide to the "缓存" button: shown on each appearance until it is tapped away.
void VideoCourseViewController::showDownloadGuideIfNeeded() {
    constexpr const char* kShownKey = "firstShowDownLoad2";
    constexpr CGFloat kWidth = 185, kHeight = 139, kLeftOfButton = 145;
    if (!downloadBtn || NSUserDefaults::standardUserDefaults()->boolForKey(kShownKey)) return;
    // viewWillAppear runs this on each appearance. Without the check, coming back while the guide
    // is still up would lay a second overlay over the first.
    if (!TutorialView::allHUDsForView(view()).empty()) return;
    CGRect button = downloadBtn->convertRectToView(downloadBtn->bounds(), view());
    auto guide = make<UIImageView>(UIImage::imageNamed("img_help_hc_n.png"));
    // The button's frame is first converted from the bottom bar to page coordinates. On a page 375
    // wide the button spans 170 to 245 with its middle at 207.5, so the guide starts at 62.5 and
    // ends at 247.5, with its lower edge on the page's lower edge.
    guide->setFrame(CGRectMake(CGRectGetMidX(button) - kLeftOfButton, view()->bounds().size.height - kHeight, kWidth, kHeight));
    guide->accessibilityIdentifier = "video.download-guide";
    auto overlay = TutorialView::showTutorialViewAddedTo(view(), guide);
    if (!overlay) return;
    auto weak = weakSelf<VideoCourseViewController>();
    overlay->dismissBlock = [weak] {
        // Stored outside the page check, so the tap is remembered even if the page has gone by
        // then.
        NSUserDefaults::standardUserDefaults()->setBool(true, kShownKey);
        if (auto me = weak.lock()) TutorialView::hideRecordViewForView(me->view());
    };
}

// Builds the panel anew on each call, so it takes the current lessons, validity and course data,
// and slides it up to the player's lower edge. With a page 568 high and the player ending at 200,
// it is 368 high and moves from y 568 to y 200.
void VideoCourseViewController::showDownLoadView() {
    CGSize size = view()->bounds().size;
    CGFloat top = CGRectGetMaxY(playerVC->view()->frame());
    if (cacheView) cacheView->removeFromSuperview();
    cacheView = make<VXMyVideoCacheMoreContentView>(CGRectMake(0, size.height, size.width, size.height - top),
                                                    VXMyVideoCacheMoreContentView::kPanel);
    cacheView->setBackgroundColor(UIColor::whiteColor());
    cacheView->setExpire_time(jsonAsLong(Json(expire_time_)).value_or(0));
    cacheView->setDataList(lessonListVC->videoLessonList());
    cacheView->setCourseDetailDict(cacheViewCourseDict_);
    auto weak = weakSelf<VideoCourseViewController>();
    cacheView->setCloseBtnBlock([weak] {
        if (auto me = weak.lock()) me->hideDownLoadView();
    });
    view()->addSubview(cacheView);
    // The animation works on this very panel through its own reference, whatever happens to the
    // member in the meantime.
    auto panel = cacheView;
    UIView::animateWithDuration(0.5, [panel, top] {
        auto frame = panel->frame();
        frame.origin.y = top;
        panel->setFrame(frame);
    });
}

// Slides the panel out below the page and takes it away once the movement has ended. Calling it
// without a panel does nothing.
void VideoCourseViewController::hideDownLoadView() {
    auto panel = cacheView;
    if (!panel) return;
    CGFloat bottom = view()->bounds().size.height;
    auto weak = weakSelf<VideoCourseViewController>();
    UIView::animateWithDuration(
        0.5,
        [panel, bottom] {
            auto frame = panel->frame();
            frame.origin.y = bottom;
            panel->setFrame(frame);
        },
        [weak, panel](bool) {
            panel->removeFromSuperview();
            // A new panel may have been opened during the half second of the slide. The comparison
            // keeps this completion from dropping that newer one from the member.
            if (auto me = weak.lock(); me && me->cacheView == panel) me->cacheView.reset();
        });
}

// A teacher's own address takes precedence and goes through the URL scheme handler. Without one
// the details page is opened by number, with an empty text if the number is missing.
void VideoCourseViewController::selectedTeacherWithVideoTeacherModel(const Ref<VideoTeacherModel>& teacher) {
    if (!teacher) return;
    if (teacher->url && !teacher->url->empty()) {
        VXSURLScheme::sendTotarget_handleWithUrl(self<NSObject>(), *teacher->url);
        return;
    }
    auto page = kTeacherDetailsAViewController.make(teacher->number.value_or(""), 0L);
    if (auto nav = navigationController(); page && nav) nav->pushViewController(page, true);
}

// Unlike a teacher, an organization has no page to fall back on here, so without an address the
// tap does nothing.
void VideoCourseViewController::selectedOrganizationWithOrganizationModel(const Ref<OrganizationModel>& organization) {
    if (organization && organization->url && !organization->url->empty())
        VXSURLScheme::sendTotarget_handleWithUrl(self<NSObject>(), *organization->url);
}

// --- evaluation

void VideoCourseViewController::sendEvaluateInfoWith(const std::string& text, long startNumber, bool isAnonymity) {
    // An empty text from the check means the evaluation may be sent; anything else is the reason
    // shown to the user, and no request goes out.
    auto refusal = videoEvaluationRefusal(startNumber, text);
    if (!refusal.empty()) {
        auto window = UIApplication::sharedApplication()->keyWindow();
        // The key window is preferred, with the page's view as the fallback. The cast gives both
        // branches of the conditional the same type.
        HUDView::showMessage(refusal, window ? std::static_pointer_cast<UIView>(window) : view(), 3.0);
        return;
    }
    auto hud = HUDView::showMessag("", view());
    Weak<HUDView> weakHud = hud;
    auto weak = weakSelf<VideoCourseViewController>();
    // The operation is kept so the destructor can cancel it, and both callbacks clear it. An empty
    // purchase id is sent as JSON null and not as an empty text.
    requestAddCommentOperation = APIClient::networkAddVideoCommentWithPurchase_id(
        purchase_id_video_.empty() ? Json() : Json(purchase_id_video_), text, startNumber, videoCourseId_, isAnonymity ? 1 : 0,
        [weak, weakHud](const Ref<Response>& r, const Json&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            auto hud = weakHud.lock();
            if (!me) return;
            me->requestAddCommentOperation.reset();
            if (r->code != ResponseCodeSuccess) {
                if (hud) hud->hide(true);
                // The form is left open after a refusal, so the user can change the evaluation and
                // send it again.
                me->showMessage(r->message, me->view());
                return;
            }
            if (hud) hud->showSuccess(r->message);
            if (me->evaluateView) me->evaluateView->dissmiss();
            // Comes after the form is dismissed. It reloads the summary through the one-time
            // refresh flag, so a lesson that is playing goes on.
            me->forcedToRefresh();
        },
        [weak, weakHud](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            if (auto hud = weakHud.lock()) hud->hide(true);
            if (auto me = weak.lock()) me->requestAddCommentOperation.reset();
        });
}
