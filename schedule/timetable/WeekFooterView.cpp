/*
 * Lays out the footer and keeps its week label in step with the date it is given. setDate writes
 * the label, while the button only changes the date held by FFDateManager and leaves the label
 * alone. A new label therefore needs a later setDate call from the view's owner.
 */
#include "schedule/timetable/WeekFooterView.h"

#include "platform/uikit/text/NSAttributedString.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImage.h"
#include "schedule/models/LessonStatus.h"
#include "schedule/timetable/FFDateManager.h"
#include "schedule/timetable/WeekHeaderView.h"

namespace {
constexpr CGFloat kFooterColumn = 60;
constexpr CGSize kTodaySize{112, 35};
}  // namespace

void WeekFooterView::didInit() {
    UIControl::didInit();
    setBackgroundColor(LessonStatus::light());
    weekButton = UIButton::buttonWithType(UIButtonTypeCustom);
    // The button serves as a two-line label: it takes no touches, and a line count of 0 lets its
    // title wrap freely.
    weekButton->userInteractionEnabled = false;
    weekButton->titleLabel()->setNumberOfLines(0);
    weekButton->titleLabel()->textAlignment = NSTextAlignmentCenter;
    addSubview(weekButton);
    weekLine_ = make<UIView>();
    weekLine_->setBackgroundColor(LessonStatus::line());
    addSubview(weekLine_);
    todayButton = UIButton::buttonWithType(UIButtonTypeCustom);
    todayButton->setBackgroundColor(UIColor::clearColor());
    todayButton->setTitle("回到本周", UIControlStateNormal);
    todayButton->setTitleColor(LessonStatus::blue(), UIControlStateNormal);
    todayButton->setTitleColor(LessonStatus::rgb(0, 42, 95), UIControlStateHighlighted);
    todayButton->titleLabel()->setFont(UIFont::systemFontOfSize(LessonStatus::smallScreen() ? 12 : 14));
    todayButton->setImage(UIImage::imageNamed("ic_blue_return"), UIControlStateNormal);
    // The picture stands after the title: the content keeps to the right, the title moves left of it.
    todayButton->contentEdgeInsets = {0, 84, 0, 0};
    todayButton->titleEdgeInsets = {0, -103, 0, 0};
    todayButton->addTarget(self<WeekFooterView>(), &WeekFooterView::todayBtnAction, UIControlEventTouchUpInside);
    addSubview(todayButton);
    topLine_ = make<UIView>();
    topLine_->setBackgroundColor(LessonStatus::line());
    addSubview(topLine_);
}

// The return button is centred on the whole bar, not on the space right of the column. At a width
// of 320 it starts at (320 - 112) / 2 = 104, clear of the 60-point column; below a width of 232
// the two would overlap.
void WeekFooterView::layoutSubviews() {
    UIControl::layoutSubviews();
    const CGSize s = bounds().size;
    weekButton->setFrame(CGRectMake(0, 0, kFooterColumn, s.height));
    weekLine_->setFrame(CGRectMake(kFooterColumn - 0.5, 0, 0.5, s.height));
    todayButton->setFrame(
        CGRectMake((s.width - kTodaySize.width) / 2, (s.height - kTodaySize.height) / 2, kTodaySize.width, kTodaySize.height));
    topLine_->setFrame(CGRectMake(0, 0, s.width, 0.5));
}

// No date leaves the stored date and the label as they were.
void WeekFooterView::setDate(const std::optional<NSDate>& d) {
    if (!d) return;
    date = d;
    // The shift of 1 selects the following week, so for a date in the week of the 12th to the 18th
    // the second line reads "19~25".
    auto [first, second] = WeekHeaderView::weekText(*d, 1);
    auto font = UIFont::systemFontOfSize(LessonStatus::smallScreen() ? 10 : 12);
    weekButton->setAttributedTitle(LessonStatus::twoLines(first, LessonStatus::blue(), second, LessonStatus::blue(), font),
                                   UIControlStateNormal);
}

void WeekFooterView::todayBtnAction() { FFDateManager::sharedManager()->setCurrentDate(NSDate::date()); }
