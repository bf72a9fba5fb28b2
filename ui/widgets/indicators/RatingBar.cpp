/*
 * Stacks a grey and an orange row of five stars at the same positions and shows a count by
 * changing the width of the clipped orange row. Taps and drags both turn an x position into a
 * count by dividing by starWidth; a tap goes on to call the delegate, a drag does not. The star
 * positions and starWidth are worked out once, in didInit, from the frame the bar has then.
 */
#include "ui/widgets/indicators/RatingBar.h"

#include <cmath>

#include "platform/uikit/images/UIImage.h"
#include "ui/widgets/VXScreenFactor.h"

RatingBar::RatingBar(CGRect frame) : UIView(frame) {}

void RatingBar::didInit() {
    UIView::didInit();
    const CGFloat W = frame().size.width, H = frame().size.height;
    setBackgroundColor(UIColor::whiteColor());
    bottomView = make<UIView>(bounds());
    bottomView->userInteractionEnabled = false;
    addSubview(bottomView);
    topView = make<UIView>(CGRectZero);
    topView->setClipsToBounds(true);
    topView->userInteractionEnabled = false;
    addSubview(topView);
    userInteractionEnabled = true;
    addGestureRecognizer(make<UITapGestureRecognizer>(self<RatingBar>(), &RatingBar::tap));
    // The distance from one star to the next: the width left beside five 25-wide stars is shared
    // out equally. A 250-wide bar gives 125 / 5 + 25 = 50.
    starWidth = (W - 125) / 5 + 25;
    const double f = VXScreenFactor::widthFactor();
    for (int i = 0; i < 5; ++i) {
        CGRect star = CGRectMake(10 * f + i * starWidth, H / 2 - 12, 25, 24);
        auto grey = make<UIImageView>(UIImage::imageNamed("ic_evaluation_star_gary_n.png"));
        grey->setFrame(star);
        bottomView->addSubview(grey);
        auto orange = make<UIImageView>(UIImage::imageNamed("ic_evaluation_star_orange_n.png"));
        orange->setFrame(star);
        topView->addSubview(orange);
    }
    enable = true;
}

void RatingBar::setStarNumber(long n) {
    if (n == starNumber_) return;
    starNumber_ = n;
    showLit(n);
}

void RatingBar::showLit(long n) {
    // Clipping hides the orange stars past this width: with starWidth 50, three stars make it 150
    // wide.
    topView->setFrame(CGRectMake(0, 0, static_cast<CGFloat>(n) * starWidth, bounds().size.height));
}

void RatingBar::setViewColor(const Ref<UIColor>& color) {
    if (viewColor_ == color) return;
    viewColor_ = color;
    setBackgroundColor(color);
    topView->setBackgroundColor(color);
    bottomView->setBackgroundColor(color);
}

void RatingBar::tap(const Ref<UITapGestureRecognizer>& recognizer) {
    if (recognizer) tapAtX(recognizer->locationInView(self<RatingBar>()).x);
}

void RatingBar::tapAtX(CGFloat x) {
    if (enable && starWidth > 0) {
        // With starWidth 50, a tap at x = 120 truncates 2.4 to 2, the zero-based star, so three
        // are lit.
        long k = static_cast<long>(std::trunc(x / starWidth));
        showLit(k + 1);
        starNumber_ = k < 5 ? k + 1 : 5;
    }
    // A disabled bar with lit stars still tells the delegate, as the original does.
    if (starNumber_ >= 1)
        if (auto d = delegate.lock()) d->gotoCommentViewWith(self<RatingBar>());
}

void RatingBar::pan(const Ref<UIPanGestureRecognizer>& recognizer) {
    if (recognizer) panAtX(recognizer->locationInView(self<RatingBar>()).x);
}

void RatingBar::panAtX(CGFloat x) {
    if (!enable || starWidth <= 0) return;
    long n = static_cast<long>(std::trunc(x / starWidth)) + 1;
    // A drag slightly off the left end still counts as one star: with starWidth 50, x = -60
    // truncates to -1, which gives 0 here. Positions further left, or past the fifth star, change
    // nothing.
    if (n == 0) n = 1;
    if (n >= 1 && n <= 5 && n != starNumber_) {
        showLit(n);
        starNumber_ = n;
    }
}
