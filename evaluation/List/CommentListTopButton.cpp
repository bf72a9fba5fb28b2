/*
 * Keeps a single back-to-top button that is built on demand and driven by the list's scroll
 * offset. follow reads the offset on every scroll and asks button for the control, while the
 * offered flag is applied at creation and again on each later change.
 */
#include "evaluation/List/CommentListTopButton.h"

Ref<FlowButton> CommentListTopButton::button(const Ref<UIView>& host, const Ref<UIScrollView>& list) {
    if (!button_ && host) {
        button_ = FlowButton::backToTopButton(host->bounds());
        Weak<UIScrollView> weakList = list;
        button_->addBlock(
            [weakList](NSObject*) {
                if (auto shown = weakList.lock()) toTop(shown);
            },
            UIControlEventTouchUpInside);
        button_->setHidden(!offered_);
        host->addSubview(button_);
    }
    return button_;
}

void CommentListTopButton::setOffered(bool offered) {
    offered_ = offered;
    if (button_) button_->setHidden(!offered);
}

void CommentListTopButton::follow(const Ref<UIView>& host, const Ref<UIScrollView>& list) {
    if (!list) return;
    const CGFloat y = list->contentOffset().y;
    // For a list 600 points high, an offset of 601 shows the button and 39 hides it; from 40 to
    // 600 it keeps its current state.
    if (y > list->frame().size.height) {
        if (auto shown = button(host, list)) shown->showFlowButton();
    } else if (y < 40 && button_) {
        button_->hideFlowButton();
    }
}

void CommentListTopButton::toTop(const Ref<UIScrollView>& list) {
    list->setContentOffset({0, 0}, true);
    list->bounces = true;
}
