#include "wallet/bindcard/TheExtractionOfCashViewController.h"

#include <algorithm>

#include "app/Base/UserDefaultTool.h"
#include "network/api/APIClient+Contacts.h"
#include "network/core/NetTool.h"
#include "platform/foundation/NSURL.h"
#include "platform/uikit/text/NSAttributedString.h"
#include "platform/uikit/text/TextUTF16.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/events/UITapGestureRecognizer.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/editing/UIKeyboard.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/UIWindow.h"
#include "ui/base/hud/CustomProgressHUD.h"
#include "ui/base/hud/HUDView.h"
#include "ui/widgets/categories/UIImage+utils.h"
#include "ui/widgets/categories/UITextField+utils.h"
#include "wallet/common/WalletForm.h"
#include "wallet/withdraw/EncashmentViewController.h"

using namespace WalletForm;

namespace {
constexpr CGFloat kCardFormHeight = 580;
const char* const kCardFormPhoneNotice =
    "银行预留的手机号是办理该银行卡时所填写的手机号码。没有预留、手机号忘记或者已停用，请联系银行客服更新处理";
const char* const kCardFormChargeNotice =
    "为了验证银行卡的有效性，绑卡时将从你的银行卡中扣除0.01元,绑卡成功后自动返还到你的平台账户，不会造成你的损失 ";
const char* const kCardFormVerifiedNotice = "您已通过实名认证，请确认与当前银行卡户主姓名一致";

Json cardFormValue(const std::string& text) { return text.empty() ? Json() : Json(text); }
}  // namespace

std::string TheExtractionOfCashViewController::maskedIdNumber(const std::string& number, bool passport) {
    const std::u16string units = TextUTF16::fromUTF8(number);
    const unsigned long keep = passport ? 1 : 4;
    if (units.size() < (passport ? 3u : 9u)) return number;
    std::u16string out = units;
    for (unsigned long i = keep; i + keep < units.size(); ++i) out[i] = u'*';
    return TextUTF16::toUTF8(out);
}

std::string TheExtractionOfCashViewController::groupedNumber(const std::string& number) {
    std::string out;
    for (size_t i = 0; i < number.size(); ++i) {
        if (i > 0 && i % 4 == 0) out += ' ';
        out += number[i];
    }
    return out;
}

Ref<UITextField> TheExtractionOfCashViewController::boxField(const Ref<UIView>& box, CGFloat y, const std::string& title,
                                                             const std::string& placeholder, CGFloat right) {
    const CGFloat w = box->bounds().size.width;
    box->addSubview(label({10, y, 70, 44}, title, 15, 0x333333));
    auto field = make<UITextField>(CGRectMake(80, y, w - 90 - right, 44));
    field->placeholder = placeholder;
    field->font = UIFont::systemFontOfSize(15);
    field->textColor = hex(0x333333);
    field->delegate = std::static_pointer_cast<UITextFieldDelegate>(self<TheExtractionOfCashViewController>());
    field->addTarget(self<TheExtractionOfCashViewController>(), &TheExtractionOfCashViewController::fieldChanged,
                     UIControlEventEditingChanged);
    box->addSubview(field);
    return field;
}

