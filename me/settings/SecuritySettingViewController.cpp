/*
 * Draws a bordered card with two tappable rows and sends each tap to its own action. The rows are
 * built by one local function from small constant records that give the position and the member
 * function to call. The login row pushes a password page with this object as its delegate, and
 * that page's success report pops the stack back to here. The pay row hands this page to the pay
 * tool, which takes over from there.
 */
#include "me/settings/SecuritySettingViewController.h"

#include "me/profile/ProfileStyle.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "ui/base/ScreenKeys.h"
#include "ui/widgets/categories/UIImage+utils.h"
#include "ui/widgets/categories/UIView+line.h"
#include "wallet/VXPayTool.h"

namespace {
// The inset is taken off on both sides: a view 320 wide gives a card 310 wide. Two rows of 44 make
// the card 88 high.
constexpr CGFloat kCardInset = 5, kCardY = 74, kRowHeight = 44;

// A row of the card: a white button the width of the card with its title and blue arrow.
struct SecurityRow {
    CGFloat y;
    // Counted from the top of the row's button, not of the card. With an arrow 10 high in a row of
    // 44, 17 is the exact middle (17 + 10 + 17), while 14 sits 3 higher.
    CGFloat arrowY;
    void (SecuritySettingViewController::*action)();
};
const SecurityRow kLoginRow{0, 14, &SecuritySettingViewController::fixLoginbtnAction};
const SecurityRow kPayRow{kRowHeight, 17, &SecuritySettingViewController::fixpayCodebtnAction};
}  // namespace

// isHavePayPwd must be set before the view loads, since it is read once here to choose the pay
// row's title. mobileNum is read only when the login row is tapped.
void SecuritySettingViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitle("安全设置");
    const CGFloat width = view()->bounds().size.width - 2 * kCardInset;
    cardView = make<UIView>(CGRect{kCardInset, kCardY, width, 2 * kRowHeight});
    cardView->setBackgroundColor(UIColor::whiteColor());
    cardView->layer()->borderWidth = 0.5;
    cardView->layer()->borderColor = profileHex(0xe5e5e5);
    cardView->layer()->cornerRadius = 4;
    // Without clipping, the rows' square white backgrounds would cover the card's rounded corners.
    cardView->setClipsToBounds(true);
    view()->addSubview(cardView);

    // Captures by reference, which is sound because it is called only within this method. The
    // button is already on the card when it is returned, and the caller keeps it in a field.
    auto rowButton = [&](const SecurityRow& row, const std::string& title) {
        auto button = UIButton::buttonWithType(UIButtonTypeCustom);
        button->setFrame({0, row.y, width, kRowHeight});
        button->setBackgroundImage(UIImage_utils::imageWithColor(UIColor::whiteColor()), UIControlStateNormal);
        // The visible title is a separate label, which pins the text 20 from the left edge instead
        // of leaving its place to the button's own layout.
        button->setTitle("", UIControlStateNormal);
        button->adjustsImageWhenHighlighted = false;
        button->addTarget(self<SecuritySettingViewController>(), row.action, UIControlEventTouchUpInside);
        auto label = make<UILabel>(CGRect{20, 0, 200, kRowHeight});
        label->textAlignment = NSTextAlignmentLeft;
        label->setFont(UIFont::systemFontOfSize(14));
        label->textColor = profileHex(0x333333);
        label->setBackgroundColor(UIColor::clearColor());
        label->setText(title);
        button->addSubview(label);
        auto arrow = make<UIImageView>(CGRect{width - 30, row.arrowY, 6, 10});
        arrow->setImage(UIImage::imageNamed("ic_arrow_blue"));
        arrow->contentMode = UIViewContentModeScaleAspectFit;
        button->addSubview(arrow);
        cardView->addSubview(button);
        return button;
    };
    loginButton = rowButton(kLoginRow, "修改登录密码");
    payButton = rowButton(kPayRow, isHavePayPwd ? "修改支付密码" : "设置支付密码");
    // Added after the buttons so that it lies over them: at y = 44 it falls on the top edge of the
    // second row, whose white background would otherwise hide it. It is inset by 20 on both sides.
    cardView->addSubview(UIView_line::lineWithColor(profileHex(0xe5e5e5), CGRect{20, kRowHeight, width - 40, 0.5}));
}

void SecuritySettingViewController::fixLoginbtnAction() {
    if (!navigationController()) return;
    // The delegate is passed weakly, so the pushed page does not keep this one alive. The factory
    // may return null, in which case nothing is pushed.
    auto password = kSetPasswordViewController.make(2, mobileNum, {.delegate = weakSelf<SecuritySettingViewController>()});
    if (password) navigationController()->pushViewController(password, true);
}

void SecuritySettingViewController::fixpayCodebtnAction() {
    VXPayTool::shareInstance()->createSetPwdControllerWithTarget(self<SecuritySettingViewController>(), nullptr);
}

// The password screen reports from the stack this page pushed it on.
void SecuritySettingViewController::setPasswordSuccessWithAction(int32_t, const Ref<SetPasswordViewController>& reporter) {
    // The reporter serves only as a presence check; a null one leaves the stack alone. Popping to
    // this page also removes any other pages that were pushed above it.
    if (auto nav = reporter ? navigationController() : nullptr)
        nav->popToViewController(self<SecuritySettingViewController>(), true);
}
