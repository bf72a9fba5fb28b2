/*
 * Stacks a picture over a centred caption inside a button and fills both from setters. didInit
 * builds the two subviews and places them from the bounds it finds, so the button needs its size
 * by then. The picture and name setters write straight to those subviews and therefore rely on
 * didInit having run. The highlight and selection overrides let the base class record the flag
 * first and then recolour the caption through followState.
 */
#include "home/View/categories/CategoryBtn.h"

#include <cmath>
#include <cstdio>

#include "platform/net/image/UIImageView+WebCache.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/UIScreen.h"

void CategoryBtn::didInit() {
    UIButton::didInit();
    const CGFloat w = bounds().size.width, h = bounds().size.height;
    // Picture, gap and caption take 29 + 6 + 15 = 50 points, centred vertically as one block. At a
    // height of 81 the half remainder 15.5 is floored to 15, which keeps the picture on a whole
    // point and puts the caption at 50.
    iconView = make<UIImageView>(CGRect{w / 2 - 14, std::floor((h - kImageSide - 6 - 15) / 2), kImageSide, kImageSide});
    addSubview(iconView);
    nameLabel = make<UILabel>(CGRect{0, CGRectGetMaxY(iconView->frame()) + 6, w, 15});
    nameLabel->setBackgroundColor(UIColor::clearColor());
    nameLabel->textAlignment = NSTextAlignmentCenter;
    nameLabel->textColor = UIColor::colorWithRed(156 / 255.0, 156 / 255.0, 156 / 255.0, 1);
    nameLabel->setFont(UIFont::systemFontOfSize(14));
    addSubview(nameLabel);
}

void CategoryBtn::setImageUrl(const std::optional<std::string>& url) {
    imageUrl_ = url;
    if (!url) {
        UIImageView_WebCache::setImageWithURL(iconView, std::string(), nullptr);
        return;
    }
    // The requested size is in device pixels, so 29 points become 58 at scale 2 and 87 at scale 3.
    const int px = static_cast<int>(kImageSide * UIScreen::mainScreen()->scale());
    char suffix[64];
    std::snprintf(suffix, sizeof suffix, "@0e_%dw_%dh_1c_0i_1o_90Q_1x.png", px, px);
    UIImageView_WebCache::setImageWithURL(iconView, *url + suffix, nullptr);
}

void CategoryBtn::setName(const std::optional<std::string>& name) {
    name_ = name;
    nameLabel->setText(name.value_or(""));
}

void CategoryBtn::setBtnImage(const Ref<UIImage>& image) {
    btnImage_ = image;
    iconView->setImage(image);
}

void CategoryBtn::setHighlighted(bool highlighted) {
    UIButton::setHighlighted(highlighted);
    followState();
}

void CategoryBtn::setSelected(bool selected) {
    UIButton::setSelected(selected);
    followState();
}

void CategoryBtn::followState() {
    // The caption may not exist yet if a state changes before didInit. A state without a title
    // colour leaves the caption as it is.
    if (!nameLabel || !(isHighlighted() || isSelected())) return;
    if (auto colour = titleColorForState(state())) nameLabel->textColor = colour;
}
