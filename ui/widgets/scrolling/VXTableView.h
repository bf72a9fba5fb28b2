#pragma once
// A table whose content is never shorter than `minHeight`, so a short list still fills the
// page and scrolls under a header.
#include "platform/uikit/scrolling/UITableView.h"

class VXTableView : public UITableView {
public:
    using UITableView::UITableView;
    // Points; 0 or less: no minimum.
    double minHeight = 0;

    // Both raise the height to `minHeight`; the width is kept.
    CGSize contentSize() const override;
    void setContentSize(CGSize size) override;
};
