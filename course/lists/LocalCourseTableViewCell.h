#pragma once
// A row of the live-course list: one course card, from 10 points below the row's top.

#include "app/Base/Model/ClassCourseListModel.h"
#include "platform/uikit/scrolling/UITableViewCell.h"

class LocalCourseContentView;

class LocalCourseTableViewCell : public UITableViewCell {
public:
    static constexpr double kCardTop = 10;

    using UITableViewCell::UITableViewCell;
    void didInit() override;

    Ref<ClassCourseListModel> data() const { return data_; }
    void setData(const Ref<ClassCourseListModel>& data);
    static double heightForCourseModel(const Ref<ClassCourseListModel>& course);

    Ref<LocalCourseContentView> cellContentView;

private:
    Ref<ClassCourseListModel> data_;
};
