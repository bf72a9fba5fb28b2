#include "pay/sdk/newcard/VXPBankListViewController.h"

#include <cstdlib>

#include "pay/sdk/card/VXPBankWrapper.h"
#include "pay/sdk/cashier/VXPPayWrapper.h"
#include "pay/sdk/table/VXPTableViewCell.h"
#include "pay/sdk/ui/UIViewController+vxp.h"
#include "pay/sdk/ui/VXPUIApperance.h"
#include "pay/sdk/utils/HUDView+vxp.h"
#include "platform/net/image/UIImageView+WebCache.h"

namespace {
constexpr const char* kBankListCellId = "VXPTableViewCell";
constexpr CGFloat kBankListRowHeight = 44;
constexpr CGFloat kBankListHeaderHeight = 5;
constexpr CGFloat kBankListTopInset = 2;
}  // namespace

void VXPBankListViewController::didInit() {
    VXPBaseViewController::didInit();
    auto look = VXPUIApperance::shareInstance();
    auto makeTable = [&] {
        auto table = make<UITableView>(CGRectZero, UITableViewStylePlain);
        table->setBackgroundColor(look->backgroundColor);
        table->rowHeight = kBankListRowHeight;
        table->separatorInset = {0, 0, 0, 0};
        table->setDataSource(self<VXPBankListViewController>());
        table->setDelegate(self<VXPBankListViewController>());
        table->setTableFooterView(make<UIView>());
        table->setTintColor(look->mainColor);
        return table;
    };
    creditTableView = makeTable();
    cashTableView = makeTable();
    auto parameter = make<VXPTabPageScrollViewParameter>();
    parameter->separatorColor = UIColor::clearColor();
    parameter->indicatorColor = look->mainColor;
    parameter->titleFont = look->midFont;
    parameter->titleColor = look->lightTextColor;
    parameter->selectTitleColor = look->mainColor;
    pageView = make<VXPTabPageScrollView>(
        std::vector<Ref<VXPTabPageScrollViewPageItem>>{make<VXPTabPageScrollViewPageItem>("信用卡", creditTableView),
                                                       make<VXPTabPageScrollViewPageItem>("储蓄卡", cashTableView)},
        parameter);
    pageView->setBackgroundColor(UIColor::whiteColor());
    pageView->delegate = self<VXPBankListViewController>();
    view()->addSubview(pageView);
}

void VXPBankListViewController::viewDidLoad() {
    VXPBaseViewController::viewDidLoad();
    setTitle("银行列表");
    UIViewController_vxp::vxp_setBack(self<UIViewController>());
    view()->setBackgroundColor(VXPUIApperance::shareInstance()->backgroundColor);
    edgesForExtendedLayout = UIRectEdgeNone;
    creditTableView->registerClass<VXPTableViewCell>(kBankListCellId);
    cashTableView->registerClass<VXPTableViewCell>(kBankListCellId);
    HUDView_vxp::vxp_showLoading("正在获取", view());
    Weak<VXPBankListViewController> weakSelf = self<VXPBankListViewController>();
    VXPBankWrapper::getBankListWithResul([weakSelf](const VXPBankWrapper::BankLists& credit,
                                                    const VXPBankWrapper::BankLists& deposit, const Ref<VXPError>& error) {
        auto page = weakSelf.lock();
        if (!page) return;
        if (error) return HUDView_vxp::vxp_showErrorThenHide(error->reason, page->view());
        page->creditBankList = credit.value_or(std::vector<Ref<VXPBankInfoModel>>{});
        page->cashBankList = deposit.value_or(std::vector<Ref<VXPBankInfoModel>>{});
        HUDView_vxp::vxp_closeLoadingView(page->view());
        page->creditTableView->reloadData();
        page->cashTableView->reloadData();
    });
}

void VXPBankListViewController::viewDidLayoutSubviews() {
    const CGSize size = view()->bounds().size;
    pageView->setFrame({{0, kBankListTopInset}, {size.width, size.height - kBankListTopInset}});
}

bool VXPBankListViewController::bankSupported(const Ref<VXPBankInfoModel>& bank) const {
    const double amount = orderInfo ? std::strtod(orderInfo->productPrice.value_or("0").c_str(), nullptr) : 0;
    return bank && VXPPayUtils::canSupportPayWithEachPay(bank->payEach.value_or(0), amount);
}

const std::vector<Ref<VXPBankInfoModel>>& VXPBankListViewController::listOf(const Ref<UITableView>& tableView) const {
    return tableView == creditTableView ? creditBankList : cashBankList;
}

long VXPBankListViewController::tableView_numberOfRowsInSection(const Ref<UITableView>& tableView, long) {
    return long(listOf(tableView).size());
}

Ref<UITableViewCell> VXPBankListViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                                                const NSIndexPath& indexPath) {
    auto cell =
        std::dynamic_pointer_cast<VXPTableViewCell>(tableView->dequeueReusableCellWithIdentifier(kBankListCellId, indexPath));
    const auto& list = listOf(tableView);
    if (!cell || indexPath.row < 0 || size_t(indexPath.row) >= list.size()) return cell;
    const auto& bank = list[size_t(indexPath.row)];
    cell->imageSize = {25, 25};
    UIImageView_WebCache::setImageWithURL(cell->vxpImageView(), bank->iconUrl.value_or(""));
    cell->vxpNameLabel()->setText(bank->name.value_or(""));
    cell->vxpSubLabel()->setText(bank->payInfo.value_or(""));
    const bool supported = bankSupported(bank);
    cell->selectionStyle = selectCallback && supported ? UITableViewCellSelectionStyleGray : UITableViewCellSelectionStyleNone;
    cell->setVxpUnabled(!supported);
    return cell;
}

std::optional<CGFloat> VXPBankListViewController::tableView_heightForHeaderInSection(const Ref<UITableView>&, long) {
    return kBankListHeaderHeight;
}

Ref<UIView> VXPBankListViewController::tableView_viewForHeaderInSection(const Ref<UITableView>&, long) {
    auto header = make<UIView>();
    header->setBackgroundColor(VXPUIApperance::shareInstance()->backgroundColor);
    return header;
}

void VXPBankListViewController::tableView_didSelectRowAtIndexPath(const Ref<UITableView>& tableView,
                                                                  const NSIndexPath& indexPath) {
    tableView->deselectRowAtIndexPath(indexPath, true);
    const auto& list = listOf(tableView);
    if (indexPath.row < 0 || size_t(indexPath.row) >= list.size()) return;
    auto bank = list[size_t(indexPath.row)];
    if (selectCallback && bankSupported(bank)) selectCallback(bank);
}
