#pragma once
// A glowing label that slides from a start point to an end point and then tells its delegate
// with the index it was given.

#include <string>

#include "platform/uikit/text/GlowLabel.h"

class DFMovingLabelDelegate {
public:
    virtual ~DFMovingLabelDelegate() = default;
    virtual void movingFinishedWithIndex(long index) = 0;
};

class DFMovingLabel : public GlowLabel {
public:
    explicit DFMovingLabel(const std::string& text);
    void didInit() override;

    Weak<DFMovingLabelDelegate> delegate;

    // The text's size in the system font of that size (wrapped within 1000 × 1000) plus the
    // glow amount both ways; the origin stays.
    void fixSizeWithFontSize(long fontSize);
    void startAnimationWithStartPostion_EndPostion_Index_AndDuration(CGPoint start, CGPoint end, long index, double duration);
    void animationDidFinished(long index);

private:
    std::string initialText_;
};
