/*
 * Builds the cell's picture and title once, at initialisation, and leaves both empty for the data
 * source to fill.
 */
#include "chat/input/more/VXActionCollectionViewCell.h"

void VXActionCollectionViewCell::didInit() {
    UICollectionViewCell::didInit();
    const CGSize size = bounds().size;
    imageView = make<UIImageView>(CGRect{(size.width - 60) / 2, 0, 60, 60});
    imageView->contentMode = UIViewContentModeScaleAspectFit;
    // Flexible margins on both sides keep the 60-point picture centred when the cell's width
    // changes.
    imageView->autoresizingMask = UIViewAutoresizingFlexibleLeftMargin | UIViewAutoresizingFlexibleRightMargin;
    nameLabel = make<UILabel>(CGRect{0, size.height - 20, size.width, 20});
    nameLabel->setFont(UIFont::systemFontOfSize(15));
    nameLabel->textAlignment = NSTextAlignmentCenter;
    nameLabel->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleTopMargin;
    contentView()->addSubview(imageView);
    contentView()->addSubview(nameLabel);
}
