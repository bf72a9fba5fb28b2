#pragma once
// One teacher of a course inside the teachers row: round avatar, name with a sex icon, and a
// one-line introduction.

#include "course/detail/CourseDetailViewModel.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/scrolling/UITableViewCell.h"

class AsynImageView;

class TeacherCardCell : public UITableViewCell {
public:
    static constexpr double kHeight = 67;

    using UITableViewCell::UITableViewCell;
    void didInit() override;

    Ref<NSObject> data() const { return data_; }
    // Anything but a CourseTeacherModel fills nothing.
    void setData(const Ref<NSObject>& data);

    Ref<AsynImageView> avatarView;
    Ref<UILabel> nameLabel, introduceLabel;
    Ref<UIImageView> sexView;

    static double heightWithData(const Ref<NSObject>&) { return kHeight; }
    void loadViewData();
    void layoutSubviews() override;

private:
    Ref<NSObject> data_;
};
