#include "schedule/timetable/month/MonthCalendarView.h"

#include "foundation/common/NSDate+Category.h"
#include "platform/foundation/time/NSCalendar.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/text/UILabel.h"
#include "schedule/models/LessonStatus.h"
#include "schedule/models/ScheduleDates.h"
#include "ui/widgets/categories/UIImage+utils.h"
#include "ui/widgets/scrolling/VXCoverFlowView.h"

namespace {

constexpr CGFloat kMonthHeader = 40, kMonthWeekRow = 40;
constexpr const char* kMonthWeekdays[] = {"周一", "周二", "周三", "周四", "周五", "周六", "周日"};

struct LegendRow {
    int r, g, b;
    const char* text;
};
constexpr LegendRow kLegend[] = {{253, 140, 0, "待确认课酬、待学生确认约课"},
                                 {66, 126, 192, "待上课、上课中"},
                                 {140, 140, 140, "待老师确认约课、已完成、申诉中、取消约课"}};

Ref<UILabel> monthLabel(CGRect frame, const std::string& text, const Ref<UIFont>& font, const Ref<UIColor>& colour) {
    auto l = make<UILabel>(frame);
    l->setText(text);
    l->setFont(font);
    l->textColor = colour;
    l->textAlignment = NSTextAlignmentCenter;
    return l;
}

}  // namespace

void MonthCalendarView::didInit() {
    UIView::didInit();
    setUpView();
}

long MonthCalendarView::firstColumn(const NSDate& date) {
    auto d = ScheduleDates::dayOf(date);
    const long w = ScheduleDates::weekday(ScheduleDates::date(d.year, d.month, 1));
    return w == 1 ? 6 : w - 2;
}

void MonthCalendarView::setDataArray(const Json& list) {
    if (!list.is_null()) dataArray = list;
    setUpView();
}

void MonthCalendarView::refreshView() { setUpView(); }

