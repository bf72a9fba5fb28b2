/*
 * Slides a two-row strip behind a clipping window one row high, and the strip's vertical offset is
 * the sole record of which row shows. didInit sizes both rows from the frame once, so the control
 * needs its final height by then. A tab change in the upper row is passed on as this control's own
 * value event.
 */
#include "course/detail/NavSwithControl.h"

#include <cmath>

#include "platform/uikit/drawing/UIColor.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/text/UILabel.h"
#include "ui/widgets/controls/LineSegmentControl.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

NavSwithControl::NavSwithControl(CGRect frame) : UIControl(frame) {}

void NavSwithControl::didInit() {
    UIControl::didInit();
    double w = frame().size.width, h = frame().size.height;
    setClipsToBounds(true);
    containView = make<UIView>(CGRect{0, 0, w, 2 * h});
    addSubview(containView);
    segmentControl = make<LineSegmentControl>(CGRect{0, 0, w, h}, std::vector<Ref<UIButton>>{});
    segmentControl->setTitleArray(std::vector<std::string>{"课程", "详情", "评价"});
    segmentControl->setBackgroundColor(UIColor::colorWithWhite(1, 0.95));
    segmentControl->setSpaceOffset(0);
    segmentControl->setTitleSelectColor(UIColor_VXCommon::vx_grey_600());
    segmentControl->setLineColor(UIColor_VXCommon::vx_orange());
    segmentControl->setLineHeight(2);
    segmentControl->setLineWidth(50);
    segmentControl->setEdgeOffset(5);
    segmentControl->setFont(UIFont::systemFontOfSize(15));
    segmentControl->setHiddenbottomLine(true);
    segmentControl->addTarget(self<NavSwithControl>(), &NavSwithControl::segmentControlChanged, UIControlEventValueChanged);
    containView->addSubview(segmentControl);
    detailLabel = make<UILabel>(CGRect{0, h, w, h});
    detailLabel->setBackgroundColor(UIColor::whiteColor());
    detailLabel->textAlignment = NSTextAlignmentCenter;
    detailLabel->textColor = UIColor::colorWithRed(0.2, 0.2, 0.2, 1);
    detailLabel->setFont(UIFont::boldSystemFontOfSize(16));
    detailLabel->setText(std::string("图文详情"));
    containView->addSubview(detailLabel);
}

// Reads the row back from the strip's offset: at height 44, an offset of -44 gives 44 / 44 = 1. A
// zero height answers 0 instead of dividing by it. Changing the height after didInit skews the
// result, as 44 / 50 truncates to 0.
unsigned long NavSwithControl::selectedIndex() const {
    double h = frame().size.height;
    return h > 0 ? static_cast<unsigned long>(std::fabs(containView->frame().origin.y) / h) : 0;
}

void NavSwithControl::setSelectedIndex(unsigned long row, bool animated) {
    double h = frame().size.height;
    if (row * h > containView->frame().size.height || row == selectedIndex()) return;
    auto target = containView->frame();
    target.origin.y = -(static_cast<double>(row) * h);
    if (!animated) return containView->setFrame(target);
    // The block holds the strip and not this control, so it needs nothing else to stay alive.
    auto view = containView;
    UIView::animateWithDuration(0.2, [view, target] { view->setFrame(target); });
}

// Whoever listens has to read the picked tab from segmentControl, since selectedIndex() here means
// the visible row.
void NavSwithControl::segmentControlChanged(const Ref<NSObject>&) { sendActionsForControlEvents(UIControlEventValueChanged); }
