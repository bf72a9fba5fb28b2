/*
 * Keeps one shared badge that asks the server for a live-lesson record and shows it over the tab
 * roots. Login, logout, the application becoming active and a tab root appearing lead to
 * checkCourses, which polls for a logged-in user and removes the badge for an anonymous one. A
 * good reply goes through handleReply to showWithData, which fills the subviews, and its interval
 * sets the timer that calls polling again. The timer and timeInterval change together, 0 meaning
 * that no timer runs. Going to the background or to a screen that is no tab root stops the timer
 * until the next checkCourses.
 */
#include "live/VXLiveCourseFloatView.h"

#include <algorithm>
#include <array>

#include "app/Base/AppNotifications.h"
#include "app/Base/UserDefaultTool.h"
#include "foundation/common/VXTimer.h"
#include "network/api/APIClient+Account.h"
#include "network/core/Response.h"
#include "platform/foundation/coding/Json.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/foundation/threads/NSRunLoop.h"
#include "platform/net/image/UIImageView+WebCache.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/events/UITapGestureRecognizer.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/controllers/UITabBarController.h"
#include "platform/uikit/UIWindow.h"
#include "routing/VXSURLScheme.h"
#include "ui/base/detail/GIFImageView.h"

namespace {

constexpr CGFloat kFloatSide = 50;
// These are compared with className() as text, so a tab root whose class is renamed must be
// renamed here too, or the badge treats it as an ordinary screen.
constexpr std::array<const char*, 4> kFloatTabRoots = {"HomeViewController", "CategoriesViewController", "DiscoverViewController",
                                                       "NewMyprofileViewController"};

bool isTabRoot(const Ref<UIViewController>& screen) {
    return screen && std::find(kFloatTabRoots.begin(), kFloatTabRoots.end(), screen->className()) != kFloatTabRoots.end();
}

// Every field of the record is read as a text; a missing or null one is none.
std::optional<std::string> bellText(const Ref<Json>& record, const char* key) {
    return record ? jsonAsText(jsonValue(*record, key)) : std::nullopt;
}

}  // namespace

Ref<VXLiveCourseFloatView> VXLiveCourseFloatView::shareInstance() { return Singletons::shared<VXLiveCourseFloatView>(); }

VXLiveCourseFloatView::~VXLiveCourseFloatView() {
    if (timer) timer->invalidate();
    // op is weak: once the request is gone, lock() gives null and there is nothing to cancel.
    if (auto pending = op.lock()) pending->cancel();
    NSNotificationCenter::defaultCenter()->removeObserver(this);
}

void VXLiveCourseFloatView::didInit() {
    VXFloatHelpView::didInit();
    const CGSize screen = UIScreen::mainScreen()->bounds().size;
    // On a 375 by 667 screen this is the point (340, 518).
    setPoint(CGPointMake(screen.width - 35, screen.height - 149));
    setSize(CGSizeMake(kFloatSide, kFloatSide));
    setEdgeInset(UIEdgeInsetsMake(20, 0, 0, 0));
    setAttachBound(false);
    setBounces(false);
    // The subviews must exist before the notifications are registered, because a notification can
    // lead to loadViewData, which uses them without a null check.
    setUpView();
    registerNotifiaction();
}

