#pragma once
// A small refresh button whose icon spins while the screen reloads; the spin stops half a
// second after it is asked to.

#include <cstdint>

#include "platform/uikit/controls/UIControl.h"
#include "platform/uikit/images/UIImageView.h"

class RefreshAnimateView : public UIControl {
public:
    static constexpr const char* kRotationKey = "rotationAnimation";

    explicit RefreshAnimateView(CGRect frame);

    void startAnimate();
    // 0.5 s later: the icon returns to rest and isAnimating becomes NO.
    void stopAnimate();
    // Making the control visible also stops the spin.
    void setHidden(bool hidden) override;

    bool isAnimating = false;
    int32_t duration = 1;
    const Ref<UIImageView>& imageView() const { return imageView_; }

    void didInit() override;

private:
    Ref<UIImageView> imageView_;
};
