#include "ui/widgets/UIButton+UIButtonExt.h"

namespace UIButton_UIButtonExt {
void centerImageAndTitle(const Ref<UIButton>& button, CGFloat spacing) {
    if (!button) return;
    auto image = button->currentImage();
    CGSize i = image ? image->size() : CGSizeZero;
    auto label = button->titleLabel();
    CGSize t = label->text().empty() ? CGSizeZero : label->sizeThatFits({0, 0});
    CGFloat total = i.height + t.height + spacing;
    // Side by side, the image starts t.width / 2 left of where a centred image sits and the
    // title i.width / 2 right of its centred place; vertically both start from the middle.
    CGFloat imageDx = t.width / 2, imageDy = -(total - i.height) / 2;
    CGFloat titleDx = -i.width / 2, titleDy = (total - t.height) / 2;
    button->imageEdgeInsets = UIEdgeInsetsMake(imageDy, imageDx, -imageDy, -imageDx);
    button->titleEdgeInsets = UIEdgeInsetsMake(titleDy, titleDx, -titleDy, -titleDx);
    button->setNeedsLayout();
}
}  // namespace UIButton_UIButtonExt
