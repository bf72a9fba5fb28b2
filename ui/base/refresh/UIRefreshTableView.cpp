#include "ui/base/refresh/UIRefreshTableView.h"

UIRefreshTableView::UIRefreshTableView(CGRect frame, UITableViewStyle style) : RefreshListView(frame, style) {}

void UIRefreshTableView::didInit() {
    RefreshListView::didInit();
    attachRefreshViews(true);
}
