#pragma once
// The "课表" page: header, week table and footer around the shared current date. It loads the
// three weeks around that date (a new load cancels the one running), shows the cached list at
// once, reloads on every date set and refresh post, and on first use tells a student without
// teachers or without lessons what to do next.

#include "network/api/APIClient.h"
#include "schedule/timetable/WeekFooterView.h"
#include "schedule/timetable/WeekHeaderView.h"
#include "schedule/timetable/WeekTableView.h"
#include "ui/base/screens/BaseViewController.h"
#include "ui/base/refresh/RefreshAnimateView.h"

class WeekCalendarlViewController : public BaseViewController {
public:
    ~WeekCalendarlViewController() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    Weak<RefreshAnimateView> refreshAnimateView;
    long requestTimes = 0;
    APIOperation op;
    Ref<WeekHeaderView> header;
    Ref<WeekTableView> table;
    Ref<WeekFooterView> footer;
    double serverTime = 0;

    void refreshView();
    void dateChanged(const NSNotification& notification);
    void requestServer() override;
    void isUsedCheck(const Json& result);
    void showNonTeacherView();
    void showNonReserveClassView();
    void cacheScheduleData(const Json& list);
    void scrollToPage(long page);

    // The window asked for a date: the Sunday before its week to the Saturday after it.
    static std::pair<NSDate, NSDate> windowFor(const NSDate& date);

    static constexpr const char* kCacheKey = "ScheduleCache";

private:
    long refreshGeneration_ = 0, shownReply_ = 0;
};
