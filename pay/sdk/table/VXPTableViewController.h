#pragma once
// A library screen whose whole view is one keyboard-aware table, the screen its data source and
// delegate. The defaults have no rows; subclasses give sections, rows, cells and footers.

#include "pay/sdk/screens/VXPBaseViewController.h"
#include "pay/sdk/ui/VXPKeyboardTableView.h"

class VXPTableViewController : public VXPBaseViewController, public UITableViewDataSource, public UITableViewDelegate {
public:
    // initWithStyle: — plain 0, grouped 1.
    explicit VXPTableViewController(long style = UITableViewStylePlain) : vxpStyle(style) {}
    ~VXPTableViewController() override;

    long vxpStyle = UITableViewStylePlain;
    Ref<VXPKeyboardTableView> tableView();

    // Puts the table over the whole view unless a subclass placed it already.
    void viewDidLoad() override;

    long tableView_numberOfRowsInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;

private:
    Ref<VXPKeyboardTableView> tableView_;
};
