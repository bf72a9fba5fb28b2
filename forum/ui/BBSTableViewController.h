#pragma once
// The base of the forum's list screens: one forum table filling the screen (under its own bar),
// the mascot's pull-down header, one load-more per push past the end, and the selection cleared
// whenever the screen comes into view. The forum's group lists share one paging here: rows
// loaded by cursor from a forum path (the reply's "result" holds the list, "has_more" and
// "next_cursor"); cursor 1 replaces the rows, later pages append; an empty list that failed or
// came back empty shows the error view, whose tap loads again.

#include "forum/ui/screen/UIViewController+BBS.h"
#include <string>

#include "forum/core/BBSNetwork.h"
#include "forum/ui/BBSTableView.h"
#include "ui/base/screens/BaseViewController.h"

class BBSTableViewController : public BaseViewController, public UITableViewDataSource, public UITableViewDelegate {
public:
    // The forum's page log reports this screen while it is on.
    bool shouldReportPageStat() const override { return !UIViewController_BBS::bbs_logStatEnabled(); }
    explicit BBSTableViewController(UITableViewStyle style = UITableViewStylePlain) : style_(style) {}
    ~BBSTableViewController() override;

    Ref<BBSTableView> tableView;
    Ref<BBS_BaseRefreshHeaderView> refreshHeaderView;
    bool clearsSelectionOnViewWillAppear = true;
    long style() const { return style_; }
    Json rows = Json::array();
    long nextCursor = 1;
    bool hasMore = false;
    bool loading() const { return request_ != nullptr; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillLayoutSubviews() override;
    // Loads from cursor 1 (again).
    void reload();
    void loadMore();

    // The pull-down is triggered or loading.
    bool isReloading() const;
    void startReloading();
    void stopReloading();
    bool isScrollUpToLoadMoreEnabled() const { return tableView && tableView->scrollUpToLoadMoreEnabled; }
    void setScrollUpToLoadMoreEnabled(bool enabled) {
        if (tableView) tableView->scrollUpToLoadMoreEnabled = enabled;
    }
    bool isLoadingMore() const { return tableView && tableView->isLoadingMore(); }
    void startLoadingMore();
    void stopLoadingMore();
    // The forum loading indicator over the list, kept at every layout pass to the table's frame
    // less its content insets, until hidden.
    void showListLoadingIndicator();
    void hideListLoadingIndicator();
    bool showsListLoadingIndicator() const { return listLoading_; }
    void viewDidLayoutSubviews() override;
    // The header mirrors the pull view; the mascot grows with the first 60 points of a pull.
    void updatePullToRefreshState();

    // What a subclass says: its path (none: the screen pages nothing and sends no request), its
    // own fields for a cursor, and how a row looks.
    virtual std::string apiPath() const { return {}; }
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

    CGFloat rowHeight = 64;

private:
    void makeTableView();
    void observeContentOffset();
    void load(long cursor);
    void pageEnded();
    UITableViewStyle style_;
    Ref<VXCNNetRequestOperation> request_;
    bool listLoading_ = false;
};
