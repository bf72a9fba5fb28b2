/*
 * Wraps one evaluation card in a table row and passes the model, the received flag and the
 * delegate straight through to it. setUpView has to run before the three setters, because they use
 * cellContentView without a null check.
 */
#include "evaluation/Manage/StudentCommentManageTableViewCell.h"

void StudentCommentManageTableViewCell::setUpView() {
    const CGRect b = contentView()->bounds();
    // The 10 points taken off here are the 10 that heightForCourseModel adds, so both must change
    // together; the flexible mask keeps the gap when the row is resized.
    cellContentView = make<StudentCommentManagerContentView>(CGRect{0, 0, b.size.width, b.size.height - 10});
    cellContentView->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
    cellContentView->setBackgroundColor(UIColor::whiteColor());
    contentView()->addSubview(cellContentView);
    contentView()->setBackgroundColor(UIColor::clearColor());
    setBackgroundColor(UIColor::clearColor());
}

void StudentCommentManageTableViewCell::setData(const Ref<CommentModel>& model) {
    if (model) data = model;
    cellContentView->setData(model);
    setNeedsLayout();
}

void StudentCommentManageTableViewCell::setIsReceiveComment(bool received) {
    isReceiveComment = received;
    cellContentView->setIsReceiveComment(received);
}

void StudentCommentManageTableViewCell::setCommentDelegate(const Weak<CommentTableViewCellDelegate>& delegate) {
    commentDelegate = delegate;
    cellContentView->setCommentDelegate(delegate);
}

// Null gives 10, since the card's own height is then 0.
CGFloat StudentCommentManageTableViewCell::heightForCourseModel(const Ref<CommentModel>& model) {
    return StudentCommentManagerContentView::heightWithData(model) + 10;
}
