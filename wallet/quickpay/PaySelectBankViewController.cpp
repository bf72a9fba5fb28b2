#include "wallet/quickpay/PaySelectBankViewController.h"

#include "network/api/APIClient+Pay.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "ui/base/hud/CustomProgressHUD.h"
#include "ui/base/hud/LoadFailedView.h"
#include "ui/base/hud/ScreenLoadReply.h"
#include "wallet/common/WalletForm.h"
#include "wallet/quickpay/AddBankCardViewController.h"

using namespace WalletForm;

namespace {
constexpr CGFloat kStrip = 40;
}

void PaySelectBankViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    auto me = self<PaySelectBankViewController>();
    setTitle("选择银行");
    setEnableBackButton(true);
    view()->setBackgroundColor(hex(0xF8F8F9));
    const CGSize size = view()->bounds().size;
    if (isRecharge()) {
        bankCardView = make<BankCardView>(CGRectMake(0, kNavBarHeight, size.width, size.height - kNavBarHeight));
        bankCardView->hasNoticeInfo = true;
    } else {
        auto strip = make<UIView>(CGRectMake(0, kNavBarHeight, size.width, kStrip));
        strip->setBackgroundColor(UIColor::whiteColor());
        auto tab = [&](const std::string& title, CGFloat x) {
            auto button = UIButton::buttonWithType(UIButtonTypeCustom);
            button->setFrame({x, 0, size.width / 2, kStrip});
            button->setTitle(title, UIControlStateNormal);
            button->titleLabel()->setFont(UIFont::systemFontOfSize(14));
            button->setTitleColor(hex(0x666666), UIControlStateNormal);
            auto selectedImage = UIImage::imageNamed("btn_session_white_orange.png");
            for (UIControlState state :
                 {UIControlState(UIControlStateSelected), UIControlState(UIControlStateSelected | UIControlStateHighlighted)}) {
                button->setTitleColor(hex(0xFD8C00), state);
                button->setBackgroundImage(selectedImage, state);
            }
            button->addTarget(me, &PaySelectBankViewController::tabAction, UIControlEventTouchUpInside);
            strip->addSubview(button);
            return button;
        };
        creditCardBtn = tab("信用卡", 0);
        bankCardBtn = tab("储蓄卡", size.width / 2);
        strip->addSubview(hairline({0, kStrip - 0.5, size.width, 0.5}));
        view()->addSubview(strip);
        const CGRect lists{{0, kNavBarHeight + kStrip}, {size.width, size.height - kStrip - kNavBarHeight}};
        creditCardView = make<CreditCardView>(lists);
        creditCardView->setBackgroundColor(hex(0xF8F8F9));
        creditCardView->CreditCardDelegate = std::static_pointer_cast<creditCardDelegate>(me);
        view()->addSubview(creditCardView);
        bankCardView = make<BankCardView>(lists);
        bankCardView->setHidden(true);
        creditCardBtn->setSelected(true);
    }
    bankCardView->setBackgroundColor(hex(0xF8F8F9));
    bankCardView->BankCardDelegate = std::static_pointer_cast<bankCardDelegate>(me);
    view()->addSubview(bankCardView);
    loadBanks();
}

void PaySelectBankViewController::tabAction(const Ref<UIButton>& sender) {
    if (!sender || sender->isSelected()) return;
    const bool credit = sender == creditCardBtn;
    (credit ? bankCardBtn : creditCardBtn)->setSelected(false);
    creditCardView->setHidden(!credit);
    bankCardView->setHidden(credit);
    sender->setSelected(true);
}

void PaySelectBankViewController::loadBanks() {
    CustomProgressHUD::showInView(view());
    using Screen = PaySelectBankViewController;
    APIClient::networkGetMotoPayBankListSuccess(
        ScreenLoadReply::reply(
            self<Screen>(),
            [](const Ref<Screen>& me, const Ref<Response>& response, const Json&, const Ref<VXCNRequestParams>&) {
                if (response->code != ResponseCodeSuccess) return;
                LoadFailedView::hideFailedViewForView(me->view());
                for (const auto& bank : bankCardInfoModel::initWithNSArrayDic(jsonValue(response->result, "deposit_list")))
                    me->bankCardDataArray.push_back(bank);
                me->bankCardView->bankCardData = me->bankCardDataArray;
                me->bankCardView->tableView->reloadData();
                if (!me->creditCardView) return;
                for (const auto& bank : bankCardInfoModel::initWithNSArrayDic(jsonValue(response->result, "credit_list")))
                    me->creditCardDataArray.push_back(bank);
                me->creditCardView->creditCardData = me->creditCardDataArray;
                me->creditCardView->tableView->reloadData();
            }),
        ScreenLoadReply::failure<Screen>(
            self<Screen>(), [](const Ref<Screen>& me) { return me->view()->bounds(); }, &Screen::loadBanks));
}

void PaySelectBankViewController::selectBankCard(const Ref<bankCardInfoModel>& model) { openCardNumber(model, "D"); }

void PaySelectBankViewController::selectCreditCard(const Ref<bankCardInfoModel>& model) { openCardNumber(model, "C"); }

void PaySelectBankViewController::openCardNumber(const Ref<bankCardInfoModel>& bank, const std::string& type) {
    auto number = make<AddBankCardViewController>();
    number->operationType = operationType;
    number->data = bank;
    number->type = type;
    number->pData = data;
    if (auto nav = navigationController()) nav->pushViewController(number, true);
}
