/*
 * Shows how a recharge ended and offers the ways out that fit. viewDidLoad reads addBalanceStatus
 * once while it builds the page, so the status must be set before the screen is pushed; zero gives
 * the success page with one button, any other value the failure page with a notice and two. The
 * buttons create no screens: they search the navigation stack by class and pop to one already
 * there, which drops whatever lies above it, this result included.
 */
#include "wallet/recharge/RechargeResultViewController.h"

#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/UIScreen.h"
#include "wallet/MyAccountViewController.h"
#include "wallet/common/WalletForm.h"
#include "wallet/recharge/AddBalanceViewController.h"

using namespace WalletForm;

namespace {
// The 4-point cap insets keep the image's corners unstretched when it is widened to the button.
// The grey variant has no image, so it gets its rounded corners from the layer.
Ref<UIButton> resultButton(const std::string& title, CGRect frame, bool orange) {
    auto button = UIButton::buttonWithType(UIButtonTypeCustom);
    button->setFrame(frame);
    button->setTitle(title, UIControlStateNormal);
    button->titleLabel()->setFont(UIFont::systemFontOfSize(14));
    if (orange) {
        button->setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
        button->setBackgroundImage(UIImage::imageNamed("btn_orange_normal")->resizableImageWithCapInsets({4, 4, 4, 4}),
                                   UIControlStateNormal);
    } else {
        button->setTitleColor(hex(0xFFFBEE), UIControlStateNormal);
        button->setBackgroundColor(hex(0xCCCCCC));
        button->layer()->cornerRadius = 3;
        button->setClipsToBounds(true);
    }
    return button;
}
}  // namespace

void RechargeResultViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitle("充值结果");
    setEnableBackButton(false);
    view()->setBackgroundColor(hex(0xF8F8F9));
    const CGSize size = view()->bounds().size;
    const CGFloat w = size.width;
    // The block takes 440/1136 of the screen height, 220 points on a screen 568 high. There the
    // image box starts at (220 - 110) / 2 = 55 and ends at 135, and the text runs from 145 to 175.
    const CGFloat blockHeight = UIScreen::mainScreen()->bounds().size.height * 440 / 1136;
    bgView = make<UIView>(CGRectMake(0, kNavBarHeight, w, blockHeight));
    bgView->setBackgroundColor(UIColor::whiteColor());
    view()->addSubview(bgView);
    auto line = make<UIView>(CGRectMake(0, blockHeight - 0.5, w, 0.5));
    line->setBackgroundColor(hex(0xE6E6E6));
    bgView->addSubview(line);
    const bool ok = addBalanceStatus == 0;
    payBgView = make<UIView>(CGRectMake(0, (blockHeight - 80 - 30) / 2, w, 80));
    payResultImgView = make<UIImageView>(UIImage::imageNamed(ok ? "ic_pay_success" : "ic_pay_failure"));
    payResultImgView->setFrame(payBgView->bounds());
    payResultImgView->contentMode = UIViewContentModeScaleAspectFit;
    payBgView->addSubview(payResultImgView);
    bgView->addSubview(payBgView);
    payResultLabel = make<UILabel>(CGRectMake(0, CGRectGetMaxY(payBgView->frame()) + 10, w, 30));
    payResultLabel->setFont(UIFont::boldSystemFontOfSize(17));
    payResultLabel->textAlignment = NSTextAlignmentCenter;
    payResultLabel->setText(ok ? "充值成功!" : "充值失败!");
    payResultLabel->textColor = hex(ok ? 0x56B02A : 0x333333);
    bgView->addSubview(payResultLabel);

    auto me = self<RechargeResultViewController>();
    const CGFloat below = CGRectGetMaxY(bgView->frame());
    if (ok) {
        auto back = resultButton("返回钱包", {20, below + 15, w - 40, 50}, true);
        back->addTarget(me, &RechargeResultViewController::backToWallet, UIControlEventTouchUpInside);
        view()->addSubview(back);
        return;
    }
    // From here each frame starts from the bottom of the one above, so a change to the notice's
    // height moves both buttons with it.
    auto notice = label({20, below + 10, w - 40, 35},
                        "请您确保银行卡信息、短信验证码等信息输入正确。个别银行存在单笔最大限额，请勿超出限额支付", 12, 0xE03F3F);
    notice->setNumberOfLines(0);
    view()->addSubview(notice);
    auto again = resultButton("再次充值", {20, CGRectGetMaxY(notice->frame()) + 15, w - 40, 50}, true);
    again->addTarget(me, &RechargeResultViewController::rechargeAgain, UIControlEventTouchUpInside);
    view()->addSubview(again);
    auto cancel = resultButton("取消充值", {20, CGRectGetMaxY(again->frame()) + 15, w - 40, 50}, false);
    cancel->addTarget(me, &RechargeResultViewController::backToWallet, UIControlEventTouchUpInside);
    view()->addSubview(cancel);
}

// The first wallet or amount screen of the stack, as the way back finds it by class.
void RechargeResultViewController::backToWallet() {
    // Without a navigation controller, or with neither class in the stack, the tap does nothing.
    // The search runs from the root up, so a wallet lying below the amount screen is found first.
    auto nav = navigationController();
    if (!nav) return;
    for (const auto& vc : nav->viewControllers())
        if (dynamic_cast<MyAccountViewController*>(vc.get()) || dynamic_cast<AddBalanceViewController*>(vc.get()))
            return (void)nav->popToViewController(vc, true);
}

// Skips a wallet in the stack, unlike backToWallet, and reuses the amount screen that is already
// there.
void RechargeResultViewController::rechargeAgain() {
    auto nav = navigationController();
    if (!nav) return;
    for (const auto& vc : nav->viewControllers())
        if (dynamic_cast<AddBalanceViewController*>(vc.get())) return (void)nav->popToViewController(vc, true);
}
