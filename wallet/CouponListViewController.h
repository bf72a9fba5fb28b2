#pragma once
// One page of the coupon screen (all, not yet used, used, expired): the student's coupons of
// that kind page by page, an empty view when there are none, a reload after a network failure.

#include <vector>

#include "network/api/APIClient.h"
#include "ui/base/screens/BaseViewController.h"
#include "ui/base/refresh/UIRefreshTableView.h"
#include "ui/base/screens/ListLoader.h"
#include "wallet/CouponModel.h"

class MyCouponViewController;

class CouponListViewController : public BaseViewController,
                                 public UITableViewDataSource,
                                 public UITableViewDelegate,
                                 public ListLoader {
public:
    static constexpr const char* kEmptyText = "目前没有优惠券哦~";
    ~CouponListViewController() override;

    long type = 0;
    std::vector<Ref<CouponModel>> couponArr;
    Json resultDic = Json::object();  // the last accepted reply's result; empty until then
    Ref<UIRefreshTableView> tableView;
    Weak<MyCouponViewController> parentVC;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void requestServer() override;

    long tableView_numberOfRowsInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                             const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForFooterInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UIView> tableView_viewForFooterInSection(const Ref<UITableView>& tableView, long section) override;
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>& tableView, const NSIndexPath& indexPath) override;

private:
    void handleDataToUpdateView() override;
    void showFailed();
};
