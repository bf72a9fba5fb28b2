#pragma once
// An on/off switch: a tap flips it and sends UIControlEventValueChanged. It draws a rounded
// track (the on tint when on, a light grey outline when off) and a white knob at its side.

#include "platform/uikit/controls/UIControl.h"

class UISwitch : public UIControl {
public:
    UISwitch() : UIControl(CGRectMake(0, 0, 51, 31)) {}
    explicit UISwitch(CGRect frame) : UIControl(CGRectMake(frame.origin.x, frame.origin.y, 51, 31)) {}
    bool isOn() const { return on_; }
    void setOn(bool on, bool animated = false) {
        (void)animated, on_ = on;
        setNeedsDisplay();
    }
    Ref<UIColor> onTintColor;
    Ref<UIColor> thumbTintColor;
    void endTrackingWithTouch(const Ref<UITouch>& touch, const Ref<UIEvent>& event) override;
    CGSize sizeThatFits(CGSize) override { return {51, 31}; }
    bool drawsContent() const override { return true; }
    void drawRect(CGRect rect) override;

private:
    bool on_ = false;
};
