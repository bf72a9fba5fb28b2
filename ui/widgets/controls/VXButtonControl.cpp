/*
 * Shows a picture and a centred title, both created on first request and then positioned by layout
 * constraints. didInit fixes the picture size before it adds and constrains the views, because the
 * corner radius and the size constraints are both taken from it. Later calls reuse the same two
 * views: setImageUrl fills them, while setImageViewSize swaps the constraints kept in
 * sizeConstraints_.
 */
#include "ui/widgets/controls/VXButtonControl.h"

#include "platform/net/image/UIImageView+WebCache.h"
#include "platform/uikit/layout/Constraints.h"
#include "platform/uikit/text/UIFont.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

VXButtonControl::VXButtonControl(CGRect frame) : UIControl(frame) {}

void VXButtonControl::didInit() {
    UIControl::didInit();
    imageViewSize_ = CGSize{60, 60};
    setUpView();
    loadLayout();
}

Ref<UIImageView> VXButtonControl::imageView() {
    if (!imageView_) {
        imageView_ = make<UIImageView>(CGRectZero);
        imageView_->contentMode = UIViewContentModeScaleAspectFill;
        // Half the width rounds a square picture to a circle, 30 for the initial 60 by 60;
        // clipping is what cuts the image to that shape.
        imageView_->layer()->cornerRadius = imageViewSize_.width / 2;
        imageView_->setClipsToBounds(true);
    }
    return imageView_;
}

Ref<UILabel> VXButtonControl::titleLabel() {
    if (!titleLabel_) {
        titleLabel_ = make<UILabel>(CGRectZero);
        titleLabel_->textAlignment = NSTextAlignmentCenter;
        titleLabel_->setFont(UIFont::systemFontOfSize(12));
        titleLabel_->textColor = UIColor_VXCommon::vx_grey_600();
    }
    return titleLabel_;
}

void VXButtonControl::setUpView() {
    addSubview(imageView());
    addSubview(titleLabel());
}

void VXButtonControl::loadLayout() {
    auto image = imageView();
    auto title = titleLabel();
    sizeConstraints_ = Constraints::setSize(image, imageViewSize_);
    Constraints::centerInSuperview(image, NSLayoutAttributeCenterX);
    Constraints::centerInSuperview(image, NSLayoutAttributeCenterY, -10);
    Constraints::pinEdgeToSuperview(title, NSLayoutAttributeLeft, 5);
    Constraints::pinEdgeToSuperview(title, NSLayoutAttributeRight, 5);
    Constraints::pinEdgeToEdgeOfView(title, NSLayoutAttributeTop, image, NSLayoutAttributeBottom, 5);
}

void VXButtonControl::setImageUrl(const std::string& url, const std::string& title) {
    UIImageView_WebCache::setImageWithURL(imageView(), url);
    titleLabel()->setText(title);
}

void VXButtonControl::setImageViewSize(CGSize size) {
    imageViewSize_ = size;
    // The old size constraints must be off before the new ones go in, or two widths and two
    // heights would be required of the picture at once.
    for (const auto& c : sizeConstraints_) c->setActive(false);
    sizeConstraints_ = Constraints::setSize(imageView(), size);
    imageView()->layer()->cornerRadius = size.width / 2;
    imageView()->setClipsToBounds(true);
    setNeedsLayout();
}
