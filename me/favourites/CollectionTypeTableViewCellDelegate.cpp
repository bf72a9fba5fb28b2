/*
 * Forwards taps and about-to-show rows to an owner held weakly, so both are ignored once the owner
 * has gone.
 */
#include "me/favourites/CollectionTypeTableViewCellDelegate.h"

void CollectionTypeTableViewCellDelegate::tableView_didSelectRowAtIndexPath(const Ref<UITableView>&,
                                                                            const NSIndexPath& indexPath) {
    if (auto owner = delegate.lock()) owner->selectedTheRow(indexPath.row);
}

void CollectionTypeTableViewCellDelegate::tableView_willDisplayCell_forRowAtIndexPath(const Ref<UITableView>&,
                                                                                      const Ref<UITableViewCell>&,
                                                                                      const NSIndexPath& indexPath) {
    // Cells are reused as the table scrolls, so the mark has to be settled again each time a row
    // appears.
    if (auto owner = delegate.lock()) owner->setSelectedCell(indexPath);
}
