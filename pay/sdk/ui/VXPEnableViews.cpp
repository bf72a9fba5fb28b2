#include "pay/sdk/ui/UIImage+vxp.h"
#include "pay/sdk/ui/VXPEnableImageView.h"
#include "pay/sdk/ui/VXPEnableLabel.h"
#include "pay/sdk/ui/VXPUIApperance.h"

void VXPEnableLabel::setTextColor(const Ref<UIColor>& color) {
    textColor = color;
    originalColor = color;
    setNeedsDisplay();
}

void VXPEnableLabel::setVxpUnable(bool unable) {
    vxpUnable_ = unable;
    if (!originalColor) originalColor = textColor;
    textColor = unable ? (unableColor ? unableColor : VXPUIApperance::shareInstance()->lightTextColor) : originalColor;
    setNeedsDisplay();
}

void VXPEnableImageView::setImage(const Ref<UIImage>& image) {
    originalImage = image;
    UIImageView::setImage(image);
}

void VXPEnableImageView::setVxpUnable(bool unable) {
    vxpUnable_ = unable;
    if (!originalImage) originalImage = image();
    // The grey copy is shown without becoming the view's own image.
    UIImageView::setImage(unable ? UIImage_vxp::vxp_grayImage(originalImage) : originalImage);
}
