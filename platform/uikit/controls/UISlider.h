#pragma once
// A slider between a minimum and a maximum; dragging sets the value from the touch's x and
// sends UIControlEventValueChanged (continuously, or at the end when not continuous), and the
// touch's end sends touch-up inside or outside. It draws its track (the minimum-track image or
// tint up to the thumb, the maximum tint after it) and its thumb where thumbRectForBounds puts
// it, which a subclass may move.

#include "platform/uikit/controls/UIControl.h"
#include "platform/uikit/images/UIImage.h"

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
    void setThumbImage(const Ref<UIImage>& image, UIControlState state);
    Ref<UIImage> thumbImage;             // normal
    Ref<UIImage> highlightedThumbImage;  // while tracking; the normal one when unset
    Ref<UIImage> currentThumbImage() const;
    void setMinimumTrackImage(const Ref<UIImage>& image, UIControlState) { minimumTrackImage = image; }
    Ref<UIImage> minimumTrackImage;

    static constexpr CGFloat kTrackHeight = 2;
    static constexpr CGFloat kDefaultThumbSide = 28;  // without a thumb image
    virtual CGRect trackRectForBounds(CGRect bounds) const;
    virtual CGRect thumbRectForBounds(CGRect bounds, CGRect trackRect, float value) const;
    virtual CGRect minimumValueImageRectForBounds(CGRect bounds) const;
    virtual CGRect maximumValueImageRectForBounds(CGRect bounds) const;

    bool drawsContent() const override { return true; }
    void drawRect(CGRect rect) override;
    void setHighlighted(bool highlighted) override;

    bool beginTrackingWithTouch(const Ref<UITouch>& touch, const Ref<UIEvent>& event) override;
    bool continueTrackingWithTouch(const Ref<UITouch>& touch, const Ref<UIEvent>& event) override;
    void endTrackingWithTouch(const Ref<UITouch>& touch, const Ref<UIEvent>& event) override;

private:
    void track(const Ref<UITouch>& touch, bool send);
    float value_ = 0;
};
