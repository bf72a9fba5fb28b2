#pragma once
// The paged table of the timetable: one row per day of the current date's month plus a week
// before and after, seven rows to a page. A drag that turns the page moves the shared current
// date by seven days; a scroll the program makes moves nothing. A tap on a day part with
// lessons opens their cards.

#include "platform/foundation/coding/Json.h"
#include "platform/foundation/threads/NSRunLoop.h"
#include "platform/uikit/scrolling/UITableView.h"
#include "schedule/timetable/WeekCell.h"

class WeekTableView : public UIView, public WeekCellDelegate, public UITableViewDataSource, public UITableViewDelegate {
public:
    using UIView::UIView;
    ~WeekTableView() override;
    void didInit() override;
    void layoutSubviews() override;

    double sysTime = 0;
    // Stores the time and restarts the one-second tick.
    void setSysTime(double time);
    Ref<UITableView> tableView;
    Json data = Json::array();
    // Any list (an empty one included) replaces the entries; null keeps them; the table reloads.
    void setData(const Json& list);
    Weak<UIViewController> parentViewController;
    double lastContentOffset = 0;
    bool boolGoPrevious = false, boolGoNext = false;

    // The day row r shows, for the month of the current date.
    static NSDate dayForRow(const NSDate& current, long row);
    static long rowCount(const NSDate& current);
    static bool greaterThanWithFirst(double first, double second) { return first - second > 5; }
    static bool lessThanWithFirst(double first, double second) { return first - second < -5; }

    void weekCell_cellButton(const Ref<WeekCell>& cell, const Ref<UIButton>& button) override;

    long tableView_numberOfRowsInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                             const NSIndexPath& indexPath) override;
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>& tableView, const NSIndexPath& indexPath) override;
    void scrollViewWillBeginDragging(const Ref<UIScrollView>& scrollView) override;
    void scrollViewDidScroll(const Ref<UIScrollView>& scrollView) override;
    void scrollViewDidEndDragging_willDecelerate(const Ref<UIScrollView>& scrollView, bool decelerate) override;
    void scrollViewDidEndDecelerating(const Ref<UIScrollView>& scrollView) override;
    void scrollViewDidScrollToTop(const Ref<UIScrollView>& scrollView) override;

private:
    // Moves the date by a week when the drag said so; returns whether it moved.
    bool turnPage(double offset);
    Json entryFor(const NSDate& day) const;
    Ref<NSTimer> timer_;
    bool dragging_ = false;
};
