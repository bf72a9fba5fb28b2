/*
 * Lays out an icon and a 12-point text by hand inside a button. didInit makes both views, and
 * place measures the text and positions the pair again whenever the content or the frame changes.
 */
#include "ui/widgets/controls/ImageAddTextButton.h"

#include "app/Base/NSString+utils.h"
#include "platform/uikit/text/UIFont.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

namespace {
constexpr CGFloat kIcon = 20;
constexpr CGFloat kGap = 3;
}  // namespace

void ImageAddTextButton::didInit() {
    UIButton::didInit();
    icon_ = make<UIImageView>(CGRect{0, 0, kIcon, kIcon});
    icon_->setBackgroundColor(UIColor::clearColor());
    addSubview(icon_);
    text_ = make<UILabel>(CGRect{CGRectGetMaxX(icon_->frame()) + kGap, frame().size.height / 2 - 7, 20, 15});
    text_->setFont(UIFont::systemFontOfSize(12));
    text_->textColor = UIColor_VXCommon::vx_grey_500();
    text_->setBackgroundColor(UIColor::clearColor());
    addSubview(text_);
}

void ImageAddTextButton::setImage(const Ref<UIImage>& image, const std::string& text) {
    icon_->setImage(image);
    text_->setText(text);
    place();
}

void ImageAddTextButton::setFrame(CGRect frame) {
    UIButton::setFrame(frame);
    // The base constructor sets the first frame before the subviews exist.
    if (icon_) place();
}

// The text must be set before this runs, as its measured width moves both views. With W = 100 and
// t = 30 the icon starts at (100 - 20 - 30) / 2 = 25 and the text at 48.
void ImageAddTextButton::place() {
    const CGFloat W = frame().size.width, H = frame().size.height;
    const CGFloat t = NSString_utils::stringLengthWithFont(text_->text(), text_->font());
    icon_->setFrame({(W - kIcon - t) / 2, H / 2 - 10, kIcon, kIcon});
    text_->setFrame({CGRectGetMaxX(icon_->frame()) + kGap, H / 2 - 7, t, 15});
}
