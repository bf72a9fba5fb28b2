#include "pay/sdk/newcard/VXPAddBankInfoViewController.h"

#include "pay/sdk/card/VXPBankWrapper.h"
#include "pay/sdk/cashier/VXPPayWrapper.h"
#include "pay/sdk/cashier/VXPServiceCallView.h"
#include "pay/sdk/cashier/VXPSystemInvokeManager.h"
#include "pay/sdk/flow/VXPViewControllerManager.h"
#include "pay/sdk/table/VXPTableViewCell.h"
#include "pay/sdk/table/VXPTextFieldTableViewCell.h"
#include "pay/sdk/ui/UIImage+vxp.h"
#include "pay/sdk/ui/UIView+vxpObject.h"
#include "pay/sdk/ui/UIViewController+vxp.h"
#include "pay/sdk/ui/VXPUIApperance.h"
#include "pay/sdk/utils/HUDView+vxp.h"
#include "pay/sdk/utils/NSBundle+vxp.h"
#include "pay/sdk/utils/NSString+vxpUtils.h"
#include "platform/foundation/coding/NSPropertyListSerialization.h"
#include "platform/net/image/UIImageView+WebCache.h"

namespace {
constexpr const char* kAddBankFieldCellId = "VXPTextFieldTableViewCell";
constexpr const char* kAddBankBankCellId = "cardNumCell";
constexpr CGFloat kAddBankFirstHeaderHeight = 10;

// The row key a text field stands for, hung on the field.
class VXPAddBankRowKey : public NSObject {
public:
    explicit VXPAddBankRowKey(std::string key) : key(std::move(key)) {}
    std::string key;
};

std::vector<Json> addBankRows(const char* name) {
    auto bundle = NSBundle_vxp::vxp_MainBundle();
    auto path = bundle ? bundle->pathForResource(name, "plist") : std::nullopt;
    auto list = path ? NSPropertyListSerialization::propertyListWithContentsOfFile(*path) : std::nullopt;
    std::vector<Json> rows;
    if (list && list->is_array())
        for (const auto& row : *list)
            if (row.is_object()) rows.push_back(row);
    return rows;
}

struct AddBankRowLook {
    UIKeyboardType keyboard;
    NSTextAlignment alignment;
};

AddBankRowLook addBankRowLook(const std::string& key) {
    if (key == "phone" || key == "verificationCode") return {UIKeyboardTypeNumberPad, NSTextAlignmentLeft};
    if (key == "IDNum") return {UIKeyboardTypeNumbersAndPunctuation, NSTextAlignmentRight};
    if (key == "period" || key == "cardCode") return {UIKeyboardTypeNumberPad, NSTextAlignmentRight};
    return {UIKeyboardTypeDefault, NSTextAlignmentRight};
}
}  // namespace

Ref<VXPCardInfoModel> VXPAddBankInfoViewController::cardInfo() {
    if (!cardInfo_) cardInfo_ = make<VXPCardInfoModel>();
    return cardInfo_;
}

Ref<VXPTimeDownButton> VXPAddBankInfoViewController::timeButton() {
    if (!timeButton_) {
        auto look = VXPUIApperance::shareInstance();
        timeButton_ = make<VXPTimeDownButton>(CGRect{{0, 0}, {95, 44}});
        timeButton_->delegate = self<VXPAddBankInfoViewController>();
        timeButton_->setTitle(std::string("获取验证码"), UIControlStateNormal);
        timeButton_->setTitleColor(look->mainColor, UIControlStateNormal);
        timeButton_->setTitleColor(look->lightTextColor, UIControlStateDisabled);
        timeButton_->titleLabel()->setFont(look->midFont);
        timeButton_->addTarget(self<VXPAddBankInfoViewController>(), &VXPAddBankInfoViewController::getSmsCodeAction,
                               UIControlEventTouchUpInside);
    }
    return timeButton_;
}

