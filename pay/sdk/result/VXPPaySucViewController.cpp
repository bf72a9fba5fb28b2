/*
 * Shows a finished payment as a two-section table, with the order in the first section and the
 * total in the second, and hands every way off the page to VXPViewControllerManager. The table
 * callbacks read resultModel each time they run, so it has to be set before the table loads;
 * without a model or order the values are blank and the plain button footer is used. Row heights
 * come from a shared sizing cell filled by the same method as the visible row. The password
 * footer's layout is also here, and its buttons are wired up where the table asks for the footer.
 */
#include "pay/sdk/result/VXPPaySucViewController.h"

#include "foundation/base/log/VXCFLog.h"
#include "pay/sdk/flow/VXPViewControllerManager.h"
#include "pay/sdk/result/VXPPayResultPwdFooterView.h"
#include "pay/sdk/table/VXPTableViewButtonFooterView.h"
#include "pay/sdk/ui/UIImage+vxp.h"
#include "pay/sdk/ui/UIViewController+vxp.h"
#include "pay/sdk/ui/VXPUIApperance.h"
#include "platform/foundation/text/NSString.h"
#include "platform/uikit/layout/Constraints.h"
#include "platform/uikit/text/NSAttributedString.h"

namespace {
constexpr const char* kSucResultCellId = "resultCell";
constexpr const char* kSucPriceCellId = "priceCell";
constexpr const char* kSucPwdFooterId = "resultPwdFooterView";
constexpr const char* kSucButtonFooterId = "buttonFooterView";
constexpr CGFloat kSucPriceRowHeight = 44;
constexpr CGFloat kSucResultFooterHeight = 15;
// The password footer's constraints use 10 + 13 + 10 + 44 = 77 points, which leaves 20 below the
// buttons.
constexpr CGFloat kSucPwdFooterHeight = 97;
constexpr CGFloat kSucButtonFooterHeight = 84;

// The result row the heights are measured with, kept while the library runs.
class VXPSucSizingCell : public NSObject {
public:
    Ref<VXPPayResultTableViewCell> cell =
        make<VXPPayResultTableViewCell>(UITableViewCellStyleDefault, std::optional<std::string>("heightPayResult"));
};

// Looks for part in the plain string and colours the same range of the attributed text, so whole
// must be the string that text was made from. The first match alone is coloured; an empty or
// absent part changes nothing.
void colourFirst(const Ref<NSMutableAttributedString>& text, const std::string& whole, const std::string& part,
                 const Ref<UIColor>& colour) {
    if (part.empty()) return;
    NSRange range = NSString_rangeOfString(whole, part);
    if (range.location == NSNotFound) return;
    TextAttributes a;
    a.foregroundColor = colour;
    text->addAttributes(a, range);
}
}  // namespace

// Builds the views and their constraints but adds no button targets: the page that creates the
// footer does that, which is why the buttons are public fields.
void VXPPayResultPwdFooterView::didInit() {
    UITableViewHeaderFooterView::didInit();
    auto look = VXPUIApperance::shareInstance();
    noteLabel = make<UILabel>();
    noteLabel->setText("此卡已开通一键支付，您尚未开通平台支付密码");
    noteLabel->setFont(look->smallFont);
    noteLabel->textColor = look->lightTextColor;
    noteLabel->textAlignment = NSTextAlignmentLeft;
    noteLabel->adjustsFontSizeToFitWidth = true;
    pwdHelpButton = UIButton::buttonWithType(UIButtonTypeCustom);
    pwdHelpButton->setImage(UIImage_vxp::vxp_imageNamed("vxp_pay_doubt_orange"), UIControlStateNormal);
    pwdButton = UIButton::buttonWithType(UIButtonTypeCustom);
    pwdButton->setTitle(std::string("设置支付密码"), UIControlStateNormal);
    pwdButton->setTitleColor(look->mainColor, UIControlStateNormal);
    pwdButton->layer()->borderWidth = 0.5;
    pwdButton->layer()->borderColor = look->mainColor;
    pwdButton->layer()->cornerRadius = 3;
    // The background image would otherwise cover the rounded corners; clipping cuts it to the
    // corner radius.
    pwdButton->setClipsToBounds(true);
    pwdButton->setBackgroundImage(UIImage_vxp::vxp_imageWithColor(look->backgroundColor, {10, 10}), UIControlStateNormal);
    orderDetailButton = UIButton::buttonWithType(UIButtonTypeCustom);
    orderDetailButton->setTitle(std::string("查看订单"), UIControlStateNormal);
    orderDetailButton->setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
    orderDetailButton->layer()->cornerRadius = 3;
    orderDetailButton->setClipsToBounds(true);
    orderDetailButton->setBackgroundImage(UIImage_vxp::vxp_imageWithColor(look->mainColor, {10, 10}), UIControlStateNormal);
    for (const auto& v : std::vector<Ref<UIView>>{noteLabel, pwdHelpButton, pwdButton, orderDetailButton})
        contentView()->addSubview(v);
    setBackgroundColor(look->backgroundColor);
    contentView()->setBackgroundColor(look->backgroundColor);

    double m = look->leftAndRightMargin;
    Constraints::pinEdgeToSuperview(noteLabel, NSLayoutAttributeTop, 10);
    Constraints::pinEdgeToSuperview(noteLabel, NSLayoutAttributeLeft, m);
    // The extra 20 is room for the help button: a gap of 5 plus its width of 15, so the button
    // ends exactly at the right margin.
    Constraints::pinEdgeToSuperview(noteLabel, NSLayoutAttributeRight, m + 20);
    Constraints::setHeight(noteLabel, 13);
    Constraints::setSize(pwdHelpButton, {15, 15});
    Constraints::pinEdgeToEdgeOfView(pwdHelpButton, NSLayoutAttributeLeft, noteLabel, NSLayoutAttributeRight, 5);
    Constraints::pinEdgeToEdgeOfView(pwdHelpButton, NSLayoutAttributeCenterY, noteLabel, NSLayoutAttributeCenterY);
    for (const auto& button : {pwdButton, orderDetailButton}) {
        Constraints::pinEdgeToEdgeOfView(button, NSLayoutAttributeTop, noteLabel, NSLayoutAttributeBottom, 10);
        Constraints::setHeight(button, 44);
    }
    Constraints::pinEdgeToSuperview(pwdButton, NSLayoutAttributeLeft, m);
    Constraints::pinEdgeToSuperview(orderDetailButton, NSLayoutAttributeRight, m);
    Constraints::pinEdgeToEdgeOfView(orderDetailButton, NSLayoutAttributeLeft, pwdButton, NSLayoutAttributeRight, 10);
    // With both outer edges and the gap of 10 fixed, equal widths settle the split: each button
    // gets (footer width - 2 * margin - 10) / 2.
    NSLayoutConstraint::constraintWithItem(pwdButton, NSLayoutAttributeWidth, NSLayoutRelationEqual, orderDetailButton,
                                           NSLayoutAttributeWidth, 1, 0)
        ->setActive(true);
}

