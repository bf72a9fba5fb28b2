/*
 * Answers the gesture questions about the view's own pan with a single test: the pan meets a
 * screen-edge pan while the content is at or before its left end. The offset is read when a
 * question is asked, so the answer changes as the user scrolls.
 */
#include "ui/widgets/scrolling/VXScrollContentView.h"

#include "platform/uikit/events/UIPanGestureRecognizer.h"

void VXScrollContentView::didInit() {
    UIScrollView::didInit();
    // This makes the pan recognizer bring its questions to the three overrides below.
    panGestureRecognizer()->delegate = std::dynamic_pointer_cast<UIGestureRecognizerDelegate>(self<VXScrollContentView>());
}

bool VXScrollContentView::yieldsToEdgePan(const Ref<UIGestureRecognizer>& recognizer,
                                          const Ref<UIGestureRecognizer>& other) const {
    // Both kinds must match, so other pairs of gestures get false. An offset below 0, as when the
    // content is pulled past its left end, counts as being at the end.
    return isKindOf<UIPanGestureRecognizer>(recognizer) && isKindOf<UIScreenEdgePanGestureRecognizer>(other) &&
           contentOffset().x <= 0;
}

bool VXScrollContentView::gestureRecognizer_shouldRecognizeSimultaneouslyWithGestureRecognizer(
    const Ref<UIGestureRecognizer>& recognizer, const Ref<UIGestureRecognizer>& other) {
    return yieldsToEdgePan(recognizer, other);
}

bool VXScrollContentView::gestureRecognizer_shouldBeRequiredToFailByGestureRecognizer(const Ref<UIGestureRecognizer>& recognizer,
                                                                                      const Ref<UIGestureRecognizer>& other) {
    return yieldsToEdgePan(recognizer, other);
}

bool VXScrollContentView::gestureRecognizer_shouldRequireFailureOfGestureRecognizer(const Ref<UIGestureRecognizer>& recognizer,
                                                                                    const Ref<UIGestureRecognizer>& other) {
    return yieldsToEdgePan(recognizer, other);
}
