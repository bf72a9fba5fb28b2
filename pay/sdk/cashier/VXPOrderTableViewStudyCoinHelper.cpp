/*
 * Feeds the table shown when an order is paid in study coins: one section for the order and one
 * for the balance, each with a single row. coinBalanceEnough compares the shared account's balance
 * with the order's coin price, and both the footer button and the balance row follow its answer.
 * Nothing here watches the balance, so reloadData has to run again after it changes. A press on
 * the button leaves as a string through actionCallback. The notice header and the section gap come
 * from VXPOrderTableViewHelper's static functions.
 */
#include "pay/sdk/cashier/VXPOrderTableViewStudyCoinHelper.h"

#include <cstdio>
#include <cstdlib>

#include "foundation/kit/categories/UIColor+VXCKUtil.h"
#include "pay/sdk/account/VXPAccountManager.h"
#include "pay/sdk/cashier/VXPOrderCells.h"
#include "pay/sdk/cashier/VXPOrderTableViewHelper.h"
#include "pay/sdk/coin/VXPStudyCoinPayFooterView.h"
#include "pay/sdk/table/VXPTableViewTitleHeaderFooterView.h"
#include "pay/sdk/ui/VXPUIApperance.h"
#include "platform/uikit/text/NSAttributedString.h"
#include "platform/uikit/text/TextUTF16.h"

namespace {
constexpr const char* kCoinOrderCellId = "order";
constexpr const char* kCoinBalanceCellId = "tableViewCell";
constexpr CGFloat kCoinBalanceRowHeight = 44;
constexpr CGFloat kCoinSectionGap = 10;
constexpr const char* kCoinShortText = "余额不足";
}  // namespace

// The notice header is registered under the other helper's identifier because noticeHeaderView
// dequeues by that name from whichever table it is given.
void VXPOrderTableViewStudyCoinHelper::initBase() {
    VXPTableViewBaseHelper::initBase();
    auto table = tableView.lock();
    if (!table) return;
    table->setBackgroundColor(VXPUIApperance::shareInstance()->backgroundColor);
    table->separatorStyle = UITableViewCellSeparatorStyleNone;
    table->registerClass<VXPOrderOrderInfoCell>(kCoinOrderCellId);
    table->registerClass<UITableViewCell>(kCoinBalanceCellId);
    table->registerClassForHeaderFooterView<VXPTableViewTitleHeaderFooterView>(VXPOrderTableViewHelper::kNoticeHeaderId);
}

void VXPOrderTableViewStudyCoinHelper::setModel(const Ref<VXPPayInfoModel>& model, bool tryStudyCoin) {
    payModel = model;
    tryStudyCoinPay = tryStudyCoin;
    reloadData();
}

void VXPOrderTableViewStudyCoinHelper::reloadData() {
    auto table = tableView.lock();
    if (!table) return;
    // A fresh footer is built on each reload, so its button carries just one action. On a button
    // kept from before, a recharge target could remain beside the pay target once the balance had
    // grown.
    auto footer = make<VXPStudyCoinPayFooterView>();
    auto me = self<VXPOrderTableViewStudyCoinHelper>();
    if (coinBalanceEnough()) {
        footer->purchaseBtn->setTitle(std::string("立即支付"), UIControlStateNormal);
        footer->purchaseBtn->addTarget(me, &VXPOrderTableViewStudyCoinHelper::payAction, UIControlEventTouchUpInside);
    } else {
        footer->purchaseBtn->setTitle(std::string("立即充值"), UIControlStateNormal);
        footer->purchaseBtn->addTarget(me, &VXPOrderTableViewStudyCoinHelper::rechargeAction, UIControlEventTouchUpInside);
    }
    table->setTableFooterView(footer);
    table->reloadData();
}

void VXPOrderTableViewStudyCoinHelper::setNoticeModel(const Ref<VXPSystemNoticeModel>& notice) {
    noticeModel_ = notice;
    // The footer is rebuilt along with the rows. The notice can come before the order, in which
    // case payModel is null and the price counts as 0.
    reloadData();
}

void VXPOrderTableViewStudyCoinHelper::closeNoticeAction() { setNoticeModel(nullptr); }

bool VXPOrderTableViewStudyCoinHelper::coinBalanceEnough() const {
    auto order = payModel ? payModel->orderInfoModel : nullptr;
    // strtod reads the leading number and gives 0 for text that has none. With coinMoney "30.00",
    // a balance of 30 is enough and 29.5 is not, since equality counts as covered.
    const double price = order && order->coinMoney ? std::strtod(order->coinMoney->c_str(), nullptr) : 0;
    return VXPAccountManager::shareInstance()->coinBalance >= price;
}

