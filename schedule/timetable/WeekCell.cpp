/*
 * Builds and fills the box for one day part of the timetable. A new lesson list enters through
 * setData, which hands over to loadData; that resets the shared labels and picks the empty, single
 * or several-lesson form. Each form ends in a call that shows or hides the box, and a touch on the
 * box travels out through the weak delegate.
 */
#include "schedule/timetable/WeekCell.h"

#include "app/Base/NSDate+CategoryExt.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/UIScreen.h"
#include "schedule/models/LessonStatus.h"
#include "schedule/models/MyScheduleModel.h"
#include "schedule/models/ScheduleDates.h"

namespace {

constexpr double kWeekCellFade = 0.15;

CGFloat boxInset() { return UIScreen::mainScreen()->bounds().size.height == 480 ? 2 : 5; }

Ref<UILabel> halfLabel() {
    auto l = make<UILabel>();
    l->userInteractionEnabled = false;
    l->textAlignment = NSTextAlignmentCenter;
    l->setFont(UIFont::systemFontOfSize(12));
    l->adjustsFontSizeToFitWidth = true;
    l->textColor = LessonStatus::text();
    l->setBackgroundColor(UIColor::whiteColor());
    return l;
}

}  // namespace

// The box starts hidden because the stored list starts empty: a first setData with an empty list
// counts as unchanged and returns before anything could hide it.
void WeekCell::didInit() {
    UIControl::didInit();
    setBackgroundColor(UIColor::clearColor());
    box = make<WeekMaskButton>();
    box->setBackgroundColor(UIColor::whiteColor());
    box->layer()->borderWidth = 0.5;
    box->layer()->borderColor = LessonStatus::line();
    box->layer()->cornerRadius = 2;
    box->setClipsToBounds(true);
    box->setHidden(true);
    box->addTarget(self<WeekCell>(), &WeekCell::contentBtnAction, UIControlEventTouchUpInside);
    addSubview(box);
    timeLabel = halfLabel();
    statusLabel = halfLabel();
    box->addSubview(timeLabel);
    box->addSubview(statusLabel);
    marksView = make<MultContaionView>();
    marksView->userInteractionEnabled = false;
    marksView->setHidden(true);
    box->addSubview(marksView);
    middleLine = make<UIView>();
    middleLine->userInteractionEnabled = false;
    middleLine->setBackgroundColor(LessonStatus::line());
    box->addSubview(middleLine);
    // The mask was added during the box's own set-up, so the labels, marks and line added since
    // lie above it until it is brought forward.
    box->bringSubviewToFront(box->maskLayer);
}

// Splits the inset box into two equal halves, with the marks over the time half. With bounds of
// 100 by 80 and an inset of 5 the box is 90 by 70, each half is 35 high and the line starts at
// 34.75, centred on the split.
void WeekCell::layoutSubviews() {
    UIControl::layoutSubviews();
    const CGFloat inset = boxInset();
    box->setFrame(CGRectInset(bounds(), inset, inset));
    const CGSize s = box->bounds().size;
    timeLabel->setFrame(CGRectMake(0, 0, s.width, s.height / 2));
    statusLabel->setFrame(CGRectMake(0, s.height / 2, s.width, s.height / 2));
    marksView->setFrame(timeLabel->frame());
    middleLine->setFrame(CGRectMake(0, s.height / 2 - 0.25, s.width, 0.5));
    box->bringSubviewToFront(box->maskLayer);
}

void WeekCell::setData(const std::vector<Ref<MyScheduleModel>>& data) {
    // The elements are compared as references, so a lesson object altered in place still counts as
    // equal and is not redrawn.
    if (data == data_) return;
    data_ = data;
    loadData();
}

std::string WeekCell::getStateDes(long code) { return LessonStatus::rowFor(code).shortText; }

void WeekCell::loadData() {
    marksView->setHidden(true);
    // loadSingleData sets only the colours that differ from these, so without the reset a cell
    // given new data would keep the previous lesson's colours.
    for (auto& l : {timeLabel, statusLabel}) {
        l->textColor = LessonStatus::text();
        l->setBackgroundColor(UIColor::whiteColor());
    }
    if (data_.empty()) {
        dissmissContentWithAnimation(false);
        return;
    }
    if (data_.size() == 1) {
        loadSingleData();
        return;
    }
    timeLabel->setText(std::string());
    statusLabel->setText("多门课程");
    marksView->setHidden(false);
    marksView->setData(data_);
    showContentWithAnimation(true);
}

void WeekCell::loadSingleData() {
    const auto& lesson = data_.front();
    const long code = lesson->statusCode();
    auto start = ScheduleDates::parse(lesson->start_time);
    // A start time that cannot be parsed gives an empty text; the status half is still filled.
    std::string time = start ? NSDate_CategoryExt::strFromDate(*start, "HH:mm") : std::string();
    timeLabel->setText(lesson->is_class ? "班课 " + time : time);
    statusLabel->setText(getStateDes(code));
    using LessonStatus::Look;
    switch (LessonStatus::rowFor(code).look) {
        case Look::blue:
            timeLabel->textColor = UIColor::whiteColor();
            timeLabel->setBackgroundColor(LessonStatus::blue());
            statusLabel->textColor = LessonStatus::blue();
            break;
        case Look::blueOnWhite:
            timeLabel->textColor = LessonStatus::blue();
            statusLabel->textColor = LessonStatus::blue();
            break;
        case Look::orange:
            timeLabel->textColor = UIColor::whiteColor();
            timeLabel->setBackgroundColor(LessonStatus::orange());
            statusLabel->textColor = LessonStatus::orange();
            break;
        case Look::finished:
            timeLabel->textColor = UIColor::whiteColor();
            timeLabel->setBackgroundColor(LessonStatus::line());
            break;
        case Look::plain: break;
    }
    showContentWithAnimation(true);
}

void WeekCell::showContentWithAnimation(bool animation) {
    if (!animation) {
        box->setHidden(false);
        return;
    }
    // Alpha drops to 0 before the box is unhidden, so it fades in from nothing instead of flashing
    // at full strength.
    box->setAlpha(0);
    box->setHidden(false);
    auto b = box;
    UIView::animateWithDuration(kWeekCellFade, [b] { b->setAlpha(1); });
}

void WeekCell::dissmissContentWithAnimation(bool animation) {
    if (!animation) {
        box->setHidden(true);
        return;
    }
    // Hiding waits for the completion block, since a box hidden at once would show no fade.
    auto b = box;
    UIView::animateWithDuration(
        kWeekCellFade, [b] { b->setAlpha(0); }, [b](bool) { b->setHidden(true); });
}

void WeekCell::contentBtnAction() {
    if (auto d = delegate.lock()) d->weekCell_cellButton(self<WeekCell>(), box);
}
