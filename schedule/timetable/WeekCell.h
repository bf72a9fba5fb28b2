#pragma once
// One day part of a day row: a single lesson as its start time over its short status text in the
// status's colours, several lessons as "多门课程" under one mark per colour group. The box hides
// while the day part is empty; a tap on it tells the delegate.

#include <vector>

#include "platform/uikit/controls/UIControl.h"
#include "platform/uikit/text/UILabel.h"
#include "schedule/timetable/MultContaionView.h"
#include "schedule/timetable/WeekMaskButton.h"

class MyScheduleModel;
class WeekCell;

class WeekCellDelegate {
public:
    virtual ~WeekCellDelegate() = default;
    virtual void weekCell_cellButton(const Ref<WeekCell>& cell, const Ref<UIButton>& button) = 0;
};

class WeekCell : public UIControl {
public:
    using UIControl::UIControl;
    void didInit() override;
    void layoutSubviews() override;

    const std::vector<Ref<MyScheduleModel>>& data() const { return data_; }
    // A list equal to the shown one, element by element, changes nothing.
    void setData(const std::vector<Ref<MyScheduleModel>>& data);
    Weak<WeekCellDelegate> delegate;

    static std::string getStateDes(long code);
    void showContentWithAnimation(bool animation);
    void dissmissContentWithAnimation(bool animation);
    void contentBtnAction();

    Ref<WeekMaskButton> box;
    Ref<UILabel> timeLabel, statusLabel;
    Ref<MultContaionView> marksView;
    Ref<UIView> middleLine;

private:
    void loadData();
    void loadSingleData();
    std::vector<Ref<MyScheduleModel>> data_;
};
