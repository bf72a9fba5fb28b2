/*
 * Makes the default cell for a row and ties rows to cells, leaving an already matching pair
 * untouched so rebinding costs nothing.
 */
#include "contacts/group/table/BaseCellMode.h"

#include "contacts/group/table/BaseModeCell.h"

Ref<BaseModeCell> BaseCellMode::createModeCell() { return make<BaseModeCell>(UITableViewCellStyleDefault, getCellIdentifier()); }

void BaseModeCell::setMyCellMode(const Ref<BaseCellMode>& mode) {
    auto previous = cellMode_.lock();
    if (mode == previous) return;
    if (previous && previous->modeCell()) previous->setMyModeCell(nullptr);
    cellMode_ = mode;
    if (mode) mode->setMyModeCell(self<BaseModeCell>());
}