void VXPAddBankInfoViewController::viewDidLoad() {
    VXPTableViewController::viewDidLoad();
    edgesForExtendedLayout = UIRectEdgeNone;
    setTitle("完善卡信息");
    UIViewController_vxp::vxp_setBack(self<UIViewController>());
    creditEditList = addBankRows("VXPAddBankCredit");
    cashEditList = addBankRows("VXPAddBankCash");
    bankEditList = addBankRows("VXPAddBank");
    auto table = tableView();
    table->setBackgroundColor(VXPUIApperance::shareInstance()->backgroundColor);
    footer_ = make<VXPBankInfoFooterView>();
    auto me = self<VXPAddBankInfoViewController>();
    footer_->payButton->addTarget(me, &VXPAddBankInfoViewController::payAction, UIControlEventTouchUpInside);
    footer_->agressButton->addTarget(me, &VXPAddBankInfoViewController::agressAction, UIControlEventTouchUpInside);
    footer_->protocolButton->addTarget(me, &VXPAddBankInfoViewController::showProtocolAction, UIControlEventTouchUpInside);
    footer_->callButton->addTarget(me, &VXPAddBankInfoViewController::callAction, UIControlEventTouchUpInside);
    table->setTableFooterView(footer_);
    table->registerClass<VXPTextFieldTableViewCell>(kAddBankFieldCellId);
    table->registerClass<VXPTableViewCell>(kAddBankBankCellId);
    if (!cardNum_.empty()) {
        cardInfo()->cardNum = cardNum_;
        startSuggestBankWithCardNum(cardNum_);
        return;
    }
    HUDView_vxp::vxp_showLoading("正在获取银行卡信息", view());
    Weak<VXPAddBankInfoViewController> weakSelf = me;
    VXPPayWrapper::getPayCardInfo(cardId, [weakSelf](const Ref<VXPCardInfoModel>& card, const Ref<VXPError>& error) {
        auto page = weakSelf.lock();
        if (!page) return;
        if (error) {
            HUDView_vxp::vxp_showErrorThenHide(error->reason, page->view());
        } else {
            HUDView_vxp::vxp_closeLoadingView(page->view());
            page->cardInfo_ = card;
        }
        page->tableView()->reloadData();
    });
}

void VXPAddBankInfoViewController::startSuggestBankWithCardNum(const std::string& number) {
    HUDView_vxp::vxp_showLoading("正在获取银行信息", view());
    Weak<VXPAddBankInfoViewController> weakSelf = self<VXPAddBankInfoViewController>();
    VXPBankWrapper::getBankSuggestWithBankNum(number, [weakSelf](const Ref<VXPBankInfoModel>& bank, const Ref<VXPError>& error) {
        auto page = weakSelf.lock();
        if (!page) return;
        if (error) return HUDView_vxp::vxp_showErrorThenHide(error->reason, page->view());
        page->cardInfo()->bankInfo = bank;
        HUDView_vxp::vxp_closeLoadingView(page->view());
        page->tableView()->reloadData();
    });
}

const std::vector<Json>& VXPAddBankInfoViewController::rowsOf(long section) const {
    if (section == 0) return bankEditList;
    return cardInfo_ && cardInfo_->bankInfo && cardInfo_->bankInfo->isCredit() ? creditEditList : cashEditList;
}

long VXPAddBankInfoViewController::numberOfSectionsInTableView(const Ref<UITableView>&) {
    return cardInfo_ && cardInfo_->bankInfo ? 2 : 1;
}

long VXPAddBankInfoViewController::tableView_numberOfRowsInSection(const Ref<UITableView>&, long section) {
    return long(rowsOf(section).size());
}

std::string VXPAddBankInfoViewController::maskedIdNum() {
    const std::string id = cardInfo()->idNum.value_or("");
    return id.empty() ? std::string() : NSString_vxpUtils::vxp_idNumhiddenStr(id);
}

