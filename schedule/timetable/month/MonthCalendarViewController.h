#pragma once
// The month counterpart of the week timetable: the month grid inside a scroll view, loaded for
// the shown month on every appearance and month change (a newer month's request replaces the
// running one), the server time running on, and a tap on a day with lessons opening their cards.

#include "network/api/APIClient.h"
#include "platform/foundation/threads/NSRunLoop.h"
#include "platform/uikit/scrolling/UIScrollView.h"
#include "schedule/timetable/month/MonthCalendarView.h"
#include "ui/base/screens/BaseViewController.h"

class MonthCalendarViewController : public BaseViewController, public CalendarDelegate {
public:
    ~MonthCalendarViewController() override;
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    void viewDidAppear(bool animated) override;

    Ref<MonthCalendarView> monthCalendarView();
    Ref<UIScrollView> monthCalendarConstainView();
    double sysTime = 0;

    // The first and last day of the date's month.
    static std::pair<NSDate, NSDate> monthWindow(const NSDate& date);
    using BaseViewController::requestServer;
    void requestServer(const NSDate& date);
    void startTime();
    void monthCellSelectedAction(const Json& day);
    void tipBtnPressed();

    void tapDateActionWithCell(const Ref<MonthCell>& cell) override;
    void preOrNextMonthBtnAction(const NSDate& date) override;
    void contentHeightChanged(CGFloat height) override;

private:
    Ref<MonthCalendarView> month_;
    Ref<UIScrollView> scroll_;
    Ref<NSTimer> timer_;
    APIOperation op_;
    Ref<UIButton> tip_;
};
