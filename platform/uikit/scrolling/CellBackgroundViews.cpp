/*
 * Swaps a cell's backing views in and out of its subview list and gives them the bounds passed in
 * as their frame.
 */
#include "platform/uikit/scrolling/CellBackgroundViews.h"

void CellBackgroundViews::setBackground(UIView& cell, const Ref<UIView>& view) {
    if (background) background->removeFromSuperview();
    background = view;
    if (view) cell.insertSubview(view, 0);
    cell.setNeedsLayout();
}

void CellBackgroundViews::setSelected(UIView& cell, const Ref<UIView>& view, bool showing) {
    if (selected) selected->removeFromSuperview();
    selected = view;
    if (view) {
        // Index 1 puts it directly above a background at index 0; with no background it takes the
        // bottom place itself.
        cell.insertSubview(view, background ? 1 : 0);
        view->setHidden(!showing);
    }
    cell.setNeedsLayout();
}

void CellBackgroundViews::show(bool showing) {
    if (selected) selected->setHidden(!showing);
}

void CellBackgroundViews::layout(CGRect bounds) {
    if (background) background->setFrame(bounds);
    if (selected) selected->setFrame(bounds);
}
