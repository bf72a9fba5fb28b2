/*
 * Shows one menu row from a JSON object. setUpView creates the subviews once; setData and
 * setIsNeedLine only store their value and ask for layout, and layoutSubviews then writes every
 * text, image, frame and hidden flag from the stored row. That full rewrite keeps a reused cell
 * from showing parts of its former row.
 */
#include "home/View/discover/DiscoverTableViewCell.h"

#include <algorithm>

#include "app/Base/NSString+utils.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImage.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

using namespace UIColor_VXCommon;

namespace {
std::string text(const Json& row, const char* key) {
    // A row that is not an object, or lacks the key, gives an empty string, so callers need no
    // checks of their own.
    return jsonAsText(row.is_object() && row.contains(key) ? row[key] : Json()).value_or("");
}
}  // namespace

void DiscoverTableViewCell::setUpView() {
    backView = make<UIView>(bounds());
    backView->setBackgroundColor(UIColor::whiteColor());
    contentView()->addSubview(backView);
    iconView = make<UIImageView>(CGRect{15, 11, 22, 22});
    backView->addSubview(iconView);
    titleLabel = make<UILabel>(CGRect{52, 13, 0, 16});
    titleLabel->setFont(UIFont::systemFontOfSize(15));
    titleLabel->textColor = vx_grey_600();
    backView->addSubview(titleLabel);
    turnView = make<UIImageView>(CGRect{});
    turnView->setImage(UIImage::imageNamed("ic_arrow_next_gray_n"));
    backView->addSubview(turnView);
    infoLabel = make<UILabel>(CGRect{});
    infoLabel->setFont(UIFont::systemFontOfSize(12));
    infoLabel->textColor = vx_grey_400();
    infoLabel->textAlignment = NSTextAlignmentRight;
    backView->addSubview(infoLabel);
    noticeImageView = make<UIView>(CGRect{0, 0, 8, 8});
    noticeImageView->setBackgroundColor(vx_orange_600());
    // Half the side of 8, which makes the square view a round dot.
    noticeImageView->layer()->cornerRadius = 4;
    noticeImageView->setHidden(true);
    backView->addSubview(noticeImageView);
    lineLabel = make<UIView>(CGRect{});
    lineLabel->setBackgroundColor(vx_grey_200());
    backView->addSubview(lineLabel);
}

void DiscoverTableViewCell::setData(const Json& row) {
    data_ = row;
    setNeedsLayout();
}

void DiscoverTableViewCell::layoutSubviews() {
    BaseTableViewCell::layoutSubviews();
    CGRect b = bounds();
    backView->setFrame({0, 0, b.size.width, b.size.height});
    iconView->setImage(UIImage::imageNamed(text(data_, "icon")));
    const std::string name = text(data_, "name");
    titleLabel->setText(name);
    const CGFloat iconRight = 15 + 22;
    titleLabel->setFrame({iconRight + 15, 13, NSString_utils::stringLengthWithFont(name, titleLabel->font()), 16});
    const CGFloat turnX = b.size.width - 15 - 8;
    turnView->setFrame({turnX, b.size.height / 2 - 6, 8, 13});
    const std::string info = text(data_, "info");
    infoLabel->setText(info);
    // The info text is as wide as it needs but capped short of the icon. At a width of 320 the
    // arrow starts at 297 and the cap is 297 - 37 - 25 = 235; a text 60 wide runs from 222 to 282.
    CGFloat d = std::min<CGFloat>(NSString_utils::stringLengthWithFont(info, infoLabel->font()), turnX - iconRight - 25);
    infoLabel->setFrame({turnX - 15 - d, b.size.height / 2 - 7, d, 14});
    // Sits in the 15-point gap between info text and arrow, in that example from 285 to 293.
    noticeImageView->setFrame({turnX - 15 + 3, b.size.height / 2 - 4, 8, 8});
    // Only the exact text "yes" shows the dot; a missing key hides it.
    noticeImageView->setHidden(text(data_, "isNew") != "yes");
    // The separator begins under the title, at 52, and runs to the right edge.
    const CGFloat lineX = titleLabel->frame().origin.x;
    lineLabel->setFrame({lineX, b.size.height - 0.5, b.size.width - lineX, 0.5});
    lineLabel->setHidden(!isNeedLine);
}

void DiscoverTableViewCell::setHighlighted(bool highlighted, bool animated) {
    BaseTableViewCell::setHighlighted(highlighted, animated);
    // backView covers the whole cell, so the highlight has to be painted on it. The check covers a
    // call before setUpView.
    if (backView) backView->setBackgroundColor(highlighted ? vx_grey_300() : UIColor::whiteColor());
}
