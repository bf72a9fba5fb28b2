/*
 * Draws a lesson as a table row in two separate steps. setUpView builds the background, divider
 * and labels, with frames fixed from the screen and cell widths at that moment. setData only keeps
 * the lesson and asks for layout; layoutSubviews then turns it into styled text through the static
 * text builders, with rangeOf finding the parts to enlarge. setCellStyle moves the background
 * independently of the lesson, but needs the views that setUpView makes.
 */
#include "schedule/cards/LessonTablevViewCell.h"

#include <cstdio>

#include "app/Base/NSDate+CategoryExt.h"
#include "platform/uikit/text/NSAttributedString.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/UIScreen.h"
#include "schedule/models/LessonStatus.h"
#include "schedule/models/ScheduleDates.h"

namespace {

// The UTF-16 range of a substring (lessons' texts are short: one lookup).
NSRange rangeOf(const std::string& text, const std::string& part, size_t from = 0) {
    // The search works on UTF-8 bytes, and so does the starting offset; a part that isn't found
    // gives {0, 0}, a range that styles nothing.
    const size_t at = text.find(part, from);
    if (at == std::string::npos) return {0, 0};
    auto units = [](const std::string& s) {
        size_t n = 0;
        // Continuation bytes (10xxxxxx) add nothing, a lead byte from 0xF0 up adds 2 for a
        // surrogate pair, and other bytes add 1. So "05月" is 5 bytes but 3 units.
        for (unsigned char c : s) n += (c & 0xC0) != 0x80 ? (c >= 0xF0 ? 2 : 1) : 0;
        return n;
    };
    return {units(text.substr(0, at)), units(part)};
}

}  // namespace

std::string LessonTablevViewCell::dateText(const LessonModel& lesson) {
    auto start = ScheduleDates::parse(lesson.start_time);
    if (!start) return "";
    return NSDate_CategoryExt::strFromDate(*start, "MM月dd日") + "\n" + NSDate_CategoryExt::weekDayStr1(*start) +
           NSDate_CategoryExt::timeSliceStr(*start);
}

std::string LessonTablevViewCell::timeText(const LessonModel& lesson) {
    auto start = ScheduleDates::parse(lesson.start_time), end = ScheduleDates::parse(lesson.end_time);
    if (!start || !end) return "";
    return NSDate_CategoryExt::strFromDate(*start, "HH:mm") + " - " + NSDate_CategoryExt::strFromDate(*end, "HH:mm");
}

std::string LessonTablevViewCell::lengthText(const LessonModel& lesson) {
    auto start = ScheduleDates::parse(lesson.start_time), end = ScheduleDates::parse(lesson.end_time);
    // An unreadable start or end counts as zero length, so the text is "0.0小时" where the other two
    // builders return nothing. 5400 seconds give "1.5小时".
    const double seconds = start && end ? end->timeIntervalSinceDate(*start) : 0;
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f小时", seconds / 3600);
    return buffer;
}

