#include "pay/sdk/newcard/VXPBankNumViewController.h"

#include "foundation/kit/categories/UIImage+VXCKUitls.h"
#include "pay/sdk/cashier/VXPServiceCallView.h"
#include "pay/sdk/cashier/VXPSystemInvokeManager.h"
#include "pay/sdk/flow/VXPViewControllerManager.h"
#include "pay/sdk/ui/UIViewController+vxp.h"
#include "pay/sdk/ui/VXPUIApperance.h"
#include "pay/sdk/utils/HUDView+vxp.h"
#include "pay/sdk/utils/NSString+vxpBankNum.h"
#include "platform/uikit/text/TextUTF16.h"
#include "platform/uikit/text/NSAttributedString.h"

namespace {
constexpr CGFloat kNumMoneyHeight = 32;
constexpr CGFloat kNumListButtonWidth = 100;
constexpr CGFloat kNumStripHeight = 44;
constexpr CGFloat kNumFieldInset = 10;
constexpr CGFloat kNumNextGap = 15;
constexpr CGFloat kNumButtonHeight = 44;
constexpr CGFloat kNumCallHeight = 25;
constexpr CGFloat kNumCallBottom = 25;
constexpr unsigned long kNumMaxDigits = 20;
constexpr unsigned long kNumNextDigits = 13;
}  // namespace

void VXPBankNumViewController::didInit() {
    VXPBaseViewController::didInit();
    // The views are built at once (loading the view builds them).
    view();
}

void VXPBankNumViewController::createUI() {
    auto look = VXPUIApperance::shareInstance();
    view()->setBackgroundColor(look->backgroundColor);
    edgesForExtendedLayout = UIRectEdgeNone;
    moneyLabel = make<UILabel>();
    moneyLabel->setFont(look->smallFont);
    moneyLabel->textColor = look->heavyTextColor;
    moneyLabel->setBackgroundColor(UIColor::clearColor());
    view()->addSubview(moneyLabel);
    bankListButton_ = UIButton::buttonWithType(UIButtonTypeCustom);
    bankListButton_->setTitle(std::string("查看支持银行卡"), UIControlStateNormal);
    bankListButton_->setTitleColor(look->heavyTextColor, UIControlStateNormal);
    bankListButton_->titleLabel()->setFont(look->smallFont);
    bankListButton_->addTarget(self<VXPBankNumViewController>(), &VXPBankNumViewController::showBankListViewAction,
                               UIControlEventTouchUpInside);
    view()->addSubview(bankListButton_);
    strip_ = make<UIView>();
    strip_->setBackgroundColor(UIColor::whiteColor());
    view()->addSubview(strip_);
    numTextField = make<UITextField>();
    numTextField->font = look->midFont;
    numTextField->textColor = look->heavyTextColor;
    numTextField->setBackgroundColor(UIColor::clearColor());
    numTextField->placeholder = std::string("请输入银行卡号");
    numTextField->accessibilityIdentifier = "pay.card.number";
    numTextField->keyboardType = UIKeyboardTypeNumberPad;
    numTextField->delegate = self<VXPBankNumViewController>();
    numTextField->addTarget(self<VXPBankNumViewController>(), &VXPBankNumViewController::textFeildChangedAction,
                            UIControlEventEditingChanged);
    strip_->addSubview(numTextField);
    nextButton = UIButton::buttonWithType(UIButtonTypeCustom);
    nextButton->setTitle(std::string("下一步"), UIControlStateNormal);
    nextButton->setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
    nextButton->setBackgroundImage(UIImage_VXCKUitls::vxck_imageWithColor(look->mainColor, {10, 10}), UIControlStateNormal);
    nextButton->setEnabled(false);
    nextButton->addTarget(self<VXPBankNumViewController>(), &VXPBankNumViewController::nextAction, UIControlEventTouchUpInside);
    view()->addSubview(nextButton);
    callButton = VXPServiceCallView::makeCallButton();
    callButton->addTarget(self<VXPBankNumViewController>(), &VXPBankNumViewController::callAction, UIControlEventTouchUpInside);
    view()->addSubview(callButton);
}

