/*
 * Builds an intro page's image views in didInit, at heights picked from the main screen's size and
 * scale. The image setters and startAnimation write straight to those views, so didInit has to run
 * first. A tap on the go icon leaves through the weakly held delegate.
 */
#include "app/Intro/BaseGuideView.h"

#include <string>

#include "platform/uikit/drawing/UIColor.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/events/UITapGestureRecognizer.h"

namespace {
// getY by screen class, tried in this order: index 0, 1, 2 and any other.
struct GuideHeights {
    CGFloat byIndex[4];
};
// The two short heights are tested before scale, so scale 3 covers whatever height is left. A
// scale 2 screen of another height gets the flat 130 row.
GuideHeights heightsOfMainScreen() {
    auto screen = UIScreen::mainScreen();
    const CGFloat h = screen->bounds().size.height, scale = screen->scale();
    if (h == 480) return {{40, 130, 90, 70}};
    if (h == 568) return {{84, 174, 130, 84}};
    if (scale == 2 && h == 667) return {{124, 228, 168, 124}};
    if (scale == 3) return {{130, 298, 200, 130}};
    return {{130, 130, 130, 130}};
}
}  // namespace

BaseGuideView::BaseGuideView(CGRect frame) : BaseView(frame) {}

// An index outside 0 to 2, negatives included, reads the fourth slot. At 667 points and scale 2,
// getY(1) is 228, so the title's top is 667 - 65 - 228 = 374, 30 points below the animation's
// bottom edge at 124 + 220 = 344.
CGFloat BaseGuideView::getY(long index) { return heightsOfMainScreen().byIndex[index >= 0 && index < 3 ? index : 3]; }

void BaseGuideView::didInit() {
    BaseView::didInit();
    const CGFloat w = bounds().size.width, h = bounds().size.height;
    imageView = make<UIImageView>(CGRect{(w - 300) / 2, getY(0), 300, 220});
    imageView->animationDuration = kAnimationDuration;
    imageView->animationRepeatCount = 1;
    addSubview(imageView);

    titleImageView = make<UIImageView>(CGRect{w / 2 - 118, h - 65 - getY(1), 236, 65});
    titleImageView->setHidden(true);
    addSubview(titleImageView);

    goImageView = make<UIImageView>(CGRect{w / 2 - 20, h - 39 - getY(2), 41, 39});
    goImageView->setImage(UIImage::imageNamed("btn_go."));
    goImageView->setBackgroundColor(UIColor::clearColor());
    // Image views ignore touches by default; without this the tap recognizer would never fire.
    goImageView->userInteractionEnabled = true;
    goImageView->setHidden(true);
    goImageView->addGestureRecognizer(make<UITapGestureRecognizer>(self<BaseGuideView>(), &BaseGuideView::goTapped));
    addSubview(goImageView);
}

void BaseGuideView::setAnimationImageArray(const std::vector<Ref<UIImage>>& frames) {
    animationImageArray = frames;
    imageView->animationImages = frames;
}

void BaseGuideView::setBaseImage(const Ref<UIImage>& image) {
    baseImage = image;
    imageView->setImage(image);
}

void BaseGuideView::startAnimation() {
    if (animationImageArray.empty()) return;
    // The view falls back to its image when the single run ends, so putting the last frame there
    // first keeps the picture from jumping back to baseImage.
    imageView->setImage(animationImageArray.back());
    imageView->startAnimating();
}

void BaseGuideView::showDifferentViewAtIndex(long index) {
    titleImageView->setImage(UIImage::imageNamed("font0" + std::to_string(index)));
    goImageView->setHidden(index != 0);
    titleImageView->setHidden(index == 0);
}

void BaseGuideView::initImgeView() { imageView->setImage(nullptr); }

void BaseGuideView::goTapped() {
    if (auto d = delegate.lock()) d->gotoNextPage();
}
