/*
 * Finds a cell's line by a tag kept for its edge, or makes it on first use, then sets its colour
 * and frame anew on each call, which suits reused cells.
 */
#include "forum/ui/UITableViewCell+BBSLine.h"

#include <algorithm>

#include "platform/uikit/UIScreen.h"

namespace {
constexpr long kTopLineTag = 7401, kBottomLineTag = 7402;
}  // namespace

void UITableViewCell_BBSLine::setSeparatorLine(const Ref<UITableViewCell>& cell, bool bottom, const Ref<UIColor>& color,
                                               double leftInset, CGSize size) {
    if (!cell) return;
    const long tag = bottom ? kBottomLineTag : kTopLineTag;
    Ref<UIView> line = cell->viewWithTag(tag);
    if (!line) {
        line = make<UIView>(CGRectZero);
        line->tag = tag;
        cell->addSubview(line);
    }
    line->setBackgroundColor(color);
    const double hairline = 1 / UIScreen::mainScreen()->scale();
    // At scale 2, a 320 × 44 row with inset 15 gets a bottom line at x 15, y 43.5, 305 wide and
    // 0.5 high. An inset wider than the row gives width 0, not a negative one.
    line->setFrame({leftInset, bottom ? size.height - hairline : 0, std::max(0.0, size.width - leftInset), hairline});
}
