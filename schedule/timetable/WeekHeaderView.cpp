/*
 * Draws the header bar and works out the week label, which the footer shares through weekText.
 * didInit creates the buttons and lines once, layoutSubviews places them by index, and setDate
 * fills in the week.
 */
#include "schedule/timetable/WeekHeaderView.h"

#include "app/Base/NSDate+CategoryExt.h"
#include "foundation/common/NSDate+Category.h"
#include "platform/uikit/text/NSAttributedString.h"
#include "platform/uikit/text/UIFont.h"
#include "schedule/models/LessonStatus.h"
#include "schedule/models/ScheduleDates.h"

namespace {

constexpr CGFloat kHeaderColumn = 60;
constexpr const char* kPartTitles[][2] = {{"上午", "06:00~13:00"}, {"下午", "13:00~19:00"}, {"晚上", "19:00~24:00"}};

Ref<UIButton> labelButton() {
    auto b = UIButton::buttonWithType(UIButtonTypeCustom);
    b->userInteractionEnabled = false;
    b->titleLabel()->setNumberOfLines(0);
    b->titleLabel()->textAlignment = NSTextAlignmentCenter;
    return b;
}

}  // namespace

// Weekdays count from 1 for Sunday, so day - w + 1 is the week's Sunday and day - w + 7 its
// Saturday. Wednesday the 15th has w = 4, which gives "12~18". Near a month's edge the day number
// may fall below 1 or pass the month's end, and ScheduleDates::date has to carry it into the
// neighbouring month: Friday the 2nd gives Sunday -3, which is the 28th after a 31-day month.
std::pair<std::string, std::string> WeekHeaderView::weekText(const NSDate& d, long weeks) {
    auto day = ScheduleDates::dayOf(d);
    const long w = ScheduleDates::weekday(d);
    const NSDate sunday = ScheduleDates::date(day.year, day.month, day.day - w + 1 + 7 * weeks);
    const NSDate saturday = ScheduleDates::date(day.year, day.month, day.day - w + 7 + 7 * weeks);
    const NSDate now = NSDate::date();
    // The test uses the present moment, not the date passed in, so a shifted week can also read
    // "本周". The extra 86400 seconds take in the whole of Saturday.
    const bool thisWeek = now >= sunday && now < saturday.dateByAddingTimeInterval(86400);
    return {thisWeek ? "本周" : NSDate_CategoryExt::monthStr(sunday),
            std::to_string(ScheduleDates::dayOf(sunday).day) + "~" + std::to_string(ScheduleDates::dayOf(saturday).day)};
}

void WeekHeaderView::didInit() {
    UIControl::didInit();
    setBackgroundColor(LessonStatus::light());
    weekButton = labelButton();
    addSubview(weekButton);
    auto font = UIFont::systemFontOfSize(LessonStatus::smallScreen() ? 10 : 12);
    for (const auto& t : kPartTitles) {
        auto b = labelButton();
        b->setAttributedTitle(LessonStatus::twoLines(t[0], LessonStatus::text(), t[1], LessonStatus::grey(), font),
                              UIControlStateNormal);
        titleButtons.push_back(b);
        addSubview(b);
    }
    // layoutSubviews addresses these lines by fixed index 0 to 4, so the count here must not drop
    // below five.
    for (int i = 0; i < 5; ++i) {
        auto l = make<UIView>();
        l->setBackgroundColor(LessonStatus::line());
        lines_.push_back(l);
        addSubview(l);
    }
}

void WeekHeaderView::layoutSubviews() {
    UIControl::layoutSubviews();
    const CGSize s = bounds().size;
    weekButton->setFrame(CGRectMake(0, 0, kHeaderColumn, s.height));
    // The three parts share what the first column leaves: at a width of 360 each gets 100, and the
    // upright lines start at 59.5, 159.5 and 259.5.
    const CGFloat part = (s.width - kHeaderColumn) / 3;
    for (size_t i = 0; i < titleButtons.size(); ++i)
        titleButtons[i]->setFrame(CGRectMake(kHeaderColumn + part * static_cast<CGFloat>(i), 0, part, s.height));
    lines_[0]->setFrame(CGRectMake(0, 0, s.width, 0.5));
    lines_[1]->setFrame(CGRectMake(0, s.height - 0.5, s.width, 0.5));
    lines_[2]->setFrame(CGRectMake(kHeaderColumn - 0.5, 0, 0.5, s.height));
    lines_[3]->setFrame(CGRectMake(kHeaderColumn + part - 0.5, 0, 0.5, s.height));
    lines_[4]->setFrame(CGRectMake(kHeaderColumn + 2 * part - 0.5, 0, 0.5, s.height));
}

void WeekHeaderView::setDate(const std::optional<NSDate>& d) {
    if (!d) return;
    date = d;
    auto [first, second] = weekText(*d, 0);
    auto font = UIFont::systemFontOfSize(12);
    weekButton->setAttributedTitle(LessonStatus::twoLines(first, LessonStatus::blue(), second, LessonStatus::blue(), font),
                                   UIControlStateNormal);
}
