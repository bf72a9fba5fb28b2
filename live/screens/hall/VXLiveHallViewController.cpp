/*
 * Runs a paged screen in which a page's index is also its day offset from a shared base day.
 * Swipes go to the header through setSelectIndex, and the header's index callback moves the pages
 * and loads the chosen list if it is empty. Lists ask this controller for their date and report
 * begin times back, from which the base day is set; when a known day changes, lists that hold data
 * reload. The views must exist before the child lists, because the lists take their frames from
 * the scroll view's size.
 */
#include "live/screens/hall/VXLiveHallViewController.h"

#include <fmt/format.h>

#include "foundation/common/NSDate+Category.h"
#include "foundation/statistics/VXLogStat.h"
#include "platform/foundation/time/NSCalendar.h"
#include "platform/foundation/time/NSDate.h"
#include "platform/foundation/time/NSDateFormatter.h"
#include "platform/sdk/analytics/AnalyticsSDK.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/UIScreen.h"
#include "routing/VXSURLScheme.h"
#include "ui/base/ScreenKeys.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

using namespace UIColor_VXCommon;

namespace {

constexpr const char* kHallSwipeHint = "←向左滑动看看明天的课程吧";
constexpr const char* kHallEmptyHint = "左滑看看明天课程，或去视频专区逛逛吧";
constexpr const char* kHallLastEmptyHint = "明天会有更多精彩，先去视频专区逛逛吧";

// The image is shifted inside a fixed 44 by 44 button by its left inset: a negative value moves it
// left, a positive one right, while the touch area stays the same.
Ref<UIBarButtonItem> hallBarButton(const char* image, CGFloat insetLeft, const Ref<VXLiveHallViewController>& page,
                                   void (VXLiveHallViewController::*action)()) {
    auto button = UIButton::buttonWithType(UIButtonTypeCustom);
    button->setFrame(CGRectMake(0, 0, 44, 44));
    button->setImage(UIImage::imageNamed(image), UIControlStateNormal);
    button->setBackgroundColor(UIColor::clearColor());
    button->imageEdgeInsets = UIEdgeInsetsMake(0, insetLeft, 0, 0);
    button->addTarget(page, action, UIControlEventTouchUpInside);
    return make<UIBarButtonItem>(std::static_pointer_cast<UIView>(button));
}

}  // namespace

Ref<VXLiveHallHeaderView> VXLiveHallViewController::headerView() {
    if (!headerView_) {
        // Created on first use, with the device's clock as the first day; setCurrentTimeStamp
        // later replaces it with the time reported by a list.
        headerView_ = make<VXLiveHallHeaderView>(kDays, NSDate::date().timeIntervalSince1970());
        headerView_->delegate = std::static_pointer_cast<VXLiveHallHeaderViewDelegate>(self<VXLiveHallViewController>());
        headerView_->setBackgroundColor(UIColor::whiteColor());
    }
    return headerView_;
}

Ref<UIScrollView> VXLiveHallViewController::scrollView() {
    if (!scrollView_) {
        scrollView_ = make<UIScrollView>();
        scrollView_->pagingEnabled = true;
        scrollView_->showsHorizontalScrollIndicator = false;
        scrollView_->showsVerticalScrollIndicator = false;
        scrollView_->bounces = false;
        scrollView_->setBackgroundColor(UIColor::clearColor());
        scrollView_->setDelegate(std::static_pointer_cast<UIScrollViewDelegate>(self<VXLiveHallViewController>()));
    }
    return scrollView_;
}

void VXLiveHallViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->setBackgroundColor(vx_grey_100());
    setTitle("直播课");
    automaticallyAdjustsScrollViewInsets = false;
    // Zero means that the day is unknown. Until a list reports a begin time, each list that asks
    // for its date gets an empty string.
    currentTimeStamp_ = 0;
    if (navigationController()) navigationController()->setNavigationBarHidden(true, false);
    UIApplication::sharedApplication()->setStatusBarStyle(UIStatusBarStyleDefault, false);
    setupViews();
    setupViewControllers();
    setupNavigationItems();
    // Uses the vector that setupViewControllers fills, so it has to come after that call.
    if (!viewControllers.empty()) viewControllers.front()->startLoadDataForceClear(true);
}

void VXLiveHallViewController::setupViews() {
    const CGSize screen = UIScreen::mainScreen()->bounds().size;
    auto header = headerView();
    header->setFrame(CGRectMake(0, 64, screen.width, kHeaderHeight));
    view()->addSubview(header);
    auto pages = scrollView();
    // On a screen 667 high the header spans 64 to 109 and the pages take the remaining 558.
    pages->setFrame(
        CGRectMake(0, CGRectGetMaxY(header->frame()), header->frame().size.width, screen.height - 64 - kHeaderHeight));
    view()->addSubview(pages);
    // The child lists don't exist yet. If the header reports this selection,
    // loadCurrentChildViewControllerData finds an empty vector and returns.
    header->setSelectIndex(0);
}

