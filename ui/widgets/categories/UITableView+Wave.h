#pragma once
// Rows that enter one after another in a wave: each slides in from the side (direction 1
// from the right, -1 from the left) and fades in, 0.08 s after the row above it.
#include <vector>

#include "platform/uikit/scrolling/NSIndexPath.h"
#include "platform/uikit/scrolling/UITableView.h"

namespace UITableView_Wave {
// Reloads under a 0.1 s transition (the table hidden), then lets the visible rows enter.
// Row starts still pending from an earlier wave of this table are cancelled.
void reloadDataAnimateWithWave(const Ref<UITableView>& table, long direction);
// Inserts without a platform row animation; the inserted rows enter in the order given.
void insertRowsAtIndexPaths(const Ref<UITableView>& table, const std::vector<NSIndexPath>& indexPaths, long direction);
// The steps of a wave: hide the visible rows and schedule their starts; one row's entrance.
void visibleRowsBeginAnimation(const Ref<UITableView>& table, long direction);
void animationStart(const Ref<UITableView>& table, const NSIndexPath& indexPath, long direction);
}  // namespace UITableView_Wave
