#pragma once
// A small view floating over a screen that the finger drags: it follows the finger, keeping
// the grabbed point under it, and on release stays or snaps to the nearest suitable edge of
// its host.

#include "platform/uikit/views/UIView.h"

class VXFloatHelpView : public UIView {
public:
    typedef enum { EdgeTop = 0, EdgeBottom = 1, EdgeLeft = 2, EdgeRight = 3 } Edge;

    // The frame is not used.
    explicit VXFloatHelpView(CGRect frame = CGRectZero);

    // nil means the application delegate's window; a second show in the same host does nothing.
    void showInView(const Ref<UIView>& view);
    // Removes the view on the main queue, after the current event.
    void dismiss();

    CGSize size() const { return size_; }
    void setSize(CGSize size);
    CGPoint point() const { return point_; }
    void setPoint(CGPoint point);
    UIEdgeInsets edgeInset() const { return edgeInset_; }
    void setEdgeInset(UIEdgeInsets inset);
    bool attachBound() const { return attachBound_; }
    // NO also turns bouncing off.
    void setAttachBound(bool attach);
    bool bounces() const { return bounces_; }
    // Taken only while attachBound is YES.
    void setBounces(bool bounces);
    double verAttachVaileDistance = 100;
    CGPoint offset;
    CGSize movementArea() const { return area_; }

    void touchesBegan(const UITouchSet& touches, const Ref<UIEvent>& event) override;
    void touchesMoved(const UITouchSet& touches, const Ref<UIEvent>& event) override;
    void touchesEnded(const UITouchSet& touches, const Ref<UIEvent>& event) override;
    void touchesCancelled(const UITouchSet& touches, const Ref<UIEvent>& event) override;

    void followMoving(CGPoint location);
    void attachToBounds(CGPoint center);
    void attachAnimation(Edge edge);

private:
    void layout();
    CGSize size_{40, 40};
    CGPoint point_{0, 0};
    UIEdgeInsets edgeInset_{};
    bool attachBound_ = true;
    bool bounces_ = true;
    CGSize area_;
};
