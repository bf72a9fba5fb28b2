#pragma once
// A course row that shows the course's first subject as a tag and its other subjects and its
// name as one line of text.

#include <string>

#include "app/Base/Model/CourseModel.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/text/UILabel.h"
#include "ui/base/BaseTableViewCell.h"

class CourseTypeTableViewCell : public BaseTableViewCell {
public:
    using BaseTableViewCell::BaseTableViewCell;

    Ref<CourseModel> data() const { return data_; }
    // Without a course the shown one stays.
    void setData(const Ref<CourseModel>& data);
    // The subjects after the first, then the name, joined by ","; empty without subjects.
    std::string transformCourse() const;

    Ref<UIButton> tagButton;
    Ref<UILabel> descLabel;

    void setUpView() override;
    void layoutSubviews() override;

private:
    Ref<CourseModel> data_;
};