void TheExtractionOfCashViewController::viewDidLoad() {
    ScrollableBaseViewController::viewDidLoad();
    auto me = self<TheExtractionOfCashViewController>();
    setTitle("绑定银行卡");
    setEnableBackButton(true);
    view()->setBackgroundColor(UIColor::whiteColor());
    const CGSize size = view()->bounds().size;
    const CGFloat w = size.width;
    scrollView = make<UIScrollView>(CGRectMake(0, kNavBarHeight, w, size.height - kNavBarHeight));
    scrollView->setContentSize({w, kCardFormHeight});
    scrollView->setBackgroundColor(UIColor::whiteColor());
    view()->addSubview(scrollView);
    scrollView->addGestureRecognizer(make<UITapGestureRecognizer>(me, &TheExtractionOfCashViewController::endEditingAction));

    auto header = make<UIView>(CGRectMake(0, 0, w, 33));
    header->setBackgroundColor(hex(0xFFFBEC));
    header->addSubview(label({10, 8, w - 20, 17}, "为保护你的账号资金安全，只能提现到本人的储蓄卡", 12, 0xFA6500));
    auto headerLine = make<UIView>(CGRectMake(0, 32.5, w, 0.5));
    headerLine->setBackgroundColor(hex(0xF7CD78));
    header->addSubview(headerLine);
    scrollView->addSubview(header);

    // Bank and card.
    auto icon = make<UIImageView>(CGRectMake(20, 48, 30, 30));
    loadBankIcon(icon, bankIconUrl, 1);
    scrollView->addSubview(icon);
    auto bankLabel = make<UILabel>(CGRectMake(60, 44, w - 80, 20));
    const std::string bankText = bankName + "(储蓄卡)";
    auto attributed = make<NSMutableAttributedString>(bankText);
    const unsigned long total = TextUTF16::length(bankText);
    TextAttributes nameStyle;
    nameStyle.font = UIFont::fontWithName("Helvetica-Bold", 15);
    nameStyle.foregroundColor = hex(0x333333);
    attributed->setAttributes(nameStyle, NSRange{0, total - 5});
    TextAttributes kindStyle;
    kindStyle.font = UIFont::systemFontOfSize(12);
    kindStyle.foregroundColor = hex(0x9C9C9C);
    attributed->setAttributes(kindStyle, NSRange{total - 5, 5});
    bankLabel->setAttributedText(attributed);
    scrollView->addSubview(bankLabel);
    scrollView->addSubview(label({60, 64, w - 80, 16}, groupedNumber(bankCardNumber), 12, 0x333333));
    CGFloat y = 90;
    scrollView->addSubview(
        label({type == 0 ? 10.0 : 20.0, y, w - 30, 16}, type == 0 ? "请填写银行预留信息" : "银行预留信息", 12, 0x9C9C9C));
    y += 16 + 10;

    // The holder.
    if (type == 0) {
        auto box = whiteBox({10, y, w - 20, 88}, 2);
        nameField = boxField(box, 0, "姓名", "请输入持卡人姓名", 0);
        box->addSubview(hairline({0, 44, w - 20, 0.5}));
        idField = boxField(box, 44, "身份证", "请输入身份证号", 0);
        scrollView->addSubview(box);
        y += 88 + 6;
        auto prompt = make<UIImageView>(UIImage::imageNamed("ic_prompt.png"));
        prompt->setFrame({10, y + 2, 14, 14});
        scrollView->addSubview(prompt);
        scrollView->addSubview(label({30, y, w - 40, 18}, "后续只能提现到该持卡人的银行卡", 13, 0x4F70D3));
        y += 18;
    } else {
        scrollView->addSubview(label({20, y, 60, 22}, "姓名", 15, 0x333333));
        scrollView->addSubview(label({80, y, w - 100, 22}, studentName, 15, 0x333333));
        y += 26;
        scrollView->addSubview(label({20, y, 60, 22}, isPasstPord ? "护照" : "身份证", 15, 0x333333));
        scrollView->addSubview(label({80, y, w - 100, 22}, maskedIdNumber(idNumber, isPasstPord), 15, 0x333333));
        y += 22;
    }
    y += 10;

    // The branch city: the whole row opens the picker.
    cityBtn = UIButton::buttonWithType(UIButtonTypeCustom);
    cityBtn->setFrame({10, y, w - 20, 45});
    cityBtn->setBackgroundColor(UIColor::whiteColor());
    cityBtn->layer()->borderWidth = 0.5;
    cityBtn->layer()->borderColor = hex(0xE5E5E5);
    cityBtn->layer()->cornerRadius = 2;
    cityBtn->accessibilityIdentifier = "wallet.bindCard.city";
    cityBtn->addTarget(me, &TheExtractionOfCashViewController::cityAction, UIControlEventTouchUpInside);
    auto cityTitle = label({10, 0, 80, 45}, "开户行地区", 15, 0x333333);
    cityTitle->userInteractionEnabled = false;
    cityBtn->addSubview(cityTitle);
    cityField = make<UITextField>(CGRectMake(95, 0, w - 20 - 95 - 30, 45));
    cityField->placeholder = "请选择开户行所在城市";
    cityField->font = UIFont::systemFontOfSize(15);
    cityField->textColor = hex(0x333333);
    cityField->userInteractionEnabled = false;
    cityBtn->addSubview(cityField);
    auto arrow = make<UIImageView>(UIImage::imageNamed("ic_arrow_gary_small.png"));
    arrow->setFrame({w - 20 - 25, 15, 15, 15});
    arrow->userInteractionEnabled = false;
    cityBtn->addSubview(arrow);
    scrollView->addSubview(cityBtn);
    y += 45 + 10;

    // The reserved phone and its SMS code.
    if (hasPhoneBox()) {
        auto box = whiteBox({10, y, w - 20, 88}, 2);
        phoneField = boxField(box, 0, "手机号", "请输入银行预留手机", 30);
        phoneField->keyboardType = UIKeyboardTypePhonePad;
        phoneField->accessibilityIdentifier = "wallet.bindCard.phone";
        phoneBtn = UIButton::buttonWithType(UIButtonTypeCustom);
        phoneBtn->setFrame({w - 20 - 30, 12, 20, 20});
        phoneBtn->setImage(UIImage::imageNamed("ic_doubt.png"), UIControlStateNormal);
        phoneBtn->addTarget(me, &TheExtractionOfCashViewController::phoneNoticeAction, UIControlEventTouchUpInside);
        box->addSubview(phoneBtn);
        box->addSubview(hairline({0, 44, w - 20, 0.5}));
        codeField = boxField(box, 44, "验证码", "请输入短信验证码", 90);
        codeField->keyboardType = UIKeyboardTypePhonePad;
        codeField->accessibilityIdentifier = "wallet.bindCard.code";
        codeBtn = codeButton({w - 20 - 90, 51, 80, 30});
        codeBtn->titleLabel()->lineBreakMode = NSLineBreakByWordWrapping;  // the count takes two lines
        codeBtn->setEnabled(false);
        codeBtn->addTarget(me, &TheExtractionOfCashViewController::codeAction, UIControlEventTouchUpInside);
        box->addSubview(codeBtn);
        countdown = make<ResendCountdown>(codeBtn, "  %d秒后\n重新获取", "  %d秒后\n重新获取", "获取验证码");
        scrollView->addSubview(box);
        y += 88 + 10;
    }

    auto prompt = make<UIImageView>(UIImage::imageNamed("ic_prompt.png"));
    prompt->setFrame({10, y + 2, 14, 14});
    scrollView->addSubview(prompt);
    auto promptLabel = label({30, y, w - 40, 0}, hasPhoneBox() ? kCardFormChargeNotice : kCardFormVerifiedNotice, 12, 0x4F70D3);
    promptLabel->setNumberOfLines(hasPhoneBox() ? 0 : 2);
    CGRect promptFrame = promptLabel->frame();
    promptFrame.size.height = promptLabel->sizeThatFits({w - 40, 1e6}).height;
    promptLabel->setFrame(promptFrame);
    scrollView->addSubview(promptLabel);
    y = CGRectGetMaxY(promptFrame) + 20;

    bindBtn = UIButton::buttonWithType(UIButtonTypeCustom);
    bindBtn->setFrame({10, y, w - 20, 45});
    bindBtn->setBackgroundImage(UIImage_utils::imageWithColor(hex(0xFD860B)), UIControlStateNormal);
    bindBtn->setTitle("绑定", UIControlStateNormal);
    bindBtn->setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
    bindBtn->titleLabel()->setFont(UIFont::systemFontOfSize(15));
    bindBtn->layer()->cornerRadius = 2;
    bindBtn->setClipsToBounds(true);
    bindBtn->setEnabled(false);
    bindBtn->addTarget(me, &TheExtractionOfCashViewController::bindAction, UIControlEventTouchUpInside);
    scrollView->addSubview(bindBtn);
    y += 45 + 30;

    // "绑卡有问题？拨打" and the service number, centred as a pair.
    const std::string number = jsonText(UserDefaultTool::shareInstance()->appInfo(), "phone");
    auto ask = label({0, y, 0, 20}, "绑卡有问题？拨打", 13, 0x333333);
    ask->sizeToFit();
    auto call = UIButton::buttonWithType(UIButtonTypeCustom);
    call->setTitle(number, UIControlStateNormal);
    call->setTitleColor(hex(0x206BCF), UIControlStateNormal);
    call->titleLabel()->setFont(UIFont::systemFontOfSize(13));
    call->sizeToFit();
    call->addTarget(me, &TheExtractionOfCashViewController::callAction, UIControlEventTouchUpInside);
    const CGFloat askW = ask->frame().size.width, callW = call->frame().size.width;
    const CGFloat left = (w - askW - callW) / 2;
    ask->setFrame({left, y, askW, 20});
    call->setFrame({left + askW, y, callW, 20});
    scrollView->addSubview(ask);
    scrollView->addSubview(call);
}

