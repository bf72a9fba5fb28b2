#pragma once
// One order list of the orders screen (全部, 进行中, 待支付 or 待评价): the student's orders of one
// list type page by page, the empty view while there are none, and the action of each row's
// button. It reloads whenever it comes on screen.

#include <vector>

#include "network/api/APIClient.h"
#include "order/lists/NewOrderTableViewCell.h"
#include "order/lists/NonOrderView.h"
#include "order/OrderModel.h"
#include "ui/base/screens/BaseViewController.h"
#include "ui/base/refresh/UIRefreshTableView.h"
#include "ui/base/screens/ListLoader.h"

class MyOrdersViewController;

class OrderListViewController : public BaseViewController,
                                public UITableViewDataSource,
                                public UITableViewDelegate,
                                public ListLoader,
                                public NewOrderTableViewCellDelegate {
public:
    ~OrderListViewController() override;

    long type() const { return type_; }
    void setType(long type) { type_ = type; }
    long nextCursor() const { return cursor(); }

    std::vector<Ref<OrderModel>> orderArr;
    Json resultDic;  // the "result" of the last successful reply; null until then
    APIOperation op;
    Ref<UIRefreshTableView> tableView;
    Ref<NonOrderView> emptyView;
    Weak<MyOrdersViewController> parentVC;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void requestServer() override;

    void orderTableViewCell_selectedData(const Ref<NewOrderTableViewCell>& cell, const Ref<OrderModel>& data) override;

    long tableView_numberOfRowsInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                             const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForHeaderInSection(const Ref<UITableView>& tableView, long section) override;
    std::optional<CGFloat> tableView_heightForFooterInSection(const Ref<UITableView>& tableView, long section) override;
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>& tableView, const NSIndexPath& indexPath) override;

    void searchAction();
    void recommandAction();

private:
    void handleDataToUpdateView() override;
    void showFailed();
    void askTeacherToArrange(const Ref<OrderModel>& order);
    void push(const Ref<UIViewController>& screen);
    Ref<UINavigationController> ordersNavigation();

    long type_ = 1;
};