void VXPOrderTableViewStudyCoinHelper::payAction() {
    if (actionCallback) actionCallback(kVXPStudyCoinPayAction);
}

void VXPOrderTableViewStudyCoinHelper::rechargeAction() {
    if (actionCallback) actionCallback(kVXPStudyCoinRechargeAction);
}

long VXPOrderTableViewStudyCoinHelper::numberOfSectionsInTableView(const Ref<UITableView>&) { return 2; }

long VXPOrderTableViewStudyCoinHelper::tableView_numberOfRowsInSection(const Ref<UITableView>&, long) { return 1; }

Ref<UITableViewCell> VXPOrderTableViewStudyCoinHelper::tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                                                       const NSIndexPath& indexPath) {
    if (indexPath.section == 0) {
        auto cell = cast<VXPOrderOrderInfoCell>(tableView->dequeueReusableCellWithIdentifier(kCoinOrderCellId, indexPath));
        cell->selectionStyle = UITableViewCellSelectionStyleNone;
        cell->setModel(payModel ? payModel->orderInfoModel : nullptr, true);
        return cell;
    }
    auto look = VXPUIApperance::shareInstance();
    auto cell = tableView->dequeueReusableCellWithIdentifier(kCoinBalanceCellId, indexPath);
    cell->selectionStyle = UITableViewCellSelectionStyleNone;
    char balance[64];
    // In UTF-8 the fixed text takes 20 bytes, which leaves 43 for the number before the closing
    // zero; snprintf cuts off anything longer instead of writing past the buffer.
    std::snprintf(balance, sizeof balance, "学币余额  %.2f学币", VXPAccountManager::shareInstance()->coinBalance);
    std::string text = balance;
    const bool enough = coinBalanceEnough();
    if (!enough) text += std::string("    ") + kCoinShortText;
    auto label = cell->textLabel();
    label->setFont(look->midFont);
    label->textColor = look->darkTextColor;
    TextAttributes base;
    base.font = look->midFont;
    base.foregroundColor = look->darkTextColor;
    auto attributed = make<NSMutableAttributedString>(text, base);
    if (!enough) {
        // NSRange counts UTF-16 units, not the bytes of a std::string. For a balance of 5.00 the
        // whole text is 20 units and the warning 4, so the range is {16, 4}; in UTF-8 bytes the
        // warning alone would be 12.
        const unsigned long length = TextUTF16::length(text), shortLength = TextUTF16::length(kCoinShortText);
        TextAttributes shortOf;
        shortOf.foregroundColor = UIColor_VXCKUtil::vxck_colorWithHexString("#FE5A55");
        attributed->addAttributes(shortOf, NSRange{length - shortLength, shortLength});
    }
    label->setAttributedText(attributed);
    return cell;
}

std::optional<CGFloat> VXPOrderTableViewStudyCoinHelper::tableView_heightForRowAtIndexPath(const Ref<UITableView>&,
                                                                                           const NSIndexPath& indexPath) {
    if (indexPath.section == 0) return VXPOrderOrderInfoCell::cellHeightWithModel(payModel ? payModel->orderInfoModel : nullptr);
    return kCoinBalanceRowHeight;
}

std::optional<CGFloat> VXPOrderTableViewStudyCoinHelper::tableView_heightForHeaderInSection(const Ref<UITableView>&,
                                                                                            long section) {
    // Only the order section has a header; section 1 gets height 0 here and a null view below, and
    // the two answers need to stay in step.
    return section == 0 ? VXPOrderTableViewHelper::noticeHeaderHeight(noticeModel_) : 0;
}

Ref<UIView> VXPOrderTableViewStudyCoinHelper::tableView_viewForHeaderInSection(const Ref<UITableView>& tableView, long section) {
    if (section != 0) return nullptr;
    return VXPOrderTableViewHelper::noticeHeaderView(
        tableView, noticeModel_, self<VXPTableViewBaseHelper>(),
        static_cast<void (VXPTableViewBaseHelper::*)()>(&VXPOrderTableViewStudyCoinHelper::closeNoticeAction));
}

std::optional<CGFloat> VXPOrderTableViewStudyCoinHelper::tableView_heightForFooterInSection(const Ref<UITableView>&, long) {
    return kCoinSectionGap;
}

Ref<UIView> VXPOrderTableViewStudyCoinHelper::tableView_viewForFooterInSection(const Ref<UITableView>&, long) {
    return VXPOrderTableViewHelper::sectionGapView();
}

// A tap on a row only clears the selection; paying and recharging start from the footer button.
void VXPOrderTableViewStudyCoinHelper::tableView_didSelectRowAtIndexPath(const Ref<UITableView>& tableView,
                                                                         const NSIndexPath& indexPath) {
    tableView->deselectRowAtIndexPath(indexPath, true);
}
