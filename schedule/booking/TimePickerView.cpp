/*
 * Turns the day part in dataDic and the order's available hours into three wheels, and writes the
 * resulting start, end and length back into dataDic. The three static list functions depend only
 * on their arguments; rebuild runs them for the current hour_ and minute_, so a change to either
 * must be followed by rebuild before the lists are used. initDateState makes the first selection
 * and the picker's select callback handles later ones. Both finish in updateTimeLabel, the one
 * place that writes to dataDic and tells the delegate.
 */
#include "schedule/booking/TimePickerView.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "app/Base/NSDate+CategoryExt.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/uikit/text/UIFont.h"
#include "schedule/models/LessonStatus.h"
#include "schedule/models/ScheduleDates.h"

namespace {

// first and last are the earliest and latest start hour, both included; end is the hour by which a
// lesson must be over. Part "0" offers starts from 06 to 12 and ends at 13.
struct DayPart {
    const char* code;
    long first, last, end;
};
// In each row end is last + 1. minutesFor relies on that: a start at half past the last hour
// leaves exactly one half hour.
constexpr DayPart kDayParts[] = {{"0", 6, 12, 13}, {"1", 13, 18, 19}, {"2", 19, 23, 24}};

// Returns a pointer into the constant table, or null for any other text; callers must handle null.
const DayPart* partOf(const std::string& timeslice) {
    for (const auto& p : kDayParts)
        if (timeslice == p.code) return &p;
    return nullptr;
}

std::string twoDigits(long n) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%02ld", n);
    return buffer;
}

// Heights of the bands from top to bottom. They add up to 299, so the view's frame must be at
// least that high; the time page gives it 330.
constexpr CGFloat kPickerTitle = 44, kColumnTitles = 35, kWheel = 160, kResultBar = 60;

}  // namespace

std::vector<std::string> TimePickerView::hoursFor(const std::string& timeslice) {
    std::vector<std::string> out;
    if (auto p = partOf(timeslice))
        for (long h = p->first; h <= p->last; ++h) out.push_back(twoDigits(h));
    return out;
}

// The last hour stops at minute 30, because a later start would not leave the shortest lesson of
// half an hour. That makes 31 rows there and 60 elsewhere. An unknown day part also gets 60 rows,
// but lengthsFor then offers no length.
std::vector<std::string> TimePickerView::minutesFor(const std::string& timeslice, long hour) {
    auto p = partOf(timeslice);
    const long last = p && hour == p->last ? 30 : 59;
    std::vector<std::string> out;
    for (long m = 0; m <= last; ++m) out.push_back(twoDigits(m));
    return out;
}

// Takes the smaller of two counts of half hours. With 3 hours left and a start at 11:40 in part
// "0", a is 6 and e is 2 × (13 − 11) − 2 = 2, so the rows are "0.5" and "1.0" and the latest end
// is 12:40.
std::vector<std::string> TimePickerView::lengthsFor(double availableHours, const std::string& timeslice, long hour, long minute) {
    auto p = partOf(timeslice);
    if (!p) return {};
    const long a = static_cast<long>(std::trunc(2 * availableHours));
    // A started half hour is lost whole: from 11:20 to 13:00 are 100 minutes, which hold 4 − 1 = 3
    // half hours.
    const long e = 2 * (p->end - hour) - (minute == 0 ? 0 : minute <= 30 ? 1 : 2);
    std::vector<std::string> out;
    // Less than half an hour left truncates to a = 0, and a start such as 12:45 in part "0" gives
    // e = 2 − 2 = 0. Either way there is nothing to offer.
    if (e < 1 || a == 0) return out;
    const long count = a < 0 ? e : std::min(a, e);
    for (long i = 1; i <= count; ++i) {
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "%.1f", 0.5 * static_cast<double>(i));
        out.push_back(buffer);
    }
    return out;
}