std::string TheExtractionOfCashViewController::ownerName() const { return type == 0 ? nameField->text() : studentName; }
std::string TheExtractionOfCashViewController::ownerId() const { return type == 0 ? idField->text() : idNumber; }

void TheExtractionOfCashViewController::endEditingAction() { view()->endEditing(true); }

void TheExtractionOfCashViewController::showNotice(const std::string& text) {
    bindingPopView = make<BankNoticePopView>(text, std::string("知道了"));
    bindingPopView->show();
}

void TheExtractionOfCashViewController::phoneNoticeAction() {
    view()->endEditing(true);
    phonePopView = make<BankNoticePopView>(kCardFormPhoneNotice, std::string("知道了"));
    phonePopView->show();
}

void TheExtractionOfCashViewController::cityAction() {
    view()->endEditing(true);
    auto picker = make<SelectBankCityViewController>();
    picker->setDelegate(std::static_pointer_cast<SelectBankCityDelegate>(self<TheExtractionOfCashViewController>()));
    if (auto nav = navigationController()) nav->pushViewController(picker, true);
}

void TheExtractionOfCashViewController::selectedCityName(const Ref<ProvinceModel>& province, long index) {
    if (!province || index < 0 || static_cast<size_t>(index) >= province->childs.size()) return;
    const auto& city = province->childs[index];
    cityRegion = province->province_id.value_or("") + "_" + std::to_string(city->city_id);
    cityField->setText(province->name.value_or("") + "_" + city->name.value_or(""));
    if (type == 2 || (type == 1 && isPasstPord)) bindBtn->setEnabled(!cityField->text().empty());
}

