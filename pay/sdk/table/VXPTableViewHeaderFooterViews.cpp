#include "foundation/kit/categories/UIColor+VXCKUtil.h"
#include "pay/sdk/table/VXPTableViewButtonFooterView.h"
#include "pay/sdk/table/VXPTableViewTitleHeaderFooterView.h"
#include "pay/sdk/table/VXPTwoButtonTableViewFooterView.h"
#include "pay/sdk/ui/UIImage+vxp.h"
#include "pay/sdk/ui/VXPUIApperance.h"
#include "platform/uikit/layout/Constraints.h"
#include "platform/uikit/UIScreen.h"

namespace {
CGRect vxpFooterDefaultFrame() { return {{0, 0}, {UIScreen::mainScreen()->bounds().size.width, 84}}; }

// The one banner the heights are measured with, kept while the library runs.
class VXPTitleSizingBanner : public NSObject {
public:
    Ref<VXPTableViewTitleHeaderFooterView> view =
        make<VXPTableViewTitleHeaderFooterView>(std::optional<std::string>("staticView"));
};
}  // namespace

VXPTableViewTitleHeaderFooterView::VXPTableViewTitleHeaderFooterView(CGRect frame) : UITableViewHeaderFooterView(std::nullopt) {
    setFrame(frame);
}

void VXPTableViewTitleHeaderFooterView::didInit() {
    UITableViewHeaderFooterView::didInit();
    auto look = VXPUIApperance::shareInstance();
    auto ground = UIColor_VXCKUtil::vxck_colorWithHexString("fff3e0");
    titleLabel = make<UILabel>();
    titleLabel->setFont(look->smallFont);
    titleLabel->textAlignment = NSTextAlignmentCenter;
    titleLabel->setBackgroundColor(UIColor::clearColor());
    titleLabel->textColor = look->mainColor;
    titleLabel->setNumberOfLines(0);
    contentView()->addSubview(titleLabel);
    contentView()->setBackgroundColor(ground);
    setBackgroundColor(ground);
    backgroundView = nullptr;
    double m = look->leftAndRightMargin;
    Constraints::pinEdgesToSuperview(titleLabel, {5, m, 5, m});
}

Ref<UIButton> VXPTableViewTitleHeaderFooterView::closeButton() {
    if (closeButton_) return closeButton_;
    closeButton_ = UIButton::buttonWithType(UIButtonTypeCustom);
    closeButton_->setBackgroundImage(UIImage_vxp::vxp_imageNamed("vxp_pay_close_or"), UIControlStateNormal);
    contentView()->addSubview(closeButton_);
    Constraints::pinEdgeToSuperview(closeButton_, NSLayoutAttributeTop);
    Constraints::pinEdgeToSuperview(closeButton_, NSLayoutAttributeTrailing);
    Constraints::setSize(closeButton_, {20, 20});
    return closeButton_;
}

CGFloat VXPTableViewTitleHeaderFooterView::viewHeightWithTitle(const std::string& title) {
    auto sizing = Singletons::shared<VXPTitleSizingBanner>()->view;
    sizing->titleLabel->setText(title);
    sizing->titleLabel->preferredMaxLayoutWidth =
        UIScreen::mainScreen()->bounds().size.width - 2 * VXPUIApperance::shareInstance()->leftAndRightMargin;
    return sizing->contentView()->systemLayoutSizeFittingSize(UILayoutFittingExpandedSize).height + 1;
}

VXPTableViewButtonFooterView::VXPTableViewButtonFooterView() : UITableViewHeaderFooterView(std::nullopt) {
    setFrame(vxpFooterDefaultFrame());
}

VXPTableViewButtonFooterView::VXPTableViewButtonFooterView(CGRect frame) : UITableViewHeaderFooterView(std::nullopt) {
    setFrame(frame);
}

void VXPTableViewButtonFooterView::didInit() {
    UITableViewHeaderFooterView::didInit();
    auto look = VXPUIApperance::shareInstance();
    button = UIButton::buttonWithType(UIButtonTypeCustom);
    button->setTitle(std::string(), UIControlStateNormal);
    button->setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
    button->setBackgroundImage(UIImage_vxp::vxp_imageWithColor(look->mainColor, {10, 10}), UIControlStateNormal);
    contentView()->addSubview(button);
    contentView()->setBackgroundColor(UIColor::clearColor());
    double m = look->leftAndRightMargin;
    Constraints::pinEdgesToSuperview(button, {20, m, 20, m});
}

VXPTwoButtonTableViewFooterView::VXPTwoButtonTableViewFooterView() : UITableViewHeaderFooterView(std::nullopt) {
    setFrame(vxpFooterDefaultFrame());
}

VXPTwoButtonTableViewFooterView::VXPTwoButtonTableViewFooterView(CGRect frame) : UITableViewHeaderFooterView(std::nullopt) {
    setFrame(frame);
}

void VXPTwoButtonTableViewFooterView::didInit() {
    UITableViewHeaderFooterView::didInit();
    auto look = VXPUIApperance::shareInstance();
    leftButton = UIButton::buttonWithType(UIButtonTypeCustom);
    leftButton->setFrame({{0, 0}, {100, 44}});
    leftButton->setTitleColor(look->heavyTextColor, UIControlStateNormal);
    leftButton->titleLabel()->setFont(look->midFont);
    leftButton->layer()->cornerRadius = 3;
    leftButton->layer()->borderWidth = 0.5;
    leftButton->layer()->borderColor = look->lightLineColor;
    leftButton->setClipsToBounds(true);
    rightButton = UIButton::buttonWithType(UIButtonTypeCustom);
    rightButton->setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
    rightButton->titleLabel()->setFont(look->midFont);
    rightButton->layer()->cornerRadius = 3;
    rightButton->setClipsToBounds(true);
    contentView()->addSubview(leftButton);
    contentView()->addSubview(rightButton);
    double m = look->leftAndRightMargin;
    Constraints::pinEdgeToSuperview(leftButton, NSLayoutAttributeTop, 20);
    Constraints::pinEdgeToSuperview(leftButton, NSLayoutAttributeLeft, m);
    Constraints::pinEdgeToSuperview(leftButton, NSLayoutAttributeBottom, 20);
    Constraints::pinEdgeToSuperview(rightButton, NSLayoutAttributeTop, 20);
    Constraints::pinEdgeToSuperview(rightButton, NSLayoutAttributeBottom, 20);
    Constraints::pinEdgeToSuperview(rightButton, NSLayoutAttributeRight, m);
    Constraints::pinEdgeToEdgeOfView(rightButton, NSLayoutAttributeLeading, leftButton, NSLayoutAttributeTrailing, 10);
    NSLayoutConstraint::constraintWithItem(leftButton, NSLayoutAttributeWidth, NSLayoutRelationEqual, rightButton,
                                           NSLayoutAttributeWidth, 1, 0)
        ->setActive(true);
}
