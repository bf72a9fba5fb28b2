#pragma once
// The base of the centred dialogs: a whole-screen view in a window of its own that dims what
// lies below and brings a rounded content view in from the right edge on a spring; it leaves
// the same way, and its window goes once the leaving spring has finished.

#include "platform/uikit/events/UITapGestureRecognizer.h"
#include "platform/uikit/UIWindow.h"
#include "ui/base/popups/SpringAnimation.h"

class CustomPopView : public UIView, public SpringAnimationDelegate {
public:
    static constexpr const char* kShowName = "show";
    static constexpr const char* kDismissName = "dissmiss";

    CustomPopView();

    const Ref<UIView>& bgColorView() const { return bgColorView_; }
    const Ref<UIView>& contentView() const { return contentView_; }
    const Ref<UITapGestureRecognizer>& tapRecognizer() const { return tap_; }

    // NO removes the tap on the dim area for good; YES changes nothing.
    void setBgTapEnable(bool enable);
    // The content view's size; it is parked off screen again.
    void setContentViewSize(CGSize size);

    virtual void show();
    virtual void dismiss();
    void backgroundTapAction(const Ref<UIGestureRecognizer>& sender);
    // The pop-up's own window, made on first use (nil once released after a dismissal).
    Ref<UIWindow> customPopViewWindow();
    bool hasWindow() const { return window_ != nullptr; }

    void pop_animationDidStart(const Ref<SpringAnimation>& animation) override;
    void pop_animationDidStop_finished(const Ref<SpringAnimation>& animation, bool finished) override;

    void didInit() override;

protected:
    // The parked centre: one screen width to the right.
    CGPoint parkedCenter() const;
    Ref<UIView> contentView_;

private:
    void animate(const char* name, CGPoint centerTo, std::optional<CGPoint> centerFrom, CGPoint scaleFrom, CGPoint scaleTo,
                 double alphaFrom, double alphaTo, double dimFrom, double dimTo);
    Ref<UIView> bgColorView_;
    Ref<UITapGestureRecognizer> tap_;
    Ref<UIWindow> window_;
};
