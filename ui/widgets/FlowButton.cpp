/*
 * Moves the button by its transform alone and flips isShow before the animation starts, so a
 * repeated call during the movement returns at once.
 */
#include "ui/widgets/FlowButton.h"

void FlowButton::showFlowButton() {
    if (isShow) return;
    isShow = true;
    auto me = self<FlowButton>();
    const CGFloat y = transformY;
    UIView::animateWithDuration(0.8, 0, 0.5, 0, 0, [me, y] { me->setTransform(CGAffineTransformMakeTranslation(0, y)); },
                                nullptr);
}

// The identity undoes whatever shift the last show applied, even if transformY has changed since.
void FlowButton::hideFlowButton() {
    if (!isShow) return;
    isShow = false;
    auto me = self<FlowButton>();
    UIView::animateWithDuration(0.3, 0, 0, [me] { me->setTransform(CGAffineTransformIdentity); }, nullptr);
}
