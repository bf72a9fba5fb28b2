/*
 * Shows the student's teachers as a cover flow of cards with a photo strip along the bottom, or a
 * placeholder when there are none. A signed-in page first draws the cached reply, then its first
 * appearance asks the server, and a successful answer replaces both the cache and the views. The
 * flow pulls its cards from myTeacherListArray through the delegate methods, so the list must be
 * filled before reloadData. Making a card also records the current index, card, chooser and
 * window, which the single-teacher refresh and the course chooser use later. Signing in or out
 * resets this state, and each appearance checks the login again.
 */
#include "me/teachers/MyTeacherViewController.h"

#include <numbers>

#include "account/signin/NonLoginView.h"
#include "app/Base/AppNotifications.h"
#include "app/Base/UserDefaultTool.h"
#include "network/cache/CacheManagerTool.h"
#include "network/api/APIClient+Teacher.h"
#include "network/core/AppConfig.h"
#include "network/core/Response.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/net/KeyValueCache.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/bars/UIBarButtonItem.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/UIWindow.h"
#include "routing/VXSURLScheme.h"
#include "ui/base/ScreenKeys.h"
#include "ui/base/hud/CustomProgressHUD.h"
#include "ui/base/hud/LoadFailedView.h"
#include "ui/base/hud/NoRecordView.h"
#include "ui/base/refresh/RefreshAnimateView.h"
#include "ui/widgets/VXScreenFactor.h"

namespace {

// The flow's settings by device class: cover size, the frame a card is made with, space, angle.
struct FlowLayout {
    CGSize cover, card;
    // The angle is in radians. The strip is the height of the photo strip at the bottom of the
    // page.
    CGFloat space, angle, strip;
};

// Picks the sizes by screen height and scale, testing 480 points first, then the large screens,
// then 568, with the smallest set for the rest. A 2× screen of 375 by 667 gives k = 375 / 320 ≈
// 1.17, so a cover is about 305 by 410 and the angle about 35 degrees instead of 30. Only the
// cover on a 480-point screen depends on flowHeight; the card size never does.
FlowLayout flowLayout(CGFloat flowHeight) {
    auto screen = UIScreen::mainScreen();
    const CGSize size = screen->bounds().size;
    const bool large = (screen->scale() == 2 && size.height == 667) || screen->scale() == 3;
    const double k = size.width / 320;
    if (size.height == 480) return {{208, flowHeight - 100}, {208, 280}, 112, 2 * std::numbers::pi / 15, 60};
    if (large) return {{260 * k, 350 * k}, {260 * k, 350 * k}, 60 * k, k * std::numbers::pi / 6, 60 * k};
    if (size.height == 568) return {{260, 350}, {260, 350}, 60, std::numbers::pi / 6, 60};
    return {{208, 280}, {208, 280}, 48, 2 * std::numbers::pi / 15, 60};
}

Ref<UIColor> flowBackground() { return UIColor::colorWithRed(237 / 255.0, 240 / 255.0, 240 / 255.0, 1); }

}  // namespace

// Ends the three registrations viewDidLoad makes with the notification center.
MyTeacherViewController::~MyTeacherViewController() { NSNotificationCenter::defaultCenter()->removeObserver(this); }

void MyTeacherViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitle("我的老师");
    view()->setBackgroundColor(flowBackground());
    isFirstLoad = true;
    // An anonymous user must not see the list of an earlier account, so the cached one is dropped
    // rather than drawn.
    if (UserDefaultTool::shareInstance()->isAnonymous()) {
        CacheManagerTool::clearMyTeacher();
    } else {
        Json cached = KeyValueCache::sharedCache()->objectForKey(kCacheKey);
        // Anything but a JSON object, such as a missing entry, leaves resultDic null, and
        // viewDidAppear then shows the progress view while the first request runs.
        if (cached.is_object()) {
            resultDic = cached;
            handleDataToUpdateView();
        }
    }
    auto center = NSNotificationCenter::defaultCenter();
    auto me = self<MyTeacherViewController>();
    center->addObserver(me, &MyTeacherViewController::handleLoginOutEvent, kAppLoginOutNotification);
    center->addObserver(me, &MyTeacherViewController::handleLoginInEvent, kAppLoginInNotification);
    center->addObserver(me, &MyTeacherViewController::refreashTheViewNote, kAppRefreashTheView);
    // If the cached list had teachers, their views already exist here; setUpView makes just the
    // missing ones, so this call doesn't build them twice.
    setUpView();
}

void MyTeacherViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    checkLogin();
}

void MyTeacherViewController::viewWillDisappear(bool animated) {
    BaseViewController::viewWillDisappear(animated);
    // The placeholder stands beside the page's view, in the stack's container: it leaves with
    // the page (and comes back with the next appearance's check).
    NonLoginView::dismissAbove(view());
}

// Starts the first load once per login. An anonymous visit returns before isFirstLoad is cleared,
// so the load still happens at the first appearance after signing in.
void MyTeacherViewController::viewDidAppear(bool animated) {
    BaseViewController::viewDidAppear(animated);
    if (UserDefaultTool::shareInstance()->isAnonymous()) return showNonLoginView();
    showLoginView();
    if (!isFirstLoad) return;
    if (resultDic.is_null()) CustomProgressHUD::showInView(view());
    Weak<MyTeacherViewController> weak = weakSelf<MyTeacherViewController>();
    // Queued so that the refresh starts after this callback has returned. The weak reference lets
    // the page go away in the meantime.
    dispatch_async(dispatch_get_main_queue(), [weak] {
        if (auto me = weak.lock()) me->refreshAction();
    });
    isFirstLoad = false;
}

// --- views

void MyTeacherViewController::setUpView() {
    // Safe to call repeatedly: each view is built only while its pointer is null. To apply a new
    // layout or start afresh, removeListViews has to run first.
    const CGSize size = view()->bounds().size;
    const CGFloat width = UIScreen::mainScreen()->bounds().size.width;
    const FlowLayout layout = flowLayout(size.height - top());
    auto me = self<MyTeacherViewController>();
    if (!coverFlowView) {
        coverFlowView = make<SLCoverFlowView>(CGRect{0, top(), width, size.height - top()});
        coverFlowView->setDelegate(me);
        coverFlowView->setBackgroundColor(flowBackground());
        coverFlowView->scrollView->setFrame(coverFlowView->bounds());
        view()->addSubview(coverFlowView);
        coverFlowView->setCoverSize(layout.cover);
        coverFlowView->setCoverSpace(layout.space);
        coverFlowView->setCoverAngle(layout.angle);
        coverFlowView->setCoverScale(1);
    }
    if (!teacherPhotoCoverView) {
        // The flow reaches down to the bottom of the page, so the strip overlaps its last points
        // and is added after it to lie on top.
        teacherPhotoCoverView = make<TeacherPhotoCoverView>(CGRect{0, size.height - layout.strip, width, layout.strip});
        teacherPhotoCoverView->setContentOffset({0, 0});
        teacherPhotoCoverView->bounces = true;
        teacherPhotoCoverView->pagingEnabled = true;
        teacherPhotoCoverView->showsHorizontalScrollIndicator = false;
        teacherPhotoCoverView->photoDelegate = std::static_pointer_cast<TeacherPhotoCoverViewDelegate>(me);
        teacherPhotoCoverView->perNum = 4;
        teacherPhotoCoverView->cellViewWidth = 160 * VXScreenFactor::widthFactor();
        view()->addSubview(teacherPhotoCoverView);
    }
    if (!noTeacherView) {
        noTeacherView = make<NoMyteacherShowView>(CGRect{0, top(), size.width, size.height - top() - 49});
        noTeacherView->noTeacherDelegate = std::static_pointer_cast<NoMyteacherDelegate>(me);
        noTeacherView->setHidden(true);
        view()->addSubview(noTeacherView);
    }
    // These links are renewed on every call, since either view may have just been rebuilt. The
    // strip works on the flow's own scroll view, so the two must be replaced together.
    coverFlowView->setPhotoCoverView(teacherPhotoCoverView);
    coverFlowView->setViewCounts(4);
    teacherPhotoCoverView->scrollView = coverFlowView->scrollView;
}

