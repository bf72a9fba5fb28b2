/*
 * Serves one row per entry of favList and turns a confirmed swipe into a request to the owner. The
 * list is only read here; deleting an entry is left to the owner, which is held weakly.
 */
#include "me/favourites/MyCollectionTableViewCellDataSource.h"

#include "me/favourites/MyCollectionTableViewCell.h"

long MyCollectionTableViewCellDataSource::tableView_numberOfRowsInSection(const Ref<UITableView>&, long) {
    return long(favList.size());
}

Ref<UITableViewCell> MyCollectionTableViewCellDataSource::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                                          const NSIndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<MyCollectionTableViewCell>(table->dequeueReusableCellWithIdentifier(kCellIdentifier));
    if (!cell) {
        cell = make<MyCollectionTableViewCell>(UITableViewCellStyleDefault, std::string(kCellIdentifier));
        cell->selectionStyle = UITableViewCellSelectionStyleNone;
    }
    // A row outside the list returns a cell without setting its data, rather than reading past the
    // end.
    if (indexPath.row >= 0 && size_t(indexPath.row) < favList.size()) cell->setData(favList[size_t(indexPath.row)]);
    return cell;
}

std::optional<bool> MyCollectionTableViewCellDataSource::tableView_canEditRowAtIndexPath(const Ref<UITableView>&,
                                                                                         const NSIndexPath& indexPath) {
    // Editing is refused outside section 0 and while the list is empty.
    return indexPath.section == 0 && !favList.empty();
}

void MyCollectionTableViewCellDataSource::tableView_commitEditingStyle_forRowAtIndexPath(const Ref<UITableView>&,
                                                                                         UITableViewCellEditingStyle style,
                                                                                         const NSIndexPath& indexPath) {
    // Other editing styles, such as insertion, are ignored.
    if (style != UITableViewCellEditingStyleDelete) return;
    // The entry stays in favList until the owner removes it, and the list and the table's rows
    // have to change together.
    if (auto owner = delegate.lock()) owner->deleteTheCellWithIndexPath(indexPath);
}
