#pragma once
// The base of the forum's list screens: one table of rows loaded by cursor from a forum path
// (the reply's "result" holds "list", "has_more" and "next_cursor"); cursor 1 replaces the rows,
// later pages append. Dragging past the end asks for the next page once per drag while more are
// offered and no load runs.

#include <string>

#include "forum/core/BBSNetwork.h"
#include "platform/uikit/UITableView.h"
#include "ui/base/BaseViewController.h"

class BBSTableViewController : public BaseViewController, public UITableViewDataSource, public UITableViewDelegate {
public:
    explicit BBSTableViewController(UITableViewStyle style = UITableViewStylePlain) : style_(style) {}

    Ref<UITableView> tableView;
    Json rows = Json::array();
    long nextCursor = 1;
    bool hasMore = false;
    bool loading() const { return request_ != nullptr; }

    void viewDidLoad() override;
    void viewWillLayoutSubviews() override;
    // Loads from cursor 1 (again).
    void reload();
    void loadMore();

    // What a subclass says: its path and its own fields for a cursor, and how a row looks.
    virtual std::string apiPath() const = 0;
    virtual Json fieldsForCursor(long cursor) const;
    virtual std::string listKey() const { return "list"; }
    virtual void configureCell(const Ref<UITableViewCell>& cell, const Json& row);
    virtual void didSelectRow(const Json&) {}

    long tableView_numberOfRowsInSection(const Ref<UITableView>&, long) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& table, const NSIndexPath& path) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath&) override {
        return rowHeight;
    }
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>& table, const NSIndexPath& path) override;
    void scrollViewDidEndDragging_willDecelerate(const Ref<UIScrollView>& scrollView, bool decelerate) override;

    CGFloat rowHeight = 64;

private:
    void load(long cursor);
    UITableViewStyle style_;
    Ref<VXCNNetRequestOperation> request_;
};
