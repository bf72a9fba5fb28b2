/*
 * Shows the days around the current date as pages of seven rows and turns finished drags into date
 * changes. The date lives in FFDateManager, and row count, row days and page turns are all worked
 * out from it, so the table has to be reloaded when it changes. Lesson entries arrive through
 * setData and are matched to rows by date text. A drag runs from scrollViewWillBeginDragging,
 * which records the starting offset, to turnPage, which compares it with the final one.
 */
#include "schedule/timetable/WeekTableView.h"

#include "schedule/cards/CalenderContentView.h"
#include "schedule/models/LessonStatus.h"
#include "schedule/models/ScheduleDates.h"
#include "schedule/timetable/FFDateManager.h"
#include "schedule/timetable/WeekTableViewCell.h"

namespace {
constexpr const char* kDayRowIdentifier = "TimeTableViewCell";
constexpr CGFloat kColumnWidth = 60;
}  // namespace

WeekTableView::~WeekTableView() {
    // The run loop keeps a repeating timer alive, so releasing the reference alone would not stop
    // it.
    if (timer_) timer_->invalidate();
}

void WeekTableView::didInit() {
    UIView::didInit();
    setBackgroundColor(LessonStatus::rgb(237, 240, 240));
    auto column = make<UIView>(CGRectMake(0, 0, kColumnWidth, bounds().size.height));
    column->setBackgroundColor(LessonStatus::light());
    column->autoresizingMask = UIViewAutoresizingFlexibleHeight;
    // layoutSubviews finds the column again by this tag.
    column->tag = 1;
    auto columnLine = make<UIView>(CGRectMake(kColumnWidth - 0.5, 0, 0.5, bounds().size.height));
    columnLine->setBackgroundColor(LessonStatus::line());
    columnLine->autoresizingMask = UIViewAutoresizingFlexibleHeight;
    column->addSubview(columnLine);
    addSubview(column);
    tableView = make<UITableView>(bounds(), UITableViewStylePlain);
    // The table lies over the column, which shows through only because this background is clear.
    tableView->setBackgroundColor(UIColor::clearColor());
    tableView->separatorStyle = UITableViewCellSeparatorStyleNone;
    tableView->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
    tableView->pagingEnabled = true;
    tableView->registerClass<WeekTableViewCell>(kDayRowIdentifier);
    auto me = self<WeekTableView>();
    tableView->setDataSource(std::static_pointer_cast<UITableViewDataSource>(me));
    tableView->setDelegate(std::static_pointer_cast<UITableViewDelegate>(me));
    addSubview(tableView);
}

void WeekTableView::layoutSubviews() {
    UIView::layoutSubviews();
    if (auto column = viewWithTag(1)) column->setFrame(CGRectMake(0, 0, kColumnWidth, bounds().size.height));
}

void WeekTableView::setSysTime(double time) {
    sysTime = time;
    // The old timer has to stop first, or two would each add a second per tick.
    if (timer_) timer_->invalidate();
    Weak<WeekTableView> weak = self<WeekTableView>();
    timer_ = NSTimer::scheduledTimerWithTimeInterval(1, true, [weak](const Ref<NSTimer>& t) {
        if (auto me = weak.lock()) me->sysTime += 1;
        else t->invalidate();
    });
}

void WeekTableView::setData(const Json& list) {
    // The reload below also runs for null, since the rows depend on the current date as well as on
    // the entries.
    if (!list.is_null()) data = list;
    tableView->reloadData();
}

long WeekTableView::rowCount(const NSDate& current) { return ScheduleDates::weeksInMonth(current) * 7 + 14; }

// Row 7 is the Sunday of the week holding the 1st, and row 0 is a week earlier. If the 1st is a
// Wednesday, w = 4: row 0 gives day -9, row 7 day -2 and row 10 day 1. Values below 1 rely on
// ScheduleDates::date counting back into the previous month.
NSDate WeekTableView::dayForRow(const NSDate& current, long row) {
    auto d = ScheduleDates::dayOf(current);
    const long w = ScheduleDates::weekday(ScheduleDates::date(d.year, d.month, 1));
    return ScheduleDates::date(d.year, d.month, row - w - 5);
}

// The first entry with the same date text wins. A day without one gets three empty lists, so the
// row clears what a reused cell showed before.
Json WeekTableView::entryFor(const NSDate& day) const {
    const std::string text = ScheduleDates::dayText(day);
    if (data.is_array())
        for (const auto& entry : data)
            if (entry.is_object() && jsonString(entry, "date") == text) return entry;
    return Json{{"date", text}, {"morning", Json::array()}, {"afternoon", Json::array()}, {"night", Json::array()}};
}

