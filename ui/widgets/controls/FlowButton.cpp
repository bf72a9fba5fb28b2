/*
 * Slides a floating button into view and back by animating its transform, so its frame never
 * changes. A scroll view's offset drives both moves through followScrollOf, and isShow, flipped
 * before the animation starts, turns repeated calls into no-ops.
 */
#include "ui/widgets/controls/FlowButton.h"

#include "platform/uikit/images/UIImage.h"

void FlowButton::showFlowButton() {
    if (isShow) return;
    isShow = true;
    auto me = self<FlowButton>();
    const CGFloat y = transformY;
    UIView::animateWithDuration(
        0.8, 0, 0.5, 0, 0, [me, y] { me->setTransform(CGAffineTransformMakeTranslation(0, y)); }, nullptr);
}

void FlowButton::hideFlowButton() {
    if (!isShow) return;
    isShow = false;
    auto me = self<FlowButton>();
    UIView::animateWithDuration(
        0.3, 0, 0, [me] { me->setTransform(CGAffineTransformIdentity); }, nullptr);
}

Ref<FlowButton> FlowButton::backToTopButton(CGRect bounds) {
    auto button = make<FlowButton>(CGRect{bounds.size.width - 59, bounds.size.height, 44, 44});
    button->setBackgroundImage(UIImage::imageNamed("ic_top_black_n.png"), UIControlStateNormal);
    return button;
}

// Between 40 points and one list height nothing changes, which stops flicker: in a list 600 high,
// offset 601 shows the button, 300 leaves it as it is, 39 hides it.
void FlowButton::followScrollOf(const Ref<UIScrollView>& list) {
    if (!list) return;
    const CGFloat y = list->contentOffset().y;
    if (y > list->frame().size.height) showFlowButton();
    else if (y > 0 && y < 40) hideFlowButton();
}

void FlowButton::scrollListToTop(const Ref<UIScrollView>& list) {
    if (!list) return;
    list->setContentOffset({0, -list->contentInset().top}, true);
    list->bounces = true;
}
