#pragma once
// One period of a teacher's experience: the dates over the description.

#include "app/Base/Model/ExperienceModel.h"
#include "ui/base/BaseTableViewCell.h"

class TeacherExperienceTableViewCell : public BaseTableViewCell {
public:
    using BaseTableViewCell::BaseTableViewCell;
    void setUpView() override;
    Ref<UIView> lineImageView, lineImageView1;
    Ref<UILabel> timeLabel, desLabel;
    Ref<ExperienceModel> data;
    void setData(const Ref<ExperienceModel>& record);
    // 0 only row, 1 first, 2 middle, 3 last: the last and only rows have no bottom line.
    void setCellStyle(int style);
    void setLaseLine() { lineImageView1->setHidden(true); }
    static double heightWithData(const Ref<ExperienceModel>& record);
    void layoutSubviews() override;
};
