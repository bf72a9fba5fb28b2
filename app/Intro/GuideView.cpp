#include "app/Intro/GuideView.h"

#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/UIScrollView.h"
#include "platform/uikit/UIWindow.h"
#include "ui/base/popups/VXViewRotateController.h"

namespace {
CGRect screenBounds() { return UIScreen::mainScreen()->bounds(); }
}  // namespace

std::string GuideView::introImageName() {
    auto screen = UIScreen::mainScreen();
    CGFloat h = screen->bounds().size.height, scale = screen->scale();
    if (scale == 3) return "qi_1_iphone6p";
    if (scale == 2 && h == 667) return "qi_1_iphone6";
    if (h == 568) return "qi_1_iphone5";
    if (h == 480) return "qi_1_iphone4";
    return "";
}

CGSize GuideView::enterButtonMetrics() {
    auto screen = UIScreen::mainScreen();
    CGFloat h = screen->bounds().size.height, scale = screen->scale();
    if (scale == 3 || (scale == 2 && h == 667)) return {60, 100};
    if (h == 568) return {48, 85};
    return {44, 60};
}

Ref<UIButton> GuideView::enterButton() {
    if (!enterButton_) {
        CGSize m = enterButtonMetrics();
        CGFloat w = frame().size.width;
        enterButton_ = make<UIButton>(CGRect{(w - 180) / 2, frame().size.height - m.height, 180, m.width});
        enterButton_->setBackgroundColor(UIColor::clearColor());
        enterButton_->accessibilityIdentifier = "intro.enter";
        enterButton_->addTarget(self<GuideView>(), &GuideView::IntroPageFinis, UIControlEventTouchUpInside);
    }
    return enterButton_;
}

Ref<UIWindow> GuideView::cusWindow() {
    if (!cusWindow_) {
        cusWindow_ = make<UIWindow>(screenBounds());
        cusWindow_->setRootViewController(make<VXViewRotateController>(false));
        cusWindow_->windowLevel = UIWindowLevelAlert - 2;
        cusWindow_->setHidden(false);
    }
    return cusWindow_;
}

void GuideView::addFullScreenImageArray(const std::vector<Ref<UIImage>>& images) {
    CGRect b = screenBounds();
    scrollView = make<UIScrollView>(CGRect{0, 0, b.size.width, b.size.height});
    scrollView->setContentSize({images.size() * b.size.width, 0});
    scrollView->pagingEnabled = true;
    scrollView->bounces = false;
    scrollView->showsHorizontalScrollIndicator = false;
    addSubview(scrollView);
    for (size_t i = 0; i < images.size(); ++i) {
        auto page = make<UIImageView>(CGRect{i * b.size.width, 0, b.size.width, b.size.height});
        page->setBackgroundColor(UIColor::whiteColor());
        page->tag = kFirstPageTag + (long)i;
        page->setImage(images[i]);
        page->contentMode = UIViewContentModeScaleAspectFill;
        scrollView->addSubview(page);
        if (i + 1 == images.size()) {
            page->userInteractionEnabled = true;
            page->addSubview(enterButton());
        }
    }
}

void GuideView::showInView(const Ref<UIView>& view, double duration, bool) {
    setAlpha(duration == 0 ? 1 : 0);
    if (view) view->addSubview(self<UIView>());
    else cusWindow()->addSubview(self<UIView>());
    Weak<GuideView> weak = self<GuideView>();
    UIView::animateWithDuration(duration, [weak] {
        if (auto me = weak.lock()) me->setAlpha(1);
    });
}

void GuideView::hideWithFadeOutDuration(double duration) {
    auto me = self<GuideView>();
    UIView::animateWithDuration(
        duration, [me] { me->setAlpha(0); },
        [me](bool) {
            me->removeFromSuperview();
            if (me->cusWindow_) {
                me->cusWindow_->setRootViewController(nullptr);
                me->cusWindow_->setHidden(true);
                me->cusWindow_ = nullptr;
            }
        });
}

void GuideView::IntroPageFinis() {
    if (auto d = delegate.lock()) d->EntroHomeViewWith(self<GuideView>());
}
