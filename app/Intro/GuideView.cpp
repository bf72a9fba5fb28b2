/*
 * Shows intro pictures as full-screen pages in a horizontal scroll view, with an enter button on
 * the last one. One of the two builders, addFullScreenImageArray or addImageArray, creates the
 * scroll view and its pages; showInView then puts the guide into a given view or a window of its
 * own. A tap on the button goes to the delegate, and AppDelegate answers by calling
 * hideWithFadeOutDuration, which also takes that window down.
 */
#include "app/Intro/GuideView.h"

#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/drawing/UIColor.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/controls/UIPageControl.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/scrolling/UIScrollView.h"
#include "platform/uikit/UIWindow.h"
#include "foundation/common/UIColor+Util.h"
#include "ui/base/popups/VXViewRotateController.h"

namespace {
CGRect screenBounds() { return UIScreen::mainScreen()->bounds(); }
}  // namespace

std::string GuideView::introImageName() {
    auto screen = UIScreen::mainScreen();
    CGFloat h = screen->bounds().size.height, scale = screen->scale();
    // Scale is tested before height, so a 667-point screen at scale 3 gets the 6p picture.
    if (scale == 3) return "qi_1_iphone6p";
    if (scale == 2 && h == 667) return "qi_1_iphone6";
    if (h == 568) return "qi_1_iphone5";
    if (h == 480) return "qi_1_iphone4";
    return "";
}

// The result is not a plain size: width carries the button's height, and height the distance from
// the guide's bottom edge up to the button's top. With {60, 100} on a 667-point guide the button
// spans 567 to 627.
CGSize GuideView::enterButtonMetrics() {
    auto screen = UIScreen::mainScreen();
    CGFloat h = screen->bounds().size.height, scale = screen->scale();
    if (scale == 3 || (scale == 2 && h == 667)) return {60, 100};
    if (h == 568) return {48, 85};
    return {44, 60};
}

Ref<UIButton> GuideView::enterButton() {
    // Built on first use and then kept, so the guide's frame at that moment fixes the button's
    // place.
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
        // Two below the alert level, so an alert still appears above the intro.
        cusWindow_->windowLevel = UIWindowLevelAlert - 2;
        cusWindow_->setHidden(false);
    }
    return cusWindow_;
}

// Gap between the page dots and the guide's bottom edge. For 69 on a 667-point guide, the 20-point
// dots start at 667 - 20 - 69 = 578 and end at 598.
CGFloat GuideView::getNumber() {
    auto screen = UIScreen::mainScreen();
    CGFloat h = screen->bounds().size.height, scale = screen->scale();
    if (scale == 3) return 79;
    if (scale == 2 && h == 667) return 69;
    if (h == 568) return 40;
    if (h == 480) return 29;
    return 69;
}

void GuideView::makeScrollView() {
    CGRect b = screenBounds();
    scrollView = make<UIScrollView>(CGRect{0, 0, b.size.width, b.size.height});
    scrollView->pagingEnabled = true;
    scrollView->bounces = false;
    scrollView->showsHorizontalScrollIndicator = false;
    scrollView->setDelegate(std::static_pointer_cast<UIScrollViewDelegate>(self<GuideView>()));
    addSubview(scrollView);
}

void GuideView::addFullScreenImageArray(const std::vector<Ref<UIImage>>& images) {
    CGRect b = screenBounds();
    makeScrollView();
    // Zero content height leaves nothing to scroll vertically; three pages on a 375-point screen
    // make a width of 1125.
    scrollView->setContentSize({images.size() * b.size.width, 0});
    for (size_t i = 0; i < images.size(); ++i) {
        auto page = make<UIImageView>(CGRect{i * b.size.width, 0, b.size.width, b.size.height});
        page->setBackgroundColor(UIColor::whiteColor());
        page->tag = kFirstPageTag + (long)i;
        page->setImage(images[i]);
        page->contentMode = UIViewContentModeScaleAspectFill;
        scrollView->addSubview(page);
        if (i + 1 == images.size()) {
            // The button is a child of the page, and an image view with interaction off would keep
            // taps from reaching it.
            page->userInteractionEnabled = true;
            page->addSubview(enterButton());
        }
    }
}

