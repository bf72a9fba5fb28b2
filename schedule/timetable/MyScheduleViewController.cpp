/*
 * Hosts the course list and the week timetable as two switchable pages, and swaps them for a login
 * placeholder according to the account type. checkLogin() runs on load and on each appearance: it
 * builds the pages if there are none, or tears them down for an anonymous account. The segment
 * control's index selects the page and decides whether the refresh button is visible. A logout
 * returns to the navigation root, checks the login again and clears the cached schedule.
 */
#include "schedule/timetable/MyScheduleViewController.h"

#include "account/signin/NonLoginView.h"
#include "app/Base/AppNotifications.h"
#include "app/Base/UserDefaultTool.h"
#include "network/cache/CacheManagerTool.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/uikit/bars/UIBarButtonItem.h"
#include "platform/uikit/bars/UINavigationBar.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "schedule/courses/CoursesViewController.h"
#include "schedule/timetable/WeekCalendarlViewController.h"
#include "ui/base/categories/UIViewController+Navgation.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

using namespace UIColor_VXCommon;

namespace {
constexpr CGFloat kNavBarBottom = 64;
}

MyScheduleViewController::~MyScheduleViewController() { NSNotificationCenter::defaultCenter()->removeObserver(this); }

Ref<VXSegmentedControl> MyScheduleViewController::segment() {
    if (segment_) return segment_;
    segment_ = make<VXSegmentedControl>(CGRectMake(0, 0, 150, 29), std::vector<std::string>{"课程", "课表"});
    segment_->setTintColor(vx_grey_500());
    segment_->setSelectedSegmentIndex(0);
    segment_->addTarget(self<MyScheduleViewController>(), &MyScheduleViewController::segmentControlChanged,
                        UIControlEventValueChanged);
    return segment_;
}

Ref<RefreshAnimateView> MyScheduleViewController::refreshBtn() {
    if (refreshBtn_) return refreshBtn_;
    refreshBtn_ = make<RefreshAnimateView>(CGRectMake(0, 0, 45, 35));
    refreshBtn_->addTarget(self<MyScheduleViewController>(), &MyScheduleViewController::refreshBtnAction,
                           UIControlEventTouchUpInside);
    return refreshBtn_;
}

// The indices are read only when showPages() creates the course list, so set them before the view
// loads. A later call has no effect on existing pages until they are torn down and rebuilt.
void MyScheduleViewController::setInitTypeIndex_groupIndex(long typeIndex, long groupIndex) {
    typeIndex_ = typeIndex;
    groupIndex_ = groupIndex;
}

void MyScheduleViewController::viewDidLoad() {
    SegmentSwitchBaseViewController::viewDidLoad();
    setCustomTitleView(segment());
    const CGSize s = view()->bounds().size;
    contentView()->setFrame(CGRectMake(0, kNavBarBottom, s.width, s.height - kNavBarBottom));
    NSNotificationCenter::defaultCenter()->addObserver(self<MyScheduleViewController>(),
                                                       &MyScheduleViewController::handleLoginOutEvent, kAppLoginOutNotification);
    addRightBarButtonItem(make<UIBarButtonItem>(std::static_pointer_cast<UIView>(refreshBtn())));
    // Hidden before checkLogin(), which reveals the button only if it builds the pages with the
    // timetable selected.
    refreshBtn()->setHidden(true);
    checkLogin();
}

void MyScheduleViewController::viewWillAppear(bool animated) {
    SegmentSwitchBaseViewController::viewWillAppear(animated);
    checkLogin();
}

void MyScheduleViewController::checkLogin() {
    if (UserDefaultTool::shareInstance()->accountType() == 1) showPlaceholder();
    else showPages();
}

void MyScheduleViewController::showPlaceholder() {
    NonLoginView::showWithContent_inView("立即登录，查看你买过的课程", view(), self<MyScheduleViewController>());
    if (viewControllers().empty()) return;
    // The loop needs a copy of the list, since removing a view alters the original.
    for (auto v : std::vector<Ref<UIView>>(contentView()->subviews())) v->removeFromSuperview();
    for (auto& page : viewControllers()) page->removeFromParentViewController();
    // Emptying the list is what lets showPages() build new pages after the next login; it returns
    // early while any exist.
    setViewControllers({});
}

void MyScheduleViewController::showPages() {
    NonLoginView::dismissIn(view());
    if (!viewControllers().empty()) return;
    auto courses = make<CoursesViewController>();
    courses->setInitTypeIndex_groupIndex(static_cast<unsigned long>(typeIndex_), static_cast<unsigned long>(groupIndex_));
    auto timetable = make<WeekCalendarlViewController>();
    // The timetable refers to the button weakly and drives its animation; this controller keeps it
    // alive.
    timetable->refreshAnimateView = refreshBtn();
    // The order must match the segment titles: index 0 is the course list and 1 the timetable,
    // which refreshBtnAction() also relies on.
    setViewControllers({courses, timetable});
    setCurrentSelectIndex(segment()->selectedSegmentIndex());
    loadViewControllers();
    refreshBtn()->setHidden(segment()->selectedSegmentIndex() != 1);
}

void MyScheduleViewController::segmentControlChanged() {
    const long index = segment()->selectedSegmentIndex();
    // Without pages there is nothing to switch, but the control keeps its index and showPages()
    // picks it up later.
    if (UserDefaultTool::shareInstance()->accountType() != 1 && !viewControllers().empty()) {
        setCurrentSelectIndex(index);
        refreshBtn()->setHidden(index != 1);
    } else {
        refreshBtn()->setHidden(true);
    }
}

void MyScheduleViewController::refreshBtnAction() {
    // The size test guards the access to index 1. While the button animates a request is still
    // running, and another refresh would cancel and restart it.
    if (viewControllers().size() < 2 || refreshBtn()->isAnimating) return;
    if (auto timetable = std::dynamic_pointer_cast<WeekCalendarlViewController>(viewControllers()[1])) timetable->refreshView();
}

void MyScheduleViewController::handleLoginOutEvent(const NSNotification&) {
    refreshBtn()->setHidden(true);
    UIViewController_Navgation::gotoNavgationRootViewController(self<MyScheduleViewController>());
    Weak<MyScheduleViewController> weak = self<MyScheduleViewController>();
    // The check waits for the next main-queue turn, after the return to the root has been started.
    // If this screen is then on top it updates at once; otherwise viewWillAppear() does it when
    // the screen is next shown. The weak reference keeps the queued block from prolonging the
    // controller's life.
    dispatch_async(dispatch_get_main_queue(), [weak] {
        auto me = weak.lock();
        if (!me) return;
        auto nav = me->navigationController();
        if (nav && nav->topViewController() == me) me->checkLogin();
    });
    CacheManagerTool::clearMySchedule();
}
