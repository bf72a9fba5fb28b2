#pragma once
// The course row: name, description, tags, the price (or "免费"), the struck-through old price
// and a coloured status button, laid out from a course; the host's row height comes from the
// same measurements (`heightForCourseModel`).

#include <functional>
#include <vector>

#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/scrolling/UITableViewCell.h"
#include "teacher/Model/TeacherDetailCourseModel.h"

class LineLabel;

class TeacherCourseTableViewCell : public UITableViewCell {
public:
    using UITableViewCell::UITableViewCell;
    void didInit() override;

    const Ref<TeacherDetailCourseModel>& courseModel() const { return courseModel_; }
    // The same course object again changes nothing.
    void setCourseModel(const Ref<TeacherDetailCourseModel>& course);
    static double heightForCourseModel(const Ref<TeacherDetailCourseModel>& course);
    std::function<void(const Ref<TeacherDetailCourseModel>&)> clickBtnBlock;

    Ref<UILabel> titleLabel, descLabel, priceLabel;
    std::vector<Ref<UILabel>> tagLabels;
    Ref<LineLabel> originLabel;
    Ref<UIButton> accessoryButton;
    Ref<UIView> lineView;

    void layoutSubviews() override;

private:
    void accessoryButtonAction();
    void layoutCourse();
    Ref<TeacherDetailCourseModel> courseModel_;
};
