#pragma once
// The dark callout bubble pop-ups put behind their content: a black box with rounded corners
// from y 10 down, and an upward pointer on its top edge whose tip stands at `distance`.
#include "platform/uikit/drawing/UIBezierPath.h"
#include "platform/uikit/views/UIView.h"

class AwardImageView : public UIView {
public:
    explicit AwardImageView(CGRect frame = CGRectZero) : UIView(frame) {}
    // The pointer's tip at frame width × corner; a clear background.
    AwardImageView(CGRect frame, double corner);
    void didInit() override;

    double distance = 0;
    void setCornerLength(double length) { distance = length; }
    // Asks for the bubble in the next drawing pass.
    void drawImage() { setNeedsDisplay(); }
    // The bubble as drawn now (frame size and distance).
    Ref<UIBezierPath> bubblePath() const;

    bool drawsContent() const override { return true; }
    void drawRect(CGRect rect) override;

private:
    bool clearBackground_ = false;
};
