/*
 * Lists the bound cards to pay with, and one row more for adding a card. The controller is data
 * source and delegate of its own table; row count, cell content and tap handling rely on the same
 * layout, bankInfoList in order and then the add-card row. canUseCard decides both how a row is
 * drawn and whether its tap counts, so the two agree. A choice goes out through selectCardCallback
 * before the alert around the page is dismissed.
 */
#include <cstdlib>

#include "foundation/kit/categories/UIView+VXCKBorders.h"
#include "pay/sdk/alert/VXPAlertViewController.h"
#include "pay/sdk/card/VXPSelectCardCell.h"
#include "pay/sdk/card/VXPSelectCardViewController.h"
#include "pay/sdk/cashier/VXPPayWrapper.h"
#include "pay/sdk/flow/VXPViewControllerManager.h"
#include "pay/sdk/ui/UIImage+vxp.h"
#include "pay/sdk/ui/VXPUIApperance.h"
#include "platform/net/image/UIImageView+WebCache.h"

namespace {
constexpr const char* kSelectCardCellId = "cell";
// Shared by the table's rowHeight and viewHeight(); the two have to agree or the table no longer
// fits its rows.
constexpr CGFloat kSelectCardRowHeight = 35;
}  // namespace

// --- the row

void VXPSelectCardCell::didInit() {
    UITableViewCell::didInit();
    auto look = VXPUIApperance::shareInstance();
    iconImgView = make<VXPEnableImageView>();
    titleLbl = make<VXPEnableLabel>();
    titleLbl->setFont(look->smallFont);
    titleLbl->setTextColor(look->darkTextColor);
    titleLbl->setBackgroundColor(UIColor::clearColor());
    selectImgView = make<VXPEnableImageView>();
    contentView()->addSubview(iconImgView);
    contentView()->addSubview(titleLbl);
    contentView()->addSubview(selectImgView);
    UIView_VXCKBorders::vxck_addTopBorderWithHeight(contentView(), 0.5, look->lightLineColor);
}

void VXPSelectCardCell::setVxpUnabled(bool unabled) {
    vxpUnabled_ = unabled;
    iconImgView->setVxpUnable(unabled);
    titleLbl->setVxpUnable(unabled);
    selectImgView->setVxpUnable(unabled);
}

// Both branches set the icon, the text and the check mark's visibility, because a reused cell may
// still show the other kind of row.
void VXPSelectCardCell::setModel(const Ref<VXPPayCardModel>& card, int64_t currCardId) {
    if (card) {
        UIImageView_WebCache::setImageWithURL(iconImgView, card->iconUrl.value_or(""));
        titleLbl->setText(card->title.value_or("") + " " + card->cardNo.value_or(""));
        selectImgView->setHidden(false);
        selectImgView->setImage(
            UIImage_vxp::vxp_imageNamed(card->cardId == currCardId ? "vxp_pay_check_press" : "vxp_pay_check_nor"));
    } else {
        iconImgView->setImage(UIImage_vxp::vxp_imageNamed("vxp_pay_add_grey"));
        titleLbl->setText("添加银行卡");
        selectImgView->setHidden(true);
    }
    // The check image may have another size now, and layoutSubviews takes the check mark's and the
    // title's frames from it.
    setNeedsLayout();
}

void VXPSelectCardCell::layoutSubviews() {
    UITableViewCell::layoutSubviews();
    const CGSize size = contentView()->bounds().size;
    iconImgView->setFrame({{10, (size.height - 17) / 2}, {17, 17}});
    CGSize check = selectImgView->image() ? selectImgView->image()->size() : CGSize{0, 0};
    selectImgView->setFrame({{size.width - 15 - check.width, (size.height - check.height) / 2}, check});
    const CGFloat left = 10 + 17 + 5;
    // The title fills what the icon and check mark leave: in a row 260 wide with a check mark of
    // 17, 260 - 32 - 15 - 17 - 5 = 191. The lower bound of 0 keeps a very narrow row from giving a
    // negative width.
    titleLbl->setFrame({{left, 0}, {std::max<CGFloat>(0, size.width - left - 15 - check.width - 5), size.height}});
}

// --- the page

VXPSelectCardViewController::~VXPSelectCardViewController() {
    // tableView() hands out shared references, so the table may outlive this controller; before
    // loadView there is none to detach.
    if (tableView_) {
        tableView_->setDataSource(Weak<UITableViewDataSource>());
        tableView_->setDelegate(Weak<UITableViewDelegate>());
    }
}