Ref<UITableViewCell> VXPAddBankInfoViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                                                   const NSIndexPath& indexPath) {
    const auto& rows = rowsOf(indexPath.section);
    const Json row = indexPath.row >= 0 && size_t(indexPath.row) < rows.size() ? rows[size_t(indexPath.row)] : Json::object();
    const std::string key = jsonString(row, "key");
    auto card = cardInfo();
    if (key == "bankNum") {
        auto cell = std::dynamic_pointer_cast<VXPTableViewCell>(
            tableView->dequeueReusableCellWithIdentifier(kAddBankBankCellId, indexPath));
        cell->selectionStyle = UITableViewCellSelectionStyleGray;
        cell->accessoryType = UITableViewCellAccessoryDisclosureIndicator;
        cell->contentView()->setBackgroundColor(UIColor::whiteColor());
        cell->setBackgroundColor(UIColor::whiteColor());
        if (auto bank = card->bankInfo) {
            cell->imageSize = {25, 25};
            UIImageView_WebCache::setImageWithURL(cell->vxpImageView(), bank->iconUrl.value_or(""));
            const std::string number = card->cardNum.value_or("");
            const std::string tail = number.size() <= 4 ? number : number.substr(number.size() - 4);
            cell->vxpNameLabel()->setText(bank->name.value_or("") + " " + bank->cardTypeName().value_or("") + " 尾号" + tail);
        } else {
            cell->imageSize = {0, 0};
            cell->vxpImageView()->setImage(nullptr);
            cell->vxpNameLabel()->setText("请选择所属银行");
        }
        return cell;
    }
    auto cell = std::dynamic_pointer_cast<VXPTextFieldTableViewCell>(
        tableView->dequeueReusableCellWithIdentifier(kAddBankFieldCellId, indexPath));
    cell->setLeftView(nullptr);
    cell->setRightView(nullptr);
    auto field = cell->textField();
    auto me = self<VXPAddBankInfoViewController>();
    field->addTarget(me, &VXPAddBankInfoViewController::editChangeAction, UIControlEventEditingChanged);
    field->addTarget(me, &VXPAddBankInfoViewController::didBeginEditAction, UIControlEventEditingDidBegin);
    field->addTarget(me, &VXPAddBankInfoViewController::didEndEditAction, UIControlEventEditingDidEnd);
    UIView_vxpObject::setVxp_object(field, make<VXPAddBankRowKey>(key));
    field->accessibilityIdentifier = "pay.card." + key;
    field->setEnabled(true);
    field->delegate = me;
    const std::string name = jsonString(row, "name"), placeholder = jsonString(row, "placeholder");
    if (!name.empty()) cell->leftLabel()->setText(name);
    field->placeholder = placeholder.empty() ? std::nullopt : std::optional<std::string>(placeholder);
    const auto rowLook = addBankRowLook(key);
    field->keyboardType = rowLook.keyboard;
    field->textAlignment = rowLook.alignment;
    if (key == "phone") {
        auto help = UIButton::buttonWithType(UIButtonTypeCustom);
        help->setFrame({{0, 0}, {25, 25}});
        help->setImage(UIImage_vxp::vxp_imageNamed("vxp_pay_doubt_orange"), UIControlStateNormal);
        help->addTarget(me, &VXPAddBankInfoViewController::showPhoneHelpView, UIControlEventTouchUpInside);
        cell->setRightView(help);
        field->setText(card->phone.value_or(""));
    } else if (key == "verificationCode") {
        cell->setRightView(timeButton());
        field->setText(smsCode);
    } else if (key == "name") {
        field->setEnabled(!isRetryBindBank);
        field->setText(card->name.value_or(""));
    } else if (key == "IDNum") {
        field->setEnabled(!isRetryBindBank);
        // The number shows masked until the student types a new one.
        field->setText(idNumChanged ? card->idNum.value_or("") : maskedIdNum());
    } else if (key == "period") {
        field->setText(card->periodDate.value_or(""));
    } else if (key == "cardCode") {
        field->setText(card->cardCode.value_or(""));
    } else {
        field->setText("");
    }
    return cell;
}

std::optional<CGFloat> VXPAddBankInfoViewController::tableView_heightForHeaderInSection(const Ref<UITableView>&, long section) {
    if (section == 0) return kAddBankFirstHeaderHeight;
    return cardInfo()->bankInfo && cardInfo()->bankInfo->isCredit() ? VXPAddBankCardHeaderView::kCreditHeight
                                                                    : VXPAddBankCardHeaderView::kDebitHeight;
}

Ref<UIView> VXPAddBankInfoViewController::tableView_viewForHeaderInSection(const Ref<UITableView>& tableView, long section) {
    if (section == 0) {
        auto header = make<UIView>();
        header->setBackgroundColor(VXPUIApperance::shareInstance()->backgroundColor);
        return header;
    }
    auto header = make<VXPAddBankCardHeaderView>(
        CGRect{{0, 0}, {tableView->bounds().size.width, *tableView_heightForHeaderInSection(tableView, section)}});
    return header;
}

std::optional<CGFloat> VXPAddBankInfoViewController::tableView_heightForFooterInSection(const Ref<UITableView>&, long) {
    return 0;
}

void VXPAddBankInfoViewController::tableView_didSelectRowAtIndexPath(const Ref<UITableView>& tableView,
                                                                     const NSIndexPath& indexPath) {
    if (indexPath.section != 0 || indexPath.row != 0 || isRetryBindBank) return;
    tableView->deselectRowAtIndexPath(indexPath, true);
    Weak<VXPAddBankInfoViewController> weakSelf = self<VXPAddBankInfoViewController>();
    VXPViewControllerManager::toBankListViewWithNavi(navigationController(), orderInfo,
                                                     [weakSelf](const Ref<VXPBankInfoModel>& bank) {
                                                         auto page = weakSelf.lock();
                                                         if (!page) return;
                                                         page->cardInfo()->bankInfo = bank;
                                                         page->tableView()->reloadData();
                                                     });
}

