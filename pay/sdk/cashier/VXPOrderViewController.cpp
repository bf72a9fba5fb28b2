#include "pay/sdk/cashier/VXPOrderViewController.h"

#include "foundation/foundation/log/VXCFLog.h"
#include "pay/sdk/cashier/VXPPayWrapper.h"
#include "pay/sdk/cashier/VXPVendorPayManager.h"
#include "pay/sdk/flow/VXPViewControllerManager.h"
#include "pay/sdk/ui/UIViewController+vxp.h"
#include "pay/sdk/ui/VXPUIApperance.h"
#include "pay/sdk/utils/HUDView+vxp.h"
#include "platform/uikit/Constraints.h"
#include "platform/uikit/UINavigationController.h"

Ref<UITableView> VXPOrderViewController::tableView() {
    if (tableView_) return tableView_;
    tableView_ = make<UITableView>(CGRectZero, UITableViewStylePlain);
    tableView_->setBackgroundColor(VXPUIApperance::shareInstance()->backgroundColor);
    tableView_->backgroundView = nullptr;
    tableView_->setTableFooterView(make<UIView>());
    return tableView_;
}

Ref<VXPOrderTableViewHelper> VXPOrderViewController::tableHelper() {
    if (tableHelper_) return tableHelper_;
    tableHelper_ = make<VXPOrderTableViewHelper>(tableView());
    Weak<VXPOrderViewController> weak = weakSelf<VXPOrderViewController>();
    tableHelper_->selectCallbackWithModel = [weak](const NSIndexPath& indexPath, const Ref<VXPPayMethodBankModel>& model) {
        if (auto me = weak.lock()) me->didSelectedCellAtIndexPath(indexPath, model);
    };
    return tableHelper_;
}

void VXPOrderViewController::viewDidLoad() {
    VXPBaseViewController::viewDidLoad();
    view()->setBackgroundColor(VXPUIApperance::shareInstance()->backgroundColor);
    edgesForExtendedLayout = UIRectEdgeNone;
    setTitle("支付订单");
    UIViewController_vxp::vxp_setBack(self<UIViewController>());
    refreshAction();
    Weak<VXPOrderViewController> weak = weakSelf<VXPOrderViewController>();
    VXPPayWrapper::getSystemNotice([weak](const Ref<VXPSystemNoticeModel>& notice, const Ref<VXPError>& error) {
        auto me = weak.lock();
        if (!me || error) return;
        me->tableHelper()->setNoticeModel(notice);
    });
}

void VXPOrderViewController::viewWillAppear(bool animated) {
    VXPBaseViewController::viewWillAppear(animated);
    if (auto navigation = navigationController(); navigation && navigation->isNavigationBarHidden())
        navigation->setNavigationBarHidden(false, true);
}

void VXPOrderViewController::viewDidAppear(bool animated) {
    VXPBaseViewController::viewDidAppear(animated);
    if (!navigationController()) VXCFLog::error("错误当前视图必须包含在navi中");
}

void VXPOrderViewController::refreshAction() {
    HUDView_vxp::vxp_showLoading("获取订单信息", view());
    removeErrorView();
    Weak<VXPOrderViewController> weak = weakSelf<VXPOrderViewController>();
    VXPPayWrapper::getOrderWithOrderId(orderId, [weak](const Ref<VXPPayInfoModel>& info, const Ref<VXPError>& error) {
        auto me = weak.lock();
        if (!me) return;
        if (error) {
            me->addErrorViewWithError(error);
        } else {
            me->payInfo = info;
            auto table = me->tableView();
            table->removeFromSuperview();
            me->view()->addSubview(table);
            Constraints::pinEdgesToSuperview(table);
            me->tableHelper()->setModel(info);
            me->removeErrorView();
        }
        HUDView_vxp::vxp_closeLoadingView(me->view());
    });
}

void VXPOrderViewController::didSelectedCellAtIndexPath(const NSIndexPath&, const Ref<VXPPayMethodBankModel>& model) {
    long action = model ? model->action : VXPPayActionUnsupported;
    if (action < VXPPayActionAlipay || action > VXPPayActionPos) {
        HUDView_vxp::vxp_showMessageThenHide("不支持的支付方式", view());
        return;
    }
    if (action > VXPPayActionUnion) {
        // The bound-card, new-card and POS routes come with their own screens.
        VXCFLog::error("错误%s 尚未提供", VXPPayMethodBankModel::actionString(action).value_or("").c_str());
        return;
    }
    Ref<VXPError> unusable;
    if (!VXPVendorPayManager::shareInstance()->checkVendorPayCanUse(action, unusable)) {
        HUDView_vxp::vxp_showErrorThenHide(unusable ? unusable->reason : "", view());
        return;
    }
    auto order = payInfo ? payInfo->orderInfoModel : nullptr;
    const std::string id = order ? order->orderId.value_or("") : "";
    HUDView_vxp::vxp_showLoading("正在获取支付信息", view());
    // The page stays until the vendor has answered: its result opens the next screen from here.
    auto me = self<VXPOrderViewController>();
    VXPPayWrapper::thirdPayByOrderId(
        id, order ? order->productPrice.value_or("") : "", VXPPayMethodBankModel::actionString(action).value_or(""),
        [me, id, order](const Ref<VXPDataModel>& vendorOrder, const Ref<VXPError>& error) {
            HUDView_vxp::vxp_closeLoadingView(me->view());
            if (error) return HUDView_vxp::vxp_showErrorThenHide(error->reason, me->view());
            VXPVendorPayManager::shareInstance()->starVendorPay(
                vendorOrder, id, me, [me, order](long code, const Ref<VXPError>& payError) {
                    auto result = VXPPayResultModel::payResultWithVXPError(payError);
                    result->orderInfo = order;
                    if (code == 0) VXPViewControllerManager::toPaySucViewWithResulModel(result, me->navigationController());
                    else if (code == 2) VXPViewControllerManager::toPayFailViewWithResulModel(result, me->navigationController());
                });
        });
}
