/*
 * Stacks the button's image above its title after each base layout, keeping the heights that
 * layout gave them.
 */
#include "ui/widgets/controls/CenterImageAndTextBtn.h"

void CenterImageAndTextBtn::layoutSubviews() {
    UIButton::layoutSubviews();
    const CGFloat W = frame().size.width;
    auto image = imageView();
    auto title = titleLabel();
    const CGFloat imageHeight = image->frame().size.height;
    image->setCenter({W / 2, imageHeight / 2});
    // Below an image 40 high the title starts at 45.
    title->setFrame({0, imageHeight + 5, W, title->frame().size.height});
    title->textAlignment = NSTextAlignmentCenter;
}
