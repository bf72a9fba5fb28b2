#include "foundation/kit/VXCKDemoViewController.h"

#include "platform/uikit/alerts/UIAlertView.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/scrolling/UITableViewCell.h"

namespace {
constexpr const char* kCellIdentifier = "cell";
constexpr CGFloat kRowHeight = 50;
}  // namespace

Ref<VXCKDemoItem> VXCKDemoItem::itemWithName(const std::string& name, const std::string& desc, std::function<void()> callback) {
    auto item = make<VXCKDemoItem>();
    item->name = name;
    item->desc = desc;
    item->handleBlock = std::move(callback);
    return item;
}

void VXCKDemoViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    doAddItemsOperation();
    tableView_ = make<UITableView>(view()->bounds(), UITableViewStyleGrouped);
    tableView_->rowHeight = kRowHeight;
    auto me = self<VXCKDemoViewController>();
    tableView_->setDataSource(Weak<UITableViewDataSource>(std::static_pointer_cast<UITableViewDataSource>(me)));
    tableView_->setDelegate(me);
    view()->addSubview(tableView_);
}

long VXCKDemoViewController::tableView_numberOfRowsInSection(const Ref<UITableView>&, long) {
    return static_cast<long>(items_.size());
}

Ref<UITableViewCell> VXCKDemoViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                                             const NSIndexPath& indexPath) {
    auto cell = tableView->dequeueReusableCellWithIdentifier(kCellIdentifier);
    if (!cell) cell = make<UITableViewCell>(UITableViewCellStyleSubtitle, std::string(kCellIdentifier));
    if (indexPath.row >= 0 && indexPath.row < static_cast<long>(items_.size())) {
        const auto& item = items_[static_cast<size_t>(indexPath.row)];
        cell->textLabel()->setText(item->name);
        cell->detailTextLabel()->setText(item->desc);
    }
    return cell;
}

void VXCKDemoViewController::tableView_didSelectRowAtIndexPath(const Ref<UITableView>& tableView, const NSIndexPath& indexPath) {
    tableView->deselectRowAtIndexPath(indexPath, true);
    if (indexPath.row < 0 || indexPath.row >= static_cast<long>(items_.size())) return;
    auto item = items_[static_cast<size_t>(indexPath.row)];
    if (item->handleBlock) item->handleBlock();
}

void VXCKDemoViewController::showDemoResultString(const std::string& text) {
    make<UIAlertView>("结果", text, nullptr, std::string("确定"))->show();
}
