#include "wallet/quickpay/AddBankCardNextViewController.h"

#include "network/api/APIClient+Contacts.h"
#include "network/api/APIClient+Pay.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "ui/base/hud/CustomProgressHUD.h"
#include "ui/base/hud/HUDView.h"
#include "wallet/NewPayResultViewController.h"
#include "wallet/common/WalletForm.h"
#include "wallet/recharge/RechargeResultViewController.h"

using namespace WalletForm;

namespace {
// A form entry; one the student left empty is left out of the request.
Json entry(const Json& form, const char* key) { return jsonValue(form, key); }
}  // namespace

void AddBankCardNextViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitle("添加银行卡");
    setEnableBackButton(true);
    view()->setBackgroundColor(hex(0xF8F8F9));
    const CGSize size = view()->bounds().size;
    addBankCardDetailView = make<AddBankCardDetailView>(CGRectMake(0, kNavBarHeight, size.width, size.height - kNavBarHeight));
    addBankCardDetailView->operationType = operationType;
    addBankCardDetailView->cardNum = cardNum;
    addBankCardDetailView->data = data;
    addBankCardDetailView->type = Type;
    addBankCardDetailView->pData = pData;
    addBankCardDetailView->firstQuickPayDelegate =
        std::static_pointer_cast<firstQuickPayDelegate>(self<AddBankCardNextViewController>());
    addBankCardDetailView->setUpForm();
    view()->addSubview(addBankCardDetailView);
}

void AddBankCardNextViewController::viewWillDisappear(bool animated) {
    BaseViewController::viewWillDisappear(animated);
    view()->endEditing(true);
}

void AddBankCardNextViewController::firstQuickPay(const Json& form) {
    if (operationType == "addBalance") return rechargePay(form);
    orderPay(form);
}

void AddBankCardNextViewController::rechargePay(const Json& form) {
    hud = HUDView::showMessag("", view());
    const Json& third = addBankCardDetailView->thirdType;
    Weak<AddBankCardNextViewController> weak = weakSelf<AddBankCardNextViewController>();
    APIClient::networkRechargeMotoPayWithPurchase_id(
        jsonValue(pData, "purchase_id"), jsonValue(pData, "money"), cardNum, data && data->code ? Json(*data->code) : Json(),
        entry(form, "name"), entry(form, "shengFen"), entry(form, "mobile"), entry(form, "yanZheng"), "2",
        jsonValue(third, "third_type"), jsonValue(third, "token"), "1",
        [weak](const Ref<Response>& response, const Json&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            me->hud->hide(true);
            me->openRechargeResult(response->code == ResponseCodeSuccess ? 0 : 1);
        },
        [weak](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            me->hud->hide(true);
            me->openRechargeResult(1);
        });
}

void AddBankCardNextViewController::orderPay(const Json& form) {
    CustomProgressHUD::showInView(view());
    const Json& third = addBankCardDetailView->thirdType;
    const Json money = jsonValue(pData, "need_pay_money");
    const std::string payType = jsonText(third, "third_type") + ":" + jsonAsText(money).value_or("");
    const std::string purchase = jsonText(pData, "purchase_id");
    Weak<AddBankCardNextViewController> weak = weakSelf<AddBankCardNextViewController>();
    APIClient::networkMotoPayWithPurchase_id(
        jsonValue(pData, "purchase_id"), money, payType, cardNum, data && data->code ? Json(*data->code) : Json(), Type,
        AddBankCardDetailView::expiryText(jsonText(form, "CardYouXiao")), entry(form, "CardVerity"), entry(form, "name"),
        entry(form, "shengFen"), entry(form, "mobile"), Type == "D" ? "2" : "1", entry(form, "yanZheng"),
        jsonValue(third, "third_type"), jsonValue(third, "token"), "1",
        [weak, money, purchase](const Ref<Response>& response, const Json&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            CustomProgressHUD::hideViewForView(me->view());
            // A paid answer for an order with nothing to pay is no payment.
            const bool paid = response->code == ResponseCodeSuccess && jsonAsDouble(money).value_or(0) > 0;
            if (paid) me->view()->endEditing(true);
            NewPayResultViewController::toPayResultWithPurchaseId(purchase, me, true, paid);
        },
        [weak](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            if (auto me = weak.lock()) CustomProgressHUD::hideViewForView(me->view());
        });
}

void AddBankCardNextViewController::openRechargeResult(unsigned long status) {
    auto result = make<RechargeResultViewController>();
    result->addBalanceStatus = status;
    if (auto nav = navigationController()) nav->pushViewController(result, true);
}
