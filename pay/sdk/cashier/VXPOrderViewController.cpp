/*
 * Runs the pay page from loading an order to opening the result screen. refreshAction fetches the
 * pay information, then puts either the coin table or the ordinary table on screen and hands the
 * record to that table's helper. Taps come back through callbacks: didSelectedCellAtIndexPath
 * takes a pay method to another screen or to a vendor payment, and studyCoinAction goes to
 * recharge or, after a password or a confirmation, to payWithStudyCoin. payInfo is the shared
 * state, replaced by each successful load and read when a payment starts. Tables and helpers are
 * built on first use.
 */
#include "pay/sdk/cashier/VXPOrderViewController.h"

#include "foundation/base/log/VXCFLog.h"
#include "foundation/kit/categories/UIAlertView+VXCKBlock.h"
#include "pay/sdk/account/VXPAccountManager.h"
#include "pay/sdk/alert/VXPAlertViewController.h"
#include "pay/sdk/cashier/VXPPayWrapper.h"
#include "pay/sdk/cashier/VXPVendorPayManager.h"
#include "pay/sdk/flow/VXPViewControllerManager.h"
#include "pay/sdk/ui/UIViewController+vxp.h"
#include "pay/sdk/ui/VXPUIApperance.h"
#include "pay/sdk/utils/HUDView+vxp.h"
#include "platform/uikit/layout/Constraints.h"
#include "platform/uikit/controllers/UINavigationController.h"

Ref<UITableView> VXPOrderViewController::tableView() {
    if (tableView_) return tableView_;
    tableView_ = make<UITableView>(CGRectZero, UITableViewStylePlain);
    tableView_->setBackgroundColor(VXPUIApperance::shareInstance()->backgroundColor);
    tableView_->backgroundView = nullptr;
    tableView_->setTableFooterView(make<UIView>());
    return tableView_;
}

Ref<UITableView> VXPOrderViewController::studyTableView() {
    if (studyTableView_) return studyTableView_;
    studyTableView_ = make<UITableView>(CGRectZero, UITableViewStylePlain);
    studyTableView_->setBackgroundColor(VXPUIApperance::shareInstance()->backgroundColor);
    studyTableView_->backgroundView = nullptr;
    studyTableView_->setTableFooterView(make<UIView>());
    return studyTableView_;
}

Ref<VXPOrderTableViewStudyCoinHelper> VXPOrderViewController::studyCoinHelper() {
    if (studyCoinHelper_) return studyCoinHelper_;
    studyCoinHelper_ = make<VXPOrderTableViewStudyCoinHelper>(studyTableView());
    // The controller owns the helper and the helper owns this closure, so a strong capture would
    // form a cycle and neither would be freed.
    Weak<VXPOrderViewController> weak = weakSelf<VXPOrderViewController>();
    studyCoinHelper_->actionCallback = [weak](const std::string& action) {
        if (auto me = weak.lock()) me->studyCoinAction(action);
    };
    return studyCoinHelper_;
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
    // This request runs beside the order request, and either may answer first. Both helpers get
    // the notice because the table to show is known only once the order is in; a failed request
    // just leaves the page without a notice.
    VXPPayWrapper::getSystemNotice([weak](const Ref<VXPSystemNoticeModel>& notice, const Ref<VXPError>& error) {
        auto me = weak.lock();
        if (!me || error) return;
        me->studyCoinHelper()->setNoticeModel(notice);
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

// Serves the first load and the reload after a recharge. While the page lives, the loading view is
// closed on success and on error alike; on error, payInfo and the choice of table are left as they
// were.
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
            // Both tables come off first because a reload may choose the other one, and the chosen
            // table is then added and pinned afresh.
            me->tableView()->removeFromSuperview();
            me->studyTableView()->removeFromSuperview();
            auto order = info ? info->orderInfoModel : nullptr;
            // Both the order and the page must ask for coins: an order that allows them on a page
            // whose tryStudyCoinPay is false still gets the ordinary table.
            const bool coins = order && order->tryStudyCoinPay && me->tryStudyCoinPay;
            auto table = coins ? me->studyTableView() : me->tableView();
            me->view()->addSubview(table);
            Constraints::pinEdgesToSuperview(table);
            if (coins) me->studyCoinHelper()->setModel(info, true);
            else me->tableHelper()->setModel(info);
            me->removeErrorView();
        }
        HUDView_vxp::vxp_closeLoadingView(me->view());
    });
}

