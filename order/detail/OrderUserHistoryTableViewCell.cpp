/*
 * Lays out and fills one row of lesson history. setUpView creates the lines and labels, setData
 * stores a lesson and asks for a layout, and layoutSubviews does the rest: it fits the frames to
 * the current width, then writes the texts from the stored lesson. setUpView has to run before the
 * first layout, which uses the views without checking them.
 */
#include "order/detail/OrderUserHistoryTableViewCell.h"

#include <cstdio>

#include "app/Base/NSDate+CategoryExt.h"
#include "order/OrderColors.h"
#include "order/OrderText.h"

namespace {

constexpr const char* kPattern = "yyyy-MM-dd HH:mm:ss";

Ref<UILabel> label(CGRect frame, CGFloat size, long lines, NSTextAlignment alignment) {
    auto l = orderLabel(size, orderRGB(51, 51, 51), alignment);
    l->setFrame(frame);
    l->setNumberOfLines(lines);
    return l;
}

}  // namespace

void OrderUserHistoryTableViewCell::setUpView() {
    const CGFloat width = frame().size.width;
    lineTop = make<UIView>(CGRectMake(0, 0, width, 0.5));
    lineBottom = make<UIView>(CGRectMake(0, kRowHeight, width, 0.5));
    for (const auto& line : {lineTop, lineBottom}) {
        line->setBackgroundColor(orderRGB(229, 229, 229));
        contentView()->addSubview(line);
    }
    dateLabel = label(CGRectMake(10, 0, 80, kRowHeight), 12, 2, NSTextAlignmentLeft);
    timeSlotLabel = label(CGRectMake(0, 0, 100, kRowHeight), 11, 2, NSTextAlignmentCenter);
    useTimeLabel = label(CGRectMake(0, 0, 100, kRowHeight), 11, 1, NSTextAlignmentRight);
    for (const auto& l : {dateLabel, timeSlotLabel, useTimeLabel}) contentView()->addSubview(l);
}

void OrderUserHistoryTableViewCell::setData(const Ref<LessonModel>& data) {
    if (!data) return;
    data_ = data;
    // The labels change at the next layout pass, so reading them right after this call still gives
    // the old texts.
    setNeedsLayout();
}

void OrderUserHistoryTableViewCell::layoutSubviews() {
    BaseTableViewCell::layoutSubviews();
    const CGFloat width = frame().size.width;
    lineTop->setFrame(CGRectMake(0, 0, width, 0.5));
    lineBottom->setFrame(CGRectMake(0, kRowHeight, width, 0.5));
    // In a row 320 wide the slot starts at 110 and the used time at 215, ending 5 points from the
    // right edge.
    timeSlotLabel->setFrame(CGRectMake((width - 100) / 2, 0, 100, kRowHeight));
    useTimeLabel->setFrame(CGRectMake(width - 5 - 100, 0, 100, kRowHeight));
    // A layout can come before a lesson is set; the frames are then up to date and the texts stay
    // as they are.
    if (!data_) return;

    using namespace NSDate_CategoryExt;
    const auto start = dateFromStr(data_->start_time, kPattern);
    const auto end = dateFromStr(data_->end_time, kPattern);
    const auto small = UIFont::systemFontOfSize(10), large = UIFont::boldSystemFontOfSize(16);

    const std::string day = start ? strFromDate(*start, "MM月dd日") : "";
    const std::string second = start ? weekDayStr1(*start) + timeSliceStr(*start) : "";
    // The month and day digits stand large and bold: the text before "月" and between "月" and "日".
    std::vector<OrderTextRun> date;
    // find and substr count bytes. In UTF-8 "03月15日" has "月" at 2, three bytes long, so the day
    // starts at 5, "日" is at 7 and the third run is "15". A start time that didn't parse leaves
    // day empty and takes the else branch.
    const auto month = day.find("月");
    const auto dayEnd = day.find("日");
    if (month != std::string::npos && dayEnd != std::string::npos && dayEnd > month) {
        const size_t afterMonth = month + std::string("月").size();
        date = {{day.substr(0, month), large, nullptr},
                {"月", small, nullptr},
                {day.substr(afterMonth, dayEnd - afterMonth), large, nullptr},
                {day.substr(dayEnd), small, nullptr}};
    } else {
        date = {{day, small, nullptr}};
    }
    date.push_back({"\n" + second, small, nullptr});
    dateLabel->setAttributedText(orderStyledText(date));

    const std::string from = start ? strFromDate(*start, "HH:mm") : "";
    const std::string to = end ? strFromDate(*end, "HH:mm") : "";
    timeSlotLabel->setText(from + " - " + to + "\n" + data_->status_name.value_or(""));

    char used[48];
    // Minutes become hours with one decimal: 90 gives "-1.5". The cast comes before the division
    // so that the fraction survives.
    std::snprintf(used, sizeof used, "-%.1f", static_cast<double>(orderInteger(data_->length)) / 60);
    useTimeLabel->setAttributedText(orderStyledText({{used, large, UIColor::redColor()}, {"小时", small, nullptr}}));
}