void VXLiveHallViewController::setupViewControllers() {
    auto me = self<VXLiveHallViewController>();
    const CGSize size = scrollView()->bounds().size;
    for (int64_t day = 0; day < kDays; ++day) {
        auto list = make<VXLiveHallListViewController>();
        list->dataSource = std::static_pointer_cast<VXLiveHallListViewControllerDataSource>(me);
        list->delegate = std::static_pointer_cast<VXLiveHallListViewControllerDelegate>(me);
        // The last page has no further day to swipe to, so it gets no swipe hint and a different
        // empty text.
        if (day < kDays - 1) {
            list->bottomText = kHallSwipeHint;
            list->nodataText = kHallEmptyHint;
        } else {
            list->nodataText = kHallLastEmptyHint;
        }
        addChildViewController(list);
        // Pages stand side by side: with a width of 375, day 2 starts at x 750.
        list->view()->setFrame(CGRectMake(static_cast<CGFloat>(day) * size.width, 0, size.width, size.height));
        scrollView()->addSubview(list->view());
        list->didMoveToParentViewController(me);
        // The position in this vector is the day offset that indexOf returns, so the order of
        // insertion matters.
        viewControllers.push_back(list);
    }
    // Five pages of 375 make a width of 1875. The zero height leaves nothing to scroll vertically.
    scrollView()->setContentSize(CGSizeMake(static_cast<CGFloat>(kDays) * size.width, 0));
    loadCurrentChildViewControllerData();
}

void VXLiveHallViewController::setupNavigationItems() {
    auto me = self<VXLiveHallViewController>();
    addLeftBarButtonItem(hallBarButton("ic_arrow_back_orange_n", -30, me, &VXLiveHallViewController::backTapped));
    addRightBarButtonItem(hallBarButton("ic_search_orange_n", 20, me, &VXLiveHallViewController::searchAction));
}

// hallBarButton takes an action without parameters, so this adapts backAction, which expects a
// sender.
void VXLiveHallViewController::backTapped() { backAction(nullptr); }

void VXLiveHallViewController::backAction(const Ref<NSObject>&) {
    if (auto nav = navigationController()) nav->popViewControllerAnimated(true);
}

void VXLiveHallViewController::searchAction() {
    auto nav = navigationController();
    kSearchTipViewController.make(
        nav, 1UL, {.defaultFilterConditions = std::make_shared<Json>(Json{{"course_type", "3"}}), .showsItself = true});
}

void VXLiveHallViewController::loadCurrentChildViewControllerData() {
    const int64_t index = headerView()->selectIndex();
    // The header's index may arrive before the lists have been created, so it is checked before
    // use.
    if (index < 0 || index >= static_cast<int64_t>(viewControllers.size())) return;
    auto& list = viewControllers[static_cast<size_t>(index)];
    // A list that already holds data is left as it is, so paging back and forth doesn't request it
    // again.
    if (list->dataIsEmpty()) list->startLoadDataForceClear(false);
}

std::string VXLiveHallViewController::formatterDateOffset(int64_t offset) const {
    if (currentTimeStamp_ == 0) return "";
    auto calendar = NSCalendar::calendarWithIdentifier(NSCalendarIdentifierGregorian);
    // Calendar arithmetic carries over month and year ends: offset 1 from the last day of a month
    // gives the first of the next.
    auto day = calendar->dateByAddingUnit(NSCalendarUnitDay, static_cast<long>(offset),
                                          NSDate::dateWithTimeIntervalSince1970(currentTimeStamp_), 0);
    // Built on the main thread only: the shared formatter is never used from the request queue.
    return day ? NSDateFormatter_Category::dateFormatterWithFormat("yyyy-MM-dd")->stringFromDate(*day) : "";
}

void VXLiveHallViewController::setCurrentTimeStamp(double seconds) {
    // An unchanged time ends here, which also stops a loop: a list reloaded below may report the
    // same begin time again.
    if (seconds == currentTimeStamp_) return;
    headerView()->setTimeStamp(seconds);
    const bool wasSet = currentTimeStamp_ != 0;
    // Stored before the lists reload, because they take their dates from this value through
    // formatterDateOffset.
    currentTimeStamp_ = seconds;
    // The first known day reloads nothing. A later change does, since lists with data were filled
    // for dates counted from the old day; empty ones wait until they are selected.
    if (wasSet)
        for (auto& list : viewControllers)
            if (!list->dataIsEmpty()) list->startLoadDataForceClear(true);
}

