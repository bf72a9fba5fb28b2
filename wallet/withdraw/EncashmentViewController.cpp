/*
 * Builds the withdrawal form in code, checks the typed amount and hands it to the pay-password
 * step. A tap on the confirm button runs the checks; an amount that passes goes to the password
 * screen, or first to phone validation when no pay password is recorded. The password screen
 * reports back through its delegate call, and the action number in it decides between the success
 * screen and a further password entry. The text field stays the one source of the amount, read
 * again at each step, while card and account are shared references that may be null.
 */
#include "wallet/withdraw/EncashmentViewController.h"

#include "app/Base/UserDefaultTool.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "ui/base/hud/HUDView.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/widgets/categories/UIImage+utils.h"
#include "wallet/common/WalletForm.h"
#include "wallet/password/ValidatePhoneNumViewController.h"
#include "wallet/withdraw/BindingCardViewController.h"
#include "wallet/withdraw/EncashmentSuccessViewController.h"

using namespace WalletForm;
using namespace UIColor_VXCommon;

namespace {
const char* const kEncashNotice =
    "严禁利用平台进行信用卡套现，一经发现非法行为，将交至有关部门处理。工作日20:00前提现，"
    "平均当日到账，其余情形预计3-5个工作日到账，遇节假日有相应延迟。";

// Gives an empty string when no user is stored or the user has no mobile, so callers need no null
// check.
std::string storedMobile() {
    auto user = UserDefaultTool::shareInstance()->getUserInfoDic();
    return user && user->mobile ? *user->mobile : "";
}
}  // namespace

