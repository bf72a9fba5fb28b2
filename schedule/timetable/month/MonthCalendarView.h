#pragma once
// The month grid: a header (year, "年", month, "月" between the arrows), the weekday row Monday
// first, the day cells of the month with the previous and next months' days greyed at the ends,
// and the legend of the mark colours. Every redraw rebuilds all subviews.

#include "platform/foundation/coding/Json.h"
#include "platform/foundation/time/NSDate.h"
#include "platform/uikit/views/UIView.h"
#include "schedule/timetable/month/MonthCell.h"

class CalendarDelegate {
public:
    virtual ~CalendarDelegate() = default;
    virtual void tapDateActionWithCell(const Ref<MonthCell>& cell) = 0;
    virtual void preOrNextMonthBtnAction(const NSDate& date) = 0;
    virtual void contentHeightChanged(CGFloat height) = 0;
};

class MonthCalendarView : public UIView {
public:
    using UIView::UIView;
    void didInit() override;

    NSDate calendarDate = NSDate::date();
    Weak<CalendarDelegate> delegate;
    Json dataArray = Json::array();
    // A missing list (null) keeps the old one; then the grid is drawn again.
    void setDataArray(const Json& list);
    void refreshView();

    // Column of the month's first day, Monday first (Sunday gives 6).
    static long firstColumn(const NSDate& date);
    std::vector<Ref<MonthCell>> dayCells() const { return dayCells_; }
    std::vector<Ref<UIButton>> otherMonthCells() const { return otherMonthCells_; }

    void leftBtnClicked();
    void rightBtnClicked();
    void clickedDay(const Ref<MonthCell>& cell);

private:
    void setUpView();
    void changeMonth(long step);
    std::vector<Ref<MonthCell>> dayCells_;
    std::vector<Ref<UIButton>> otherMonthCells_;
};
