#pragma once
// The bubble a tapped pin opens over the result map: a card with a small arrow pointing down at
// the pin (14 wide, 11 high), drawn as one outline with a soft shadow, grey while pressed. The
// card takes the bounds less 12 at the bottom; a tap on the bubble reports its result.

#include "platform/uikit/drawing/UIBezierPath.h"
#include "platform/uikit/controls/UIControl.h"

class SearchInfoBubbleView : public UIControl {
public:
    static constexpr CGFloat kArrowHeight = 11;
    static constexpr CGFloat kArrowWidth = 14;
    static constexpr CGFloat kCardInset = 12;

    explicit SearchInfoBubbleView(CGRect frame) : UIControl(frame) {}
    void didInit() override;

    // The outline of the bubble in bounds of that size.
    static Ref<UIBezierPath> outlinePath(CGRect bounds);
    bool drawsContent() const override { return true; }
    void drawRect(CGRect rect) override;
    void setHighlighted(bool highlighted) override;

protected:
    // Where the card goes: the bounds less the arrow's band.
    CGRect cardFrame() const;
    virtual void clickAction() = 0;
};