// Only control takes taps. The views over it have interaction switched off, and the GIF view is
// covered by its disabled parent, so a touch anywhere on the badge falls through to control's
// recognizer.
void VXLiveCourseFloatView::setUpView() {
    control = make<UIView>(CGRectMake(0, 0, kFloatSide, kFloatSide));
    control->addGestureRecognizer(
        make<UITapGestureRecognizer>(self<VXLiveCourseFloatView>(), &VXLiveCourseFloatView::controlAction));
    addSubview(control);

    avatorImageViewContain = make<UIView>(CGRectMake(0, 1, 44, 44));
    avatorImageViewContain->userInteractionEnabled = false;
    avatorImageView = make<UIImageView>();
    avatorImageView->contentMode = UIViewContentModeScaleAspectFill;
    avatorImageView->userInteractionEnabled = false;
    playImageViewContainView = make<UIImageView>();
    playImageViewContainView->setBackgroundColor(UIColor::colorWithWhite(0, 0.2));
    playImageViewContainView->contentMode = UIViewContentModeScaleAspectFit;
    playImageViewContainView->userInteractionEnabled = false;
    playImageView = make<GIFImageView>(CGRectMake(0, 0, 22, 12));
    playImageView->setImage(GIFImageView::gifImageNamed("ic_play@2x.gif"));
    imageView = make<UIImageView>(CGRectMake(0, 0, 46, 46));
    imageView->setImage(UIImage::imageNamed("ic_quick_round"));
    imageView->contentMode = UIViewContentModeScaleAspectFit;
    imageView->userInteractionEnabled = false;

    control->addSubview(avatorImageViewContain);
    avatorImageViewContain->addSubview(avatorImageView);
    avatorImageViewContain->addSubview(playImageViewContainView);
    playImageViewContainView->addSubview(playImageView);
    control->addSubview(imageView);

    const CGRect c = control->bounds();
    // The 46-point ring is centred across the 50-point control, at (25, 23). The 44-point avatar
    // circle takes the same centre, which replaces its first origin and leaves one point of ring
    // on each side.
    imageView->setCenter(CGPointMake(CGRectGetMidX(c), imageView->center().y));
    avatorImageViewContain->setCenter(imageView->center());
    avatorImageViewContain->layer()->cornerRadius = avatorImageViewContain->frame().size.width / 2;
    // The corner radius alone does not cut the subviews; clipping makes the avatar and the overlay
    // round as well.
    avatorImageViewContain->setClipsToBounds(true);
    avatorImageView->setFrame(avatorImageViewContain->bounds());
    playImageViewContainView->setFrame(avatorImageViewContain->bounds());
    // Read after the overlay has its frame: the centre is then (22, 22), and the GIF sits at (22,
    // 24).
    const CGPoint mid = playImageViewContainView->center();
    playImageView->setCenter(CGPointMake(mid.x, mid.y + 2));

    textBtn = UIButton::buttonWithType(UIButtonTypeCustom);
    // The strip runs from y 35 to y 52, two points past control's lower edge; the title's bottom
    // inset of 2 lifts the text by about as much as needed to keep it off that edge.
    textBtn->setFrame(CGRectMake(1, c.size.height - 15, c.size.width - 2, 17));
    textBtn->setBackgroundColor(UIColor::clearColor());
    textBtn->contentHorizontalAlignment = UIControlContentHorizontalAlignmentCenter;
    textBtn->setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
    textBtn->titleLabel()->setFont(UIFont::systemFontOfSize(10));
    textBtn->titleEdgeInsets = UIEdgeInsetsMake(0, 0, 2, 0);
    if (auto strip = UIImage::imageNamed("bg_quick_square"))
        textBtn->setBackgroundImage(strip->resizableImageWithCapInsets(UIEdgeInsetsMake(4, 4, 4, 4)), UIControlStateNormal);
    textBtn->userInteractionEnabled = false;
    control->addSubview(textBtn);
}

void VXLiveCourseFloatView::registerNotifiaction() {
    auto center = NSNotificationCenter::defaultCenter();
    auto me = self<VXLiveCourseFloatView>();
    for (const char* name : {kAppLoginInNotification, kAppLoginOutNotification, UIApplicationDidBecomeActiveNotification})
        center->addObserver(me, &VXLiveCourseFloatView::notified, name);
    // The closure holds the view weakly, so it does not keep the view alive. The timer stopped
    // here comes back through the did-become-active notification above.
    center->addObserver(
        std::static_pointer_cast<NSObject>(me),
        [weak = Weak<VXLiveCourseFloatView>(me)](const NSNotification&) {
            if (auto view = weak.lock()) view->releaseTime();
        },
        UIApplicationDidEnterBackgroundNotification);
}

void VXLiveCourseFloatView::notified(const NSNotification&) { checkCourses(); }

void VXLiveCourseFloatView::checkCourses() {
    if (UserDefaultTool::shareInstance()->isAnonymous()) {
        releaseTime();
        dismiss();
        return;
    }
    polling();
}

