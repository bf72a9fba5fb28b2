#pragma once
// The white "基本信息" section: the facts block, then the teaching features as tags ("暂无"
// when there are none); it takes the height of its content.

#include "findteacher/Teacher/CourseContentView.h"
#include "teacher/View/rows/SpecialtyTagView.h"
#include "ui/base/BaseView.h"

class TeacherBaseInfoView : public BaseView {
public:
    using BaseView::BaseView;

    Ref<SpecialtyTagView> specialtyTagView;
    Ref<CourseContentView> courseContentView;
    Ref<UIView> line2;
    Ref<UILabel> specicaltyLabel;
    const Ref<TeacherModel>& data() const { return data_; }

    void setData(const Ref<TeacherModel>& data);
    void loadData();

    void didInit() override;
    void setUpView() override;
    void layoutSubviews() override;

private:
    Ref<TeacherModel> data_;
};
