#pragma once
// The card of one course in the course lists by category: a square thumbnail, a badge with the
// kind of course, the title, the teacher line with a tag on its right, the price and a comment
// line. Every card is 100 points high.

#include <string>

#include "app/Base/Model/ClassCourseListModel.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/views/UIView.h"

class AsynImageView;

class LocalCourseContentView : public UIView {
public:
    static constexpr double kThumbSide = 80;

    using UIView::UIView;
    void didInit() override;

    Ref<ClassCourseListModel> course() const { return course_; }
    // The same course object again changes nothing.
    void setCourse(const Ref<ClassCourseListModel>& course);
    static double heightForCourse(const Ref<ClassCourseListModel>& course);
    static std::string stringWithCourseType(long type);

    Ref<AsynImageView> avatarImageView;
    Ref<UILabel> courseType, titleLabel, teacherLabel, tagLabel, priceLabel, commentInfoLabel;

    void layoutSubviews() override;

private:
    Ref<ClassCourseListModel> course_;
};
