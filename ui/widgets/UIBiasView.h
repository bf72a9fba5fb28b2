#pragma once
// A thin diagonal line over an old price: from 5 points right of the frame's left edge at its
// top to 5 points left of its right edge at its bottom. The end points follow the frame in
// the parent, so where the view stands shifts the line within it.

#include "platform/uikit/views/UIView.h"

class UIBiasView : public UIView {
public:
    explicit UIBiasView(CGRect frame = CGRectZero);
    void didInit() override;

    const Ref<UIColor>& lineColor() const { return lineColor_; }
    void setLineColor(const Ref<UIColor>& color);
    double lineWidth() const { return lineWidth_; }
    void setLineWidth(double width);

    bool drawsContent() const override { return true; }
    void drawRect(CGRect rect) override;

private:
    Ref<UIColor> lineColor_ = UIColor::blackColor();
    double lineWidth_ = 1;
};
