#pragma once
// One section of a cell-mode table: its rows (owned), header and footer. Changing the rows
// changes the list first and then, when the section is shown by its controller, the table.

#include <vector>

#include "contacts/group/table/BaseCellMode.h"
#include "platform/uikit/views/UIView.h"

class CustomTableViewController;

enum { InsertTypeBefore = 1, InsertTypeAfter = 2 };

class SectionMode : public NSObject {
public:
    double headerHeight = 0;
    Ref<UIView> headerView;
    double footerHeight = 0;
    Ref<UIView> footerView;

    Ref<CustomTableViewController> customTableViewController() const { return controller_.lock(); }
    void setCustomTableViewController(const Ref<CustomTableViewController>& c) { controller_ = c; }

    void setRows(const std::vector<Ref<BaseCellMode>>& rows);
    void insertRows(const std::vector<Ref<BaseCellMode>>& rows, const Ref<BaseCellMode>& reference, long insertType);
    void addRows(const std::vector<Ref<BaseCellMode>>& rows);
    void removeRows(const std::vector<Ref<BaseCellMode>>& rows);

    // Nothing while the list was never made.
    const std::optional<std::vector<Ref<BaseCellMode>>>& getRows() const { return rows_; }
    long getRowsCount() const { return rows_ ? static_cast<long>(rows_->size()) : 0; }
    std::vector<Ref<BaseCellMode>>& rowsArray();

private:
    // The section's place in its controller while the controller shows it.
    std::optional<long> shownAt();

    std::optional<std::vector<Ref<BaseCellMode>>> rows_;
    Weak<CustomTableViewController> controller_;
};
