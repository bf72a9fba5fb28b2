#pragma once
// A cell's own separator line, drawn by the cell rather than the table: at the top or the
// bottom of a row of the given size, in a colour, inset from the left.

#include "platform/uikit/scrolling/UITableViewCell.h"

namespace UITableViewCell_BBSLine {
// One line per cell and edge; calling it again moves and recolours the same line.
void setSeparatorLine(const Ref<UITableViewCell>& cell, bool bottom, const Ref<UIColor>& color, double leftInset, CGSize rowSize);
}  // namespace UITableViewCell_BBSLine
