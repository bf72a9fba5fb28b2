/*
 * Shows and hides a dialog by running four animations at once: position, scale and opacity on the
 * content view, and opacity on the backdrop. show() hangs the view in its window and starts them;
 * dismiss() starts the reverse set and leaves the window up. The teardown happens in the stop
 * callback, so a dismissal needs the main run loop to keep running until its spring ends. Until
 * then window and view hold each other, and only that callback breaks the tie.
 */
#include "ui/base/popups/CustomPopView.h"

#include "platform/foundation/NSNotificationCenter.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIScreen.h"
#include "ui/base/popups/VXViewRotateController.h"

namespace {
constexpr CGPoint kSpringVelocity{100, 10};
}

CustomPopView::CustomPopView() : UIView(UIScreen::mainScreen()->bounds()) {}

void CustomPopView::didInit() {
    UIView::didInit();
    setBackgroundColor(UIColor::colorWithWhite(0, 0));
    bgColorView_ = make<UIView>(bounds());
    addSubview(bgColorView_);
    tap_ = make<UITapGestureRecognizer>(self<CustomPopView>(), &CustomPopView::backgroundTapAction);
    bgColorView_->addGestureRecognizer(tap_);
    contentView_ = make<UIView>();
    contentView_->layer()->cornerRadius = 4;
    contentView_->setClipsToBounds(true);
    contentView_->setBackgroundColor(UIColor::clearColor());
    addSubview(contentView_);
    setContentViewSize({bounds().size.width - 20, 320});
}

// On a 320-pt screen the centre is at x 480, so a 300-pt content view starts at 330, past the
// right edge. Content wider than the screen would still show a strip.
CGPoint CustomPopView::parkedCenter() const {
    CGSize size = bounds().size;
    return {1.5 * size.width, size.height / 2};
}

void CustomPopView::setBgTapEnable(bool enable) {
    if (!enable && tap_) bgColorView_->removeGestureRecognizer(tap_);
}

void CustomPopView::setContentViewSize(CGSize size) {
    contentView_->setFrame({0, 0, size.width, size.height});
    contentView_->setCenter(parkedCenter());
}

Ref<UIWindow> CustomPopView::customPopViewWindow() {
    if (window_) return window_;
    auto key = UIApplication::sharedApplication()->keyWindow();
    window_ = make<UIWindow>(key ? key->bounds() : UIScreen::mainScreen()->bounds());
    window_->setRootViewController(make<VXViewRotateController>(false));
    window_->windowLevel = UIWindowLevelAlert - 1;
    window_->setHidden(false);
    return window_;
}

// Show and dismissal use the same keys, so one started during the other replaces it. Without
// centerFrom the spring starts from where the view stands, which lets a dismissal begin halfway
// through the entrance.
void CustomPopView::animate(const char* name, CGPoint centerTo, std::optional<CGPoint> centerFrom, CGPoint scaleFrom,
                            CGPoint scaleTo, double alphaFrom, double alphaTo, double dimFrom, double dimTo) {
    auto spring = SpringAnimation::spring(SpringAnimationPropertyCenter);
    spring->fromValue = centerFrom;
    spring->toValue = centerTo;
    spring->velocity = kSpringVelocity;
    spring->name = name;
    // Only the spring has a delegate, so the teardown waits for it and not for the 0.4 s timed
    // animations.
    spring->delegate = std::static_pointer_cast<SpringAnimationDelegate>(self<CustomPopView>());
    SpringAnimation::addAnimation(contentView_, spring, "center");

    auto scale = SpringAnimation::timed(SpringAnimationPropertyScaleXY);
    scale->fromValue = scaleFrom;
    scale->toValue = scaleTo;
    scale->name = name;
    SpringAnimation::addAnimation(contentView_, scale, "scalexy");

    auto alpha = SpringAnimation::timed(SpringAnimationPropertyAlpha);
    alpha->fromValue = CGPoint{alphaFrom, 0};
    alpha->toValue = {alphaTo, 0};
    alpha->name = name;
    SpringAnimation::addAnimation(contentView_, alpha, "alpha");

    auto dim = SpringAnimation::timed(SpringAnimationPropertyAlpha);
    dim->fromValue = CGPoint{dimFrom, 0};
    dim->toValue = {dimTo, 0};
    dim->name = name;
    SpringAnimation::addAnimation(bgColorView_, dim, "alpha1");
}

void CustomPopView::show() {
    customPopViewWindow()->addSubview(self<UIView>());
    CGSize size = bounds().size;
    animate(kShowName, {size.width / 2, size.height / 2}, parkedCenter(), {0.7, 0.7}, {1, 1}, 0, 1, 0.1, 0.3);
}

void CustomPopView::dismiss() {
    animate(kDismissName, parkedCenter(), std::nullopt, {1, 1}, {0.7, 0.7}, 1, 0, 0.3, 0);
    NSNotificationCenter::defaultCenter()->removeObserver(this);
}

void CustomPopView::backgroundTapAction(const Ref<UIGestureRecognizer>&) { dismiss(); }

void CustomPopView::pop_animationDidStart(const Ref<SpringAnimation>& animation) {
    // The backdrop gets its colour only now, when the dim animation's first step in the same tick
    // brings its alpha to 0.1; coloured earlier, it could flash at full black.
    if (animation->name == kShowName) bgColorView_->setBackgroundColor(UIColor::colorWithWhite(0, 1));
}

void CustomPopView::pop_animationDidStop_finished(const Ref<SpringAnimation>& animation, bool finished) {
    // A show() during the exit, or a second dismiss(), replaces the leaving spring, which then
    // arrives here unfinished and must not close the window.
    if (animation->name != kDismissName || !finished) return;
    // Keeps this view alive while its window lets go of it.
    auto me = self<CustomPopView>();
    SpringAnimation::removeAllAnimations(contentView_);
    SpringAnimation::removeAllAnimations(me);
    removeFromSuperview();
    if (window_) {
        window_->setRootViewController(nullptr);
        window_->setHidden(true);
        window_ = nullptr;
    }
}
