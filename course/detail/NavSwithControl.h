#pragma once
// The title view of the course detail page: row 0 the tab titles, row 1 "图文详情", shown
// while the details are pulled up under the course tab. Only one row shows at a time.

#include "platform/uikit/controls/UIControl.h"

class LineSegmentControl;
class UILabel;

class NavSwithControl : public UIControl {
public:
    explicit NavSwithControl(CGRect frame);
    void didInit() override;

    Ref<LineSegmentControl> segmentControl;
    Ref<UILabel> detailLabel;
    Ref<UIView> containView;

    // The visible row.
    unsigned long selectedIndex() const;
    void setSelectedIndex(unsigned long row) { setSelectedIndex(row, false); }
    void setSelectedIndex(unsigned long row, bool animated);

private:
    void segmentControlChanged(const Ref<NSObject>& sender);
};
