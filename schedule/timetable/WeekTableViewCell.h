#pragma once
// One day of the week table: the date column (weekday and "MM/dd", or "今天" over the orange
// circle on a white row) and the morning, afternoon and night cells.

#include "platform/foundation/coding/Json.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/images/UIImageView.h"
#include "schedule/timetable/WeekCell.h"
#include "ui/base/BaseTableViewCell.h"

class WeekTableViewCell : public BaseTableViewCell {
public:
    using BaseTableViewCell::BaseTableViewCell;
    void setUpView() override;
    void layoutSubviews() override;

    const Json& data() const { return data_; }
    // Reloads only when the entry differs by content.
    void setData(const Json& data);
    void setDelegate(const Weak<WeekCellDelegate>& delegate);
    void reset();

    Ref<UIView> currentDayView();
    Ref<UIButton> dateButton, todayButton;
    Ref<UIImageView> circleView;
    Ref<WeekCell> morningCell, afternoonCell, nightCell;

private:
    void loadData();
    Json data_;
    Ref<UIView> currentDayView_, rightLine_, bottomLine_;
    long generation_ = 0;
};
