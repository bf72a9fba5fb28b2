/*
 * Shows the saved cards in a table whose footer holds the button for a new card and a note on
 * removing one. The cards come in through setCardInfoArray, before or after the view is loaded,
 * and each cell is handed its card's dictionary to draw. A tap reports the row's index to a weakly
 * held delegate and closes the screen; the button opens the bank choice with the order and
 * operation type set on this screen.
 */
#include "wallet/bank/SelectBankCardViewController.h"

#include <cmath>

#include "platform/foundation/storage/Settings.h"
#include "platform/uikit/text/NSAttributedString.h"
#include "platform/uikit/text/NSParagraphStyle.h"
#include "platform/uikit/text/TextUTF16.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "wallet/bank/SelectBankCell.h"
#include "wallet/common/WalletForm.h"
#include "wallet/quickpay/PaySelectBankViewController.h"

using namespace WalletForm;

namespace {
constexpr CGFloat kRowHeight = 60;
}

// Before viewDidLoad there is no table yet, so the list is just kept and the table reads it once
// it is built. An empty array counts as a list and clears the rows; null or an object leaves the
// old ones. Writing to cardInfoArray directly does not reload the table.
void SelectBankCardViewController::setCardInfoArray(const Json& cards) {
    if (!cards.is_array()) return;
    cardInfoArray = cards;
    if (tableView) tableView->reloadData();
}

void SelectBankCardViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    auto me = self<SelectBankCardViewController>();
    setTitle("选择银行卡");
    setEnableBackButton(true);
    const CGSize size = view()->bounds().size;
    tableView = make<UITableView>(CGRectMake(0, kNavBarHeight, size.width, size.height - kNavBarHeight));
    tableView->bounces = false;
    tableView->separatorStyle = UITableViewCellSeparatorStyleNone;
    tableView->setBackgroundColor(UIColor::clearColor());
    tableView->setDataSource(std::static_pointer_cast<UITableViewDataSource>(me));
    tableView->setDelegate(std::static_pointer_cast<UITableViewDelegate>(me));
    // The footer comes back with its final height already set, so the table can make room for the
    // whole note.
    tableView->setTableFooterView(footer());
    view()->addSubview(tableView);
}

Ref<UIView> SelectBankCardViewController::footer() {
    const CGFloat w = view()->bounds().size.width;
    // The height is 0 until the note has been measured; the last step sets it.
    auto panel = make<UIView>(CGRectMake(0, 0, w, 0));
    panel->setBackgroundColor(UIColor_VXCommon::vx_grey_100());
    addBankCardBtn = UIButton::buttonWithType(UIButtonTypeCustom);
    addBankCardBtn->setFrame({10, 15, w - 20, 40});
    addBankCardBtn->setTitle("添加银行卡", UIControlStateNormal);
    addBankCardBtn->setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
    addBankCardBtn->setBackgroundColor(hex(0x437CBE));
    addBankCardBtn->layer()->cornerRadius = 4;
    addBankCardBtn->addTarget(self<SelectBankCardViewController>(), &SelectBankCardViewController::addBankCardAction,
                              UIControlEventTouchUpInside);
    panel->addSubview(addBankCardBtn);

    // The note's first line is its heading, a size larger and a shade darker.
    const std::string heading = "删除绑定的银行卡";
    const std::string text = heading + "\n1.使用电脑浏览器登录Quorvel官网" + Settings::shared()->string("wallet.siteHost") +
                             "\n2.进入订单支付页面\n3.删除快捷支付银行卡";
    auto style = make<NSMutableParagraphStyle>();
    style->lineSpacing = 10;
    style->alignment = NSTextAlignmentLeft;
    TextAttributes body;
    body.font = UIFont::systemFontOfSize(12);
    body.foregroundColor = UIColor_VXCommon::vx_grey_500();
    body.paragraphStyle = style;
    auto note = make<NSMutableAttributedString>(text, body);
    TextAttributes head;
    head.font = UIFont::systemFontOfSize(13);
    head.foregroundColor = UIColor_VXCommon::vx_grey_600();
    // The range counts UTF-16 units, not bytes: the heading's 8 characters give {0, 8}, while its
    // UTF-8 string is 24 bytes long and would run the heading's look into the first step.
    note->addAttributes(head, NSRange{0, TextUTF16::length(heading)});
    // The button ends at 15 + 40 = 55, so the note starts at 70; its height waits for the
    // measurement below.
    auto noteLabel = make<UILabel>(CGRectMake(10, CGRectGetMaxY(addBankCardBtn->frame()) + 15, w - 20, 0));
    noteLabel->setNumberOfLines(0);
    noteLabel->setAttributedText(note);
    const CGRect bounds = note->boundingRectWithSize({w - 20, 10000}, NSStringDrawingUsesLineFragmentOrigin);
    // Rounded up so that a fraction of a point does not cut the last line: 95.2 becomes 96, and
    // the panel is then 70 + 96 = 166 high.
    noteLabel->setFrame({10, noteLabel->frame().origin.y, w - 20, std::ceil(bounds.size.height)});
    panel->addSubview(noteLabel);
    panel->setFrame({0, 0, w, CGRectGetMaxY(noteLabel->frame())});
    return panel;
}

void SelectBankCardViewController::viewWillDisappear(bool animated) {
    BaseViewController::viewWillDisappear(animated);
    view()->endEditing(true);
}

long SelectBankCardViewController::tableView_numberOfRowsInSection(const Ref<UITableView>&, long) {
    return static_cast<long>(cardInfoArray.size());
}

std::optional<CGFloat> SelectBankCardViewController::tableView_heightForRowAtIndexPath(const Ref<UITableView>&,
                                                                                       const NSIndexPath&) {
    return kRowHeight;
}

Ref<UITableViewCell> SelectBankCardViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                                   const NSIndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<SelectBankCell>(table->dequeueReusableCellWithIdentifier("cell"));
    // The look shared by all rows is set once, when a cell is made; a reused cell just gets its
    // new card.
    if (!cell) {
        cell = make<SelectBankCell>(UITableViewCellStyleDefault, std::string("cell"));
        cell->setBackgroundColor(UIColor::whiteColor());
        cell->accessoryType = UITableViewCellAccessoryDisclosureIndicator;
        cell->selectionStyle = UITableViewCellSelectionStyleNone;
    }
    const auto row = static_cast<size_t>(indexPath.row);
    // An entry that is not an object, or a row past the end, becomes an empty object, so the cell
    // can look up its keys without a further check.
    cell->dataArr = row < cardInfoArray.size() && cardInfoArray[row].is_object() ? cardInfoArray[row] : Json::object();
    // The cell writes its texts and logo in layoutSubviews; without this a reused cell of the same
    // size could go on showing the former card.
    cell->setNeedsLayout();
    return cell;
}

void SelectBankCardViewController::tableView_didSelectRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath& indexPath) {
    // The index is the position in cardInfoArray, so the receiver must hold its cards in the same
    // order. If the receiver is gone the tap just closes the screen.
    if (auto delegate = sendDelegate.lock()) delegate->sendCardIndex(indexPath.row);
    if (auto nav = navigationController()) nav->popViewControllerAnimated(true);
}

void SelectBankCardViewController::addBankCardAction() {
    auto banks = make<PaySelectBankViewController>();
    // Both values are set before the push, so the bank choice has them by the time it appears.
    banks->data = dic;
    banks->operationType = operationType;
    if (auto nav = navigationController()) nav->pushViewController(banks, true);
}
