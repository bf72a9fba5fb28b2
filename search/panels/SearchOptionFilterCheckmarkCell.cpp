#include "search/panels/SearchOptionFilterCheckmarkCell.h"

#include "ui/widgets/categories/UIColor+VXCommon.h"

using namespace UIColor_VXCommon;

void SearchOptionFilterCheckmarkCell::setUpView() {
    const CGFloat w = bounds().size.width;
    buildParts(CGRectZero, CGRectMake(15, kRowHeight - 1, w - 15, 0.5), CGRectMake(15, 0, w - 30, kRowHeight));
    titleLabel->textColor = vx_grey_500();
    control = make<UIControl>(contentView()->bounds());
    control->setBackgroundColor(UIColor::whiteColor());
    control->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
    control->addTarget(self<SearchOptionFilterCheckmarkCell>(), &SearchOptionFilterCheckmarkCell::clickAction,
                       UIControlEventTouchUpInside);
    contentView()->insertSubview(control, 0);
    tickImageView = addAccessory(CGRectMake(w - 35, 15, 15, 10), "");
}

void SearchOptionFilterCheckmarkCell::setOptionItem(const Ref<SearchFilterOptionModel>& option, bool isSelected) {
    if (option != optionItem) {
        optionItem = option;
        titleLabel->setText(option ? option->name.value_or("") : "");
    }
    showChosen(isSelected);
}

void SearchOptionFilterCheckmarkCell::showChosen(bool chosen) {
    tickImageView->setImage(chosen ? UIImage::imageNamed("ic_checkmark_orange_n") : nullptr);
    titleLabel->textColor = chosen ? vx_orange() : vx_grey_500();
}

void SearchOptionFilterCheckmarkCell::clickAction(const Ref<NSObject>&) {
    showChosen(true);
    if (didChangeBlock) didChangeBlock(optionItem);
}

void SearchOptionFilterCheckmarkCell::layoutSubviews() {
    FilterOptionCell::layoutSubviews();
    const CGRect b = contentView()->bounds();
    lineImageView->setFrame(CGRectMake(15, b.size.height - 1, b.size.width - 15, 0.5));
    titleLabel->setFrame(CGRectMake(15, 0, b.size.width - 30, kRowHeight));
    tickImageView->setFrame(CGRectMake(b.size.width - 35, 15, 15, 10));
}
