/*
 * Lays out a table row with an icon and a result line above a wrapping description, and measures
 * how tall that row must be. didInit fetches the three views through their getters and ties them
 * together with constraints from the top edge to the bottom. Fill the row first, the description
 * through setDescription, and then ask fittingRowHeight, because the height depends on the text.
 */
#include "pay/sdk/result/VXPPayResultTableViewCell.h"

#include "pay/sdk/ui/VXPUIApperance.h"
#include "platform/uikit/layout/Constraints.h"
#include "platform/uikit/text/NSAttributedString.h"
#include "platform/uikit/text/NSParagraphStyle.h"

void VXPPayResultTableViewCell::didInit() {
    UITableViewCell::didInit();
    selectionStyle = UITableViewCellSelectionStyleNone;
    setBackgroundColor(UIColor::whiteColor());
    auto icon = iconImageView();
    auto result = resultLabel();
    auto describe = describeLabel();
    for (const auto& v : std::vector<Ref<UIView>>{icon, result, describe}) contentView()->addSubview(v);
    double m = VXPUIApperance::shareInstance()->leftAndRightMargin;
    Constraints::pinEdgeToSuperview(icon, NSLayoutAttributeTop, 15);
    Constraints::pinEdgeToSuperview(icon, NSLayoutAttributeLeft, m);
    Constraints::setSize(icon, {19, 19});
    Constraints::pinEdgeToEdgeOfView(result, NSLayoutAttributeLeft, icon, NSLayoutAttributeRight, 8);
    Constraints::pinEdgeToSuperview(result, NSLayoutAttributeTop, 15);
    Constraints::pinEdgeToSuperview(result, NSLayoutAttributeRight, m);
    Constraints::setHeight(result, 19);
    // This pin and the bottom pin below close the vertical chain that gives the content its
    // height: 15 + 19 + 10 + description + 15, so 59 points plus the text.
    Constraints::pinEdgeToEdgeOfView(describe, NSLayoutAttributeTop, icon, NSLayoutAttributeBottom, 10);
    Constraints::pinEdgeToSuperview(describe, NSLayoutAttributeLeft, m);
    Constraints::pinEdgeToSuperview(describe, NSLayoutAttributeRight, m);
    Constraints::pinEdgeToSuperview(describe, NSLayoutAttributeBottom, 15);
}

Ref<UIImageView> VXPPayResultTableViewCell::iconImageView() {
    if (!icon_) icon_ = make<UIImageView>();
    return icon_;
}

Ref<UILabel> VXPPayResultTableViewCell::resultLabel() {
    if (result_) return result_;
    auto look = VXPUIApperance::shareInstance();
    result_ = make<UILabel>();
    result_->setFont(look->midFont);
    result_->textColor = look->darkTextColor;
    result_->textAlignment = NSTextAlignmentLeft;
    result_->setBackgroundColor(UIColor::clearColor());
    return result_;
}

Ref<UILabel> VXPPayResultTableViewCell::describeLabel() {
    if (describe_) return describe_;
    describe_ = make<UILabel>();
    describe_->setFont(UIFont::systemFontOfSize(13));
    describe_->textColor = VXPUIApperance::shareInstance()->heavyTextColor;
    describe_->textAlignment = NSTextAlignmentLeft;
    describe_->setNumberOfLines(0);
    describe_->setBackgroundColor(UIColor::clearColor());
    return describe_;
}

// Works on a mutable copy, so the caller's string stays as it was, and adds just a paragraph
// style, so colours already set on parts of the text remain. The text must not be null.
void VXPPayResultTableViewCell::setDescription(const Ref<NSAttributedString>& text) {
    auto styled = text->mutableCopy();
    auto paragraph = make<NSMutableParagraphStyle>();
    paragraph->lineSpacing = 5;
    // A paragraph style inside the text overrides the label's own line break mode, so that mode is
    // carried over.
    paragraph->lineBreakMode = describeLabel()->lineBreakMode;
    TextAttributes spacing;
    spacing.paragraphStyle = paragraph;
    styled->addAttributes(spacing, {0, styled->length()});
    describeLabel()->setAttributedText(styled);
}

CGFloat VXPPayResultTableViewCell::fittingRowHeight(CGFloat width) {
    CGRect b = bounds();
    b.size.width = width;
    setBounds(b);
    layoutIfNeeded();
    contentView()->layoutIfNeeded();
    // Must follow the layout passes above: the label's frame then has its width for the new row,
    // and the fitting call below needs that width to wrap the text.
    describeLabel()->preferredMaxLayoutWidth = describeLabel()->frame().size.width;
    return contentView()->systemLayoutSizeFittingSize(UILayoutFittingCompressedSize).height + 1;
}
