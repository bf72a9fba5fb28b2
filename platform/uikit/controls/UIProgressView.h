/*
 * Holds the progress of a bar that draws itself: setProgress stores the value and asks for a
 * redraw, and drawRect reads the state when the view is next drawn. A new bar starts empty, 150
 * points wide and 2 high.
 */
#pragma once
// A progress bar from 0 to 1.

#include <algorithm>

#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/views/UIView.h"

typedef enum {
    UIProgressViewStyleDefault = 0,
    UIProgressViewStyleBar = 1,
} UIProgressViewStyle;

class UIProgressView : public UIView {
public:
    explicit UIProgressView(UIProgressViewStyle style = UIProgressViewStyleDefault)
        : UIView(CGRectMake(0, 0, 150, 2)),
          progressViewStyle(style) {}
    UIProgressViewStyle progressViewStyle;
    float progress() const { return progress_; }
    void setProgress(float progress, bool animated = false) {
        (void)animated;
        // A value outside the range goes to the nearest end: 1.5 is stored as 1.
        progress_ = std::clamp(progress, 0.0f, 1.0f);
        setNeedsDisplay();
    }
    // The track across the bounds, the filled share from the left over it.
    bool drawsContent() const override { return true; }
    void drawRect(CGRect rect) override;
    Ref<UIColor> progressTintColor;
    Ref<UIColor> trackTintColor;
    Ref<UIImage> progressImage;
    Ref<UIImage> trackImage;

private:
    float progress_ = 0;
};