long WeekTableView::tableView_numberOfRowsInSection(const Ref<UITableView>&, long) {
    return rowCount(FFDateManager::sharedManager()->currentDate());
}

Ref<UITableViewCell> WeekTableView::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table, const NSIndexPath& indexPath) {
    // The cast result is used unchecked, so the identifier must stay registered for
    // WeekTableViewCell.
    auto cell = std::dynamic_pointer_cast<WeekTableViewCell>(table->dequeueReusableCellWithIdentifier(kDayRowIdentifier));
    cell->setDelegate(std::static_pointer_cast<WeekCellDelegate>(self<WeekTableView>()));
    cell->setData(entryFor(dayForRow(FFDateManager::sharedManager()->currentDate(), indexPath.row)));
    return cell;
}

std::optional<CGFloat> WeekTableView::tableView_heightForRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath&) {
    // A seventh of the height makes seven rows fill exactly one page, which paging needs to stop
    // on a week's boundary.
    return bounds().size.height / 7;
}

void WeekTableView::tableView_didSelectRowAtIndexPath(const Ref<UITableView>& table, const NSIndexPath& indexPath) {
    table->deselectRowAtIndexPath(indexPath, true);
}

void WeekTableView::scrollViewWillBeginDragging(const Ref<UIScrollView>& scrollView) {
    dragging_ = true;
    lastContentOffset = scrollView->contentOffset().y;
}

void WeekTableView::scrollViewDidScroll(const Ref<UIScrollView>& scrollView) {
    // Only a scroll the user started can turn the page.
    if (!dragging_) return;
    const double y = scrollView->contentOffset().y;
    const double weeks = static_cast<double>(ScheduleDates::weeksInMonth(FFDateManager::sharedManager()->currentDate()));
    if (y < 0) boolGoPrevious = true;
    if (y > (weeks + 2) * scrollView->bounds().size.height) boolGoNext = true;
}

void WeekTableView::scrollViewDidEndDragging_willDecelerate(const Ref<UIScrollView>& scrollView, bool decelerate) {
    // When the table still glides, the decision waits for scrollViewDidEndDecelerating and the
    // resting offset.
    if (!decelerate) turnPage(scrollView->contentOffset().y);
}

void WeekTableView::scrollViewDidEndDecelerating(const Ref<UIScrollView>& scrollView) { turnPage(scrollView->contentOffset().y); }

// Clearing dragging_ first means one drag moves the date at most once. A move of 5 points or less
// counts as none unless a flag was set during the drag. Starting at 1000 and resting at 600 gives
// a step of -7; resting at 1400 gives 7.
bool WeekTableView::turnPage(double offset) {
    if (!dragging_) return false;
    dragging_ = false;
    auto manager = FFDateManager::sharedManager();
    const NSDate current = manager->currentDate();
    int step = 0;
    if (greaterThanWithFirst(lastContentOffset, offset) || boolGoPrevious) step = -7;
    else if (lessThanWithFirst(lastContentOffset, offset) || boolGoNext) step = 7;
    boolGoPrevious = boolGoNext = false;
    if (step == 0) return false;
    auto d = ScheduleDates::dayOf(current);
    // The sum may leave the month, as with day 3 - 7 = -4, and is carried over by
    // ScheduleDates::date.
    manager->setCurrentDate(ScheduleDates::date(d.year, d.month, d.day + step));
    return true;
}

void WeekTableView::scrollViewDidScrollToTop(const Ref<UIScrollView>& scrollView) {
    // The status-bar tap: the same tests, then the date is always set so the page reloads.
    dragging_ = true;
    // turnPage returns false when the date did not move; setting the same date again covers that
    // case.
    if (!turnPage(scrollView->contentOffset().y))
        FFDateManager::sharedManager()->setCurrentDate(FFDateManager::sharedManager()->currentDate());
    boolGoPrevious = boolGoNext = false;
}

// The cards get the ticking time as it stands at the tap and the lessons of the tapped cell.
void WeekTableView::weekCell_cellButton(const Ref<WeekCell>& cell, const Ref<UIButton>&) {
    auto browser = CalenderContentView::showInView(nullptr);
    browser->sysTime = sysTime;
    browser->parentViewController = parentViewController;
    browser->contentArray = cell->data();
}
