#pragma once
// The fixed row "所有历史课程" that leads to the teacher's past courses.

#include "platform/uikit/scrolling/UITableViewCell.h"

class TeacherDetaiHistoryCourseTableViewCell : public UITableViewCell {
public:
    using UITableViewCell::UITableViewCell;
    void didInit() override;
    void layoutSubviews() override;
};
