#pragma once
// Views that report single, double and triple taps and long presses to a tap delegate: the
// picture itself (VXTapDetectingImageView) and the black area around it (VXTapDetectingView).
// A single tap waits for the double tap to fail, a double for the triple, a triple for the
// long press; a long press is reported once, when it begins.

#include "platform/uikit/events/UIGestureRecognizer.h"
#include "platform/uikit/images/UIImageView.h"

class VXTapDetectingImageView;
class VXTapDetectingView;

class VXTapDetectingImageViewDelegate {
public:
    virtual ~VXTapDetectingImageViewDelegate() = default;
    virtual void imageView_singleTapDetected(const Ref<VXTapDetectingImageView>&, const Ref<UIGestureRecognizer>&) {}
    virtual void imageView_doubleTapDetected(const Ref<VXTapDetectingImageView>&, const Ref<UIGestureRecognizer>&) {}
    virtual void imageView_tripleTapDetected(const Ref<VXTapDetectingImageView>&, const Ref<UIGestureRecognizer>&) {}
    virtual void imageView_longPressDetected(const Ref<VXTapDetectingImageView>&, const Ref<UIGestureRecognizer>&) {}
};

class VXTapDetectingViewDelegate {
public:
    virtual ~VXTapDetectingViewDelegate() = default;
    virtual void view_singleTapDetected(const Ref<VXTapDetectingView>&, const Ref<UIGestureRecognizer>&) {}
    virtual void view_doubleTapDetected(const Ref<VXTapDetectingView>&, const Ref<UIGestureRecognizer>&) {}
    virtual void view_tripleTapDetected(const Ref<VXTapDetectingView>&, const Ref<UIGestureRecognizer>&) {}
    virtual void view_longPressDetected(const Ref<VXTapDetectingView>&, const Ref<UIGestureRecognizer>&) {}
};

namespace tap_detection {
enum Kind { kSingle, kDouble, kTriple, kLongPress };
// Adds the four recognisers to `view`; `report` gets each recognised gesture.
void install(const Ref<UIView>& view, std::function<void(Kind, const Ref<UIGestureRecognizer>&)> report);
}  // namespace tap_detection

class VXTapDetectingImageView : public UIImageView {
public:
    using UIImageView::UIImageView;
    void didInit() override;
    Weak<VXTapDetectingImageViewDelegate> tapDelegate;
};

class VXTapDetectingView : public UIView {
public:
    using UIView::UIView;
    void didInit() override;
    Weak<VXTapDetectingViewDelegate> tapDelegate;
};