void VXPBankNumViewController::viewDidLoad() {
    VXPBaseViewController::viewDidLoad();
    createUI();
    UIViewController_vxp::vxp_setBack(self<UIViewController>());
    setTitle("添加银行卡");
    const std::string lead = "付款金额 ";
    const std::string amount = "￥" + (orderInfo ? orderInfo->productPrice.value_or("") : std::string());
    auto text = make<NSMutableAttributedString>(lead + amount);
    // From the sixth character on (the yuan sign and the amount) in the main colour.
    TextAttributes coloured;
    coloured.foregroundColor = VXPUIApperance::shareInstance()->mainColor;
    text->addAttributes(coloured, NSRange{TextUTF16::length(lead), TextUTF16::length(amount)});
    moneyLabel->setAttributedText(text);
}

void VXPBankNumViewController::viewDidLayoutSubviews() {
    const CGFloat margin = VXPUIApperance::shareInstance()->leftAndRightMargin;
    const CGSize size = view()->bounds().size;
    moneyLabel->setFrame({{margin, 0}, {size.width - 2 * margin - kNumListButtonWidth - 5, kNumMoneyHeight}});
    bankListButton_->setFrame({{size.width - margin - kNumListButtonWidth, 0}, {kNumListButtonWidth, kNumMoneyHeight}});
    strip_->setFrame({{0, kNumMoneyHeight}, {size.width, kNumStripHeight}});
    numTextField->setFrame({{margin, kNumFieldInset}, {size.width - 2 * margin, kNumStripHeight - 2 * kNumFieldInset}});
    nextButton->setFrame(
        {{margin, kNumMoneyHeight + kNumStripHeight + kNumNextGap}, {size.width - 2 * margin, kNumButtonHeight}});
    callButton->setFrame({{margin, size.height - kNumCallBottom - kNumCallHeight}, {size.width - 2 * margin, kNumCallHeight}});
}

bool VXPBankNumViewController::textField_shouldChangeCharactersInRange_replacementString(const Ref<UITextField>& field, NSRange,
                                                                                         const std::string&) {
    bankCardText = field->text();
    bankCardSelection = field->selectedRange();
    return true;
}

void VXPBankNumViewController::textFeildChangedAction(const Ref<UITextField>& field) {
    unsigned long cursor = field->selectedRange().location;
    std::string digits = NSString_vxpBankNum::vxp_removeNonDigitsWithPreserveCursorPosition(field->text(), &cursor);
    if (digits.size() > kNumMaxDigits) {
        // Too long: the change is undone, text and selection as they were.
        field->setText(bankCardText);
        field->setSelectedRange(bankCardSelection);
        return;
    }
    nextButton->setEnabled(digits.size() > kNumNextDigits);
    std::string grouped = NSString_vxpBankNum::vxp_insertSpacesWithPreserveCursorPosition(digits, &cursor);
    field->setText(grouped);
    field->setSelectedRange(NSRange{cursor, 0});
}

void VXPBankNumViewController::nextAction(const Ref<UIButton>&) {
    const std::string number = NSString_vxpBankNum::vxp_bankNumNormal(numTextField->text());
    if (NSString_vxpBankNum::vxp_isLegalBankNum(number)) {
        VXPViewControllerManager::toAddBankInfoViewWithNavi(navigationController(), orderInfo, number);
        return;
    }
    HUDView_vxp::vxp_showMessageThenHide("请输入正确卡号", view(), -40);
}

void VXPBankNumViewController::showBankListViewAction(const Ref<UIButton>&) {
    VXPViewControllerManager::toBankListViewWithNavi(navigationController(), orderInfo);
}

void VXPBankNumViewController::callAction() { VXPSystemInvokeManager::call(VXPServiceCallView::servicePhone()); }

void VXPBankNumViewController::touchesBegan(const UITouchSet&, const Ref<UIEvent>&) { view()->endEditing(true); }

bool VXPBankNumViewController::textFieldShouldReturn(const Ref<UITextField>& field) {
    field->resignFirstResponder();
    return true;
}
