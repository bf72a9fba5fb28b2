#pragma once
// The touchable box of a day part: a mask in front of its content darkens it while pressed.

#include "platform/uikit/controls/UIButton.h"

class WeekMaskButton : public UIButton {
public:
    WeekMaskButton() = default;
    void didInit() override;
    void layoutSubviews() override;

    Ref<UIView> maskLayer;

    bool beginTrackingWithTouch(const Ref<UITouch>& touch, const Ref<UIEvent>& event) override;
    void endTrackingWithTouch(const Ref<UITouch>& touch, const Ref<UIEvent>& event) override;
    void cancelTrackingWithEvent(const Ref<UIEvent>& event) override;

private:
    void clearMaskLater();
};
