/*
 * Builds a list row from a title label, an arrow and a hairline, created once in didInit with
 * empty frames and placed in layoutSubviews from the current size.
 */
#include "ui/widgets/controls/ListCellButton.h"

#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/UIScreen.h"

void ListCellButton::didInit() {
    UIButton::didInit();
    setBackgroundColor(UIColor::whiteColor());
    title2Label = make<UILabel>(CGRectZero);
    title2Label->textColor = UIColor::colorWithWhite(0.4, 1);
    title2Label->setFont(UIFont::systemFontOfSize(14));
    title2Label->setBackgroundColor(backgroundColor());
    title2Label->setText(title_);
    // Lets touches on the title fall through to the button itself.
    title2Label->userInteractionEnabled = false;
    addSubview(title2Label);
    arrowImageView = make<UIImageView>(CGRectZero);
    arrowImageView->setImage(UIImage::imageNamed("ic_arrow_gray.png"));
    arrowImageView->contentMode = UIViewContentModeScaleAspectFit;
    addSubview(arrowImageView);
    line_ = make<UIView>(CGRectZero);
    line_->setBackgroundColor(UIColor::colorWithWhite(0.898, 1));
    addSubview(line_);
}

void ListCellButton::layoutSubviews() {
    UIButton::layoutSubviews();
    const CGFloat W = frame().size.width, H = frame().size.height;
    // One device pixel in points, a third of a point at scale 3.
    const CGFloat pixel = 1 / UIScreen::mainScreen()->scale();
    // At W = 320 the title spans 10 to 300, the arrow 304 to 310, and the hairline runs from 10 to
    // the right edge.
    title2Label->setFrame({10, 0, W - 30, H});
    arrowImageView->setFrame({W - 16, 0, 6, H});
    line_->setFrame({10, H - pixel, W - 10, pixel});
}