std::string VXPAddBankInfoViewController::rowKeyOf(const Ref<UITextField>& field) {
    auto key = std::dynamic_pointer_cast<VXPAddBankRowKey>(UIView_vxpObject::vxp_object(field));
    return key ? key->key : std::string();
}

void VXPAddBankInfoViewController::editChangeAction(const Ref<UITextField>& field) {
    const std::string key = rowKeyOf(field), text = field->text();
    auto card = cardInfo();
    if (key == "phone") card->phone = text;
    else if (key == "name") card->name = text;
    else if (key == "IDNum") {
        card->idNum = text;
        idNumChanged = true;
    } else if (key == "period") card->periodDate = text;
    else if (key == "cardCode") card->cardCode = text;
    else if (key == "verificationCode") smsCode = text;
}

void VXPAddBankInfoViewController::didBeginEditAction(const Ref<UITextField>& field) {
    // The mask is not edited: a whole new number is typed in its place.
    if (rowKeyOf(field) == "IDNum" && !idNumChanged) field->setText("");
}

void VXPAddBankInfoViewController::didEndEditAction(const Ref<UITextField>& field) {
    if (rowKeyOf(field) == "IDNum" && !idNumChanged) field->setText(maskedIdNum());
}

bool VXPAddBankInfoViewController::textFieldShouldReturn(const Ref<UITextField>& field) {
    field->resignFirstResponder();
    return true;
}

void VXPAddBankInfoViewController::getSmsCodeAction() {
    HUDView_vxp::vxp_showLoading("正在发送", view());
    Weak<VXPAddBankInfoViewController> weakSelf = self<VXPAddBankInfoViewController>();
    VXPPayWrapper::getBankPayVerify(
        orderInfo, cardInfo(),
        [weakSelf](const std::optional<std::string>& third, const std::optional<std::string>& token, const Ref<VXPError>& error) {
            auto page = weakSelf.lock();
            if (!page) return;
            if (error) return HUDView_vxp::vxp_showErrorThenHide(error->reason, page->view());
            page->timeButton()->startTimeDown();
            page->thirdType = third;
            page->bankToken = token;
            HUDView_vxp::vxp_showSuccessThenHide("验证码已发送至" + page->cardInfo()->phone.value_or("") + "， 5分钟内有效",
                                                 page->view());
        });
}

void VXPAddBankInfoViewController::payAction() {
    view()->endEditing(true);
    if (!agressProtocol) return HUDView_vxp::vxp_showMessageThenHide("请先同意用户协议", view());
    HUDView_vxp::vxp_showLoading("正在支付", view());
    Weak<VXPAddBankInfoViewController> weakSelf = self<VXPAddBankInfoViewController>();
    VXPPayWrapper::payWithCardInfo(
        cardInfo(), orderInfo, smsCode, thirdType, bankToken, [weakSelf](const Ref<VXPPayResultModel>& result) {
            auto page = weakSelf.lock();
            if (!page || !result) return;
            auto error = result->error();
            HUDView_vxp::vxp_closeLoadingView(page->view());
            // A refused input: the student stays on the form with the reason.
            if (error && error->code == VXPErrorCodeParameter)
                return HUDView_vxp::vxp_showMessageThenHide(error->reason, page->view());
            result->orderInfo = page->orderInfo;
            if (error) VXPViewControllerManager::toPayFailViewWithResulModel(result, page->navigationController());
            else VXPViewControllerManager::toPaySucViewWithResulModel(result, page->navigationController());
        });
}

void VXPAddBankInfoViewController::agressAction() {
    agressProtocol = !agressProtocol;
    footer_->agressButton->setSelected(agressProtocol);
}

void VXPAddBankInfoViewController::showProtocolAction() {
    VXPViewControllerManager::toUserProtocolViewWithNavi(navigationController());
}

void VXPAddBankInfoViewController::callAction() { VXPSystemInvokeManager::call(VXPServiceCallView::servicePhone()); }

void VXPAddBankInfoViewController::showPhoneHelpView() {
    view()->endEditing(true);
    VXPViewControllerManager::showAlertWithTitle(
        "收不到短信验证码，可能是以下原因：",
        "1、获取验证码频率过于频繁，请稍后再试。\n"
        "2、如更换了银行卡预留手机号码，请登录pc端“钱包管理－我的银行卡”界面解绑后重新绑卡。\n"
        "3、请查看短信是否被手机安全软件拦截。\n"
        "4、短信网关拥堵或出现异常也有可能无法接收到短信，建议稍后再尝试。",
        std::string("确定"));
}
