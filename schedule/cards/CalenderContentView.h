#pragma once
// The lessons of one tapped day part as a horizontally paged row of cards with page dots, over
// a dimmed backdrop in a window of its own. A tap beside the cards closes it; on first use with
// several lessons a full-screen tip covers it once.

#include <vector>

#include "platform/uikit/controls/UIPageControl.h"
#include "schedule/cards/LessonCardOverlay.h"
#include "ui/widgets/scrolling/VXCoverFlowView.h"

class CalenderContentView : public LessonCardOverlay, public VXCoverFlowViewDataSource {
public:
    // Made and shown at once; the caller sets sysTime, parentViewController and contentArray,
    // which are read when the fade-in has ended.
    static Ref<CalenderContentView> showInView(const Ref<UIView>& view);

    double sysTime = 0;
    std::vector<Ref<MyScheduleModel>> contentArray;
    Ref<VXCoverFlowView> coverFlow;
    Ref<UIPageControl> pageControl;
    Ref<UIButton> tipButton;

    void showTip();
    void tipBttnPressed();

    long numberOfCovers(const Ref<VXCoverFlowView>& view) override;
    Ref<VXCoverCell> coverFlowView_coverViewAtIndex(const Ref<VXCoverFlowView>& view, long index) override;
    void coverFlowView_pageAtIndex(const Ref<VXCoverFlowView>& view, long index) override;

    // The card's size on this screen: (width − 40·r) × 400·r.
    static CGSize cardSize(CGFloat width);

protected:
    void setUpView() override;
    void didShow() override;
};