void VXPPaySucViewController::viewDidLoad() {
    VXPTableViewController::viewDidLoad();
    edgesForExtendedLayout = UIRectEdgeNone;
    setTitle("支付结果");
    UIViewController_vxp::vxp_setBack(self<UIViewController>());
    auto table = tableView();
    // The result cell is dequeued with an index path, which needs a class registered for its
    // identifier. The price cell is not registered; it is made by hand when the queue has none.
    table->registerClass<VXPPayResultTableViewCell>(kSucResultCellId);
    table->setBackgroundColor(VXPUIApperance::shareInstance()->backgroundColor);
}

// Leaving by the back button still counts as paid: type 0 is reported, with no error and no
// action.
void VXPPaySucViewController::vxp_onBack() { VXPViewControllerManager::finishPayWithNavi(navigationController(), 0, nullptr); }

// The payment callback hears of this too, as type 0 with the action "toOrderDetail".
void VXPPaySucViewController::showOrderDetailView() {
    VXPViewControllerManager::toOrderDetailViewWithNavi(navigationController(), "");
}

void VXPPaySucViewController::showPwdView() { VXPViewControllerManager::toPwdSettingViewWithNavi(navigationController()); }

void VXPPaySucViewController::showPwdHelpView() { VXPViewControllerManager::toPayHelpViewWithNavi(navigationController()); }

// Serves both the visible row and the sizing cell, so the measured height belongs to the text that
// is shown. The null check covers a failed cast of the dequeued cell.
void VXPPaySucViewController::upatePayResultCell(const Ref<VXPPayResultTableViewCell>& cell) {
    if (!cell) return;
    auto look = VXPUIApperance::shareInstance();
    cell->iconImageView()->setImage(UIImage_vxp::vxp_imageNamed("vxp_pay_checkmark_green"));
    cell->resultLabel()->setText("支付成功");
    auto order = resultModel ? resultModel->orderInfo : nullptr;
    // A missing order or field becomes an empty string, so the description keeps its three lines;
    // without a product name the second one reads just "购买课程：".
    std::string product = order ? order->productName.value_or("") : "";
    std::string seller = order ? order->sellerName.value_or("") : "";
    std::string text =
        "订单号：" + (order ? order->orderId.value_or("") : std::string()) + " \n购买课程：" + product + "\n上课老师：" + seller;
    auto styled = make<NSMutableAttributedString>(text);
    colourFirst(styled, text, product, look->lightTextColor);
    colourFirst(styled, text, seller, look->lightTextColor);
    cell->setDescription(styled);
}

long VXPPaySucViewController::numberOfSectionsInTableView(const Ref<UITableView>&) { return 2; }

long VXPPaySucViewController::tableView_numberOfRowsInSection(const Ref<UITableView>&, long) { return 1; }

