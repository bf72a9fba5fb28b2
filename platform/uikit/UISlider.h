#pragma once
// A slider between a minimum and a maximum; dragging sets the value from the touch's x and
// sends UIControlEventValueChanged (continuously, or at the end when not continuous).

#include "platform/uikit/UIControl.h"
#include "platform/uikit/UIImage.h"

class UISlider : public UIControl {
public:
    using UIControl::UIControl;
    float value() const { return value_; }
    void setValue(float value, bool animated = false);
    float minimumValue = 0;
    float maximumValue = 1;
    bool continuous = true;
    Ref<UIColor> minimumTrackTintColor;
    Ref<UIColor> maximumTrackTintColor;
    Ref<UIColor> thumbTintColor;
    void setThumbImage(const Ref<UIImage>& image, UIControlState) { thumbImage = image; }
    Ref<UIImage> thumbImage;

    bool beginTrackingWithTouch(const Ref<UITouch>& touch, const Ref<UIEvent>& event) override;
    bool continueTrackingWithTouch(const Ref<UITouch>& touch, const Ref<UIEvent>& event) override;
    void endTrackingWithTouch(const Ref<UITouch>& touch, const Ref<UIEvent>& event) override;

private:
    void track(const Ref<UITouch>& touch, bool send);
    float value_ = 0;
};
