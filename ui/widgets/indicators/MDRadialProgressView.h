#pragma once
// A radial progress ring of `progressTotal` slices, `progressCounter` of them completed, drawn
// as wedges (dividers shown) or arcs (dividers hidden), with a good-review rate in its centre
// label. A total of 0 draws no slices and reads as no rating.

#include <functional>
#include <string>

#include "platform/uikit/views/UIView.h"
#include "ui/widgets/indicators/MDRadialProgressLabel.h"
#include "ui/widgets/indicators/MDRadialProgressTheme.h"

class MDRadialProgressView : public UIView {
public:
    explicit MDRadialProgressView(CGRect frame = CGRectZero);
    MDRadialProgressView(CGRect frame, Ref<MDRadialProgressTheme> theme);
    ~MDRadialProgressView() override;
    void didInit() override;

    unsigned long progressTotal() const { return progressTotal_; }
    void setProgressTotal(unsigned long total);
    unsigned long progressCounter() const { return progressCounter_; }
    void setProgressCounter(unsigned long counter);
    bool clockwise = true;
    unsigned long startingSlice = 1;
    unsigned long internalPadding = 2;
    void setClockwise(bool value) { clockwise = value; }
    void setStartingSlice(unsigned long slice) { startingSlice = slice; }
    void setInternalPadding(unsigned long padding) { internalPadding = padding; }

    const Ref<MDRadialProgressTheme>& theme() const { return theme_; }
    void setTheme(const Ref<MDRadialProgressTheme>& theme);
    const Ref<MDRadialProgressLabel>& label() const { return label_; }
    // When set, the label shows what it returns for the ring, as plain text.
    std::function<std::string(const Ref<MDRadialProgressView>&)> labelTextBlock;

    std::string accessibilityValue() const override;

    bool drawsContent() const override { return true; }
    void drawRect(CGRect rect) override;

private:
    void watchThickness();
    void updateLabel();
    void queueRedraw();
    void drawSlices(CGFloat cx, CGFloat cy, CGFloat r, CGFloat s, CGFloat base);
    void drawDividers(CGFloat cx, CGFloat cy, CGFloat s);
    void drawCenter(CGFloat cx, CGFloat cy);

    unsigned long progressTotal_ = 1;
    unsigned long progressCounter_ = 0;
    Ref<MDRadialProgressTheme> theme_;
    Ref<MDRadialProgressLabel> label_;
};
