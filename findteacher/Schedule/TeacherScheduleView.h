#pragma once
// A teaching-time section: a "授课时间" title over the one-week summary of a teacher's busy_date.

#include "app/Base/Model/TeacherModel.h"
#include "findteacher/Schedule/TeacherScheduleCell.h"
#include "platform/uikit/controls/UIButton.h"
#include "ui/base/BaseView.h"

class TeacherScheduleView : public BaseView {
public:
    using BaseView::BaseView;
    void didInit() override;
    void setUpView() override;

    Ref<TeacherModel> data;
    // A teacher hands its busy_date to the summary; nil changes nothing.
    void setData(const Ref<TeacherModel>& teacher);

    Ref<UIButton> titleBtn;
    Ref<TeacherScheduleCell> scheduleCell;
};