void TimePickerView::didInit() {
    UIView::didInit();
    const CGFloat w = bounds().size.width;
    setBackgroundColor(UIColor::whiteColor());
    auto title = make<UILabel>(CGRectMake(0, 0, w, kPickerTitle));
    title->setText("调整上课时间");
    title->textAlignment = NSTextAlignmentCenter;
    title->setFont(UIFont::systemFontOfSize(14));
    title->textColor = LessonStatus::text();
    title->setBackgroundColor(LessonStatus::line());
    addSubview(title);
    auto columns = make<UIView>(CGRectMake(0, kPickerTitle, w, kColumnTitles));
    columns->setBackgroundColor(LessonStatus::light());
    for (const auto& [text, x, width] : {std::tuple{"上课时间", 0.0, w * 2 / 3}, std::tuple{"上课时长", w * 2 / 3, w / 3}}) {
        auto l = make<UILabel>(CGRectMake(x, 0, width, kColumnTitles));
        l->setText(text);
        l->textAlignment = NSTextAlignmentCenter;
        l->setFont(UIFont::systemFontOfSize(14));
        l->textColor = LessonStatus::text();
        columns->addSubview(l);
    }
    addSubview(columns);
    pickerView_ = make<UIPickerView>(CGRectMake(0, kPickerTitle + kColumnTitles, w, kWheel));
    pickerView_->setBackgroundColor(UIColor::whiteColor());
    auto me = self<TimePickerView>();
    pickerView_->dataSource = std::static_pointer_cast<UIPickerViewDataSource>(me);
    pickerView_->delegate = std::static_pointer_cast<UIPickerViewDelegate>(me);
    addSubview(pickerView_);
    // Puts the 20-point unit labels at mid-height of the wheels, at 44 + 35 + 70 = 149. They are
    // added after the picker so that they lie over it.
    const CGFloat unitsY = kPickerTitle + kColumnTitles + (kWheel - 20) / 2;
    for (const auto& [text, x] : {std::pair{"时", w / 3 - 24}, std::pair{"分", w * 2 / 3 - 24}, std::pair{"小时", w - 40}}) {
        auto unit = make<UILabel>(CGRectMake(x, unitsY, 36, 20));
        unit->setText(text);
        unit->setFont(UIFont::boldSystemFontOfSize(16));
        unit->textColor = LessonStatus::text();
        addSubview(unit);
    }
    auto rule = make<UIView>(CGRectMake(w * 2 / 3, kPickerTitle, 0.5, kColumnTitles + kWheel));
    rule->setBackgroundColor(LessonStatus::line());
    addSubview(rule);
    resultLabel = make<UILabel>(CGRectMake(0, kPickerTitle + kColumnTitles + kWheel, w, kResultBar));
    resultLabel->setText("00:00 ~ 00:00");
    resultLabel->textAlignment = NSTextAlignmentCenter;
    resultLabel->setFont(UIFont::boldSystemFontOfSize(20));
    resultLabel->textColor = LessonStatus::blue();
    resultLabel->setBackgroundColor(UIColor::whiteColor());
    addSubview(resultLabel);
    Weak<TimePickerView> weak = me;
    // The owner assigns orderModel, dataDic and delegate only after construction, and
    // initDateState reads them, so it runs a little later.
    dispatch_after(dispatch_time(DISPATCH_TIME_NOW, NSEC_PER_SEC / 10), dispatch_get_main_queue(), [weak] {
        if (auto picker = weak.lock()) picker->initDateState();
    });
}

// Without a dataDic or a timeslice the result is empty text, which matches no day part and so
// empties the hour and length lists.
std::string TimePickerView::timeslice() const {
    return dataDic && dataDic->is_object() ? dataDic->value("timeslice", std::string()) : std::string();
}

double TimePickerView::hours() const {
    return orderModel && orderModel->available_hours ? std::strtod(orderModel->available_hours->c_str(), nullptr) : 0;
}

void TimePickerView::rebuild() {
    hours_ = hoursFor(timeslice());
    minutes_ = minutesFor(timeslice(), hour_);
    lengths_ = lengthsFor(hours(), timeslice(), hour_, minute_);
}

long TimePickerView::numberOfComponentsInPickerView(const Ref<UIPickerView>&) { return 3; }

// Rebuilds before counting, so that the titles, which are read from the lists as they stand,
// belong to the current hour and minute.
long TimePickerView::pickerView_numberOfRowsInComponent(const Ref<UIPickerView>&, long component) {
    rebuild();
    const auto& list = component == 0 ? hours_ : component == 1 ? minutes_ : lengths_;
    return static_cast<long>(list.size());
}

std::optional<std::string> TimePickerView::pickerView_titleForRow_forComponent(const Ref<UIPickerView>&, long row,
                                                                               long component) {
    const auto& list = component == 0 ? hours_ : component == 1 ? minutes_ : lengths_;
    if (row < 0 || row >= static_cast<long>(list.size())) return std::nullopt;
    return list[static_cast<size_t>(row)];
}

void TimePickerView::pickerView_didSelectRow_inComponent(const Ref<UIPickerView>&, long row, long component) {
    rebuild();
    auto at = [](const std::vector<std::string>& list, long r) -> std::optional<std::string> {
        if (r < 0 || r >= static_cast<long>(list.size())) return std::nullopt;
        return list[static_cast<size_t>(r)];
    };
    if (component == 0) {
        auto h = at(hours_, row);
        if (!h) return;
        // The rows are zero-padded, so base 10 is spelled out: with base 0, "08" would be read as
        // octal and yield 0.
        hour_ = std::strtol(h->c_str(), nullptr, 10);
        minute_ = 0;
        rebuild();
        // 0.5 is the first entry of any list that has one, matching row 0 selected below. 0 makes
        // updateTimeLabel clear the times.
        length_ = lengths_.empty() ? 0 : 0.5;
        pickerView_->reloadComponent(1);
        pickerView_->reloadComponent(2);
        pickerView_->selectRow(0, 1, false);
        pickerView_->selectRow(0, 2, false);
    } else if (component == 1) {
        auto m = at(minutes_, row);
        if (!m) return;
        minute_ = std::strtol(m->c_str(), nullptr, 10);
        rebuild();
        length_ = lengths_.empty() ? 0 : 0.5;
        pickerView_->reloadComponent(2);
        pickerView_->selectRow(0, 2, false);
    } else {
        auto l = at(lengths_, row);
        if (!l) return;
        length_ = std::strtod(l->c_str(), nullptr);
    }
    updateTimeLabel();
}

