/*
 * Builds the pay panel from plain controls and stacks them in fixed rows. didInit creates the
 * controls with empty frames, and layoutSubviews places them from the current width, so a resize
 * needs nothing but a new layout. The panel answers for its code field as first responder, which
 * is how the alert tells whether the keyboard belongs to it. _PayCardButton, the row between title
 * and code field, splits creation and placing in the same way.
 */
#include "wallet/payorder/VXPayPanelView.h"

#include "ui/widgets/categories/UIColor+VXCommon.h"

using namespace UIColor_VXCommon;

namespace {
struct {
    CGFloat close = 44, titleHeight = 45, row = 44, margin = 10, fieldWidth = 149;
    CGFloat logo = 34, cardTitleY = 8, cardTitleHeight = 20, indicatorWidth = 34;
} const kPanel;
}  // namespace

void _PayCardButton::didInit() {
    UIControl::didInit();
    setBackgroundColor(UIColor::whiteColor());
    imageView = make<UIImageView>(CGRectZero);
    // The image, text and indicator let touches through, so the whole row acts as one control and
    // gets the highlight.
    imageView->userInteractionEnabled = false;
    addSubview(imageView);
    titleLabel = make<UILabel>(CGRectZero);
    titleLabel->setFont(UIFont::systemFontOfSize(15));
    titleLabel->textColor = vx_grey_500();
    titleLabel->textAlignment = NSTextAlignmentLeft;
    titleLabel->userInteractionEnabled = false;
    addSubview(titleLabel);
    indicatorImageView = make<UIImageView>(CGRectZero);
    indicatorImageView->userInteractionEnabled = false;
    addSubview(indicatorImageView);
}

void _PayCardButton::layoutSubviews() {
    UIControl::layoutSubviews();
    const CGSize size = bounds().size;
    imageView->setFrame({kPanel.margin, kPanel.margin, kPanel.logo, kPanel.logo});
    // The text starts at 10 + 34 + 10 = 54. In a row 270 wide it runs to 260, while the indicator
    // covers 236 - 10 = 226 to 260; being added last, the indicator is drawn on top.
    const CGFloat titleX = kPanel.margin + kPanel.logo + kPanel.margin;
    titleLabel->setFrame({titleX, kPanel.cardTitleY, size.width - titleX - kPanel.margin, kPanel.cardTitleHeight});
    indicatorImageView->setFrame({size.width - kPanel.margin - kPanel.indicatorWidth, 0, kPanel.indicatorWidth, size.height});
}

// The row turns grey while it is pressed and white again on release, which also replaces any
// background set from outside.
void _PayCardButton::setHighlighted(bool highlighted) {
    UIControl::setHighlighted(highlighted);
    setBackgroundColor(highlighted ? vx_grey_300() : UIColor::whiteColor());
}

void VXPayPanelView::didInit() {
    UIView::didInit();
    auto me = self<VXPayPanelView>();
    setBackgroundColor(UIColor::whiteColor());
    closeBtn = UIButton::buttonWithType(UIButtonTypeCustom);
    addSubview(closeBtn);
    titleLabel = make<UILabel>(CGRectZero);
    titleLabel->setNumberOfLines(2);
    titleLabel->setFont(UIFont::systemFontOfSize(15));
    titleLabel->textColor = vx_grey_500();
    titleLabel->textAlignment = NSTextAlignmentLeft;
    addSubview(titleLabel);
    cardBtn = make<_PayCardButton>(CGRectZero);
    cardBtn->addTarget(me, &VXPayPanelView::clickCardBtn, UIControlEventTouchUpInside);
    addSubview(cardBtn);
    verifyTextField = make<UITextField>(CGRectZero);
    verifyTextField->borderStyle = UITextBorderStyleNone;
    verifyTextField->setBackgroundColor(UIColor::clearColor());
    // The number pad has no return key, so the field itself offers no key to close the keyboard.
    verifyTextField->keyboardType = UIKeyboardTypeNumberPad;
    addSubview(verifyTextField);
    verifyBtn = UIButton::buttonWithType(UIButtonTypeCustom);
    verifyBtn->addTarget(me, &VXPayPanelView::clickVerifyBtn, UIControlEventTouchUpInside);
    addSubview(verifyBtn);
    payBtn = UIButton::buttonWithType(UIButtonTypeCustom);
    payBtn->addTarget(me, &VXPayPanelView::clickPayBtn, UIControlEventTouchUpInside);
    addSubview(payBtn);
    // Places everything at once instead of waiting for the first layout pass.
    layoutSubviews();
}

void VXPayPanelView::layoutSubviews() {
    UIView::layoutSubviews();
    const CGFloat w = bounds().size.width;
    closeBtn->setFrame({0, 0, kPanel.close, kPanel.close});
    const CGFloat titleX = kPanel.close + kPanel.margin;
    titleLabel->setFrame({titleX, 0, w - titleX - kPanel.margin, kPanel.titleHeight});
    cardBtn->setFrame({0, kPanel.titleHeight, w, kPanel.row});
    // The rows follow each other without gaps: title 0 to 45, card 45 to 89, code 89 to 133, pay
    // button 133 to 177. Changing titleHeight or row shifts all that lies below.
    const CGFloat codeY = kPanel.titleHeight + kPanel.row;
    verifyTextField->setFrame({kPanel.margin, codeY, kPanel.fieldWidth, kPanel.row});
    // The button starts at 10 + 149 + 10 = 169 and takes the rest of the width up to the edge, 101
    // in a panel 270 wide.
    const CGFloat buttonX = kPanel.margin + kPanel.fieldWidth + kPanel.margin;
    verifyBtn->setFrame({buttonX, codeY, w - buttonX, kPanel.row});
    payBtn->setFrame({kPanel.margin, codeY + kPanel.row, w - 2 * kPanel.margin, kPanel.row});
}

// Before didInit the field is null, and both methods then answer false.
bool VXPayPanelView::isFirstResponder() const { return verifyTextField && verifyTextField->isFirstResponder(); }
bool VXPayPanelView::becomeFirstResponder() { return verifyTextField && verifyTextField->becomeFirstResponder(); }

// The alert pays nothing: its buttons have no work yet.
void VXPayPanelView::clickCardBtn(const Ref<UIControl>&) {}
void VXPayPanelView::clickVerifyBtn(const Ref<UIButton>&) {}
void VXPayPanelView::clickPayBtn(const Ref<UIButton>&) {}