void VXLiveHallViewController::statisticsWithKey(const std::string& key) {
    // The tag counts from one, so index 0 is logged as "1". It is read from the header at the time
    // of the call.
    const std::string tag = fmt::format("{}", headerView()->selectIndex() + 1);
    VXLogStat::event(key, tag, std::nullopt);
    AnalyticsSDK::shared()->event(key, tag);
}

void VXLiveHallViewController::logAction(std::function<void()> block) { loginAction(std::move(block)); }

// Finds a list by identity and returns its day offset, or -1 for a list that isn't one of the
// pages.
long VXLiveHallViewController::indexOf(const Ref<VXLiveHallListViewController>& list) const {
    for (size_t i = 0; i < viewControllers.size(); ++i)
        if (viewControllers[i] == list) return static_cast<long>(i);
    return -1;
}

void VXLiveHallViewController::scrollViewDidEndDecelerating(const Ref<UIScrollView>& scroll) {
    if (scroll != scrollView_) return;
    const CGFloat width = scroll->bounds().size.width;
    // A scroll view without width would make the division below meaningless.
    if (width <= 0) return;
    // An offset of 750 at width 375 gives index 2. The header is updated before the statistics
    // call, whose tag depends on the selected index.
    headerView()->setSelectIndex(static_cast<int64_t>(scroll->contentOffset().x / width));
    statisticsWithKey("LiveZone_Display");
}

void VXLiveHallViewController::VXLiveHallHeaderView_selectIndexChange(const Ref<VXLiveHallHeaderView>&, int64_t index) {
    // The offset is set without animation, so a jump over several days doesn't scroll through the
    // pages between.
    scrollView()->setContentOffset(CGPointMake(static_cast<CGFloat>(index) * scrollView()->bounds().size.width, 0), false);
    loadCurrentChildViewControllerData();
}

std::string VXLiveHallViewController::VXLiveHallListViewControllerRequestDateStr(const Ref<VXLiveHallListViewController>& list) {
    const long index = indexOf(list);
    return index < 0 ? "" : formatterDateOffset(index);
}

void VXLiveHallViewController::VXLiveHallListViewController_beginTimeChange(const Ref<VXLiveHallListViewController>& list,
                                                                            int64_t ms) {
    const long index = indexOf(list);
    // The first page may set the day at any time, the others just while it is unset, and an
    // unknown list never. Integer division drops the milliseconds: 5999 becomes 5.
    if (index == 0 || (index > 0 && currentTimeStamp_ == 0)) setCurrentTimeStamp(static_cast<double>(ms / 1000));
}

void VXLiveHallViewController::VXLiveHallListViewControllerShouldLogin_gotoSchemeUrl(const Ref<VXLiveHallListViewController>&,
                                                                                     const std::string& url) {
    // The block may wait for a login, so it holds the page weakly; if the page has gone by then,
    // the address isn't opened.
    Weak<VXLiveHallViewController> weak = self<VXLiveHallViewController>();
    logAction([weak, url] {
        if (auto me = weak.lock()) VXSURLScheme::sendTotarget_handleWithUrl(me, url);
    });
}

void VXLiveHallViewController::VXLiveHallListViewControllerJumpToCourseDetail_withModel(const Ref<VXLiveHallListViewController>&,
                                                                                        const Ref<VXLiveHallModel>& model) {
    // A course without a number is ignored entirely, even if it has a detail address, and nothing
    // is logged.
    if (!model || !model->number) return;
    if (model->detailUrl && !model->detailUrl->empty()) {
        VXSURLScheme::sendTotarget_handleWithUrl(self<NSObject>(), *model->detailUrl);
    } else if (auto nav = navigationController()) {
        auto top = nav->topViewController();
        // A detail address takes precedence over the built-in screen. Here a second tap while the
        // detail screen is already on top doesn't push another one.
        if (!top || top->className() != "CourseDetailsViewController") {
            if (auto detail = kCourseDetailsViewController.make(model->number)) nav->pushViewController(detail, true);
        }
    }
    // Logged whichever way the detail was opened. The price is compared as text, so exactly "0"
    // counts as free, and a missing price is logged under LiveZone_Pay.
    statisticsWithKey(model->price == "0" ? "LiveZone_Free" : "LiveZone_Pay");
}

void VXLiveHallViewController::VXLiveHallListViewController_withStatisticsKey(const Ref<VXLiveHallListViewController>&,
                                                                              const std::string& key) {
    statisticsWithKey(key);
}
