/*
 * Builds a centred loader box with a looping image animation, fades it in on creation and out in
 * loadingViewHide. The frame constructor sets build_, which didInit reads to choose between the
 * full loader and a bare overlay; loaderView_ stays nil for the bare one, and the later methods
 * test for that. Layout centres the box by the host's size, so the host is set right after
 * creation.
 */
#include "ui/base/hud/CustomProgressHUD.h"

#include <cmath>

#include "platform/uikit/UIScreen.h"
#include "platform/uikit/UIWindow.h"
#include "ui/base/detail/WidgetKit.h"

namespace {
constexpr CGFloat kLoaderSide = 250;
constexpr CGFloat kImageSide = 50;
constexpr double kCycleSeconds = 0.5;
constexpr double kFadeSeconds = 0.2;
}  // namespace

CustomProgressHUD::CustomProgressHUD() : UIView(UIScreen::mainScreen()->bounds()) {}
CustomProgressHUD::CustomProgressHUD(CGRect frame) : UIView(frame), build_(true) {}

Ref<UIView> CustomProgressHUD::hostOr(const Ref<UIView>& view) {
    return view ? view : std::static_pointer_cast<UIView>(WidgetKit::applicationWindow());
}

void CustomProgressHUD::didInit() {
    UIView::didInit();
    setBackgroundColor(nullptr);
    opaque = false;
    userInteractionEnabled = true;
    // The default constructor leaves build_ false, so a bare overlay ends here, without a loader.
    if (!build_) {
        setBackgroundColor(UIColor::clearColor());
        setAlpha(0);
        return;
    }
    CGSize size = bounds().size;
    // Centred in the HUD's own bounds, as no host is set yet: 320 x 480 puts the box at (35, 115).
    loaderView_ = make<UIView>(CGRect{(size.width - kLoaderSide) / 2, (size.height - kLoaderSide) / 2, kLoaderSide, kLoaderSide});
    loaderView_->layer()->cornerRadius = 5;
    loaderView_->setBackgroundColor(UIColor::clearColor());
    addSubview(loaderView_);

    loadingImageView_ =
        make<UIImageView>(CGRect{kLoaderSide / 2 - kImageSide / 2, (kLoaderSide - kImageSide) / 2, kImageSide, kImageSide});
    loadingImageView_->animationImages = imagesForAnimating("loading_");
    // One cycle shows the seven images, so each stays about 0.07 s; the repeat count 0 below means
    // without end.
    loadingImageView_->animationDuration = kCycleSeconds;
    loadingImageView_->animationRepeatCount = 0;
    loaderView_->addSubview(loadingImageView_);
    loadingImageView_->startAnimating();

    // The start state, set outside the animation: transparent and 1.5 times the size, from which
    // the block below goes to opaque and normal size.
    loaderView_->setAlpha(0);
    loaderView_->setTransform(CGAffineTransformMakeScale(1.5, 1.5));
    auto loader = loaderView_;
    // Held weakly, so a HUD removed during the entrance is not kept alive by the completion.
    Weak<CustomProgressHUD> weak = self<CustomProgressHUD>();
    UIView::animateWithDuration(
        kFadeSeconds, 0, UIViewAnimationOptionAllowUserInteraction | UIViewAnimationOptionBeginFromCurrentState,
        [loader] {
            loader->setAlpha(1);
            loader->setTransform(CGAffineTransformIdentity);
        },
        [weak](bool) {
            if (auto me = weak.lock()) me->setAlpha(1);
        });
}

std::vector<Ref<UIImage>> CustomProgressHUD::imagesForAnimating(const std::string& prefix) const {
    std::vector<Ref<UIImage>> images;
    for (int i = 1; i <= 7; ++i) images.push_back(UIImage::imageNamed(prefix + std::to_string(i)));
    return images;
}

int CustomProgressHUD::getTextHeight(const std::string& text, const Ref<UIFont>& font, float width) const {
    // The huge height leaves the text free to wrap, and the cast drops the fraction: 38.4 gives
    // 38.
    return int(WidgetKit::stringSize(text, font, {width, 1000000}).height);
}

void CustomProgressHUD::layoutSubviews() {
    UIView::layoutSubviews();
    if (!loaderView_) return;
    auto host = view.lock();
    // Falls back on the HUD's own size while no host is set or once the host is gone.
    CGSize size = host ? host->bounds().size : bounds().size;
    loaderView_->setCenter({size.width / 2, size.height / 2});
}

void CustomProgressHUD::loadingViewHide() {
    // A bare overlay has nothing to fade, so it goes at once.
    if (!loaderView_) {
        removeFromSuperview();
        return;
    }
    // Held strongly, unlike in the entrance: the HUD has to last until the completion has removed
    // it, even if its owner lets go first.
    auto me = self<CustomProgressHUD>();
    auto loader = loaderView_;
    UIView::animateWithDuration(
        kFadeSeconds, 0,
        UIViewAnimationOptionLayoutSubviews | UIViewAnimationOptionAllowUserInteraction |
            UIViewAnimationOptionBeginFromCurrentState,
        [loader] { loader->setAlpha(0); },
        [me](bool) {
            me->loadingImageView_->removeFromSuperview();
            me->loadingImageView_->stopAnimating();
            me->loaderView_->removeFromSuperview();
            me->setAlpha(0);
            me->removeFromSuperview();
        });
}
