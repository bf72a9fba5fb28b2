/*
 * Shows a message, with or without a picture above it, over a host view by constraints. The static
 * show calls first dismiss earlier overlays in the host, then let the instance method add and
 * constrain the contents, and last pin the overlay to the host's edges. A null host skips the
 * dismissal, the adding and the pinning, and the caller gets a detached overlay. The labels and
 * picture are created by their getters, so a text-only overlay makes no image view.
 */
#include "ui/base/hud/NonResultView.h"

#include "platform/uikit/layout/Constraints.h"
#include "platform/uikit/text/UIFont.h"
#include "ui/base/detail/WidgetKit.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

using namespace Constraints;

Ref<UIImageView> NonResultView::imageView() {
    if (!imageView_) {
        imageView_ = make<UIImageView>();
        imageView_->setBackgroundColor(UIColor::clearColor());
        imageView_->contentMode = UIViewContentModeScaleAspectFit;
    }
    return imageView_;
}

Ref<UILabel> NonResultView::textLabel() {
    if (!textLabel_) {
        textLabel_ = make<UILabel>();
        textLabel_->setBackgroundColor(UIColor::clearColor());
        textLabel_->textAlignment = NSTextAlignmentCenter;
        textLabel_->setNumberOfLines(0);
        textLabel_->textColor = UIColor_VXCommon::vx_grey_400();
        textLabel_->setFont(UIFont::systemFontOfSize(14));
        textLabel_->sizeToFit();
    }
    return textLabel_;
}

Ref<NonResultView> NonResultView::showWithContent(const std::string& text, const Ref<UIView>& view) {
    dissmissInView(view);
    auto result = make<NonResultView>();
    result->showWithContentInView(text, view);
    // Pinning needs a superview, so it comes after the instance method has added the overlay, and
    // only if there was a host.
    if (view) pinEdgesToSuperview(result);
    return result;
}

Ref<NonResultView> NonResultView::showWithImage(const Ref<UIImage>& image, const std::string& text, const Ref<UIView>& view) {
    dissmissInView(view);
    auto result = make<NonResultView>();
    result->showWithImageInView(image, text, view);
    if (view) pinEdgesToSuperview(result);
    return result;
}

void NonResultView::dissmissInView(const Ref<UIView>& view) {
    if (!view) return;
    // A local copy of the list, because dissmiss takes views out of the host while the loop runs.
    auto subviews = view->subviews();
    for (auto& sub : subviews)
        if (auto result = std::dynamic_pointer_cast<NonResultView>(sub)) result->dissmiss();
}

void NonResultView::showWithContentInView(const std::string& text, const Ref<UIView>& view) {
    textLabel()->setText(text);
    addSubview(textLabel());
    if (view) view->addSubview(self<UIView>());
    // The label is already a subview at this point, which the superview constraints depend on. The
    // side insets bound its width, so a long message wraps and grows up and down from the centre.
    pinEdgeToSuperview(textLabel(), NSLayoutAttributeLeft, 20);
    pinEdgeToSuperview(textLabel(), NSLayoutAttributeRight, 20);
    centerInSuperview(textLabel(), NSLayoutAttributeCenterY);
}

void NonResultView::showWithImageInView(const Ref<UIImage>& image, const std::string& text, const Ref<UIView>& view) {
    if (view) view->addSubview(self<UIView>());
    textLabel()->setText(text);
    addSubview(textLabel());
    imageView()->setImage(image);
    addSubview(imageView());
    pinEdgeToSuperview(textLabel(), NSLayoutAttributeLeft, 20);
    pinEdgeToSuperview(textLabel(), NSLayoutAttributeRight, 20);
    centerInSuperview(textLabel(), NSLayoutAttributeCenterY);
    setSize(imageView(), {kImageSide, kImageSide});
    centerInSuperview(imageView(), NSLayoutAttributeCenterX);
    // The text alone is centred and the picture sits 10 above it. With a host 600 high and a label
    // 20 high, the text starts at 290 and the picture spans 198 to 280.
    pinEdgeToEdgeOfView(imageView(), NSLayoutAttributeBottom, textLabel(), NSLayoutAttributeTop, -10);
}

void NonResultView::dissmiss() {
    // Constraints go first, while the overlay still has the superview that some of them refer to.
    removeAllConstraints(self<UIView>());
    removeFromSuperview();
}
