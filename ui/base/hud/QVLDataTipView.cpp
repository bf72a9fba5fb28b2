/*
 * Builds a tip over a host page from whichever of image, title and subtitle are given, plus a
 * reload button. The factory's arguments are stored by the constructor, and didInit adds the view
 * to its host, creates the subviews and then constrains them. All of them must be in the hierarchy
 * before the constraints are made, because these tie them to the tip and to one another. Each
 * missing item changes what its neighbours are anchored to.
 */
#include "ui/base/hud/QVLDataTipView.h"

#include "platform/uikit/layout/Constraints.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/UIScreen.h"
#include "ui/base/detail/WidgetKit.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

using namespace Constraints;

QVLDataTipView::QVLDataTipView(Ref<UIView> host, Ref<UIImage> image, std::string title, std::string subTitle,
                               std::function<void()> reload)
    : host_(host),
      image_(std::move(image)),
      title_(std::move(title)),
      subTitle_(std::move(subTitle)),
      reload_(std::move(reload)) {}

Ref<QVLDataTipView> QVLDataTipView::dataTipViewWithView(const Ref<UIView>& host, const Ref<UIImage>& image,
                                                        const std::string& title, const std::string& subTitle,
                                                        std::function<void()> reload) {
    return make<QVLDataTipView>(host, image, title, subTitle, std::move(reload));
}

void QVLDataTipView::didInit() {
    UIView::didInit();
    auto host = host_.lock();
    // Without a live host nothing is built, so reloadButton() stays null on such a view.
    if (!host) return;
    auto tip = self<QVLDataTipView>();
    host->addSubview(tip);

    Ref<UILabel> titleLabel, subTitleLabel;
    Ref<UIImageView> imageView;
    // An empty string means no label at all; the null reference then steers the constraints below.
    if (!title_.empty()) {
        titleLabel = make<UILabel>();
        titleLabel->setBackgroundColor(UIColor::clearColor());
        titleLabel->textColor = UIColor_VXCommon::vx_grey_600();
        titleLabel->textAlignment = NSTextAlignmentCenter;
        titleLabel->setFont(UIFont::systemFontOfSize(20));
        titleLabel->setText(title_);
        addSubview(titleLabel);
    }
    if (!subTitle_.empty()) {
        subTitleLabel = make<UILabel>();
        subTitleLabel->setBackgroundColor(UIColor::clearColor());
        subTitleLabel->textColor = UIColor_VXCommon::vx_grey_400();
        subTitleLabel->textAlignment = NSTextAlignmentCenter;
        subTitleLabel->setFont(UIFont::systemFontOfSize(14));
        subTitleLabel->setText(subTitle_);
        addSubview(subTitleLabel);
    }
    if (image_) {
        imageView = make<UIImageView>(image_);
        imageView->setBackgroundColor(UIColor::clearColor());
        addSubview(imageView);
    }
    reloadButton_ = UIButton::buttonWithType(UIButtonTypeCustom);
    reloadButton_->setBackgroundColor(UIColor::clearColor());
    reloadButton_->exclusiveTouch = true;
    reloadButton_->setTitle(kReloadTitle, UIControlStateNormal);
    reloadButton_->titleLabel()->setFont(UIFont::systemFontOfSize(15));
    reloadButton_->setTitleColor(UIColor_VXCommon::vx_grey_500(), UIControlStateNormal);
    reloadButton_->layer()->borderColor = UIColor_VXCommon::vx_grey_300();
    // The border is one pixel wide on a 2x screen, where 0.5 pt is a pixel, and 1 pt below that.
    // The limit sits just under 2 so that a scale with a rounding error still counts as 2.
    reloadButton_->layer()->borderWidth = UIScreen::mainScreen()->scale() < 1.99999 ? 1 : 0.5;
    reloadButton_->layer()->cornerRadius = 3;
    addSubview(reloadButton_);
    if (reload_) {
        // The block captures its own copy of the callback rather than this view. With no callback
        // the button is still shown but a tap runs nothing.
        auto reload = reload_;
        reloadButton_->addBlock([reload](NSObject*) { reload(); }, UIControlEventTouchUpInside, tip, "reload");
    }

    pinEdgesToSuperview(tip);
    // The title is the anchor at the vertical centre. In a host 600 high, a title 24 high spans
    // 288 to 312, a subtitle 18 high spans 326 to 344, the picture's bottom is at 259 and the
    // button spans 386 to 426.
    if (titleLabel) {
        pinEdgeToSuperview(titleLabel, NSLayoutAttributeLeft);
        pinEdgeToSuperview(titleLabel, NSLayoutAttributeRight);
        centerInSuperview(titleLabel, NSLayoutAttributeCenterY);
    }
    if (subTitleLabel) {
        pinEdgeToSuperview(subTitleLabel, NSLayoutAttributeLeft);
        pinEdgeToSuperview(subTitleLabel, NSLayoutAttributeRight);
        // Without a title the subtitle takes over the centre.
        if (titleLabel) pinEdgeToEdgeOfView(subTitleLabel, NSLayoutAttributeTop, titleLabel, NSLayoutAttributeBottom, 14);
        else centerInSuperview(subTitleLabel, NSLayoutAttributeCenterY);
    }
    if (imageView) {
        // Negative offsets move up. Without a title the picture is measured from the tip's centre
        // line, even when a subtitle is centred there: its bottom is at 271 in a host 600 high.
        if (titleLabel) pinEdgeToEdgeOfView(imageView, NSLayoutAttributeBottom, titleLabel, NSLayoutAttributeTop, -29);
        else pinEdgeToEdgeOfView(imageView, NSLayoutAttributeBottom, tip, NSLayoutAttributeCenterY, -29);
        centerInSuperview(imageView, NSLayoutAttributeCenterX);
    }
    // The button hangs from the lowest text present. With neither label it starts 42 below the
    // centre line, at 342 in a host 600 high.
    if (subTitleLabel) pinEdgeToEdgeOfView(reloadButton_, NSLayoutAttributeTop, subTitleLabel, NSLayoutAttributeBottom, 42);
    else if (titleLabel) pinEdgeToEdgeOfView(reloadButton_, NSLayoutAttributeTop, titleLabel, NSLayoutAttributeBottom, 42);
    else pinEdgeToEdgeOfView(reloadButton_, NSLayoutAttributeTop, tip, NSLayoutAttributeCenterY, 42);
    centerInSuperview(reloadButton_, NSLayoutAttributeCenterX);
    setSize(reloadButton_, {105, 40});
}
