/*
 * Drives a countdown from a button press to the view's own removal. btnPressed configures and
 * starts the countdown view with this object as its delegate, and countdownFinished is the
 * callback that takes the whole view off its parent.
 */
#include "app/Promotion/CelebrateView.h"

#include "platform/uikit/images/UIImage.h"

void CelebrateView::didInit() {
    UIView::didInit();
    btn = make<UIButton>(bounds());
    btn->setBackgroundImage(UIImage::imageNamed("normal.png"), UIControlStateNormal);
    btn->setBackgroundImage(UIImage::imageNamed("pressed.png"), UIControlStateHighlighted);
    btn->setBackgroundImage(UIImage::imageNamed("pressed.png"), UIControlStateSelected);
    btn->addTarget(self<CelebrateView>(), &CelebrateView::btnPressed, UIControlEventTouchUpInside);
    addSubview(btn);
}

void CelebrateView::btnPressed(const Ref<UIButton>&) {
    // Built on the first press and kept, so a later press calls start on the same view.
    if (!countdownView) {
        countdownView = make<CountdownView>(bounds());
        countdownView->countdownFrom = 5;
        countdownView->countdownColor = UIColor::whiteColor();
        countdownView->finishText = "上线啦";
        countdownView->delegate = std::static_pointer_cast<CountdownViewDelegate>(self<CelebrateView>());
        countdownView->updateAppearance();
        addSubview(countdownView);
    }
    countdownView->start();
}

void CelebrateView::countdownFinished(const Ref<CountdownView>&) { removeFromSuperview(); }
