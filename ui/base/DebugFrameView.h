#pragma once
// A development overlay that writes a view's width and height beside arrowed dimension lines
// and the view's class name. It lies over its superview's bounds and takes no touches.
#include <vector>

#include "platform/uikit/drawing/UIGraphics.h"
#include "platform/uikit/views/UIView.h"

class DebugFrameView : public UIView {
public:
    using UIView::UIView;

    std::vector<Ref<NSObject>> views;  // not read by the drawing

    void didMoveToSuperview() override;
    void commonSetup();
    void drawRect(CGRect rect) override;
    bool drawsContent() const override { return true; }
    // Draws the dimension lines and texts for the overlay's own frame, converted from its
    // superview into its own coordinates.
    void drawForView(CGContextRef context);
};
