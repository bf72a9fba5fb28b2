#pragma once
// A row of the live-course lists: one live-course card, from 10 points below the row's top.

#include "app/Base/Model/ClassCourseListModel.h"
#include "platform/uikit/scrolling/UITableViewCell.h"

class LiveCourseContentView;

class LiveCourseTableViewCell : public UITableViewCell {
public:
    static constexpr double kCardTop = 10;

    using UITableViewCell::UITableViewCell;
    void didInit() override;

    Ref<LiveCourseContentView> cellContentView;
    bool isShowClassType = false;

    void setData(const Ref<ClassCourseListModel>& course);
    void setIsShowClassType(bool show);
    static double heightForCourseModel(const Ref<ClassCourseListModel>& course);
};
