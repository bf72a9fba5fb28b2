/*
 * Supplies a table with row counts and cells from one public list of names.
 */
#pragma once
// The kind drop-down's rows: "全部" first, then one per kind name.

#include <string>
#include <vector>

#include "platform/uikit/scrolling/UITableView.h"

class CollectionTypeTableViewCellDataSource : public NSObject, public UITableViewDataSource {
public:
    static constexpr const char* kCellIdentifier = "collectionTypeIdentifer";

    // Row n shows entry n - 1. After a change the table needs a reload before it shows the new
    // names.
    std::vector<std::string> typeArray;

    long tableView_numberOfRowsInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;
};
