#include "schedule/timetable/WeekTableViewCell.h"

#include "app/Base/NSDate+CategoryExt.h"
#include "foundation/common/NSDate+Category.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/uikit/text/NSAttributedString.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImage.h"
#include "schedule/models/LessonStatus.h"
#include "schedule/models/MyScheduleModel.h"
#include "schedule/models/ScheduleDates.h"

namespace {
constexpr CGFloat kDateColumn = 60;
CGFloat rowFont() { return LessonStatus::smallScreen() ? 10 : 12; }
}  // namespace

void WeekTableViewCell::setUpView() {
    setBackgroundColor(UIColor::clearColor());
    contentView()->setBackgroundColor(UIColor::clearColor());
    dateButton = UIButton::buttonWithType(UIButtonTypeCustom);
    dateButton->userInteractionEnabled = false;
    dateButton->setBackgroundColor(LessonStatus::light());
    dateButton->titleLabel()->setNumberOfLines(0);
    dateButton->titleLabel()->textAlignment = NSTextAlignmentCenter;
    contentView()->addSubview(dateButton);
    rightLine_ = make<UIView>();
    rightLine_->setBackgroundColor(LessonStatus::line());
    dateButton->addSubview(rightLine_);
    bottomLine_ = make<UIView>();
    bottomLine_->setBackgroundColor(LessonStatus::line());
    contentView()->addSubview(bottomLine_);
    contentView()->addSubview(currentDayView());
    for (auto* cell : {&morningCell, &afternoonCell, &nightCell}) {
        *cell = make<WeekCell>();
        contentView()->addSubview(*cell);
    }
}

Ref<UIView> WeekTableViewCell::currentDayView() {
    if (currentDayView_) return currentDayView_;
    currentDayView_ = make<UIView>();
    currentDayView_->setBackgroundColor(UIColor::whiteColor());
    currentDayView_->setHidden(true);
    circleView = make<UIImageView>(UIImage::imageNamed("bg_orange_circle"));
    circleView->contentMode = UIViewContentModeScaleAspectFit;
    currentDayView_->addSubview(circleView);
    todayButton = UIButton::buttonWithType(UIButtonTypeCustom);
    todayButton->userInteractionEnabled = false;
    todayButton->setBackgroundColor(UIColor::clearColor());
    todayButton->titleLabel()->setNumberOfLines(0);
    todayButton->titleLabel()->textAlignment = NSTextAlignmentCenter;
    currentDayView_->addSubview(todayButton);
    for (int i = 0; i < 2; ++i) {
        auto l = make<UIView>();
        l->setBackgroundColor(LessonStatus::line());
        l->tag = 100 + i;
        currentDayView_->addSubview(l);
    }
    return currentDayView_;
}

void WeekTableViewCell::layoutSubviews() {
    BaseTableViewCell::layoutSubviews();
    const CGSize s = contentView()->bounds().size;
    dateButton->setFrame(CGRectMake(0, 0, kDateColumn, s.height));
    rightLine_->setFrame(CGRectMake(kDateColumn - 0.5, 0, 0.5, s.height));
    bottomLine_->setFrame(CGRectMake(kDateColumn, s.height - 0.5 + 0.5, s.width - kDateColumn, 0.5));
    currentDayView_->setFrame(CGRectMake(0, 0, s.width, s.height));
    const CGFloat inset = LessonStatus::smallScreen() ? 2 : 5;
    circleView->setFrame(CGRectInset(CGRectMake(0, 0, kDateColumn, s.height), inset, inset));
    todayButton->setFrame(CGRectInset(CGRectMake(0, 0, kDateColumn, s.height), 10, 10));
    currentDayView_->viewWithTag(100)->setFrame(CGRectMake(0, 0, s.width, 0.5));
    currentDayView_->viewWithTag(101)->setFrame(CGRectMake(0, s.height - 0.5, s.width, 0.5));
    const CGFloat part = (s.width - kDateColumn) / 3;
    CGFloat x = kDateColumn;
    for (auto& cell : {morningCell, afternoonCell, nightCell}) {
        cell->setFrame(CGRectMake(x, 0, part, s.height));
        x += part;
    }
}

void WeekTableViewCell::setDelegate(const Weak<WeekCellDelegate>& delegate) {
    for (auto& cell : {morningCell, afternoonCell, nightCell}) cell->delegate = delegate;
}

void WeekTableViewCell::setData(const Json& data) {
    if (data == data_) return;
    data_ = data;
    loadData();
}

void WeekTableViewCell::reset() {
    currentDayView_->setHidden(true);
    dateButton->setHidden(false);
    for (auto& cell : {morningCell, afternoonCell, nightCell}) cell->setData({});
}

void WeekTableViewCell::loadData() {
    reset();
    auto day = ScheduleDates::parse(jsonString(data_, "date"), "yyyy-MM-dd");
    auto font = UIFont::systemFontOfSize(rowFont());
    if (day && NSDate_Category::isToday(*day)) {
        auto white = UIColor::whiteColor();
        todayButton->setAttributedTitle(
            LessonStatus::twoLines("今天", white, NSDate_CategoryExt::strFromDate(*day, "MM/dd"), white, font),
            UIControlStateNormal);
        dateButton->setHidden(true);
        currentDayView_->setHidden(false);
    } else if (day) {
        dateButton->setAttributedTitle(
            LessonStatus::twoLines(NSDate_CategoryExt::weekDayStr(*day), LessonStatus::text(),
                                   NSDate_CategoryExt::strFromDate(*day, "MM/dd"), LessonStatus::grey(), font),
            UIControlStateNormal);
    }
    // The lists become records off the main thread; a row reused meanwhile drops the result.
    const long generation = ++generation_;
    Json entry = data_;
    Weak<WeekTableViewCell> weak = self<WeekTableViewCell>();
    dispatch_async(dispatch_get_global_queue(0, 0), [weak, entry, generation] {
        auto parts = std::make_shared<std::vector<std::vector<Ref<MyScheduleModel>>>>();
        for (const char* key : {"morning", "afternoon", "night"})
            parts->push_back(MyScheduleModel::initWithNSArrayDic(jsonArray(entry, key)));
        dispatch_async(dispatch_get_main_queue(), [weak, parts, generation] {
            auto me = weak.lock();
            if (!me || me->generation_ != generation) return;
            me->morningCell->setData((*parts)[0]);
            me->afternoonCell->setData((*parts)[1]);
            me->nightCell->setData((*parts)[2]);
        });
    });
}
