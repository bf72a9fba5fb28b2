#pragma once
// The paging scroll view of the tabbed pages: the delegate of its own pan gesture, it lets the
// swipe-back gesture work from its first page (while its horizontal offset is at most 0 it
// agrees to recognise together with, fail for and wait for a screen-edge pan).
#include "platform/uikit/UIGestureRecognizer.h"
#include "platform/uikit/UIScrollView.h"

namespace detail {

class PageScrollContentView : public UIScrollView, public UIGestureRecognizerDelegate {
public:
    using UIScrollView::UIScrollView;
    void didInit() override;

    bool gestureRecognizer_shouldRecognizeSimultaneouslyWithGestureRecognizer(
        const Ref<UIGestureRecognizer>& recognizer, const Ref<UIGestureRecognizer>& other) override;
    bool gestureRecognizer_shouldRequireFailureOfGestureRecognizer(const Ref<UIGestureRecognizer>& recognizer,
                                                                   const Ref<UIGestureRecognizer>& other) override;
    bool gestureRecognizer_shouldBeRequiredToFailByGestureRecognizer(const Ref<UIGestureRecognizer>& recognizer,
                                                                     const Ref<UIGestureRecognizer>& other) override;

private:
    bool yieldsToEdgePan(const Ref<UIGestureRecognizer>& recognizer, const Ref<UIGestureRecognizer>& other) const;
};

}  // namespace detail
