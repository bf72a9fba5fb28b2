#pragma once
// One evaluation in the student's own lists (given and received): the other party's avatar and
// name, the course, the stars, the text, the photos, the date, the like button, the appended
// evaluation and the teacher's reply, and a menu button on given evaluations that may still be
// changed or appended to. Built on the list card's pieces; its height is a pure sum.

#include "evaluation/List/BaseCommentListCellContentView.h"

class StudentCommentManagerContentView : public BaseCommentListCellContentView {
public:
    using BaseCommentListCellContentView::BaseCommentListCellContentView;
    void didInit() override;

    bool isReceiveComment() const { return isReceiveComment_; }
    void setIsReceiveComment(bool received);
    Ref<UIButton> moreButton;

    // The item's height for an evaluation, without the gap the list row adds.
    static CGFloat heightWithData(const Ref<CommentModel>& data);

    void layoutSubviews() override;
    void moreButtonAction();

private:
    bool isReceiveComment_ = false;
};