void MonthCalendarView::setUpView() {
    for (auto v : std::vector<Ref<UIView>>(subviews())) v->removeFromSuperview();
    dayCells_.clear();
    otherMonthCells_.clear();
    const CGFloat W = bounds().size.width, side = W / 7;
    const double r = VXCoverFlowView::screenWidthFactor();
    const auto light = LessonStatus::light(), dim = LessonStatus::rgb(204, 204, 204);
    auto me = self<MonthCalendarView>();
    const auto shown = ScheduleDates::dayOf(calendarDate);

    auto head = make<UIView>(CGRectMake(0, 0, W, kMonthHeader));
    head->setBackgroundColor(light);
    const CGFloat mid = W / 2;
    head->addSubview(monthLabel(CGRectMake(mid - 60, 0, 50, kMonthHeader), std::to_string(shown.year),
                                UIFont::boldSystemFontOfSize(17), LessonStatus::text()));
    head->addSubview(monthLabel(CGRectMake(mid - 10, 0, 20, kMonthHeader), "年", UIFont::systemFontOfSize(13),
                                LessonStatus::rgb(102, 102, 102)));
    head->addSubview(monthLabel(CGRectMake(mid + 10, 0, 30, kMonthHeader), std::to_string(shown.month),
                                UIFont::boldSystemFontOfSize(17), LessonStatus::text()));
    head->addSubview(monthLabel(CGRectMake(mid + 40, 0, 20, kMonthHeader), "月", UIFont::systemFontOfSize(13),
                                LessonStatus::rgb(102, 102, 102)));
    auto arrow = [&](CGFloat x, const char* image, CGFloat inset, void (MonthCalendarView::*action)()) {
        auto b = UIButton::buttonWithType(UIButtonTypeCustom);
        b->setFrame(CGRectMake(x, 10, 60, 20));
        b->setImage(UIImage::imageNamed(image), UIControlStateNormal);
        b->imageEdgeInsets = {0, inset, 0, 0};
        b->addTarget(me, action, UIControlEventTouchUpInside);
        head->addSubview(b);
    };
    arrow(10, "ic_gray_arrow_return_small", -30, &MonthCalendarView::leftBtnClicked);
    arrow(W - 70, "ic_gray_arrow_next_small", 30, &MonthCalendarView::rightBtnClicked);
    auto rule = make<UIView>(CGRectMake(0, kMonthHeader - 0.5, W, 0.5));
    rule->setBackgroundColor(dim);
    head->addSubview(rule);
    addSubview(head);

    auto week = make<UIView>(CGRectMake(0, kMonthHeader + 0.5, W, kMonthWeekRow));
    week->setBackgroundColor(light);
    for (long i = 0; i < 7; ++i)
        week->addSubview(monthLabel(CGRectMake(side * static_cast<CGFloat>(i), 0, side, kMonthWeekRow), kMonthWeekdays[i],
                                    UIFont::systemFontOfSize(13 * r), LessonStatus::text()));
    addSubview(week);

    const CGFloat top = kMonthHeader + 0.5 + kMonthWeekRow;
    const long column = firstColumn(calendarDate), length = ScheduleDates::daysInMonth(calendarDate);
    const long lastSlot = (column + length + 6) / 7 * 7 - 1;
    auto place = [&](const Ref<UIButton>& cell, long slot) {
        cell->setFrame(
            CGRectMake(side * static_cast<CGFloat>(slot % 7), top + side * static_cast<CGFloat>(slot / 7), side, side));
        cell->setBackgroundColor(light);
        cell->layer()->borderWidth = 0.25;
        cell->layer()->borderColor = dim;
        cell->titleLabel()->setFont(UIFont::systemFontOfSize(15 * r));
        cell->setTitleColor(dim, UIControlStateNormal);
        cell->titleEdgeInsets = {0, 0, 18, 0};
        // The grid's outer edges are drawn full: the first row's top, the last row's bottom and
        // the last cell's right side.
        auto edge = [&](CGRect frame) {
            auto line = make<UIView>(frame);
            line->setBackgroundColor(dim);
            line->userInteractionEnabled = false;
            cell->addSubview(line);
        };
        if (slot < 7) edge(CGRectMake(0, 0, side, 0.5));
        if (slot / 7 == lastSlot / 7) edge(CGRectMake(0, side - 0.5, side, 0.5));
        if (slot == lastSlot) edge(CGRectMake(side - 0.5, 0, 0.5, side));
        addSubview(cell);
    };
    // The previous month's last days, its length taken from its own first day.
    const NSDate previousFirst = ScheduleDates::date(shown.year, shown.month, 0);
    const long previousLength = ScheduleDates::daysInMonth(previousFirst);
    for (long i = 0; i < column; ++i) {
        auto cell = UIButton::buttonWithType(UIButtonTypeCustom);
        cell->setTitle(std::to_string(previousLength - column + 1 + i), UIControlStateNormal);
        cell->setEnabled(false);
        place(cell, i);
        otherMonthCells_.push_back(cell);
    }
    const auto today = ScheduleDates::dayOf(NSDate::date());
    const bool thisMonth = today.year == shown.year && today.month == shown.month;
    for (long n = 1; n <= length; ++n) {
        auto cell = make<MonthCell>();
        cell->tag = n;
        cell->setTitle(std::to_string(n), UIControlStateNormal);
        place(cell, n - 1 + column);
        if (thisMonth && n == today.day) {
            cell->isToday = true;
            cell->setTitle("今天", UIControlStateNormal);
            cell->setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
            auto orange = UIImage_utils::imageWithColor(LessonStatus::rgb(255, 180, 0));
            cell->setBackgroundImage(orange, UIControlStateNormal);
            cell->setBackgroundImage(orange, UIControlStateHighlighted);
        }
        // Days match by their full date, so another month's reply marks nothing here.
        const std::string date = ScheduleDates::dayText(ScheduleDates::date(shown.year, shown.month, n));
        if (dataArray.is_array())
            for (const auto& entry : dataArray)
                if (entry.is_object() && jsonString(entry, "date") == date) {
                    cell->setData(entry);
                    break;
                }
        cell->addTarget(me, &MonthCalendarView::clickedDay, UIControlEventTouchUpInside);
        dayCells_.push_back(cell);
    }
    const long slots = column + length;
    const long rest = slots % 7;
    if (rest > 0)
        for (long i = 0; i < 7 - rest; ++i) {
            auto cell = UIButton::buttonWithType(UIButtonTypeCustom);
            cell->setTitle(std::to_string(i + 1), UIControlStateNormal);
            cell->setEnabled(false);
            place(cell, slots + i);
            otherMonthCells_.push_back(cell);
        }
    // The legend under the last day's row.
    const CGFloat gridBottom = top + side * static_cast<CGFloat>((slots + 6) / 7);
    CGFloat y = gridBottom + 8;
    for (const auto& row : kLegend) {
        auto dot = make<UIView>(CGRectMake(10, y, 10, 10));
        dot->layer()->cornerRadius = 5;
        dot->setBackgroundColor(LessonStatus::rgb(row.r, row.g, row.b));
        addSubview(dot);
        auto label = make<UILabel>(CGRectMake(25, y - 5, W - 35, 20));
        label->setText(row.text);
        label->setFont(UIFont::systemFontOfSize(10));
        label->textColor = LessonStatus::text();
        addSubview(label);
        y += 15;
    }
    if (auto d = delegate.lock()) d->contentHeightChanged(y - 15 + 10 + 10);
}

void MonthCalendarView::changeMonth(long step) {
    auto d = ScheduleDates::dayOf(calendarDate);
    const NSDate first = ScheduleDates::date(d.year, d.month, 1);
    calendarDate = NSCalendar::currentCalendar()->dateByAddingUnit(NSCalendarUnitMonth, step, first).value_or(first);
    setUpView();
    if (auto del = delegate.lock()) del->preOrNextMonthBtnAction(calendarDate);
}

void MonthCalendarView::leftBtnClicked() { changeMonth(-1); }
void MonthCalendarView::rightBtnClicked() { changeMonth(1); }

void MonthCalendarView::clickedDay(const Ref<MonthCell>& cell) {
    if (auto d = delegate.lock()) d->tapDateActionWithCell(cell);
}
