/*
 * Passes the tapped row's number to a weakly held owner, if it still exists.
 */
#include "me/favourites/MyCollectionTableViewCellDelegate.h"

void MyCollectionTableViewCellDelegate::tableView_didSelectRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath& indexPath) {
    if (auto owner = delegate.lock()) owner->selectedTheCellWithRow(indexPath.row);
}
