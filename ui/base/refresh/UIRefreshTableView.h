#pragma once
// The table view of the paged lists: the pull-down header and the load-more footer come
// attached, each behind a switch (pull-to-refresh on, load-more off at first), and one refresh
// delegate is told when the user starts a refresh or a load.

#include "platform/uikit/scrolling/UITableView.h"
#include "ui/base/refresh/detail/RefreshListView.h"

class UIRefreshTableView : public RefreshListView<UITableView, UITableViewDelegate> {
public:
    UIRefreshTableView(CGRect frame, UITableViewStyle style = UITableViewStylePlain);
    void didInit() override;
};
