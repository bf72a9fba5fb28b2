#pragma once
// A table whose content is never shorter than `minHeight`, so a short list still fills the
// page and scrolls under a header.
#include "platform/uikit/UITableView.h"

class VXTableView : public UITableView {
public:
    using UITableView::UITableView;
    // Points; 0 or less: no minimum.
    double minHeight = 0;

    // Raises the height to `minHeight` before storing it; the width is kept.
    void setContentSize(CGSize size) override;
};
