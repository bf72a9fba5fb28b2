/*
 * Draws one subject row from the model it was last given. setUpView() creates the views with their
 * fixed look, while setModel() just stores the model and asks for layout. layoutSubviews() then
 * fills in the texts and frames, so a reused cell is refreshed on its next layout pass.
 */
#include "location/nearby/NearTeacherTableViewCell.h"

#include "platform/uikit/text/NSString+Drawing.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

using namespace UIColor_VXCommon;

// Text that does not parse as a long, or is too large for one, counts as 0 and comes back
// unchanged. "100" gives "99+", "99" stays "99", and a missing total gives empty text, which hides
// the pill.
std::string NearTeacherTableViewCell::badgeText(const std::optional<std::string>& total) {
    std::string text = total.value_or("");
    long count = 0;
    try {
        count = std::stol(text);
    } catch (...) {
        count = 0;
    }
    return count > 99 ? "99+" : text;
}

void NearTeacherTableViewCell::setUpView() {
    backView = make<UIView>();
    backView->setBackgroundColor(UIColor::whiteColor());
    contentView()->addSubview(backView);
    titleLabel = make<UILabel>();
    titleLabel->textColor = vx_grey_600();
    titleLabel->setFont(UIFont::systemFontOfSize(15));
    contentView()->addSubview(titleLabel);
    iconView = make<UIImageView>(UIImage::imageNamed("ic_arrow_next_gray_n"));
    contentView()->addSubview(iconView);
    badgeView = make<UILabel>();
    badgeView->setBackgroundColor(vx_blue_200());
    badgeView->textColor = UIColor::whiteColor();
    badgeView->setFont(UIFont::systemFontOfSize(12));
    badgeView->textAlignment = NSTextAlignmentCenter;
    badgeView->layer()->cornerRadius = 9;
    badgeView->setClipsToBounds(true);
    contentView()->addSubview(badgeView);
    lineView = make<UIView>();
    lineView->setBackgroundColor(vx_grey_200());
    contentView()->addSubview(lineView);
}

void NearTeacherTableViewCell::setModel(const Ref<SubjectModel>& model) {
    model_ = model;
    setNeedsLayout();
}

void NearTeacherTableViewCell::layoutSubviews() {
    BaseTableViewCell::layoutSubviews();
    CGRect b = bounds();
    backView->setFrame(b);
    titleLabel->setFrame(CGRectMake(15, 0, b.size.width - 115, b.size.height));
    titleLabel->setText(model_ ? model_->name.value_or("") : "");
    CGSize icon = iconView->image() ? iconView->image()->size() : CGSizeZero;
    iconView->setFrame(CGRectMake(b.size.width - 15 - icon.width, (b.size.height - icon.height) / 2, icon.width, icon.height));
    std::string badge = badgeText(model_ ? model_->total : std::nullopt);
    badgeView->setText(badge);
    // The 10 leaves 5 on either side of the text, and the floor of 18 equals the height, so short
    // text gets a circle. The centre stays 47 from the right edge: in a row 320 wide, text 20 wide
    // gives a pill from 258 to 288.
    CGFloat width = std::max<CGFloat>(18, NSString_Drawing::sizeWithFont(badge, badgeView->font()).width + 10);
    badgeView->setFrame(CGRectMake(b.size.width - 47 - width / 2, (b.size.height - 18) / 2, width, 18));
    badgeView->setHidden(badge.empty());
    lineView->setFrame(CGRectMake(15, b.size.height - 0.5, b.size.width - 30, 0.5));
}
