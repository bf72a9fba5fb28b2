#pragma once
// The light bubble other views place a table on: a white rectangle with a thin grey outline
// and an arrow at its bottom edge (orient 1) or its top edge (any other value).

#include "platform/uikit/drawing/UIBezierPath.h"
#include "platform/uikit/views/UIView.h"

class popPopView : public UIView {
public:
    explicit popPopView(CGRect frame);

    double distance() const { return distance_; }
    void setDistance(double distance) { distance_ = distance; }
    long orient() const { return orient_; }
    void setOrient(long orient);
    // Marks the view for drawing with the current distance and orient.
    void drawImage() { setNeedsDisplay(); }
    // The outline as drawn now.
    Ref<UIBezierPath> outlinePath() const;

    bool drawsContent() const override { return true; }
    void drawRect(CGRect rect) override;
    void didInit() override;

private:
    double distance_ = 20;
    long orient_ = 1;
};