// Views are detached before the pointers are cleared, because the page's view also holds them and
// would keep showing them.
void MyTeacherViewController::removeListViews() {
    for (const Ref<UIView>& v : {Ref<UIView>(coverFlowView), Ref<UIView>(teacherPhotoCoverView), Ref<UIView>(noTeacherView)})
        if (v) v->removeFromSuperview();
    coverFlowView = nullptr;
    teacherPhotoCoverView = nullptr;
    noTeacherView = nullptr;
}

// refreshBtn is still null when viewDidLoad draws the cached reply, as showLoginView creates it
// later.
void MyTeacherViewController::stopRefreshing() {
    CustomProgressHUD::hideViewForView(view());
    if (refreshBtn) refreshBtn->stopAnimate();
}

// Rebuilds the page from resultDic, which the caller must set first. The old views go, along with
// the chooser and current card that belonged to the old list. With teachers, setUpView runs before
// reloadData because the flow has to exist; without them, just the placeholder is made.
void MyTeacherViewController::handleDataToUpdateView() {
    myTeacherListArray = MyTeacherListModel::initWithNSArrayDic(jsonValue(resultDic, "order_teacher_list"));
    removeListViews();
    chooseClassView = nullptr;
    currentCoverView = nullptr;
    if (!myTeacherListArray.empty()) {
        setUpView();
        coverFlowView->reloadData();
        coverFlowView->setHidden(false);
        teacherPhotoCoverView->setHidden(false);
    } else {
        const CGSize size = view()->bounds().size;
        noTeacherView = make<NoMyteacherShowView>(CGRect{0, top(), size.width, size.height - top()});
        noTeacherView->noTeacherDelegate = std::static_pointer_cast<NoMyteacherDelegate>(self<MyTeacherViewController>());
        noTeacherView->setHidden(true);
        view()->addSubview(noTeacherView);
    }
    stopRefreshing();
    showNoRecordView();
}

// The placeholder is created hidden in both branches above, and this is where it becomes visible,
// provided the list is empty.
void MyTeacherViewController::showNoRecordView() {
    if (myTeacherListArray.empty() && noTeacherView) noTeacherView->setHidden(false);
}

// --- login

void MyTeacherViewController::checkLogin() {
    if (UserDefaultTool::shareInstance()->isAnonymous()) showNonLoginView();
    else showLoginView();
}

void MyTeacherViewController::showNonLoginView() {
    NonLoginView::showWithContent_above("登录后，就可以查看我的老师啦~", view(), self<UIViewController>());
    if (customNavigationItem()) customNavigationItem()->setRightBarButtonItems({}, false);
}

// Runs twice per signed-in appearance, from viewWillAppear and viewDidAppear. The right-hand items
// are emptied before the new button is added, so buttons don't pile up, and refreshBtn refers to
// the newest one.
void MyTeacherViewController::showLoginView() {
    refreshBtn = make<RefreshAnimateView>(CGRect{0, 0, 60, 35});
    refreshBtn->addTarget(self<MyTeacherViewController>(), &MyTeacherViewController::refreshAction, UIControlEventTouchUpInside);
    if (customNavigationItem()) customNavigationItem()->setRightBarButtonItems({}, false);
    addRightBarButtonItem(make<UIBarButtonItem>(std::static_pointer_cast<UIView>(refreshBtn)));
    NonLoginView::dismissAbove(view());
}

// Sends no request itself: the flag makes the next viewDidAppear load, and the null resultDic
// makes it show progress.
void MyTeacherViewController::handleLoginInEvent(const NSNotification&) {
    resultDic = nullptr;
    isFirstLoad = true;
}