void VXPOrderViewController::didSelectedCellAtIndexPath(const NSIndexPath&, const Ref<VXPPayMethodBankModel>& model) {
    // A null model has to be turned away here, since the bank case below reads model->cardId
    // unchecked. That rests on VXPPayActionUnsupported lying outside the accepted range, which
    // runs from VXPPayActionAlipay to VXPPayActionPos inclusive.
    long action = model ? model->action : VXPPayActionUnsupported;
    if (action < VXPPayActionAlipay || action > VXPPayActionPos) {
        HUDView_vxp::vxp_showMessageThenHide("不支持的支付方式", view());
        return;
    }
    auto order = payInfo ? payInfo->orderInfoModel : nullptr;
    switch (action) {
        case VXPPayActionBank:
            VXPViewControllerManager::toBankPayViewWithPay(payInfo, model->cardId, navigationController());
            return;
        case VXPPayActionAddBank: VXPViewControllerManager::toAddBankNumWithNavi(navigationController(), order); return;
        case VXPPayActionPos:
            VXPViewControllerManager::toPosPayViewControllerWithOrderId(order ? order->orderId.value_or("") : "",
                                                                        navigationController());
            return;
        default: break;
    }
    Ref<VXPError> unusable;
    if (!VXPVendorPayManager::shareInstance()->checkVendorPayCanUse(action, unusable)) {
        HUDView_vxp::vxp_showErrorThenHide(unusable ? unusable->reason : "", view());
        return;
    }
    const std::string id = order ? order->orderId.value_or("") : "";
    HUDView_vxp::vxp_showLoading("正在获取支付信息", view());
    // The page stays until the vendor has answered: its result opens the next screen from here.
    auto me = self<VXPOrderViewController>();
    // Two steps follow one another: this request fetches the vendor's order, then starVendorPay
    // starts the payment with it. The order is captured at the tap, so the result screen describes
    // the same order even if payInfo is replaced in the meantime.
    VXPPayWrapper::thirdPayByOrderId(
        id, order ? order->productPrice.value_or("") : "", VXPPayMethodBankModel::actionString(action).value_or(""),
        [me, id, order](const Ref<VXPDataModel>& vendorOrder, const Ref<VXPError>& error) {
            HUDView_vxp::vxp_closeLoadingView(me->view());
            if (error) return HUDView_vxp::vxp_showErrorThenHide(error->reason, me->view());
            VXPVendorPayManager::shareInstance()->starVendorPay(
                vendorOrder, id, me, [me, order](long code, const Ref<VXPError>& payError) {
                    auto result = VXPPayResultModel::payResultWithVXPError(payError);
                    result->orderInfo = order;
                    // Code 0 opens the success screen and 2 the failure screen; any other code
                    // leaves the user on this page without a message.
                    if (code == 0) VXPViewControllerManager::toPaySucViewWithResulModel(result, me->navigationController());
                    else if (code == 2) VXPViewControllerManager::toPayFailViewWithResulModel(result, me->navigationController());
                });
        });
}

void VXPOrderViewController::studyCoinAction(const std::string& action) {
    auto navigation = navigationController();
    if (action == kVXPStudyCoinRechargeAction) {
        Weak<VXPOrderViewController> weak = weakSelf<VXPOrderViewController>();
        VXPViewControllerManager::toStudyCoinRechargeViewWithNavi(navigation, [weak](bool bought) {
            // The balance comes only with the order's pay information: load it again.
            if (auto me = weak.lock(); me && bought) me->refreshAction();
        });
        return;
    }
    if (action != kVXPStudyCoinPayAction) return;
    auto account = VXPAccountManager::shareInstance();
    // With a password needed but none set yet, the press only opens the setting screen. Nothing
    // here resumes the payment, so the button has to be pressed again afterwards.
    if (account->needPayPwd && !account->hasPayPwd) {
        VXPViewControllerManager::toPwdSettingViewWithNavi(navigation);
        return;
    }
    auto me = self<VXPOrderViewController>();
    if (account->needPayPwd) {
        VXPViewControllerManager::toVerifyPwdViewWithNavi(
            navigation, [me](const std::optional<std::string>& password, const Ref<VXPAlertViewController>& alert) {
                if (!password || password->empty()) return;
                // The loading view goes on the password alert when there is one, and on the page
                // otherwise. The payment request gets only a weak reference to the alert, so it
                // does not keep the alert alive.
                auto hudView = alert ? alert->view() : me->view();
                Weak<VXPAlertViewController> weakAlert = alert;
                me->payWithStudyCoin(password, hudView, [weakAlert] {
                    if (auto shown = weakAlert.lock()) shown->dismiss();
                });
            });
        return;
    }
    auto alert = make<UIAlertView>("", "你确定支付吗", nullptr, std::string("取消"), std::vector<std::string>{"立即支付"});
    UIAlertView_VXCKBlock::vxck_showAlertViewWithCompleteBlock(alert, [me](long index) {
        // UIAlertView numbers the cancel button 0 and the first other button 1, so only "立即支付"
        // goes on to pay.
        if (index != 1) return;
        me->payWithStudyCoin(std::nullopt, me->view(), nullptr);
    });
}

// password has no value when none is needed, and answered may be null. hudView carries the loading
// indicator and is held weakly during the request, because an alert's view may be gone before the
// answer comes.
void VXPOrderViewController::payWithStudyCoin(const std::optional<std::string>& password, const Ref<UIView>& hudView,
                                              std::function<void()> answered) {
    HUDView_vxp::vxp_showLoading("正在支付", hudView);
    auto order = payInfo ? payInfo->orderInfoModel : nullptr;
    auto me = self<VXPOrderViewController>();
    Weak<UIView> weakHud = hudView;
    VXPPayWrapper::thirdPayByOrderId(orderId, order ? order->productPrice.value_or("") : "", "coinpay", password,
                                     [me, order, weakHud, answered](const Ref<VXPDataModel>&, const Ref<VXPError>& error) {
                                         if (auto shown = weakHud.lock()) HUDView_vxp::vxp_closeLoadingView(shown);
                                         // Runs before the error check, so the password alert is
                                         // dismissed on failure too; the error is then shown on
                                         // the page itself.
                                         if (answered) answered();
                                         if (error) return HUDView_vxp::vxp_showErrorThenHide(error->reason, me->view());
                                         auto result = VXPPayResultModel::payResultWithVXPError(nullptr);
                                         result->orderInfo = order;
                                         VXPViewControllerManager::toPaySucViewWithResulModel(result, me->navigationController());
                                     });
}
