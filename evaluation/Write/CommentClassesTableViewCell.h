#pragma once
// The card of one teacher awaiting evaluation: avatar, name and a button, "评价课程" (reported to
// the delegate with the teacher's number) or a disabled "已评价".

#include "evaluation/Write/CommentClassesTeacherModel.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"
#include "ui/base/BaseTableViewCell.h"

class CommentClassesTableViewCell;

class CommentClassTableViewCellDelegate {
public:
    virtual ~CommentClassTableViewCellDelegate() = default;
    virtual void pushToCommentTeacherVC_teacherNumber(const Ref<CommentClassesTableViewCell>& cell,
                                                      const std::string& teacherNumber) = 0;
};

class CommentClassesTableViewCell : public BaseTableViewCell {
public:
    static constexpr const char* kReuseIdentifier = "CommentClass";
    using BaseTableViewCell::BaseTableViewCell;

    Weak<CommentClassTableViewCellDelegate> delegate;
    Ref<UIView> allView;
    Ref<UIImageView> photoImageView;
    Ref<UILabel> nameLabel;
    Ref<UIButton> typeButton;
    Ref<CommentClassesTeacherModel> data;

    void setUpView() override;
    void layoutSubviews() override;
    void setData(const Ref<CommentClassesTeacherModel>& entry);
    void pushToCommentTeacherVC();
};
