#include "schedule/timetable/month/MonthCell.h"

#include "schedule/models/LessonStatus.h"
#include "schedule/models/MyScheduleModel.h"
#include "ui/widgets/categories/UIImage+utils.h"

namespace {
constexpr CGFloat kMonthDot = 6, kMonthDotGap = 3, kMonthMarksHeight = 20;
}

void MonthCell::setData(const Json& data) {
    if (data.is_null()) return;
    data_ = data;
    loadMutlView();
}

void MonthCell::loadMutlView() {
    if (marks_) marks_->removeFromSuperview();
    marks_ = nullptr;
    std::vector<Ref<MyScheduleModel>> lessons;
    for (const char* key : {"morning", "afternoon", "night"})
        for (auto& l : MyScheduleModel::initWithNSArrayDic(jsonArray(data_, key))) lessons.push_back(l);
    if (lessons.empty()) return;
    const auto pressed = LessonStatus::rgb(156, 156, 156);
    if (isToday) {
        setBackgroundImage(UIImage_utils::imageWithColor(pressed), UIControlStateHighlighted);
    } else {
        setBackgroundImage(UIImage_utils::imageWithColor(UIColor::whiteColor()), UIControlStateNormal);
        setBackgroundImage(UIImage_utils::imageWithColor(pressed), UIControlStateHighlighted);
        setTitleColor(UIColor::whiteColor(), UIControlStateHighlighted);
    }
    // The month's own colours for the groups: orange, a darker blue and grey.
    std::vector<Ref<UIColor>> colours;
    using LessonStatus::Group;
    if (LessonStatus::hasGroup(lessons, Group::orange)) colours.push_back(LessonStatus::rgb(253, 140, 0));
    if (LessonStatus::hasGroup(lessons, Group::blue)) colours.push_back(LessonStatus::rgb(66, 126, 192));
    if (LessonStatus::hasGroup(lessons, Group::grey)) colours.push_back(LessonStatus::rgb(140, 140, 140));
    const CGFloat width = (kMonthDot + kMonthDotGap) * static_cast<CGFloat>(colours.size()) + kMonthDotGap;
    marks_ = make<UIView>(
        CGRectMake((bounds().size.width - width) / 2, bounds().size.height - kMonthMarksHeight, width, kMonthMarksHeight));
    marks_->userInteractionEnabled = false;
    for (size_t i = 0; i < colours.size(); ++i) {
        auto dot = make<UIView>(CGRectMake(kMonthDotGap + (kMonthDot + kMonthDotGap) * static_cast<CGFloat>(i),
                                           (kMonthMarksHeight - kMonthDot) / 2, kMonthDot, kMonthDot));
        dot->layer()->cornerRadius = kMonthDot / 2;
        dot->setBackgroundColor(colours[i]);
        if (isToday) {
            dot->layer()->borderWidth = 1;
            dot->layer()->borderColor = UIColor::whiteColor();
        }
        marks_->addSubview(dot);
    }
    addSubview(marks_);
}
