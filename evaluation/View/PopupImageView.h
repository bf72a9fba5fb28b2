#pragma once
// A white speech bubble: a band with a 16 × 8 arrow whose tip sits at `distance` on the
// bottom edge (orient 1, pointing down) or on the top edge (any other orient, pointing up).
// The rest of the view is transparent.

#include <vector>

#include "platform/uikit/views/UIView.h"

class PopupImageView : public UIView {
public:
    using UIView::UIView;
    void didInit() override;

    double distance() const { return distance_; }
    void setDistance(double distance);
    long orient() const { return orient_; }
    void setOrient(long orient);
    // Draws the shape over the whole bounds.
    void drawImage();
    // The outline, tip first, in the view's coordinates.
    std::vector<CGPoint> outline() const;

    bool drawsContent() const override { return true; }
    void drawRect(CGRect rect) override;

private:
    double distance_ = 20;
    long orient_ = 1;
};
