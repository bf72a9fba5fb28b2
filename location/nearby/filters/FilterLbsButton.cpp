/*
 * Builds the button's icon, two labels and arrow once in didInit, then keeps their colours and
 * images in step with isSelected(). A touch runs btnSelectAction, which flips the state, restyles
 * the parts and reports the change, while resertToNormal restores the plain look silently. A new
 * choice text forces a layout, where the second label is fitted to its text and the arrow placed
 * behind it. The images belong in place before the first touch, because both state changes read
 * them.
 */
#include "location/nearby/filters/FilterLbsButton.h"

#include "location/nearby/filters/LbsFilterStyle.h"
#include "ui/widgets/categories/UILabel+utils.h"

using LbsFilterStyle::blue;
using LbsFilterStyle::grey;

FilterLbsButton::FilterLbsButton(CGRect frame) : UIButton(frame) {}

void FilterLbsButton::didInit() {
    UIButton::didInit();
    setBackgroundColor(UIColor::whiteColor());
    const CGFloat h = frame().size.height;
    iconImageView = make<UIImageView>(CGRectMake(2, (h - 16) / 2, 20, 16));
    iconImageView->contentMode = UIViewContentModeScaleAspectFit;
    // The blue block stands in for the icon until setFilterNormalImage_SelectImage clears it.
    iconImageView->setBackgroundColor(blue());
    addSubview(iconImageView);
    const CGFloat x = CGRectGetMaxX(iconImageView->frame()) + 2;
    firstlabel = make<UILabel>(CGRectMake(x, 8, 60, 10));
    firstlabel->setFont(UIFont::systemFontOfSize(10));
    firstlabel->textColor = grey();
    firstlabel->setBackgroundColor(UIColor::clearColor());
    addSubview(firstlabel);
    // The width stays 0 until layoutSubviews measures the text.
    secondLabel = make<UILabel>(CGRectMake(x, CGRectGetMaxY(firstlabel->frame()) + 5, 0, 12));
    secondLabel->setFont(UIFont::systemFontOfSize(11));
    secondLabel->textColor = blue();
    secondLabel->setBackgroundColor(UIColor::clearColor());
    addSubview(secondLabel);
    arrawImageView = make<UIImageView>(CGRectMake(0, CGRectGetMaxY(firstlabel->frame()) + 9.5, 7, 3));
    arrawImageView->contentMode = UIViewContentModeScaleAspectFit;
    arrawImageView->setImage(UIImage::imageNamed("ic_lightgray_down"));
    addSubview(arrawImageView);
    addTarget(self<FilterLbsButton>(), &FilterLbsButton::btnSelectAction, UIControlEventTouchUpInside);
}

void FilterLbsButton::setFilterTypeName_typeKindName(const std::string& name, const std::string& choice) {
    firstlabel->setText(name + ":");
    setFilterTypeKindName(choice);
}

void FilterLbsButton::setFilterTypeKindName(const std::string& choice) {
    secondLabel->setText(choice);
    // Marking the layout as needed first makes layoutIfNeeded run it at once, so the arrow moves
    // together with the new text.
    setNeedsLayout();
    layoutIfNeeded();
}

void FilterLbsButton::setFilterNormalImage_SelectImage(const Ref<UIImage>& normal, const Ref<UIImage>& selected) {
    normalImage = normal;
    selectImage = selected;
    iconImageView->setBackgroundColor(UIColor::clearColor());
    iconImageView->setImage(normalImage);
}

void FilterLbsButton::btnSelectAction(const Ref<NSObject>&) {
    setSelected(!isSelected());
    firstlabel->textColor = isSelected() ? blue() : grey();
    iconImageView->setImage(isSelected() ? selectImage : normalImage);
    arrawImageView->setImage(isSelected() ? UIImage::imageNamed("ic_lightgray_up") : UIImage::imageNamed("ic_lightgray_down"));
    // Sent last, so a listener already sees the new selected state.
    sendActionsForControlEvents(UIControlEventValueChanged);
}

void FilterLbsButton::resertToNormal() {
    setSelected(false);
    firstlabel->textColor = grey();
    iconImageView->setImage(normalImage);
    arrawImageView->setImage(UIImage::imageNamed("ic_lightgray_down"));
}

void FilterLbsButton::hideArrow() {
    arrowHidden_ = true;
    arrawImageView->setHidden(true);
}

void FilterLbsButton::layoutSubviews() {
    UIButton::layoutSubviews();
    CGRect f = secondLabel->frame();
    f.size.width = UILabel_utils::labelLength(secondLabel);
    secondLabel->setFrame(f);
    CGRect a = arrawImageView->frame();
    // With x 24 and a text 30 wide, the label ends at 54 and the arrow starts at 59.
    a.origin.x = CGRectGetMaxX(f) + 5;
    arrawImageView->setFrame(a);
    arrawImageView->setHidden(arrowHidden_);
}