void VXPSelectCardViewController::loadView() {
    auto look = VXPUIApperance::shareInstance();
    // The height is taken from the card list as it is now, so payModel must be in place before the
    // view loads.
    tableView_ = make<UITableView>(CGRect{{0, 0}, {260, viewHeight()}}, UITableViewStylePlain);
    // The table gets weak references to the controller, which owns it; strong ones would form a
    // cycle and keep both alive.
    auto me = self<VXPSelectCardViewController>();
    tableView_->setDataSource(Weak<UITableViewDataSource>(std::static_pointer_cast<UITableViewDataSource>(me)));
    tableView_->setDelegate(Weak<UITableViewDelegate>(std::static_pointer_cast<UITableViewDelegate>(me)));
    tableView_->rowHeight = kSelectCardRowHeight;
    // An empty footer keeps a plain table from drawing separators for empty rows below the last
    // one.
    tableView_->setTableFooterView(make<UIView>());
    tableView_->separatorStyle = UITableViewCellSeparatorStyleSingleLine;
    tableView_->separatorColor = look->lightLineColor;
    tableView_->separatorInset = UIEdgeInsets{0, look->leftAndRightMargin, 0, look->leftAndRightMargin};
    tableView_->registerClass<VXPSelectCardCell>(kSelectCardCellId);
    setView(tableView_);
}

CGFloat VXPSelectCardViewController::viewHeight() const {
    // Without a pay model the add-card row still counts: 1 * 35 + 30 = 65.
    const size_t cards = payModel ? payModel->bankInfoList.size() : 0;
    return CGFloat(cards + 1) * kSelectCardRowHeight + 30;
}

bool VXPSelectCardViewController::canUseCard(const Ref<VXPPayCardModel>& card) const {
    auto order = payModel ? payModel->orderInfoModel : nullptr;
    // A missing order or price counts as 0. With a price of 600, a card limited to 300 is refused,
    // while a limit equal to the price is enough.
    const float price = order ? std::strtof(order->productPrice.value_or("0").c_str(), nullptr) : 0;
    return card && VXPPayUtils::canSupportPayWithEachPay(double(card->payEach), double(price));
}

long VXPSelectCardViewController::tableView_numberOfRowsInSection(const Ref<UITableView>&, long) {
    return long(payModel ? payModel->bankInfoList.size() : 0) + 1;
}

Ref<UITableViewCell> VXPSelectCardViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                                                  const NSIndexPath& indexPath) {
    auto cell = cast<VXPSelectCardCell>(tableView->dequeueReusableCellWithIdentifier(kSelectCardCellId, indexPath));
    const auto& cards = payModel ? payModel->bankInfoList : std::vector<Ref<VXPPayCardModel>>{};
    if (indexPath.row < long(cards.size())) {
        const auto& card = cards[size_t(indexPath.row)];
        const bool usable = canUseCard(card);
        cell->setVxpUnabled(!usable);
        cell->selectionStyle = usable ? UITableViewCellSelectionStyleGray : UITableViewCellSelectionStyleNone;
        cell->setModel(card, currCardId);
    } else {
        // Dimming changes only the look here; the row still takes taps, and the selection handler
        // treats it before any card check.
        cell->setVxpUnabled(true);
        cell->selectionStyle = UITableViewCellSelectionStyleNone;
        cell->setModel(nullptr, currCardId);
    }
    return cell;
}

void VXPSelectCardViewController::tableView_didSelectRowAtIndexPath(const Ref<UITableView>& tableView,
                                                                    const NSIndexPath& indexPath) {
    tableView->deselectRowAtIndexPath(indexPath, true);
    // The conditional yields a temporary copy of the list, kept alive by the reference, so card
    // stays valid even if the callback replaces payModel.
    const auto& cards = payModel ? payModel->bankInfoList : std::vector<Ref<VXPPayCardModel>>{};
    if (indexPath.row >= long(cards.size())) {
        // The alerts are closed before the add-card page is opened on navi, so none is left above
        // it.
        VXPAlertViewController::dismissAll();
        VXPViewControllerManager::toAddBankNumWithNavi(navi, payModel ? payModel->orderInfoModel : nullptr);
        return;
    }
    const auto& card = cards[size_t(indexPath.row)];
    // Dimmed rows receive taps too, so the limit is checked again. Without a callback a tap
    // changes nothing and the choice stays open.
    if (!selectCardCallback || !canUseCard(card)) return;
    selectCardCallback(card->cardId);
    // Dismisses just the alert holding this page; the pay panel beneath it stays.
    if (auto alert = cast<VXPAlertViewController>(parentViewController())) alert->dismiss();
}
