#pragma once
// A small demo screen: a grouped table of named items, each running its closure when tapped.
#include <functional>
#include <string>
#include <vector>

#include "platform/uikit/scrolling/UITableView.h"
#include "platform/uikit/controllers/UIViewController.h"

class VXCKDemoItem : public NSObject {
public:
    static Ref<VXCKDemoItem> itemWithName(const std::string& name, const std::string& desc, std::function<void()> callback);
    std::string name;
    std::string desc;
    std::function<void()> handleBlock;
};

class VXCKDemoViewController : public UIViewController, public UITableViewDataSource, public UITableViewDelegate {
public:
    // Made on first use.
    std::vector<Ref<VXCKDemoItem>>& items() { return items_; }
    Ref<UITableView> tableView() const { return tableView_; }

    // A subclass adds its items here.
    virtual void doAddItemsOperation() {}
    void showDemoResultString(const std::string& text);

    void viewDidLoad() override;
    long tableView_numberOfRowsInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>& tableView, const NSIndexPath& indexPath) override;

private:
    std::vector<Ref<VXCKDemoItem>> items_;
    Ref<UITableView> tableView_;
};
