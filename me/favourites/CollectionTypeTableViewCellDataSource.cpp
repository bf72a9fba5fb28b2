/*
 * Builds the rows from typeArray with a fixed first row ahead of it, so row numbers run one higher
 * than the indices of the names.
 */
#include "me/favourites/CollectionTypeTableViewCellDataSource.h"

#include "me/favourites/CollectionTypeTableViewCell.h"

long CollectionTypeTableViewCellDataSource::tableView_numberOfRowsInSection(const Ref<UITableView>&, long) {
    // The extra one is the fixed row, which is there even when typeArray is empty.
    return long(typeArray.size()) + 1;
}

Ref<UITableViewCell> CollectionTypeTableViewCellDataSource::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                                            const NSIndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<CollectionTypeTableViewCell>(table->dequeueReusableCellWithIdentifier(kCellIdentifier));
    if (!cell) {
        cell = make<CollectionTypeTableViewCell>(UITableViewCellStyleDefault, std::string(kCellIdentifier));
        cell->selectionStyle = UITableViewCellSelectionStyleNone;
    }
    const long row = indexPath.row;
    // With two names, row 0 is the fixed text, rows 1 and 2 take entries 0 and 1, and a row beyond
    // them gets empty text.
    cell->setData(row == 0 ? std::string("全部") : row - 1 < long(typeArray.size()) ? typeArray[size_t(row - 1)] : std::string());
    return cell;
}