void VXLiveCourseFloatView::polling() {
    // A newer poll replaces one still under way, so an older reply does not overwrite a newer one.
    // A failed request, or a code other than 1, leaves the record and the timer as they are.
    if (auto pending = op.lock()) pending->cancel();
    Weak<VXLiveCourseFloatView> weak = self<VXLiveCourseFloatView>();
    op = APIClient::networkStudentCenterCourseswithSuccess(
        [weak](const Ref<Response>& response, const Json&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (me && response && response->code == 1) me->handleReply(response->result);
        },
        [](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {});
}

void VXLiveCourseFloatView::handleReply(const Json& result) {
    showWithData(jsonValue(result, "app_bell"));
    // The server gives the period in milliseconds: 30000 becomes 30 seconds.
    const double seconds = jsonDouble(result, "interval") / 1000;
    // The same period leaves the running timer alone, so its rhythm is not reset by each reply. A
    // new period replaces the timer, and 0 ends the polling until the next checkCourses.
    if (timeInterval != 0 && seconds == timeInterval) return;
    releaseTime();
    if (seconds == 0) return;
    timeInterval = seconds;
    // The common modes let the timer fire while the user is scrolling too.
    timer =
        VXTimer::scheduledTimerWithTimeInterval(seconds, self<NSObject>(), &VXLiveCourseFloatView::polling, NSRunLoopCommonModes);
}

void VXLiveCourseFloatView::releaseTime() {
    if (timer) timer->invalidate();
    timer = nullptr;
    // Must go back to 0 with the timer; otherwise handleReply would take an equal period as
    // already running and start no timer.
    timeInterval = 0;
}

void VXLiveCourseFloatView::showWithData(const Json& record) {
    if (!record.is_object()) {
        dismiss();
        return;
    }
    // Records are compared by value, so a poll that brings nothing new neither reloads the
    // subviews nor shows the badge again. dismiss clears app_bell, which lets the same record be
    // shown afresh later.
    if (app_bell && *app_bell == record) return;
    app_bell = std::make_shared<Json>(record);
    setData(app_bell);
    showInView(nullptr);
}

void VXLiveCourseFloatView::dismiss() {
    app_bell = nullptr;
    VXFloatHelpView::dismiss();
}

void VXLiveCourseFloatView::setData(const Ref<Json>& data) {
    data_ = data;
    loadViewData();
}

void VXLiveCourseFloatView::loadViewData() {
    UIImageView_WebCache::setImageWithURL(avatorImageView, bellText(data_, "teacher_avatar").value_or(""),
                                          UIImage::imageNamed("ic_my_defaultavatar_n"));
    textBtn->setTitle(bellText(data_, "status_text"), UIControlStateNormal);
    // A status other than these two, or none, leaves the overlay as it was.
    const auto status = bellText(data_, "status");
    if (status == "processing") playImageViewContainView->setHidden(false);
    else if (status == "future") playImageViewContainView->setHidden(true);
}

// Gives the top screen of the selected tab's navigation stack, not the tab controller itself. The
// tab controller may be the window's root or the first screen of a root navigation controller;
// null comes back if a link of this chain is absent.
Ref<UIViewController> VXLiveCourseFloatView::getCurrentRootTabController() {
    auto delegate = UIApplication::sharedApplication()->currentDelegate();
    auto window = delegate ? delegate->window() : nullptr;
    Ref<UIViewController> root = window ? window->rootViewController() : nullptr;
    // The root navigation holds the tab bar controller (the application delegate's mainController).
    Ref<UITabBarController> tabs = std::dynamic_pointer_cast<UITabBarController>(root);
    if (auto nav = std::dynamic_pointer_cast<UINavigationController>(root); nav && !tabs && !nav->viewControllers().empty())
        tabs = std::dynamic_pointer_cast<UITabBarController>(nav->viewControllers().front());
    if (!tabs) return nullptr;
    auto selected = std::dynamic_pointer_cast<UINavigationController>(tabs->selectedViewController());
    if (!selected || selected->viewControllers().empty()) return nullptr;
    return selected->viewControllers().back();
}

void VXLiveCourseFloatView::controlAction() {
    const auto url = bellText(data_, "url");
    // Without a URL the tap does nothing, and likewise when no screen is found to open it from.
    if (!url || url->empty()) return;
    auto target = getCurrentRootTabController();
    if (target) VXSURLScheme::sendTotarget_handleWithUrl(target, *url);
}

void VXLiveCourseFloatView::vxLiveHelpViewhandleViewDidAppear(const Ref<UIViewController>& screen) {
    // A null screen counts as no tab root. Here only the timer stops; the badge was already hidden
    // when the tab root began to disappear.
    if (!isTabRoot(screen)) {
        releaseTime();
        return;
    }
    checkCourses();
    setHidden(false);
}

void VXLiveCourseFloatView::vxLiveHelpViewhandleViewWillDisAppear(const Ref<UIViewController>& screen) {
    // Hidden rather than dismissed: app_bell stays, so the badge is back at once when a tab root
    // appears, even before the new poll is answered.
    if (isTabRoot(screen)) setHidden(true);
}
