#pragma once
// The header row of the teacher comparison: one centred title per column, side by side, each
// column floor(W × p_i / S) wide.

#include <string>
#include <vector>

#include "platform/uikit/views/UIView.h"

class NameColumnView : public UIView {
public:
    NameColumnView(CGRect frame, std::vector<double> proportion, std::vector<std::string> title);
    void didInit() override;

    std::vector<std::string> title;
    std::vector<double> proportion;

    void loadViewData();
    long getColumnMargin(long index) const;
};

// Column i of `count` columns over `width`: floor(width × p_i / S), p missing ⇒ 1.
long columnWidth(CGFloat width, const std::vector<double>& proportion, long count, long index);
