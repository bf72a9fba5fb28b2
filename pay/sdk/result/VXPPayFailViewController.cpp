#include "pay/sdk/result/VXPPayFailViewController.h"

#include "pay/sdk/flow/VXPViewControllerManager.h"
#include "pay/sdk/table/VXPTwoButtonTableViewFooterView.h"
#include "pay/sdk/ui/UIImage+vxp.h"
#include "pay/sdk/ui/UIViewController+vxp.h"
#include "pay/sdk/ui/VXPUIApperance.h"
#include "platform/uikit/text/NSAttributedString.h"

namespace {
constexpr const char* kFailResultCellId = "payResultCell";
constexpr CGFloat kFailFooterHeight = 84;

class VXPFailSizingCell : public NSObject {
public:
    Ref<VXPPayResultTableViewCell> cell =
        make<VXPPayResultTableViewCell>(UITableViewCellStyleDefault, std::optional<std::string>("heightPayResult"));
};
}  // namespace

void VXPPayFailViewController::viewDidLoad() {
    VXPTableViewController::viewDidLoad();
    edgesForExtendedLayout = UIRectEdgeNone;
    setTitle("支付失败");
    UIViewController_vxp::vxp_setBack(self<UIViewController>());
    auto table = tableView();
    table->registerClass<VXPPayResultTableViewCell>(kFailResultCellId);
    table->setBackgroundColor(VXPUIApperance::shareInstance()->backgroundColor);
}

void VXPPayFailViewController::vxp_onBack() {
    VXPViewControllerManager::finishPayWithNavi(navigationController(), 2, resultModel ? resultModel->error() : nullptr);
}

void VXPPayFailViewController::cancelPay() { VXPViewControllerManager::cancelPayWithNavi(navigationController()); }

void VXPPayFailViewController::retryPay() { VXPViewControllerManager::toPayHomeViewWithNavi(navigationController()); }

void VXPPayFailViewController::upatePayResultCell(const Ref<VXPPayResultTableViewCell>& cell) {
    if (!cell) return;
    cell->iconImageView()->setImage(UIImage_vxp::vxp_imageNamed("vxp_pay_failure_red"));
    cell->resultLabel()->setText("支付失败");
    auto order = resultModel ? resultModel->orderInfo : nullptr;
    auto error = resultModel ? resultModel->error() : nullptr;
    cell->setDescription(make<NSAttributedString>("订单号：" + (order ? order->orderId.value_or("") : std::string()) + "\n" +
                                                  (error ? error->reason : std::string())));
}

long VXPPayFailViewController::tableView_numberOfRowsInSection(const Ref<UITableView>&, long) { return 1; }

Ref<UITableViewCell> VXPPayFailViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                                               const NSIndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<VXPPayResultTableViewCell>(
        tableView->dequeueReusableCellWithIdentifier(kFailResultCellId, indexPath));
    upatePayResultCell(cell);
    return cell;
}

std::optional<CGFloat> VXPPayFailViewController::tableView_heightForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                                                   const NSIndexPath&) {
    auto sizing = Singletons::shared<VXPFailSizingCell>()->cell;
    upatePayResultCell(sizing);
    return sizing->fittingRowHeight(tableView->bounds().size.width);
}

std::optional<CGFloat> VXPPayFailViewController::tableView_heightForHeaderInSection(const Ref<UITableView>&, long) { return 0; }

std::optional<CGFloat> VXPPayFailViewController::tableView_heightForFooterInSection(const Ref<UITableView>&, long) {
    return kFailFooterHeight;
}

Ref<UIView> VXPPayFailViewController::tableView_viewForFooterInSection(const Ref<UITableView>&, long) {
    auto look = VXPUIApperance::shareInstance();
    auto footer = make<VXPTwoButtonTableViewFooterView>();
    footer->contentView()->setBackgroundColor(look->backgroundColor);
    footer->leftButton->setTitle(std::string("取消支付"), UIControlStateNormal);
    footer->leftButton->setTitleColor(look->darkTextColor, UIControlStateNormal);
    footer->leftButton->setBackgroundColor(UIColor::whiteColor());
    footer->rightButton->setTitle(std::string("重新支付"), UIControlStateNormal);
    footer->rightButton->setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
    footer->rightButton->setBackgroundColor(look->mainColor);
    auto me = self<VXPPayFailViewController>();
    footer->leftButton->addTarget(me, &VXPPayFailViewController::cancelPay, UIControlEventTouchUpInside);
    footer->rightButton->addTarget(me, &VXPPayFailViewController::retryPay, UIControlEventTouchUpInside);
    return footer;
}
