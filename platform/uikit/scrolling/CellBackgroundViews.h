#pragma once
// The background and selected-background views table and collection cells share: kept
// below the cell's other subviews, sized to the cell, the selected one showing while the
// cell is selected or highlighted.

#include "platform/uikit/views/UIView.h"

struct CellBackgroundViews {
    Ref<UIView> background;
    Ref<UIView> selected;

    void setBackground(UIView& cell, const Ref<UIView>& view);
    void setSelected(UIView& cell, const Ref<UIView>& view, bool showing);
    void show(bool showing);
    void layout(CGRect bounds);
};
