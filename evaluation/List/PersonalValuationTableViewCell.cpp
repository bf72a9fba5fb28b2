/*
 * Builds the card and its top line once in setUpView, then fits both to the row's current size on
 * each layout pass.
 */
#include "evaluation/List/PersonalValuationTableViewCell.h"

#include "ui/widgets/categories/UIColor+VXCommon.h"

void PersonalValuationTableViewCell::setUpView() {
    setBackgroundColor(UIColor::whiteColor());
    card = make<BaseCommentListCellContentView>(contentView()->bounds());
    card->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
    contentView()->addSubview(card);
    line_ = make<UIView>(CGRect{0, 0, contentView()->bounds().size.width, 0.5});
    line_->setBackgroundColor(vx_grey_200());
    // Added after the card so that the line is drawn over the card's top edge.
    contentView()->addSubview(line_);
}

void PersonalValuationTableViewCell::layoutSubviews() {
    BaseTableViewCell::layoutSubviews();
    card->setFrame(contentView()->bounds());
    line_->setFrame({0, 0, bounds().size.width, 0.5});
}