void EncashmentViewController::viewDidLoad() {
    ScrollableBaseViewController::viewDidLoad();
    auto me = self<EncashmentViewController>();
    setTitle("提现");
    setEnableBackButton(true);
    view()->setBackgroundColor(hex(0xF8F8F9));
    const CGSize size = view()->bounds().size;
    const CGFloat w = size.width;
    scrollView = make<UIScrollView>(CGRectMake(0, kNavBarHeight, w, size.height - kNavBarHeight));
    scrollView->setContentSize({w, 230});
    view()->addSubview(scrollView);

    // Positions below are added up by hand: the card row runs from 44.5 to 88.5, its hairline ends
    // at 89, the amount row ends at 133, and the button starts at 143.5, 10 points under the last
    // hairline. Changing one height means shifting what follows.
    auto notice = label({0, 0, w, 34}, "为保证你的账号资金安全，只能提现到本人的储蓄卡", 12, 0xFF9830);
    notice->textAlignment = NSTextAlignmentCenter;
    notice->setBackgroundColor(hex(0xFFFBEF));
    scrollView->addSubview(notice);
    auto noticeLine = make<UIView>(CGRectMake(0, 33, w, 1));
    noticeLine->setBackgroundColor(hex(0xFF9830));
    scrollView->addSubview(noticeLine);

    scrollView->addSubview(hairline({0, 44, w, 0.5}));
    bankNameField = UIButton::buttonWithType(UIButtonTypeCustom);
    bankNameField->setFrame({0, 44.5, w, 44});
    // Solid images serve as backgrounds because a button can switch images by state, which gives
    // the row its grey look while pressed.
    bankNameField->setBackgroundImage(UIImage_utils::imageWithColor(UIColor::whiteColor()), UIControlStateNormal);
    bankNameField->setBackgroundImage(UIImage_utils::imageWithColor(UIColor::colorWithWhite(0.7, 1)), UIControlStateHighlighted);
    bankNameField->addTarget(me, &EncashmentViewController::cardAction, UIControlEventTouchUpInside);
    auto cardTitle = label({0, 0, 80, 44}, "    银行卡", 14, 0x333333);
    // The caption, the card label and the arrow lie on top of the button. With interaction off
    // they let the touch through, so a tap anywhere on the row reaches cardAction.
    cardTitle->userInteractionEnabled = false;
    bankNameField->addSubview(cardTitle);
    const std::string number = card && card->card_num ? *card->card_num : "";
    // The width of w - 110 starts at 80 and ends at w - 30, leaving 5 points before the arrow at w
    // - 25.
    bankNameLabel =
        label({80, 0, w - 110, 44}, (card && card->bank_name ? *card->bank_name : "") + " 尾号" + cardTail(number), 14, 0x437CBE);
    bankNameLabel->userInteractionEnabled = false;
    bankNameField->addSubview(bankNameLabel);
    auto arrow = make<UIImageView>(UIImage::imageNamed("ic_arrow_gray.png"));
    arrow->setFrame({w - 25, 16, 7, 12});
    arrow->userInteractionEnabled = false;
    bankNameField->addSubview(arrow);
    scrollView->addSubview(bankNameField);

    scrollView->addSubview(hairline({0, 88.5, w, 0.5}));
    auto amountRow = make<UIView>(CGRectMake(0, 89, w, 44));
    amountRow->setBackgroundColor(UIColor::whiteColor());
    numberField = make<UITextField>(CGRectMake(0, 0, w, 44));
    numberField->leftView = label({0, 0, 80, 44}, "    金额", 14, 0x333333);
    // A text field does not show its left view by default, so without this mode the caption would
    // be missing.
    numberField->leftViewMode = UITextFieldViewModeAlways;
    numberField->font = UIFont::systemFontOfSize(14);
    numberField->keyboardType = UIKeyboardTypeDecimalPad;
    numberField->clearButtonMode = UITextFieldViewModeWhileEditing;
    if (account && account->balance) numberField->placeholder = "可提现" + *account->balance + "元";
    numberField->delegate = std::static_pointer_cast<UITextFieldDelegate>(me);
    numberField->accessibilityIdentifier = "wallet.encash.amount";
    // The delegate is asked before the text changes, so the button state hangs on this event,
    // which comes after the change.
    numberField->addTarget(me, &EncashmentViewController::amountChanged, UIControlEventEditingChanged);
    amountRow->addSubview(numberField);
    scrollView->addSubview(amountRow);
    scrollView->addSubview(hairline({0, 133, w, 0.5}));

    nextBtn = orangeButton("确定", {10, 143.5, w - 20, 44}, 4);
    nextBtn->addTarget(me, &EncashmentViewController::nextAction, UIControlEventTouchUpInside);
    scrollView->addSubview(nextBtn);
    auto prompt = make<UIImageView>(UIImage::imageNamed("ic_prompt"));
    prompt->setFrame({10, CGRectGetMaxY(nextBtn->frame()) + 8, 14, 14});
    scrollView->addSubview(prompt);
    infoLabel = make<UILabel>(CGRectMake(30, CGRectGetMaxY(nextBtn->frame()) + 8, w - 40, 30));
    infoLabel->setFont(UIFont::systemFontOfSize(12));
    infoLabel->textColor = vx_grey_600();
    infoLabel->setNumberOfLines(0);
    infoLabel->setText(account && account->info ? *account->info : "");
    infoLabel->sizeToFit();
    scrollView->addSubview(infoLabel);
    auto rules = make<UILabel>(CGRectMake(30, infoLabel->frame().origin.y + 30, w - 40, 0));
    rules->setFont(UIFont::systemFontOfSize(10));
    rules->textColor = vx_grey_400();
    rules->setNumberOfLines(0);
    rules->setText(kEncashNotice);
    CGRect f = rules->frame();
    // The label starts with height 0; the text is measured at the fixed width with practically
    // unlimited height, and the result becomes the frame's height.
    f.size.height = rules->sizeThatFits({w - 40, 1e6}).height;
    rules->setFrame(f);
    scrollView->addSubview(rules);
}

// The binding and password screens of the way here go, so back leads to the wallet.
void EncashmentViewController::viewWillAppear(bool animated) {
    ScrollableBaseViewController::viewWillAppear(animated);
    // Runs on each appearance, not once at load, so the stack is also tidied when this screen
    // shows again after another one.
    removeFromStack(navigationController(), this,
                    {"TheExtractionOfCashViewController", "BindingBankCardViewController", "BindingCardViewController",
                     "SetPasswordViewController", "ValidatePhoneNumViewController", "EncashmentViewController"});
}

