#pragma once
// The comment lists' back-to-top button: made on the first scroll past one screen, on the list's
// host view, hidden while the list does not offer it; shown once the list is scrolled past its own
// height and hidden again below 40 points; a tap brings the list back to its top.

#include "platform/uikit/scrolling/UIScrollView.h"
#include "ui/widgets/controls/FlowButton.h"

class CommentListTopButton {
public:
    Ref<FlowButton> button(const Ref<UIView>& host, const Ref<UIScrollView>& list);
    bool offered() const { return offered_; }
    void setOffered(bool offered);
    void follow(const Ref<UIView>& host, const Ref<UIScrollView>& list);
    static void toTop(const Ref<UIScrollView>& list);

private:
    Ref<FlowButton> button_;
    bool offered_ = true;
};
