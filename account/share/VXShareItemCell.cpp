#include "account/share/VXShareItemCell.h"

void VXShareItemCell::didInit() {
    UICollectionViewCell::didInit();
    imageView = make<UIImageView>(CGRectZero);
    imageView->contentMode = UIViewContentModeScaleAspectFit;
    imageView->setBackgroundColor(UIColor::clearColor());
    contentView()->addSubview(imageView);
    titleLabel = make<UILabel>(CGRectZero);
    titleLabel->setNumberOfLines(2);
    titleLabel->textAlignment = NSTextAlignmentCenter;
    titleLabel->setFont(UIFont::systemFontOfSize(12));
    titleLabel->textColor = UIColor::colorWithWhite(0.4, 1);
    titleLabel->setBackgroundColor(UIColor::clearColor());
    contentView()->addSubview(titleLabel);
}

void VXShareItemCell::layoutSubviews() {
    UICollectionViewCell::layoutSubviews();
    CGFloat w = bounds().size.width;
    imageView->setFrame(CGRectMake(0, 0, w, 44));
    titleLabel->setFrame(CGRectMake(0, 50, w, 15));
}

void VXShareItemCell::setItem(const Ref<VXShareItem>& item) {
    if (item == item_) return;
    item_ = item;
    titleLabel->setText(item ? item->title : "");
    imageView->setImage(item ? item->icon : nullptr);
    setNeedsLayout();
}
