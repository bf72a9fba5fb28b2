/*
 * Draws a row for either of two lists, with isShowBadge choosing between badge and check mark. The
 * owner sets the public fields and then calls loadViewData, which copies them into the views.
 * Selection comes separately through setSelected. Both paths end in applyLook, so the colours come
 * out right whichever runs last.
 */
#include "course/picker/ClassCategoryTableViewCell.h"

#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/UIScreen.h"
#include "ui/widgets/indicators/TableViewCellBadgeView.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

namespace {
constexpr double kBadgeWidth = 37, kBadgeHeight = 17, kBadgeRight = 10, kCheckRight = 20;
}

void ClassCategoryTableViewCell::setUpView() {
    selectionStyle = UITableViewCellSelectionStyleNone;
    setBackgroundColor(UIColor::clearColor());
    nameLabel_ = make<UILabel>();
    nameLabel_->setFont(UIFont::systemFontOfSize(13));
    contentView()->addSubview(nameLabel_);
    badge_ = make<TableViewCellBadgeView>(CGRectMake(0, 0, kBadgeWidth, kBadgeHeight));
    contentView()->addSubview(badge_);
    checkMark_ = make<UIImageView>(UIImage::imageNamed("ic_checkmark_orange_n.png"));
    contentView()->addSubview(checkMark_);
    line_ = make<UIView>();
    line_->setBackgroundColor(UIColor_VXCommon::vx_grey_200());
    contentView()->addSubview(line_);
}

void ClassCategoryTableViewCell::loadViewData() {
    nameLabel_->setText(name);
    badge_->setNum(num);
    badge_->setHidden(!isShowBadge);
    // A row with a badge doesn't show the mark, even when it is the current one.
    checkMark_->setHidden(isShowBadge || !isCurrent);
    applyLook();
    // The name's width and the line's inset depend on isShowBadge, so a refilled cell has to be
    // laid out again.
    setNeedsLayout();
}

void ClassCategoryTableViewCell::layoutSubviews() {
    BaseTableViewCell::layoutSubviews();
    const CGRect b = contentView()->bounds();
    const double badgeWidth = isShowBadge ? kBadgeWidth : 0;
    // In a left row 160 points wide the name gets 160 - 37 - 10 = 113 points.
    nameLabel_->setFrame(CGRectMake(10, 0, b.size.width - badgeWidth - 10, b.size.height));
    badge_->setFrame(
        CGRectMake(b.size.width - kBadgeRight - kBadgeWidth, (b.size.height - kBadgeHeight) / 2, kBadgeWidth, kBadgeHeight));
    // Without an image the size falls back to zero and the frame is empty, with no null
    // dereference.
    const CGSize check = checkMark_->image() ? checkMark_->image()->size() : CGSizeZero;
    checkMark_->setFrame(
        CGRectMake(b.size.width - kCheckRight - check.width, (b.size.height - check.height) / 2, check.width, check.height));
    // One physical pixel: 0.5 points at scale 2, a third of a point at scale 3.
    const double pixel = 1.0 / UIScreen::mainScreen()->scale();
    const double inset = isShowBadge ? 0 : 10;
    line_->setFrame(CGRectMake(inset, b.size.height - pixel, b.size.width - 2 * inset, pixel));
}

void ClassCategoryTableViewCell::setSelected(bool selected, bool animated) {
    BaseTableViewCell::setSelected(selected, animated);
    applyLook();
}

void ClassCategoryTableViewCell::applyLook() {
    // setSelected can reach this before setUpView has made the views.
    if (!nameLabel_) return;
    const bool on = isSelected();
    setBackgroundColor(on ? UIColor::whiteColor() : UIColor::clearColor());
    // The orange text marks a selected or current row, while the white background and the badge's
    // look follow selection alone.
    nameLabel_->textColor = on || isCurrent ? UIColor_VXCommon::vx_orange() : UIColor_VXCommon::vx_grey_500();
    badge_->setSelected(on);
}
