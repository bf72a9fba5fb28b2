#pragma once
// One video course of a teacher: a white card with its title, free-lessons note, lesson count,
// validity and "详情", over a strip with the students text and the server's action button.

#include <optional>
#include <string>

#include "app/Base/Model/VideoCourseModel.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/images/UIImageView.h"
#include "ui/base/BaseTableViewCell.h"

class TeacherDetailsAllVideoCourseTableViewCell;

class TeacherDetailsAllVideoCourseDelegate {
public:
    virtual ~TeacherDetailsAllVideoCourseDelegate() = default;
    virtual void pushNext(const Ref<TeacherDetailsAllVideoCourseTableViewCell>& cell, const std::optional<std::string>& url,
                          const std::optional<std::string>& type, const std::optional<std::string>& name) = 0;
};

class TeacherDetailsAllVideoCourseTableViewCell : public BaseTableViewCell {
public:
    using BaseTableViewCell::BaseTableViewCell;
    void setUpView() override;

    Weak<TeacherDetailsAllVideoCourseDelegate> delegate;
    Ref<VideoCourseModel> model;
    Ref<UIView> contentsView, bottomView;
    Ref<UILabel> courseNameLabel, freeLabel, courseCountLabel, validTimeLabel, detailLabel, statusLabel;
    Ref<UIImageView> arrowImgView;
    Ref<UIButton> statusBtn;

    // A course without a button hides the button of the course shown before.
    void setData(const Ref<VideoCourseModel>& course);
    // max(name width + 10, 107).
    static double buttonWidth(const std::string& name);
    void pushNext();
    void layoutSubviews() override;
};
