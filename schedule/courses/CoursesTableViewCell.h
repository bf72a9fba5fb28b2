#pragma once
// One bought course as a white card: the teacher's avatar, a framed kind tag, the course name, a
// progress bar of lessons learned, a hint line and the server's action buttons, laid out from the
// right. A tap on a button is reported 0.2 s later, a burst of taps on one button once.

#include "platform/uikit/text/UILabel.h"
#include "schedule/courses/CoursesButton.h"
#include "ui/base/BaseTableViewCell.h"
#include "ui/widgets/AsynImageView.h"
#include "ui/widgets/indicators/CustomProgressView.h"

class CoursesTableViewCell;

class CoursesTableViewCellDelegate {
public:
    virtual ~CoursesTableViewCellDelegate() = default;
    virtual void coursesTableViewCell_actionWithdata(const Ref<CoursesTableViewCell>& cell, const Ref<ButtonModel>& data) = 0;
};

class CoursesTableViewCell : public BaseTableViewCell {
public:
    using BaseTableViewCell::BaseTableViewCell;
    static constexpr CGFloat kRowHeight = 124;
    static constexpr const char* kIdentifier = "CoursesTableViewCell";
    void setUpView() override;
    void layoutSubviews() override;
    void setHighlighted(bool highlighted, bool animated) override;

    const Ref<StudentCourseModel>& data() const { return data_; }
    void setData(const Ref<StudentCourseModel>& data);
    Weak<CoursesTableViewCellDelegate> delegate;
    template <class T> void setDelegate(const Ref<T>& d) { delegate = std::static_pointer_cast<CoursesTableViewCellDelegate>(d); }

    // lesson_learned / lesson_total, 0 for a quotient that is not a number, at most 1.
    static double progressOf(const StudentCourseModel& course);

    Ref<UIView> innerContentView, buttonsView;
    Ref<CustomProgressView> courseProgressView;
    Ref<AsynImageView> avatar;
    Ref<UILabel> tagLabel, nameLabel, tipsLabel;
    std::vector<Ref<CoursesButton>> buttons() const;

    void coursesBtnAction(const Ref<CoursesButton>& sender);

private:
    void loadViewData() override;
    void loadButtons(const std::vector<Ref<ButtonModel>>& buttons);
    void layoutsActionView();
    Ref<StudentCourseModel> data_;
    std::map<const CoursesButton*, long> pendingReport_;
};