// The checks run in order and the first failure gives the message: balance, then range, then the
// week's count. With a balance of 500, a range of 10 to 200 and an amount of 300, the balance
// check passes and the range message is returned. Both ends of the range are allowed.
std::optional<std::string> EncashmentViewController::refusal(const std::string& amount) const {
    const double a = leadingAmount(amount);
    // A missing account or balance counts as 0, which the next line refuses whatever the amount.
    const double b = account && account->balance ? leadingAmount(*account->balance) : 0;
    if (b == 0 || b < a) return "账户余额不足提现";
    const std::string low = account && account->min_money ? *account->min_money : "";
    const std::string high = account && account->max_money ? *account->max_money : "";
    if (a < leadingAmount(low) || a > leadingAmount(high)) return "单笔提现金额在" + low + "-" + high + "之间";
    if (!account || account->available_withdraw_count == 0) return "本周已经无法提现了,已经达到最大提现次数！";
    return std::nullopt;
}

void EncashmentViewController::nextAction() {
    const std::string amount = numberField->text();
    if (auto refused = refusal(amount)) {
        numberField->resignFirstResponder();
        HUDView::showError(*refused, view());
        return;
    }
    auto nav = navigationController();
    if (!nav) return;
    // The stored flag picks the route; setPasswordSuccessWithAction sets it once a password has
    // been made, so later withdrawals go straight to the password screen.
    if (UserDefaultTool::shareInstance()->getIsHavePayPwd()) {
        auto password = passwordScreen();
        password->mobileNum = storedMobile();
        nav->pushViewController(password, true);
        return;
    }
    auto check = make<ValidatePhoneNumViewController>();
    check->type = 1;
    check->mobileNum = storedMobile();
    check->parentVC = self<EncashmentViewController>();
    nav->pushViewController(check, true);
}

// Each call makes a new screen with the field's text at that moment and this object as delegate.
// The mobile number is left to the caller.
Ref<SetPasswordViewController> EncashmentViewController::passwordScreen() {
    auto password = make<SetPasswordViewController>();
    password->action = 1;
    password->isEncash = true;
    password->money = numberField->text();
    password->card_id = card && card->card_id ? *card->card_id : "";
    password->delegate = std::static_pointer_cast<SetPasswordViewControllerDelegate>(self<EncashmentViewController>());
    return password;
}

void EncashmentViewController::setPasswordSuccessWithAction(int32_t action, const Ref<SetPasswordViewController>& vc) {
    // The stack is taken from the reporting screen; if that screen is null or in no stack, nothing
    // is pushed and the flag stays as it was.
    auto nav = vc ? vc->navigationController() : nullptr;
    if (!nav) return;
    // Action 1, the value passwordScreen sets, ends in the success screen. Action 0 records the
    // password and opens a fresh screen to enter it.
    if (action != 0) {
        auto done = make<EncashmentSuccessViewController>();
        done->cashNum = numberField->text();
        done->card = card;
        nav->pushViewController(done, true);
        return;
    }
    UserDefaultTool::shareInstance()->setIsHavePayPwd(true);
    auto password = passwordScreen();
    password->isEncashFromSetToEnter = true;
    nav->pushViewController(password, true);
}

void EncashmentViewController::cardAction() {
    auto screen = make<BindingCardViewController>();
    screen->account = account;
    screen->setCard(card);
    if (auto nav = navigationController()) nav->pushViewController(screen, true);
}

// Only emptiness is tested here; whether the amount is acceptable is left to refusal at the tap.
void EncashmentViewController::amountChanged(const Ref<UITextField>&) { nextBtn->setEnabled(!numberField->text().empty()); }

bool EncashmentViewController::textField_shouldChangeCharactersInRange_replacementString(const Ref<UITextField>&, NSRange range,
                                                                                         const std::string&) {
    // Tests where the edit starts: position 10 passes, 11 is refused, so typing at the end stops
    // at 11 characters.
    return range.location < kAmountCap;
}

void EncashmentViewController::textFieldDidBeginEditing(const Ref<UITextField>& field) {
    ScrollableBaseViewController::textFieldDidBeginEditing(field);
    if (field != numberField) return;
    // Set after the base call, so that the confirm button below the field is what gets moved into
    // view.
    firstResponse = nextBtn;
    viewMoveTo(nextBtn, true);
}
