#pragma once
// The base of list screens with the mascot pull-to-refresh header: a table filling the view
// whose pull-to-refresh view stays hidden until the subclass attaches its action or shows it.
#include "platform/uikit/scrolling/UITableView.h"
#include "ui/base/screens/BaseScrollViewController.h"
#include "ui/base/refresh/BaseRefreshHeaderView.h"

class BaseTableViewController : public BaseScrollViewController, public UITableViewDataSource, public UITableViewDelegate {
public:
    BaseTableViewController() : BaseTableViewController(UITableViewStylePlain) {}
    explicit BaseTableViewController(long style) : tableStyle(style) {}
    ~BaseTableViewController() override;

    Ref<UITableView> tableView;  // a BaseTableView, made in viewDidLoad
    long tableStyle = UITableViewStylePlain;
    bool clearsSelectionOnViewWillAppear = false;
    Ref<BaseRefreshHeaderView> headerView;

    Ref<UIScrollView> scrollView() const override { return tableView; }
    void setShowsPullToRefresh(bool shows);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    long numberOfSectionsInTableView(const Ref<UITableView>& tableView) override;
    long tableView_numberOfRowsInSection(const Ref<UITableView>& tableView, long section) override;
    // Every subclass answers the rows itself.
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;

private:
    void tableOffsetChanged(CGPoint offset);
};