void GuideView::addImageArray(const std::vector<Ref<UIImage>>& images) {
    CGRect b = screenBounds();
    makeScrollView();
    scrollView->setContentSize({images.size() * b.size.width, 0});
    auto me = std::static_pointer_cast<BaseGuideViewDelegate>(self<GuideView>());
    for (size_t i = 0; i < images.size(); ++i) {
        auto page = make<BaseGuideView>(CGRect{i * b.size.width, 0, b.size.width, b.size.height});
        page->setBackgroundColor(UIColor::whiteColor());
        page->tag = kFirstPageTag + (long)i;
        // The page holds the guide weakly, so the guide owning its pages makes no ownership cycle.
        page->delegate = me;
        page->showDifferentViewAtIndex((long)i + 1);
        page->setBaseImage(images[i]);
        scrollView->addSubview(page);
        if (i + 1 == images.size()) {
            page->userInteractionEnabled = true;
            page->addSubview(enterButton());
        }
    }
    auto dots = make<UIPageControl>(CGRect{frame().size.width / 2 - 75, frame().size.height - 20 - getNumber(), 150, 20});
    dots->setNumberOfPages((long)images.size());
    dots->tag = kPageControlTag;
    dots->pageIndicatorTintColor = UIColor_Util::colorWithHexString("#C5C5C5");
    dots->currentPageIndicatorTintColor = UIColor_Util::colorWithHexString("#FFBB00");
    // The dots go on the guide itself, not the scroll view, so they stay put while the pages
    // slide.
    addSubview(dots);
}

// Finds the dots by tag and type. Only addImageArray adds them, so callers must expect null in
// full-screen mode.
Ref<UIPageControl> GuideView::pageControl() const {
    for (const auto& v : subviews())
        if (v->tag == kPageControlTag)
            if (auto dots = std::dynamic_pointer_cast<UIPageControl>(v)) return dots;
    return nullptr;
}

void GuideView::gotoNextPage() {
    if (!scrollView) return;
    CGPoint at = scrollView->contentOffset();
    scrollView->setContentOffset({at.x + screenBounds().size.width, at.y}, true);
}

void GuideView::scrollViewDidEndDecelerating(const Ref<UIScrollView>& sv) {
    const CGFloat w = screenBounds().size.width;
    // Paging rests on whole widths, so the division gives the page: 750 / 375 is 2. The width
    // check avoids dividing by zero.
    if (auto dots = pageControl(); dots && w > 0) dots->setCurrentPage(static_cast<long>(sv->contentOffset().x / w));
}

void GuideView::showInView(const Ref<UIView>& view, double duration, bool shouldAnimation) {
    // A zero duration shows the guide at once; any other starts it transparent for the fade in.
    setAlpha(duration == 0 ? 1 : 0);
    if (view) view->addSubview(self<UIView>());
    else cusWindow()->addSubview(self<UIView>());
    Weak<GuideView> weak = self<GuideView>();
    UIView::animateWithDuration(
        duration,
        [weak] {
            if (auto me = weak.lock()) me->setAlpha(1);
        },
        [weak, shouldAnimation](bool) {
            auto me = weak.lock();
            if (!me || !shouldAnimation) return;
            // Only animated pages pass this cast; a plain image page gives null and nothing is
            // started.
            if (auto first = std::dynamic_pointer_cast<BaseGuideView>(me->viewWithTag(kFirstPageTag))) first->startAnimation();
        });
}

void GuideView::hideWithFadeOutDuration(double duration) {
    // Held strongly, unlike in showInView: AppDelegate drops its own reference right after this
    // call, and the guide must live until the fade has ended.
    auto me = self<GuideView>();
    UIView::animateWithDuration(
        duration, [me] { me->setAlpha(0); },
        [me](bool) {
            me->removeFromSuperview();
            // Null when the guide was shown in a caller's view. Otherwise the window holds the
            // guide as a subview while the guide holds the window, and clearing the reference here
            // lets the window go.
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
