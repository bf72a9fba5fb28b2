#pragma once
// One reserved lesson as a row: its date, weekday and part of day, "HH:mm - HH:mm" on a blue
// badge and its length in hours, on a background that joins rows into a rounded group.

#include "order/LessonModel.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"
#include "ui/base/BaseTableViewCell.h"

class LessonTablevViewCell : public BaseTableViewCell {
public:
    using BaseTableViewCell::BaseTableViewCell;
    void setUpView() override;
    void layoutSubviews() override;

    const Ref<LessonModel>& data() const { return data_; }
    // nil keeps the lesson shown; either way the row is laid out again.
    void setData(const Ref<LessonModel>& data);
    // The background for the row's place in its group (0 single, 1 first, 2 middle, 3 last);
    // the value is not stored.
    void setCellStyle(int32_t style);

    // The three texts of a lesson: date ("MM月dd日\n周五上午"), time, length ("1.5小时").
    static std::string dateText(const LessonModel& lesson);
    static std::string timeText(const LessonModel& lesson);
    static std::string lengthText(const LessonModel& lesson);

    Ref<UIImageView> backGroundImageView;
    Ref<UIView> lineBottom;
    Ref<UILabel> dateLabel, timeSlotLabel, useTimeLabel;

private:
    Ref<LessonModel> data_;
};
