#pragma once
// Serves a table that belongs to another screen: made with the table (held weakly), it becomes
// its data source and delegate in initBase, which subclasses extend. The owning screen hears of
// selections and actions through the two closures.

#include <functional>
#include <string>

#include "platform/uikit/scrolling/UITableView.h"

class VXPTableViewBaseHelper : public NSObject, public UITableViewDataSource, public UITableViewDelegate {
public:
    explicit VXPTableViewBaseHelper(const Ref<UITableView>& tableView) : tableView(tableView) {}
    ~VXPTableViewBaseHelper() override;
    void didInit() override { initBase(); }

    Weak<UITableView> tableView;
    std::function<void(const NSIndexPath&)> selectCallback;
    std::function<void(const std::string& action)> actionCallback;

    virtual void initBase();

    long tableView_numberOfRowsInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;
};
