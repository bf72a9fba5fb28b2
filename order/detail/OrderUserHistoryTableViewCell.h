#pragma once
// One lesson of the order detail page's history: the date with its weekday and part of the day,
// the time slot with the lesson's status, and the hours it used.

#include "order/LessonModel.h"
#include "platform/uikit/text/UILabel.h"
#include "ui/base/BaseTableViewCell.h"

class OrderUserHistoryTableViewCell : public BaseTableViewCell {
public:
    static constexpr const char* kIdentifier = "OrderUserHistoryTableViewCell";
    static constexpr CGFloat kRowHeight = 50;
    using BaseTableViewCell::BaseTableViewCell;

    const Ref<LessonModel>& data() const { return data_; }
    // A missing lesson keeps the one shown; the texts are filled at layout.
    void setData(const Ref<LessonModel>& data);

    Ref<UIView> lineTop, lineBottom;
    Ref<UILabel> dateLabel, timeSlotLabel, useTimeLabel;

    void setUpView() override;
    void layoutSubviews() override;

private:
    Ref<LessonModel> data_;
};
