#pragma once
// A scroll view for paged content that lets the screen's edge-swipe gesture work together
// with its own pan while the content stands at its left end (offset 0 or less), instead of
// blocking it. It is the delegate of its own pan gesture.
#include "platform/uikit/events/UIGestureRecognizer.h"
#include "platform/uikit/scrolling/UIScrollView.h"

class VXScrollContentView : public UIScrollView, public UIGestureRecognizerDelegate {
public:
    using UIScrollView::UIScrollView;
    void didInit() override;

    bool gestureRecognizer_shouldRecognizeSimultaneouslyWithGestureRecognizer(const Ref<UIGestureRecognizer>& recognizer,
                                                                              const Ref<UIGestureRecognizer>& other) override;
    bool gestureRecognizer_shouldBeRequiredToFailByGestureRecognizer(const Ref<UIGestureRecognizer>& recognizer,
                                                                     const Ref<UIGestureRecognizer>& other) override;
    bool gestureRecognizer_shouldRequireFailureOfGestureRecognizer(const Ref<UIGestureRecognizer>& recognizer,
                                                                   const Ref<UIGestureRecognizer>& other) override;

private:
    // The one rule of all three questions.
    bool yieldsToEdgePan(const Ref<UIGestureRecognizer>& recognizer, const Ref<UIGestureRecognizer>& other) const;
};
