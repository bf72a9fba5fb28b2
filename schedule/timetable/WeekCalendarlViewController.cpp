/*
 * Shows the weeks around the shared current date, first from the cache and then from the server.
 * refreshView() starts a cache read and calls dateChanged(), which reloads and scrolls the table,
 * updates header and footer, and sends the request. A date change enters at dateChanged() and so
 * skips the cache. A generation number ties both sources to the refresh they belong to, so a late
 * cache read cannot replace a newer reply. Callbacks hold the page weakly, since it may be gone
 * when they run.
 */
#include "schedule/timetable/WeekCalendarlViewController.h"

#include "network/api/APIClient+Course.h"
#include "network/core/Response.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/net/KeyValueCache.h"
#include "schedule/ScheduleNotifications.h"
#include "schedule/models/LessonStatus.h"
#include "schedule/models/ScheduleDates.h"
#include "schedule/timetable/FFDateManager.h"
#include "schedule/timetable/FirstUsePopups.h"

WeekCalendarlViewController::~WeekCalendarlViewController() {
    NSNotificationCenter::defaultCenter()->removeObserver(this);
    if (op) op->cancel();
}

std::pair<NSDate, NSDate> WeekCalendarlViewController::windowFor(const NSDate& date) {
    auto d = ScheduleDates::dayOf(date);
    const long w = ScheduleDates::weekday(date);
    // The two dates lie 20 days apart. Day 15 with w = 3 gives days 6 and 26; day 2 with w = 3
    // gives -7 and 13, so ScheduleDates::date must accept days outside the month.
    return {ScheduleDates::date(d.year, d.month, d.day - w - 6), ScheduleDates::date(d.year, d.month, d.day - w + 14)};
}

void WeekCalendarlViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    requestTimes = 0;
    if (customNavBar) customNavBar->setHidden(true);
    const CGFloat h = LessonStatus::smallScreen() ? 35 : 40;
    const CGSize s = view()->bounds().size;
    header = make<WeekHeaderView>(CGRectMake(0, 0, s.width, h));
    header->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleBottomMargin;
    view()->addSubview(header);
    // Header and footer each take h: with a height of 603 and h = 40, the table gets 523 and the
    // footer starts at 563.
    table = make<WeekTableView>(CGRectMake(0, h, s.width, s.height - 2 * h));
    table->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
    table->parentViewController = self<WeekCalendarlViewController>();
    view()->addSubview(table);
    footer = make<WeekFooterView>(CGRectMake(0, s.height - h, s.width, h));
    footer->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleTopMargin;
    view()->addSubview(footer);
    FFDateManager::sharedManager();
    auto me = self<WeekCalendarlViewController>();
    auto center = NSNotificationCenter::defaultCenter();
    center->addObserver(me, &WeekCalendarlViewController::dateChanged, FFDateManagerDateChangedNotification);
    Weak<WeekCalendarlViewController> weak = me;
    center->addObserver(
        me,
        [weak](const NSNotification&) {
            if (auto page = weak.lock()) page->refreshView();
        },
        kAppScheduleVCRefreshNotification);
}

void WeekCalendarlViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    refreshView();
}

void WeekCalendarlViewController::refreshView() {
    // In refresh 5, a reply that arrives first sets shownReply_ to 5 and the late cache read is
    // dropped (5 >= 5). A last reply from refresh 4 does not block it.
    const long generation = ++refreshGeneration_;
    Weak<WeekCalendarlViewController> weak = self<WeekCalendarlViewController>();
    KeyValueCache::sharedCache()->objectForKey(kCacheKey, [weak, generation](const std::string&, const Json& list) {
        auto me = weak.lock();
        // A server reply shown since this refresh began wins over the cache.
        if (!me || !list.is_array() || me->shownReply_ >= generation) return;
        me->table->setData(list);
    });
    // The argument is ignored, as the date comes from the manager, so an empty notification will
    // do.
    dateChanged(NSNotification{});
}

void WeekCalendarlViewController::scrollToPage(long page) {
    // Pages count from 1 and have seven rows: page 2 gives row 13, and placing that at the bottom
    // brings rows 7 to 13 into view. A row past the end leaves the position alone.
    const long row = 7 * page - 1;
    if (row < table->tableView->numberOfRowsInSection(0))
        table->tableView->scrollToRowAtIndexPath(NSIndexPath(row, 0), UITableViewScrollPositionBottom, false);
}

void WeekCalendarlViewController::dateChanged(const NSNotification&) {
    const NSDate d = FFDateManager::sharedManager()->currentDate();
    table->tableView->reloadData();
    // The layout is forced here so that the scroll below works with the reloaded rows.
    table->tableView->layoutIfNeeded();
    scrollToPage(ScheduleDates::weekOfMonth(d) + 1);
    header->setDate(d);
    footer->setDate(d);
    requestServer();
}

void WeekCalendarlViewController::requestServer() {
    auto [start, end] = windowFor(FFDateManager::sharedManager()->currentDate());
    // Cancels the request for the previous date so that its reply does not compete with the new
    // one.
    if (op && !op->isCancelled()) op->cancel();
    if (auto spinner = refreshAnimateView.lock()) spinner->startAnimate();
    Weak<WeekCalendarlViewController> weak = self<WeekCalendarlViewController>();
    const long generation = refreshGeneration_;
    op = APIClient::networkGetMyScheduleWithStartTime(
        start, end,
        [weak, generation](const Ref<Response>& response, const Json&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            if (auto spinner = me->refreshAnimateView.lock()) spinner->stopAnimate();
            // Any other code only stops the spinner; the table and the cache keep what they had.
            if (response->code != 1) return;
            me->requestTimes += 1;
            me->shownReply_ = generation;
            const Json& result = response->result;
            // A missing or non-numeric time leaves the last known server time in use.
            if (result.contains("sys_time") && result["sys_time"].is_number()) me->serverTime = result["sys_time"].get<double>();
            me->table->setSysTime(me->serverTime);
            const Json list = jsonValue(result, "schedule_list");
            // A reply without a proper list clears the table but does not overwrite the cached
            // one.
            me->table->setData(list.is_array() ? list : Json());
            if (list.is_array()) me->cacheScheduleData(list);
            me->isUsedCheck(result);
        },
        [weak](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            if (auto spinner = me->refreshAnimateView.lock()) spinner->stopAnimate();
        });
}

void WeekCalendarlViewController::cacheScheduleData(const Json& list) {
    // The write runs on a background queue with its own copy of the list, so the main thread does
    // not wait for it.
    dispatch_async(dispatch_get_global_queue(0, 0), [list] { KeyValueCache::sharedCache()->setObject(list, kCacheKey); });
}

// Called from the server reply and not from the cache read, so a cached list brings up no pop-up.
void WeekCalendarlViewController::isUsedCheck(const Json& result) { FirstUsePopups::isUsedCheck(result, parentViewController()); }

void WeekCalendarlViewController::showNonTeacherView() { FirstUsePopups::showNonTeacherView(parentViewController()); }

void WeekCalendarlViewController::showNonReserveClassView() { FirstUsePopups::showNonReserveClassView(); }