void TimePickerView::updateTimeLabel() {
    rebuild();
    // Nothing to offer (no hours of the part, no length left): nothing is written.
    if (hours_.empty() || lengths_.empty() || length_ <= 0) {
        // Old times must not outlive the choice they came from: the page's buttons go by
        // startTime, and without it they stop.
        if (dataDic) {
            dataDic->erase("startTime");
            dataDic->erase("endTime");
            dataDic->erase("length");
        }
        resultLabel->setText("00:00 ~ 00:00");
        return;
    }
    // dataDic cannot be null here: the hour list is filled only when dataDic holds a known
    // timeslice.
    const std::string date = dataDic->value("date", std::string());
    char clock[16];
    std::snprintf(clock, sizeof clock, " %02ld:%02ld:00", hour_, minute_);
    auto start = ScheduleDates::parse(date + clock);
    if (!start) return;
    // The length becomes seconds, 1.5 hours being 5400. A lesson from 23:30 for half an hour ends
    // at 00:00, and endTime then carries the following day's date.
    const NSDate end = start->dateByAddingTimeInterval(length_ * 3600);
    resultLabel->setText(date + "  " + NSDate_CategoryExt::strFromDate(*start, "HH:mm") + "~" +
                         NSDate_CategoryExt::strFromDate(end, "HH:mm"));
    (*dataDic)["startTime"] = NSDate_CategoryExt::strFromDate(*start, "yyyy-MM-dd HH:mm:ss");
    (*dataDic)["endTime"] = NSDate_CategoryExt::strFromDate(end, "yyyy-MM-dd HH:mm:ss");
    (*dataDic)["length"] = length_;
    // Told last, so the delegate receives all three entries already updated.
    if (auto d = delegate.lock()) d->timePickerView_selectData(self<TimePickerView>(), *dataDic);
}

// Selects the first row of each wheel and writes that start, then compares it with the clock. For
// part "0" of today at 09:20, the first start of 06:00 is past, so the wheels move to row 3 ("09")
// and minute 20, where 2 × (13 − 9) − 1 = 7 half hours remain before the part ends.
void TimePickerView::initDateState() {
    hours_ = hoursFor(timeslice());
    if (hours_.empty()) {
        updateTimeLabel();
        return;
    }
    hour_ = std::strtol(hours_.front().c_str(), nullptr, 10);
    minute_ = 0;
    rebuild();
    length_ = lengths_.empty() ? 0 : std::strtod(lengths_.front().c_str(), nullptr);
    pickerView_->reloadAllComponents();
    for (long c = 0; c < 3; ++c) pickerView_->selectRow(0, c, false);
    updateTimeLabel();
    // Reads back what updateTimeLabel has just written; with no length on offer the entry is
    // missing and the first rows stay.
    auto start = dataDic->contains("startTime") ? ScheduleDates::parse(dataDic->value("startTime", std::string())) : std::nullopt;
    const NSDate now = NSDate::date();
    if (!start || *start >= now) return;
    // A part of today that has begun: start at the present hour and minute where the lists hold them.
    const long nowHour = std::strtol(NSDate_CategoryExt::strFromDate(now, "HH").c_str(), nullptr, 10);
    const long nowMinute = std::strtol(NSDate_CategoryExt::strFromDate(now, "mm").c_str(), nullptr, 10);
    for (size_t i = 0; i < hours_.size(); ++i)
        if (std::strtol(hours_[i].c_str(), nullptr, 10) == nowHour) {
            pickerView_->selectRow(static_cast<long>(i), 0, false);
            hour_ = nowHour;
        }
    // The minute list depends on the hour just set, so it is rebuilt before the search. At 12:45
    // in part "0" the list stops at 30, no row matches, and minute_ stays 0.
    rebuild();
    pickerView_->reloadComponent(1);
    for (size_t i = 0; i < minutes_.size(); ++i)
        if (std::strtol(minutes_[i].c_str(), nullptr, 10) == nowMinute) {
            pickerView_->selectRow(static_cast<long>(i), 1, false);
            minute_ = nowMinute;
        }
    // The lengths left shrink with the later start, so they are worked out again before the first
    // one is taken.
    rebuild();
    pickerView_->reloadComponent(2);
    pickerView_->selectRow(0, 2, false);
    length_ = lengths_.empty() ? 0 : std::strtod(lengths_.front().c_str(), nullptr);
    updateTimeLabel();
}