Ref<UITableViewCell> VXPPaySucViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                                              const NSIndexPath& indexPath) {
    if (indexPath.section == 0) {
        auto cell = std::dynamic_pointer_cast<VXPPayResultTableViewCell>(
            tableView->dequeueReusableCellWithIdentifier(kSucResultCellId, indexPath));
        upatePayResultCell(cell);
        return cell;
    }
    if (indexPath.section == 1) {
        // This form of dequeue returns null when no cell is waiting for reuse, so the fixed look
        // is set once on creation while the text below is set on every call.
        auto cell = tableView->dequeueReusableCellWithIdentifier(kSucPriceCellId);
        if (!cell) {
            cell = make<UITableViewCell>(UITableViewCellStyleDefault, std::optional<std::string>(kSucPriceCellId));
            cell->selectionStyle = UITableViewCellSelectionStyleNone;
            cell->setBackgroundColor(UIColor::whiteColor());
        }
        auto look = VXPUIApperance::shareInstance();
        std::string price = resultModel && resultModel->orderInfo ? resultModel->orderInfo->productPrice.value_or("") : "";
        TextAttributes base, sign, amount;
        base.font = look->midFont;
        base.foregroundColor = look->darkTextColor;
        sign.foregroundColor = amount.foregroundColor = look->mainColor;
        sign.font = look->smallFont;
        auto text = make<NSMutableAttributedString>("支付总额：￥" + price, base);
        // Ranges count characters of the string, not bytes: "支付总额：" takes 0 to 4, the sign is at 5
        // and the price starts at 6.
        text->addAttributes(sign, {5, 1});
        // The price is measured as an attributed string so that its length is in the same units as
        // the range; "128.00" gives {6, 6}. amount carries no font, so the price keeps the middle
        // font from base.
        text->addAttributes(amount, {6, make<NSAttributedString>(price)->length()});
        cell->textLabel()->setAttributedText(text);
        return cell;
    }
    // Not reached while numberOfSectionsInTableView returns 2, as both sections return above.
    VXCFLog::error("错误cell不能为空");
    return nullptr;
}

std::optional<CGFloat> VXPPaySucViewController::tableView_heightForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                                                  const NSIndexPath& indexPath) {
    if (indexPath.section != 0) return kSucPriceRowHeight;
    auto sizing = Singletons::shared<VXPSucSizingCell>()->cell;
    // The sizing cell is shared and keeps its last text, so it is filled again before every
    // measurement. The table's current width decides where the description wraps.
    upatePayResultCell(sizing);
    return sizing->fittingRowHeight(tableView->bounds().size.width);
}

std::optional<CGFloat> VXPPaySucViewController::tableView_heightForHeaderInSection(const Ref<UITableView>&, long) { return 0; }

// The test on needPayPwd must stay the same as in tableView_viewForFooterInSection, or a footer
// would get the height meant for the other kind. Section 0 has a plain gap of 15 points.
std::optional<CGFloat> VXPPaySucViewController::tableView_heightForFooterInSection(const Ref<UITableView>&, long section) {
    if (section == 0) return kSucResultFooterHeight;
    return resultModel && resultModel->needPayPwd() ? kSucPwdFooterHeight : kSucButtonFooterHeight;
}

Ref<UIView> VXPPaySucViewController::tableView_viewForFooterInSection(const Ref<UITableView>& tableView, long section) {
    auto look = VXPUIApperance::shareInstance();
    if (section == 0) {
        auto gap = make<UIView>();
        gap->setBackgroundColor(look->backgroundColor);
        return gap;
    }
    auto me = self<VXPPaySucViewController>();
    if (resultModel && resultModel->needPayPwd()) {
        auto footer = std::dynamic_pointer_cast<VXPPayResultPwdFooterView>(
            tableView->dequeueReusableHeaderFooterViewWithIdentifier(kSucPwdFooterId));
        // Targets are added just when a footer is made. A footer taken from the reuse queue
        // already has them, and adding them again on each request would risk repeated
        // registrations.
        if (!footer) {
            footer = make<VXPPayResultPwdFooterView>(std::optional<std::string>(kSucPwdFooterId));
            footer->orderDetailButton->addTarget(me, &VXPPaySucViewController::showOrderDetailView, UIControlEventTouchUpInside);
            footer->pwdButton->addTarget(me, &VXPPaySucViewController::showPwdView, UIControlEventTouchUpInside);
            footer->pwdHelpButton->addTarget(me, &VXPPaySucViewController::showPwdHelpView, UIControlEventTouchUpInside);
        }
        return footer;
    }
    auto footer = std::dynamic_pointer_cast<VXPTableViewButtonFooterView>(
        tableView->dequeueReusableHeaderFooterViewWithIdentifier(kSucButtonFooterId));
    if (!footer) {
        footer = make<VXPTableViewButtonFooterView>(std::optional<std::string>(kSucButtonFooterId));
        footer->button->setTitle(std::string("查看订单"), UIControlStateNormal);
        footer->button->addTarget(me, &VXPPaySucViewController::showOrderDetailView, UIControlEventTouchUpInside);
    }
    // Set outside the creation branch, so a reused footer gets the background as well.
    footer->setBackgroundColor(look->backgroundColor);
    footer->contentView()->setBackgroundColor(look->backgroundColor);
    return footer;
}
