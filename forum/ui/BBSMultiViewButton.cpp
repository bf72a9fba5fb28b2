/*
 * Stacks an icon and a title inside a background picture that fills the control, at fixed offsets
 * from its top.
 */
#include "forum/ui/BBSMultiViewButton.h"

void BBSMultiViewButton::didInit() {
    UIControl::didInit();
    addCustomView();
}

void BBSMultiViewButton::addCustomView() {
    backgroundView = make<UIImageView>(bounds());
    backgroundView->contentMode = UIViewContentModeScaleAspectFill;
    // An aspect-fill picture can be larger than its frame, so the overflow is cut off.
    backgroundView->setClipsToBounds(true);
    // Touches pass through the picture and its children to the control itself.
    backgroundView->userInteractionEnabled = false;
    addSubview(backgroundView);
    imageView = make<UIImageView>(CGRect{});
    backgroundView->addSubview(imageView);
    titleLabel = make<UILabel>();
    titleLabel->textAlignment = NSTextAlignmentCenter;
    backgroundView->addSubview(titleLabel);
}

// Icon 20 × 20, 20 below the top, centred; the title 10 below it, 80 wide, centred.
void BBSMultiViewButton::layoutSubviews() {
    UIControl::layoutSubviews();
    const CGSize size = bounds().size;
    backgroundView->setFrame(bounds());
    // In a tile 100 wide the icon starts at x 40 and the title at x 10, y 50.
    imageView->setFrame({(size.width - 20) / 2, 20, 20, 20});
    const CGFloat lineHeight = titleLabel->font() ? titleLabel->font()->lineHeight() : 17;
    titleLabel->setFrame({(size.width - 80) / 2, 20 + 20 + 10, 80, lineHeight});
}