void MyTeacherViewController::handleLoginOutEvent(const NSNotification&) {
    Weak<MyTeacherViewController> weak = weakSelf<MyTeacherViewController>();
    dispatch_async(dispatch_get_main_queue(), [weak] {
        auto me = weak.lock();
        if (!me) return;
        // The list is emptied before reloadData below, so numberOfCovers answers 0 and the strip
        // receives the empty list too.
        me->myTeacherListArray.clear();
        me->resultDic = nullptr;
        // The hidden flow must not ask for cards of the emptied list.
        if (me->coverFlowView) {
            me->coverFlowView->setHidden(true);
            me->coverFlowView->reloadData();
        }
        if (me->teacherPhotoCoverView) me->teacherPhotoCoverView->setHidden(true);
        auto nav = me->navigationController();
        // When another screen is on top, the login check waits for this page's next
        // viewWillAppear.
        if (nav && nav->topViewController() == me) me->checkLogin();
    });
}

// --- loading

void MyTeacherViewController::refreshAction() {
    if (refreshBtn) refreshBtn->startAnimate();
    requestServer();
}

void MyTeacherViewController::requestServer() {
    Weak<MyTeacherViewController> weak = weakSelf<MyTeacherViewController>();
    APIClient::networkOrder_myTeacherListWithSuccess(
        [weak](const Ref<Response>& response, const Json&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            if (me->noTeacherView) me->noTeacherView->setHidden(true);
            LoadFailedView::hideFailedViewForView(me->view());
            NoRecordView::hideRecordViewForView(me->view());
            // A reply with another code ends the animation but leaves resultDic, the cache and the
            // cards as they were.
            if (response->code != ResponseCodeSuccess) return me->stopRefreshing();
            me->resultDic = response->result;
            // Stored as received, so that the next viewDidLoad can draw it before the server
            // answers.
            KeyValueCache::sharedCache()->setObject(me->resultDic, kCacheKey);
            me->handleDataToUpdateView();
        },
        [weak](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            me->stopRefreshing();
            auto failed = LoadFailedView::showFailedViewAddedTo(me->view(), me->view()->bounds());
            if (failed)
                failed->reloadBlock = [weak] {
                    if (auto again = weak.lock()) again->refreshAction();
                };
        });
}

void MyTeacherViewController::refreashTheViewNote(const NSNotification&) { refreashTheView(); }

void MyTeacherViewController::refreashTheView() {
    // Also covers an empty list: after a logout, index 0 is not below size 0, and no request is
    // sent.
    if (currentIndex >= myTeacherListArray.size()) return;
    requestServerTheViewWithTeacherId(myTeacherListArray[currentIndex]->teacher_id.value_or(""));
}

void MyTeacherViewController::requestServerTheViewWithTeacherId(const std::string& teacherId) {
    Weak<MyTeacherViewController> weak = weakSelf<MyTeacherViewController>();
    APIClient::networkOrder_myTeacherInfoWithTeacher_id(
        teacherId,
        [weak](const Ref<Response>& response, const Json&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me || response->code != ResponseCodeSuccess) return;
            me->teacherInfoDic = response->result;
            me->handleToUpdateView();
        },
        [](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {});
}

// Puts fresh details on the current card and swaps the first list entry with the same teacher_id,
// so cards made later show them as well. resultDic and the cache keep the earlier list reply.
void MyTeacherViewController::handleToUpdateView() {
    auto model = MyTeacherListModel::initWithDictionary(jsonValue(teacherInfoDic, "order_teacher_info"));
    if (!model) return;
    if (currentCoverView) currentCoverView->setData(model);
    for (auto& entry : myTeacherListArray)
        if (entry->teacher_id == model->teacher_id) {
            entry = model;
            break;
        }
}

// --- the flow and its strip

long MyTeacherViewController::numberOfCovers(const Ref<VXCoverFlowView>&) {
    // The strip gets its data here, whenever the flow asks for the count, which keeps both on the
    // same list.
    if (teacherPhotoCoverView) teacherPhotoCoverView->setData(myTeacherListArray);
    return long(myTeacherListArray.size());
}

