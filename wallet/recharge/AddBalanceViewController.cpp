#include "wallet/recharge/AddBalanceViewController.h"

#include "network/api/APIClient+Contacts.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/uikit/text/TextUTF16.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/events/UITapGestureRecognizer.h"
#include "ui/base/hud/HUDView.h"
#include "ui/base/hud/LoadFailedView.h"
#include "wallet/common/WalletForm.h"
#include "wallet/recharge/RechargeWayViewController.h"

using namespace WalletForm;

AddBalanceViewController::~AddBalanceViewController() { NSNotificationCenter::defaultCenter()->removeObserver(this); }

void AddBalanceViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    auto me = self<AddBalanceViewController>();
    setTitle("余额充值");
    setEnableBackButton(true);
    view()->setBackgroundColor(hex(0xF8F8F9));
    const CGFloat w = view()->bounds().size.width;
    auto row = make<UIView>(CGRectMake(0, kNavBarHeight + 10, w, 45));
    row->setBackgroundColor(UIColor::whiteColor());
    row->layer()->borderWidth = 0.5;
    row->layer()->borderColor = hex(0xE6E6E6);
    auto title = label({0, 0, 50, 45}, "金额", 15, 0x666666);
    title->textAlignment = NSTextAlignmentRight;
    row->addSubview(title);
    money = make<UITextField>(CGRectMake(60, 0, w - 60, 45));
    money->placeholder = "请输入充值金额";
    money->font = UIFont::systemFontOfSize(15);
    money->keyboardType = UIKeyboardTypeDecimalPad;
    money->clearButtonMode = UITextFieldViewModeWhileEditing;
    money->delegate = std::static_pointer_cast<UITextFieldDelegate>(me);
    money->accessibilityIdentifier = "wallet.recharge.amount";
    row->addSubview(money);
    view()->addSubview(row);
    auto hint = label({10, CGRectGetMaxY(row->frame()) + 10, w - 20, 15}, "温馨提示：请使用银行储蓄卡充值，不支持信用卡充值", 12,
                      0x666666);
    view()->addSubview(hint);

    nextButton = stepButton("下一步", {10, CGRectGetMaxY(hint->frame()) + 15, w - 20, 45});
    nextButton->addTarget(me, &AddBalanceViewController::nextAction, UIControlEventTouchUpInside);
    view()->addSubview(nextButton);

    view()->addGestureRecognizer(make<UITapGestureRecognizer>(me, &AddBalanceViewController::endEditingAction));
    NSNotificationCenter::defaultCenter()->addObserver(me, &AddBalanceViewController::amountChanged,
                                                       UITextFieldTextDidChangeNotification, money);
}

void AddBalanceViewController::viewDidAppear(bool animated) {
    BaseViewController::viewDidAppear(animated);
    money->becomeFirstResponder();
}

void AddBalanceViewController::endEditingAction() { view()->endEditing(true); }

void AddBalanceViewController::amountChanged(const NSNotification&) { nextButton->setEnabled(!money->text().empty()); }

bool AddBalanceViewController::acceptsAmountChange(const std::string& current, const std::string& replacement) {
    if (replacement.empty()) return true;
    if (current.empty() && replacement == ".") return false;
    if (current == "0") return replacement == ".";
    if (replacement.find('.') != std::string::npos && current.find('.') != std::string::npos) return false;
    const unsigned long length = TextUTF16::length(current);
    if (length >= 3 && current[current.size() - 3] == '.') return false;
    return true;
}

bool AddBalanceViewController::textField_shouldChangeCharactersInRange_replacementString(const Ref<UITextField>& field, NSRange,
                                                                                         const std::string& s) {
    return acceptsAmountChange(field->text(), s);
}

void AddBalanceViewController::nextAction() {
    const std::string amount = money->text();
    if (amount == "0" || leadingAmount(amount) <= 0) {
        HUDView::showError("请输入正确金额", view());
        return;
    }
    hud = HUDView::showMessag("", view());
    createOrder(amount);
}

void AddBalanceViewController::createOrder(const std::string& amount) {
    Weak<AddBalanceViewController> weak = weakSelf<AddBalanceViewController>();
    APIClient::networkCreateRechargeOrderWithMoney(
        amount,
        [weak](const Ref<Response>& response, const Json&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            if (response->code != ResponseCodeSuccess) return me->hud->showError(response->message, 2);
            me->hud->hide(false);
            LoadFailedView::hideFailedViewForView(me->view());
            const Json order = response->result.is_object() && response->result.contains("recharge_info")
                                   ? response->result["recharge_info"]
                                   : Json::object();
            me->openQuickPay(order);
        },
        [weak](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            me->hud->hide(true);
            auto failed = LoadFailedView::showFailedViewAddedTo(me->view(), me->view()->bounds());
            if (!failed) return;
            failed->reloadBlock = [weak] {
                auto page = weak.lock();
                if (!page) return;
                page->hud = HUDView::showMessag("", page->view());
                page->createOrder(page->money->text());
            };
        });
}

void AddBalanceViewController::openQuickPay(const Json& order) {
    auto quickPay = make<RechargeWayViewController>();
    quickPay->orderInfo = order;
    if (auto nav = navigationController()) nav->pushViewController(quickPay, true);
}
