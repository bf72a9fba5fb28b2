/*
 * Answers three gesture-delegate questions with one private test, yieldsToEdgePan. didInit makes
 * the view the delegate of its own pan once the base has set up, and the answers then depend on
 * the current horizontal offset.
 */
#include "ui/base/detail/PageScrollContentView.h"

#include "platform/uikit/UIPanGestureRecognizer.h"

namespace detail {

void PageScrollContentView::didInit() {
    UIScrollView::didInit();
    panGestureRecognizer()->delegate = std::dynamic_pointer_cast<UIGestureRecognizerDelegate>(self<PageScrollContentView>());
}

// Both sides of the pair count: the first must be this view's own pan and the second a screen-edge
// pan. At offset 0 the pair gives true, at 320 false.
bool PageScrollContentView::yieldsToEdgePan(const Ref<UIGestureRecognizer>& recognizer,
                                            const Ref<UIGestureRecognizer>& other) const {
    return recognizer == panGestureRecognizer() && isKindOf<UIScreenEdgePanGestureRecognizer>(other) &&
           contentOffset().x <= 0;
}

bool PageScrollContentView::gestureRecognizer_shouldRecognizeSimultaneouslyWithGestureRecognizer(
    const Ref<UIGestureRecognizer>& recognizer, const Ref<UIGestureRecognizer>& other) {
    return yieldsToEdgePan(recognizer, other);
}

bool PageScrollContentView::gestureRecognizer_shouldRequireFailureOfGestureRecognizer(
    const Ref<UIGestureRecognizer>& recognizer, const Ref<UIGestureRecognizer>& other) {
    return yieldsToEdgePan(recognizer, other);
}

bool PageScrollContentView::gestureRecognizer_shouldBeRequiredToFailByGestureRecognizer(
    const Ref<UIGestureRecognizer>& recognizer, const Ref<UIGestureRecognizer>& other) {
    return yieldsToEdgePan(recognizer, other);
}

}  // namespace detail
