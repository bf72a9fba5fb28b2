#pragma once
// The row of the student's given and received evaluation lists: one item view with a 10-point
// gap of the list's background below it.

#include "evaluation/Manage/StudentCommentManagerContentView.h"
#include "ui/base/BaseTableViewCell.h"

class StudentCommentManageTableViewCell : public BaseTableViewCell {
public:
    static constexpr const char* kReuseIdentifier = "StudentCommentManageTableViewCell";
    using BaseTableViewCell::BaseTableViewCell;

    Ref<CommentModel> data;
    Weak<CommentTableViewCellDelegate> commentDelegate;
    bool isReceiveComment = false;
    Ref<StudentCommentManagerContentView> cellContentView;

    void setUpView() override;
    void setData(const Ref<CommentModel>& model);
    void setIsReceiveComment(bool received);
    void setCommentDelegate(const Weak<CommentTableViewCellDelegate>& delegate);
    const std::vector<Ref<AsynImageView>>& photoViews() const { return cellContentView->photoViews; }
    static CGFloat heightForCourseModel(const Ref<CommentModel>& model);
};
