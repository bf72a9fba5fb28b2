/*
 * Confirms a submitted withdrawal with the card and amount handed to it, and cuts the finished
 * steps out of the navigation stack. card and cashNum are read once, while the view loads, so they
 * have to be set before that. The stack is cleaned as the screen appears, which is what lets the
 * done button get by with a single pop.
 */
#include "wallet/withdraw/EncashmentSuccessViewController.h"

#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "wallet/common/WalletForm.h"

using namespace WalletForm;

void EncashmentSuccessViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitle("提现");
    setEnableBackButton(true);
    view()->setBackgroundColor(hex(0xF8F8F9));
    const CGFloat w = view()->bounds().size.width;
    auto image = make<UIImageView>(UIImage::imageNamed("ic_submitsuccess.png"));
    image->setFrame({(w - 80) / 2, kNavBarHeight + 40, 80, 80});
    view()->addSubview(image);
    auto title = label({0, CGRectGetMaxY(image->frame()) + 25, w, 22}, "提现申请已提交", 18, 0x333333);
    title->textAlignment = NSTextAlignmentCenter;
    view()->addSubview(title);
    auto note = label({40, CGRectGetMaxY(title->frame()) + 8, w - 80, 30},
                      "工作日20:00前提现，平均当日到账，其余情形预计3-5个工作日到账，遇节假日有相应延迟。", 12, 0x9C9C9C);
    note->setNumberOfLines(0);
    CGRect f = note->frame();
    // The note wraps freely, so its height is measured at the fixed width, with 30 as the minimum.
    // What follows is placed from its bottom edge, so a longer text moves the box and button down.
    f.size.height = std::max<CGFloat>(30, note->sizeThatFits({w - 80, 1e6}).height);
    note->setFrame(f);
    view()->addSubview(note);

    const CGFloat boxTop = CGRectGetMaxY(note->frame()) + 36;
    view()->addSubview(hairline({0, boxTop, w, 0.5}));
    // Two rows of 30 with 10 above and below make up the 80.
    auto box = make<UIView>(CGRectMake(0, boxTop + 0.5, w, 80));
    box->setBackgroundColor(UIColor::whiteColor());
    box->addSubview(label({20, 10, 100, 30}, "银行卡", 14, 0x9C9C9C));
    box->addSubview(label({20, 40, 100, 30}, "提现金额", 14, 0x9C9C9C));
    // A missing card or field leaves its part of the line empty.
    const std::string number = card && card->card_num ? *card->card_num : "";
    auto cardText = label({120, 10, w - 140, 30}, (card && card->bank_name ? *card->bank_name : "") + " 尾号" + cardTail(number),
                          14, 0x333333);
    cardText->textAlignment = NSTextAlignmentRight;
    box->addSubview(cardText);
    // The amount is shown as typed: "100." appears as "￥100.".
    auto amount = label({120, 40, w - 140, 30}, "￥" + cashNum, 14, 0x333333);
    amount->textAlignment = NSTextAlignmentRight;
    box->addSubview(amount);
    view()->addSubview(box);
    view()->addSubview(hairline({0, CGRectGetMaxY(box->frame()), w, 0.5}));

    auto done = orangeButton("完成", {10, CGRectGetMaxY(box->frame()) + 30, w - 20, 44}, 4);
    done->setEnabled(true);
    done->addTarget(self<EncashmentSuccessViewController>(), &EncashmentSuccessViewController::doneAction,
                    UIControlEventTouchUpInside);
    view()->addSubview(done);
}

// The whole withdrawal path leaves the stack, so one pop lands on the wallet.
void EncashmentSuccessViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    // Classes not named here stay: root, wallet, withdrawal, phone check, password, success
    // becomes root, wallet, success. A new step in the withdrawal path has to be added to this
    // list, or done would land on it.
    removeFromStack(navigationController(), nullptr,
                    {"EncashmentViewController", "ValidatePhoneNumViewController", "SetPasswordViewController",
                     "BindingCardViewController", "SelectedAddBankCardViewController", "TheExtractionOfCashViewController"});
}

void EncashmentSuccessViewController::doneAction() {
    if (auto nav = navigationController()) nav->popViewControllerAnimated(true);
}
