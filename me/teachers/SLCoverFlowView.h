#pragma once
// The my-teachers carousel: the client's cover flow (tiling, the 3-D turn of side cards, paging)
// with its cards' tops 40 points × the device factor down, kept in step with the avatar strip
// below it: after a drag the strip shows the page of the card in view, whose avatar alone is
// left unveiled.

#include "me/teachers/TeacherPhotoCoverView.h"
#include "ui/widgets/scrolling/VXCoverFlowScrollView.h"
#include "ui/widgets/scrolling/VXCoverFlowView.h"

class SLCoverFlowView : public VXCoverFlowView {
public:
    using VXCoverFlowView::VXCoverFlowView;
    void didInit() override;

    void setPhotoCoverView(const Ref<TeacherPhotoCoverView>& strip) { photoCoverView = strip; }
    void setViewCounts(long counts) { viewCounts = counts; }
    Ref<TeacherPhotoCoverView> photoCoverView;
    long viewCounts = 1;

    void scrollViewWillEndDragging_withVelocity_targetContentOffset(const Ref<UIScrollView>& scrollView, CGPoint velocity,
                                                                    CGPoint* target) override;
    void scrollViewDidEndDragging_willDecelerate(const Ref<UIScrollView>& scrollView, bool decelerate) override;
    void scrollViewDidEndDecelerating(const Ref<UIScrollView>& scrollView) override;

private:
    // The page the carousel's offset stands on.
    long page() const;
    void showStripPageOfCurrentCard();
    void unveilCurrentCard();
};
