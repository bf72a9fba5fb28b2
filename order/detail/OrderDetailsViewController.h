#pragma once
// The native detail page of one order ("订单详情"): the order head on top and the purchase's
// lesson history below it, paged by cursor, and a call to the teacher. An opener sets
// `purchase_id` (and may set `orderModel` so the head shows before the first reply) and pushes it.

#include <optional>
#include <string>
#include <vector>

#include "order/LessonModel.h"
#include "order/detail/OrderDetailsHeadView.h"
#include "order/OrderModel.h"
#include "platform/foundation/coding/Json.h"
#include "ui/base/screens/BaseViewController.h"
#include "ui/base/refresh/UIRefreshTableView.h"
#include "ui/base/screens/ListLoader.h"

class OrderDetailsViewController : public BaseViewController,
                                   public UITableViewDataSource,
                                   public UITableViewDelegate,
                                   public ListLoader {
public:
    Ref<UIRefreshTableView> tableView;
    Ref<OrderDetailsHeadView> headView;
    const std::optional<std::string>& purchase_id() const { return purchase_id_; }
    void setPurchase_id(const std::optional<std::string>& purchase) { purchase_id_ = purchase; }
    const Ref<OrderModel>& orderModel() const { return orderModel_; }
    void setOrderModel(const Ref<OrderModel>& order);
    std::vector<Ref<LessonModel>> lessonArr;
    Json resultDic;

    // The dial string of a phone number: its dial characters (digits, "+", ",", "#", "*") only;
    // empty when it has none.
    static std::string dialString(const std::optional<std::string>& number);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void setUpView() override;
    void requestServer() override;
    void handleDataToUpdateView() override;

    void phoneAction();
    void applyRefundAction() {}
    void reserveLessons() {}

    // The history has no pull-down refresh; the footer loads the next page.
    void refreshViewDidStartRefreshing(const Ref<UIScrollView>&) override {}

    long tableView_numberOfRowsInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                             const NSIndexPath& indexPath) override;

private:
    std::optional<std::string> purchase_id_;
    Ref<OrderModel> orderModel_;
};