Ref<VXCoverCell> MyTeacherViewController::coverFlowView_coverViewAtIndex(const Ref<VXCoverFlowView>&, long index) {
    if (index < 0 || index >= long(myTeacherListArray.size())) return nullptr;
    chooseClassView = nullptr;
    // Index, card and chooser are set together and describe the card made last; refreashTheView
    // asks the server about this index.
    currentIndex = static_cast<unsigned long>(index);
    const FlowLayout layout = flowLayout(coverFlowView ? coverFlowView->bounds().size.height : 0);
    auto card = make<SLCoverView>(CGRect{{0, 0}, layout.card});
    auto entry = myTeacherListArray[size_t(index)];
    card->setData(entry);
    card->setMyTeacherVC(self<UIViewController>());
    currentCoverView = card;
    chooseClassView = make<ChooseClassView>(UIScreen::mainScreen()->bounds());
    chooseClassView->chooseDelegate = std::static_pointer_cast<ChooseClassDelegate>(self<MyTeacherViewController>());
    auto app = UIApplication::sharedApplication();
    auto appDelegate = app ? app->currentDelegate() : nullptr;
    auto appWindow = appDelegate ? appDelegate->window() : nullptr;
    // Prefers the app delegate's window and falls back to the key window. The chooser is later
    // added to it, above the page and its bars.
    window = appWindow ? appWindow : (app ? app->keyWindow() : nullptr);
    card->setCoverDelegate(std::static_pointer_cast<SLCoverViewDelegate>(self<MyTeacherViewController>()));
    chooseClassView->setUpView();
    chooseClassView->setData(entry->course_list);
    return card;
}

// A card without data falls back to the chooser prepared with the last card. With neither a
// chooser nor a living window, nothing is shown.
void MyTeacherViewController::presentTheChooseClassView(const Ref<SLCoverView>& card) {
    // The chooser follows the card whose button was tapped, not the card made last.
    if (card && card->data) {
        chooseClassView = make<ChooseClassView>(UIScreen::mainScreen()->bounds());
        chooseClassView->chooseDelegate = std::static_pointer_cast<ChooseClassDelegate>(self<MyTeacherViewController>());
        chooseClassView->setUpView();
        chooseClassView->setData(card->data->course_list);
    }
    auto shownIn = window.lock();
    if (!chooseClassView || !shownIn) return;
    shownIn->addSubview(chooseClassView);
    const CGSize size = chooseClassView->bounds().size;
    const CGFloat T = chooseClassView->tableHeight();
    Weak<ChooseClassView> weak = chooseClassView;
    UIView::animateWithDuration(ChooseClassView::kSlide, [weak, size, T] {
        // Slides the inner panel up to one point above the bottom edge: with a height of 568 and T
        // of 200, it starts at 283, is 284 high and ends at 567.
        if (auto chooser = weak.lock()) chooser->chooseClassView->setFrame({0, size.height - T - 85, size.width, T + 84});
    });
}

// The index is a button tag, counted from kButtonTag. A tag of kButtonTag + 2 with a
// 320-point-wide scroll view brings the page starting at x = 640 into view.
void MyTeacherViewController::changeTheView_withIndex(const Ref<TeacherPhotoCoverView>&, unsigned long index) {
    if (!coverFlowView) return;
    const CGSize size = coverFlowView->scrollView->frame().size;
    coverFlowView->scrollView->scrollRectToVisible(
        {CGFloat(long(index) - TeacherPhotoCoverView::kButtonTag) * size.width, 0, size.width, size.height}, true);
}

// --- exits

void MyTeacherViewController::push(const Ref<UIViewController>& screen) {
    auto nav = navigationController();
    if (!nav || !screen) return;
    // Must be set before the push, as the navigation controller reads it while pushing.
    screen->hidesBottomBarWhenPushed = true;
    nav->pushViewController(screen, true);
}

void MyTeacherViewController::pushToSearchTeacherVC(const Ref<NoMyteacherShowView>&) {
    push(kSearchViewController.make(0, std::nullopt, std::nullopt, nullptr, Json()));
}

void MyTeacherViewController::pushToFindTeacherVC(const Ref<NoMyteacherShowView>&) {
    VXSURLScheme::sendTotarget_handleWithUrl(
        self(), UIApplication_AppConfig::appConfig()->mobileUrl().value_or("") + "/recommend/fill_info?source=emptyguide");
}

void MyTeacherViewController::pushToReserverCourseVC_withId(const Ref<ChooseClassView>&, const std::string& purchaseId) {
    push(kReserveCourseSelectDateViewController.make(purchaseId, 0L));
}