void LessonTablevViewCell::setUpView() {
    const CGFloat S = UIScreen::mainScreen()->bounds().size.width, w = bounds().size.width;
    setBackgroundColor(UIColor::redColor());
    setBackgroundView(make<UIView>());
    setClipsToBounds(true);
    // Clipping is what lets setCellStyle hide rounded corners by pushing them past the row's edge.
    contentView()->setClipsToBounds(true);
    backGroundImageView = make<UIImageView>(CGRectMake(5, 0, S - 10, 44));
    backGroundImageView->setBackgroundColor(UIColor::whiteColor());
    backGroundImageView->layer()->cornerRadius = 4;
    backGroundImageView->setClipsToBounds(true);
    backGroundImageView->layer()->borderWidth = 0.5;
    backGroundImageView->layer()->borderColor = LessonStatus::line();
    contentView()->addSubview(backGroundImageView);
    lineBottom = make<UIView>(CGRectMake(70, 44, w - 70, 0.5));
    lineBottom->setBackgroundColor(LessonStatus::line());
    contentView()->addSubview(lineBottom);
    dateLabel = make<UILabel>(CGRectMake(10, 0, 80, 44));
    dateLabel->setNumberOfLines(2);
    dateLabel->textColor = LessonStatus::text();
    dateLabel->setFont(UIFont::systemFontOfSize(12));
    contentView()->addSubview(dateLabel);
    timeSlotLabel = make<UILabel>(CGRectMake(0, 0, 120, 27));
    timeSlotLabel->setCenter({w / 2, 22});
    timeSlotLabel->textColor = UIColor::whiteColor();
    timeSlotLabel->setFont(UIFont::boldSystemFontOfSize(18));
    timeSlotLabel->textAlignment = NSTextAlignmentCenter;
    timeSlotLabel->setBackgroundColor(LessonStatus::blue());
    timeSlotLabel->layer()->cornerRadius = 4;
    timeSlotLabel->setClipsToBounds(true);
    contentView()->addSubview(timeSlotLabel);
    useTimeLabel = make<UILabel>(CGRectMake(w - 110, 0, 100, 44));
    useTimeLabel->textColor = LessonStatus::text();
    useTimeLabel->setFont(UIFont::systemFontOfSize(11));
    useTimeLabel->textAlignment = NSTextAlignmentRight;
    contentView()->addSubview(useTimeLabel);
}

// The labels keep their old texts until the next layout pass, because layoutSubviews is what fills
// them.
void LessonTablevViewCell::setData(const Ref<LessonModel>& data) {
    if (data) data_ = data;
    setNeedsLayout();
}

void LessonTablevViewCell::layoutSubviews() {
    BaseTableViewCell::layoutSubviews();
    if (!data_) return;
    auto small = UIFont::systemFontOfSize(10), bold = UIFont::boldSystemFontOfSize(16);
    const std::string date = dateText(*data_);
    auto dateAttributed = make<NSMutableAttributedString>(date, LessonStatus::attributes(small));
    // The month and the day number stand out.
    const NSRange month = rangeOf(date, date.substr(0, std::min<size_t>(2, date.size())));
    dateAttributed->addAttributes(LessonStatus::attributes(bold), month);
    const size_t yue = date.find("月");
    // The day's digits start 3 bytes after the start of 月, its length in UTF-8. The search starts
    // at 月 as well: in "05月05日" a search from the beginning would find the month, {0, 2}, instead
    // of the day, {3, 2}.
    if (yue != std::string::npos)
        dateAttributed->addAttributes(LessonStatus::attributes(bold), rangeOf(date, date.substr(yue + 3, 2), yue));
    dateLabel->setAttributedText(dateAttributed);
    timeSlotLabel->setText(timeText(*data_));
    const std::string length = lengthText(*data_);
    auto lengthAttributed = make<NSMutableAttributedString>(length, LessonStatus::attributes(small));
    // Cutting the 6 bytes of 小时 off the end leaves the number: "1.5小时" gives "1.5", the range {0,
    // 3}.
    lengthAttributed->addAttributes(LessonStatus::attributes(bold, LessonStatus::orange()),
                                    rangeOf(length, length.substr(0, length.size() - std::string("小时").size())));
    useTimeLabel->setAttributedText(lengthAttributed);
}

void LessonTablevViewCell::setCellStyle(int32_t style) {
    const CGFloat S = UIScreen::mainScreen()->bounds().size.width;
    // A 4-point overhang hides a pair of corners of radius 4. In a 44-point row, style 1 spans 0
    // to 48 and shows the top corners, style 2 spans -4 to 48 and shows none, and style 3 spans -4
    // to 44 and shows the bottom ones. Other values change nothing.
    switch (style) {
        case 0: backGroundImageView->setFrame(CGRectMake(5, 0, S - 10, 44)), lineBottom->setHidden(true); break;
        case 1: backGroundImageView->setFrame(CGRectMake(5, 0, S - 10, 48)), lineBottom->setHidden(false); break;
        case 2: backGroundImageView->setFrame(CGRectMake(5, -4, S - 10, 52)), lineBottom->setHidden(false); break;
        case 3: backGroundImageView->setFrame(CGRectMake(5, -4, S - 10, 48)), lineBottom->setHidden(true); break;
        default: break;
    }
}