std::optional<std::string> TheExtractionOfCashViewController::focusRefusal(const Ref<UITextField>& field) const {
    if (field == idField && nameField && nameField->text().empty()) return "姓名不能为空！";
    if (field == phoneField) {
        if (type == 0 && idField->text().empty()) return "身份证号码不能为空！";
        if (cityField->text().empty()) return "开户行地区不能为空！";
    }
    if (field == codeField && phoneField->text().empty()) return "电话号码不能为空！";
    return std::nullopt;
}

bool TheExtractionOfCashViewController::textFieldShouldBeginEditing(const Ref<UITextField>& field) {
    if (auto refused = focusRefusal(field)) {
        view()->endEditing(true);
        HUDView::showMessage(*refused, view());
        return false;
    }
    return true;
}

// The phone and code fields keep "绑定" in sight above the keyboard, once the keyboard is up
// (moving between the two fields keeps it up and tells nothing).
void TheExtractionOfCashViewController::textFieldDidBeginEditing(const Ref<UITextField>& field) {
    ScrollableBaseViewController::textFieldDidBeginEditing(field);
    if (field != phoneField && field != codeField) return;
    firstResponse = bindBtn;
    Weak<TheExtractionOfCashViewController> weak = weakSelf<TheExtractionOfCashViewController>();
    dispatch_after(dispatch_time(DISPATCH_TIME_NOW, static_cast<int64_t>((UIKeyboard::kAnimationDuration + 0.05) * NSEC_PER_SEC)),
                   dispatch_get_main_queue(), [weak] {
                       if (auto me = weak.lock()) me->keepBindInSight();
                   });
}

void TheExtractionOfCashViewController::keepBindInSight() {
    auto keyboard = UIKeyboard::shared();
    auto window = view()->window();
    if (!keyboard->isVisible() || !window || !scrollView) return;
    const CGFloat keyboardTop = keyboard->frame().origin.y;
    const CGFloat visibleBottom = scrollView->convertPointFromView({0, keyboardTop}, window).y;
    const CGFloat need = CGRectGetMaxY(bindBtn->frame()) + 10 - visibleBottom;
    if (need <= 0) return;
    UIEdgeInsets inset = scrollView->contentInset();
    const CGFloat covered =
        scrollView->convertPointToView({0, scrollView->contentOffset().y + scrollView->bounds().size.height}, window).y -
        keyboardTop;
    if (inset.bottom < covered) {
        inset.bottom = covered;
        scrollView->setContentInset(inset);
    }
    CGPoint offset = scrollView->contentOffset();
    offset.y += need;
    scrollView->setContentOffset(offset, true);
}

bool TheExtractionOfCashViewController::textField_shouldChangeCharactersInRange_replacementString(const Ref<UITextField>&,
                                                                                                  NSRange,
                                                                                                  const std::string& string) {
    lineBreak_ = string == "\n";
    return true;
}

