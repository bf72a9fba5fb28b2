#include "pay/sdk/table/VXPTableViewBaseHelper.h"
#include "pay/sdk/table/VXPTableViewController.h"
#include "platform/uikit/layout/Constraints.h"

VXPTableViewController::~VXPTableViewController() {
    if (tableView_) {
        tableView_->setDataSource(Weak<UITableViewDataSource>());
        tableView_->setDelegate(Weak<UITableViewDelegate>());
    }
}

Ref<VXPKeyboardTableView> VXPTableViewController::tableView() {
    if (tableView_) return tableView_;
    tableView_ = make<VXPKeyboardTableView>(view()->bounds(), static_cast<UITableViewStyle>(vxpStyle));
    tableView_->setBackgroundColor(UIColor::clearColor());
    auto me = self<VXPTableViewController>();
    tableView_->setDataSource(Weak<UITableViewDataSource>(std::static_pointer_cast<UITableViewDataSource>(me)));
    tableView_->setDelegate(Weak<UITableViewDelegate>(std::static_pointer_cast<UITableViewDelegate>(me)));
    return tableView_;
}

void VXPTableViewController::viewDidLoad() {
    VXPBaseViewController::viewDidLoad();
    auto table = tableView();
    if (table->superview()) return;
    view()->addSubview(table);
    Constraints::pinEdgesToSuperview(table);
}

long VXPTableViewController::tableView_numberOfRowsInSection(const Ref<UITableView>&, long) { return 0; }

Ref<UITableViewCell> VXPTableViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath&) {
    return nullptr;
}

VXPTableViewBaseHelper::~VXPTableViewBaseHelper() {
    if (auto table = tableView.lock()) {
        table->setDataSource(Weak<UITableViewDataSource>());
        table->setDelegate(Weak<UITableViewDelegate>());
    }
}

void VXPTableViewBaseHelper::initBase() {
    auto table = tableView.lock();
    if (!table) return;
    auto me = self<VXPTableViewBaseHelper>();
    table->setDataSource(Weak<UITableViewDataSource>(std::static_pointer_cast<UITableViewDataSource>(me)));
    table->setDelegate(Weak<UITableViewDelegate>(std::static_pointer_cast<UITableViewDelegate>(me)));
}

long VXPTableViewBaseHelper::tableView_numberOfRowsInSection(const Ref<UITableView>&, long) { return 0; }

Ref<UITableViewCell> VXPTableViewBaseHelper::tableView_cellForRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath&) {
    return nullptr;
}
