#pragma once
// A circular loading spinner: the arc grows to 330 degrees on a 0.02-second timer, then the
// view turns until stopped; stopping fades it out.

#include "platform/foundation/threads/NSRunLoop.h"
#include "platform/uikit/views/UIView.h"

class HYCircleLoadingView : public UIView {
public:
    explicit HYCircleLoadingView(CGRect frame = CGRectZero);
    ~HYCircleLoadingView() override;
    void didInit() override;

    static constexpr const char* kRotationKey = "keyFrameAnimation";

    void startAnimation();
    void stopAnimation();
    bool isAnimating() const { return isAnimating_; }

    double anglePer() const { return anglePer_; }
    void setAnglePer(double anglePer);
    double lineWidth = 0;    // 0 draws 1
    Ref<UIColor> lineColor;  // nil draws vx_orange
    void setLineWidth(double width) { lineWidth = width; }
    void setLineColor(const Ref<UIColor>& color) { lineColor = color; }
    const Ref<NSTimer>& timer() const { return timer_; }

    bool drawsContent() const override { return true; }
    void drawRect(CGRect rect) override;

private:
    void tick();
    void startRotation();
    bool isAnimating_ = false;
    double anglePer_ = 0;
    Ref<NSTimer> timer_;
};