bool TheExtractionOfCashViewController::textFieldShouldReturn(const Ref<UITextField>&) {
    view()->endEditing(true);
    return true;
}

void TheExtractionOfCashViewController::fieldChanged(const Ref<UITextField>& field) {
    const long cap = field == nameField ? kNameCap : field == idField ? kIdCap : field == phoneField ? kPhoneCap : kCodeCap;
    Weak<UITextField> weakField = field;
    UITextField_utils::setTextFieldLimitNumber(
        field, cap, [](long) {},
        [weakField] {
            if (auto f = weakField.lock()) f->resignFirstResponder();
        });
    if (lineBreak_) return;
    if (field == phoneField && !(countdown && countdown->isRunning())) codeBtn->setEnabled(!field->text().empty());
    if (field == codeField) {
        const bool may = isPasstPord || type == 2 || !orderId.empty();
        bindBtn->setEnabled(!field->text().empty() && may);
    }
}

void TheExtractionOfCashViewController::codeAction() {
    codeBtn->userInteractionEnabled = false;
    Weak<TheExtractionOfCashViewController> weak = weakSelf<TheExtractionOfCashViewController>();
    APIClient::networkAccountSendBankSmsVerifyWithOwner_name(
        cardFormValue(ownerName()), cardFormValue(phoneField->text()), cardFormValue(ownerId()), cardFormValue(bankCardNumber),
        cardFormValue(code), cardFormValue(cityRegion),
        [weak](const Ref<Response>& response, const Json&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            me->codeBtn->userInteractionEnabled = true;
            if (response->code != ResponseCodeSuccess) {
                me->codeBtn->setEnabled(true);
                me->showNotice(response->message);
                return;
            }
            me->resultDic = response->result;
            const Json& additional = jsonObject(response->result, "bank_verify_additional");
            me->additonDic = additional.is_object() ? additional : Json::object();
            me->orderId = jsonText(me->additonDic, "id");
            me->codeBtn->setEnabled(false);
            me->countdown->start();
        },
        [weak](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            me->codeBtn->userInteractionEnabled = true;
            me->codeBtn->setEnabled(true);
            HUDView::showError("获取验证码失败，请稍候重试", me->view());
        });
}

void TheExtractionOfCashViewController::bindAction() {
    view()->endEditing(true);
    make<BankNoticePopView>(kCardFormChargeNotice,
                            std::static_pointer_cast<BankNoticePopViewDelegate>(self<TheExtractionOfCashViewController>()))
        ->show();
}

void TheExtractionOfCashViewController::sureButtonAction(const Ref<BankNoticePopView>&) {
    view()->endEditing(true);
    CustomProgressHUD::showInView(view());
    const bool sms = hasPhoneBox();
    const std::string owner = ownerName();
    Weak<TheExtractionOfCashViewController> weak = weakSelf<TheExtractionOfCashViewController>();
    APIClient::networkAccountAddBankWithOwner_name(
        owner, sms ? phoneField->text() : "", ownerId(), bankCardNumber, code, cityRegion, sms ? codeField->text() : "",
        sms ? orderId : "",
        [weak, owner](const Ref<Response>& response, const Json&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            CustomProgressHUD::hideViewForView(me->view());
            if (response->code != ResponseCodeSuccess) {
                me->showNotice(response->message);
                return;
            }
            HUDView::showSuccess(response->message, me->view()->window());
            auto card = make<CardInfo>();
            card->card_owner_name = owner;
            card->card_id = jsonText(response->result, "data_bank_id");
            card->bank_name = me->bankName;
            card->card_num = me->bankCardNumber;
            card->bank_no = me->code;
            card->region = me->cityRegion;
            me->card = card;
            auto encash = make<EncashmentViewController>();
            encash->account = me->accountModel;
            encash->card = card;
            encash->hidesBottomBarWhenPushed = true;
            if (auto nav = me->navigationController()) nav->pushViewController(encash, true);
        },
        [weak](const Ref<NSError>& error, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            CustomProgressHUD::hideViewForView(me->view());
            NetTool::handleAFHttpNetworkError(error);
        });
}

void TheExtractionOfCashViewController::callAction() {
    std::string number = jsonText(UserDefaultTool::shareInstance()->appInfo(), "phone");
    number.erase(std::remove(number.begin(), number.end(), ' '), number.end());
    UIApplication::sharedApplication()->openURL("tel://" + number);
}
