#pragma once
// The list row of an evaluation: its card and, folded below it, the same writer's other
// evaluations of the course, with a strip that unfolds them or leads to a page of all of them.

#include "evaluation/List/BaseCommentListCellContentView.h"
#include "ui/base/BaseTableViewCell.h"

class BaseCommentListTableViewCell : public BaseTableViewCell {
public:
    using BaseTableViewCell::BaseTableViewCell;

    Ref<CommentModel> data;
    Weak<CommentTableViewCellDelegate> commentDelegate;
    Ref<BaseCommentListCellContentView> cellContentView;
    Ref<UIView> moreView;

    void setUpView() override;
    void setData(const Ref<CommentModel>& model);
    // A nil delegate keeps the old one.
    void setCommentDelegate(const Weak<CommentTableViewCellDelegate>& delegate);
    void layoutSubviews() override;
    void setupMoreView();
    void seeMoreAction();
    // The strip, made on first use.
    Ref<UIView> seeMoreView();
    Ref<UILabel> moreLabel;

    static CGFloat heightWithData(const Ref<CommentModel>& model);

private:
    Ref<UIView> seeMoreView_;
};
