/*
 * Loads the coin products, shows them as a grid and buys the selected one. viewDidLoad builds the
 * page and starts refreshAction, whose reply fills explain and items and ends in updateView, which
 * picks the starting tile and reloads the grid. The grid then calls back into the data source and
 * layout methods, which read that shared state. A tap moves currentSelectIndex and rewrites the
 * footer's total, and purchaseBtnPressed buys the product at that index. The load and purchase
 * callbacks hold the page weakly, so either may finish after it is gone.
 */
#include "pay/sdk/coin/VXPRechargeStudyCoinViewController.h"

#include "pay/sdk/apple/VXPApplePayManager.h"
#include "pay/sdk/ui/UIViewController+vxp.h"
#include "pay/sdk/ui/VXPUIApperance.h"
#include "pay/sdk/utils/HUDView+vxp.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/scrolling/UICollectionViewFlowLayout.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/UIWindow.h"

namespace {
constexpr const char* kCoinCellId = "VXPRechargeStudyCoinCollectionViewCell";
constexpr const char* kCoinHeaderId = "HeaderView";
constexpr const char* kCoinFooterId = "FooterView";
// Marks the label inside a header, so that a reused header can be told from a new one.
constexpr long kCoinHeaderLabelTag = 11111;
}  // namespace

Ref<UICollectionView> VXPRechargeStudyCoinViewController::collectionView() {
    // The grid is built on first use and kept, so later calls return the same one with its
    // registrations and selection.
    if (collectionView_) return collectionView_;
    auto layout = make<UICollectionViewFlowLayout>();
    layout->scrollDirection = UICollectionViewScrollDirectionVertical;
    layout->minimumInteritemSpacing = 10;
    layout->minimumLineSpacing = 10;
    layout->sectionInset = UIEdgeInsets{10, 15, 20, 15};
    collectionView_ = make<UICollectionView>(view()->bounds(), layout);
    collectionView_->autoresizingMask = UIViewAutoresizing(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);
    collectionView_->alwaysBounceVertical = true;
    collectionView_->setBackgroundColor(UIColor::clearColor());
    // The identifiers must be registered before the grid dequeues with them, and the casts after
    // dequeuing rely on the classes named here.
    collectionView_->registerClass<VXPRechargeStudyCoinCollectionViewCell>(kCoinCellId);
    collectionView_->registerClassForSupplementaryViewOfKind<UICollectionReusableView>(UICollectionElementKindSectionHeader,
                                                                                       kCoinHeaderId);
    collectionView_->registerClassForSupplementaryViewOfKind<VXPRechargeStudyCoinCollectionFooterView>(
        UICollectionElementKindSectionFooter, kCoinFooterId);
    collectionView_->setDataSource(
        std::static_pointer_cast<UICollectionViewDataSource>(self<VXPRechargeStudyCoinViewController>()));
    collectionView_->setDelegate(self<VXPRechargeStudyCoinViewController>());
    return collectionView_;
}

void VXPRechargeStudyCoinViewController::viewDidLoad() {
    VXPBaseViewController::viewDidLoad();
    // Keeps the content from extending under the navigation bar, so the first row is not covered.
    edgesForExtendedLayout = UIRectEdgeNone;
    UIViewController_vxp::vxp_setBack(self<UIViewController>());
    setTitle("学币充值");
    view()->setBackgroundColor(VXPUIApperance::shareInstance()->backgroundColor);
    view()->addSubview(collectionView());
    refreshAction();
}

void VXPRechargeStudyCoinViewController::viewWillAppear(bool animated) {
    VXPBaseViewController::viewWillAppear(animated);
    // The screen shown before may have hidden the bar, and this page needs it for its title and
    // back button.
    if (auto navigation = navigationController(); navigation && navigation->isNavigationBarHidden())
        navigation->setNavigationBarHidden(false, true);
}

void VXPRechargeStudyCoinViewController::refreshAction() {
    HUDView_vxp::vxp_showLoading("正在获取商品", view());
    // Clears the error view of an earlier failed load before trying again.
    removeErrorView();
    // The request may outlast the page; the reply is then dropped when the lock fails.
    Weak<VXPRechargeStudyCoinViewController> weak = weakSelf<VXPRechargeStudyCoinViewController>();
    VXPStudyCoinWrapper::getRechargeProductList(
        [weak](const std::vector<Ref<VXPStudyCoinProductModel>>& products, const std::string& info, const Ref<VXPError>& error) {
            auto me = weak.lock();
            if (!me) return;
            // Set before updateView, because the reload measures and draws the footer from this
            // text.
            me->explain = info;
            HUDView_vxp::vxp_closeLoadingView(me->view());
            // A failed load returns before items is touched, so earlier products stay in place.
            if (error) return me->addErrorViewWithError(error);
            me->items = products;
            me->updateView();
        });
}

// Half the products, rounded down, unless some are marked: the last marked one wins.
void VXPRechargeStudyCoinViewController::updateView() {
    // Five products give 5 / 2 = 2, the third tile. An empty list gives 0, which is not a valid
    // index, so code that reads items through this value compares it with the size first.
    currentSelectIndex = long(items.size() / 2);
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i]->hover) currentSelectIndex = long(i);
    // Makes the grid ask again for its counts, tiles and footer, which pick up the new index and
    // explanation.
    collectionView()->reloadData();
}

long VXPRechargeStudyCoinViewController::numberOfSectionsInCollectionView(const Ref<UICollectionView>&) {
    // Without a section the grid asks for no header or footer either, so the purchase button is
    // absent until there are products.
    return items.empty() ? 0 : 1;
}

long VXPRechargeStudyCoinViewController::collectionView_numberOfItemsInSection(const Ref<UICollectionView>&, long) {
    return long(items.size());
}

Ref<UICollectionViewCell> VXPRechargeStudyCoinViewController::collectionView_cellForItemAtIndexPath(
    const Ref<UICollectionView>& view, const NSIndexPath& indexPath) {
    auto cell = std::static_pointer_cast<VXPRechargeStudyCoinCollectionViewCell>(
        view->dequeueReusableCellWithReuseIdentifier(kCoinCellId, indexPath));
    if (indexPath.item >= 0 && size_t(indexPath.item) < items.size()) {
        const auto& product = items[size_t(indexPath.item)];
        cell->setAttributePrice_Coin(product->payMoney, product->coinMoney);
    }
    // The grid keeps the selection, so the tile is marked through it as well.
    bool selected = indexPath.item == currentSelectIndex;
    // Set for unselected tiles too, since a reused tile may still be marked from its previous
    // position. The call also redraws the text and border colours.
    cell->setSelected(selected);
    if (selected) view->selectItemAtIndexPath(indexPath, false);
    return cell;
}

Ref<UICollectionReusableView> VXPRechargeStudyCoinViewController::collectionView_viewForSupplementaryElementOfKind_atIndexPath(
    const Ref<UICollectionView>& view, const std::string& kind, const NSIndexPath& indexPath) {
    auto look = VXPUIApperance::shareInstance();
    if (kind == UICollectionElementKindSectionHeader) {
        auto header = view->dequeueReusableSupplementaryViewOfKind(kind, kCoinHeaderId, indexPath);
        // Headers are reused, so the label is added only when the tag is not found; otherwise each
        // reuse would stack another label on the last.
        if (!header->viewWithTag(kCoinHeaderLabelTag)) {
            auto label = make<UILabel>(
                CGRect{{look->leftAndRightMargin, 20}, {header->bounds().size.width - 2 * look->leftAndRightMargin, 14}});
            label->tag = kCoinHeaderLabelTag;
            label->setText("请选择合适的充值金额");
            label->setFont(UIFont::systemFontOfSize(13));
            label->textColor = look->heavyTextColor;
            label->setBackgroundColor(UIColor::clearColor());
            header->addSubview(label);
        }
        return header;
    }
    // Whatever is not a header is treated as the footer, the only other kind registered.
    auto footer = std::static_pointer_cast<VXPRechargeStudyCoinCollectionFooterView>(
        view->dequeueReusableSupplementaryViewOfKind(kind, kCoinFooterId, indexPath));
    // Kept so that a tap can rewrite the total directly, without reloading the grid.
    footerView = footer;
    footer->setExplain(explain);
    footer->purchaseBtn->addTarget(self<VXPRechargeStudyCoinViewController>(),
                                   &VXPRechargeStudyCoinViewController::purchaseBtnPressed, UIControlEventTouchUpInside,
                                   "purchaseBtnPressed:");
    if (currentSelectIndex < long(items.size()))
        footer->setPayMoney_Coin(items[size_t(currentSelectIndex)]->payMoney, items[size_t(currentSelectIndex)]->coinMoney);
    return footer;
}

void VXPRechargeStudyCoinViewController::collectionView_didSelectItemAtIndexPath(const Ref<UICollectionView>& view,
                                                                                 const NSIndexPath& indexPath) {
    // Must run before the index moves, as it looks up the old tile. A tile scrolled out of view
    // comes back null and needs nothing here: it gets its colours from the cell method when it is
    // shown again.
    if (auto old = view->cellForItemAtIndexPath(NSIndexPath::indexPathForItem(currentSelectIndex, 0))) old->setSelected(false);
    currentSelectIndex = indexPath.item;
    if (currentSelectIndex < long(items.size()) && footerView)
        footerView->setPayMoney_Coin(items[size_t(currentSelectIndex)]->payMoney, items[size_t(currentSelectIndex)]->coinMoney);
}

std::optional<CGSize> VXPRechargeStudyCoinViewController::collectionView_layout_sizeForItemAtIndexPath(
    const Ref<UICollectionView>&, const Ref<UICollectionViewLayout>&, const NSIndexPath&) {
    // Three tiles to a row: 50 is the side insets of 15 + 15 plus two gaps of 10. A view 375 wide
    // gives (375 - 50) / 3, about 108.3 points a tile.
    return CGSize{(view()->bounds().size.width - 50) / 3, 65};
}

std::optional<CGSize> VXPRechargeStudyCoinViewController::collectionView_layout_referenceSizeForHeaderInSection(
    const Ref<UICollectionView>&, const Ref<UICollectionViewLayout>&, long) {
    // 34 is the header label's top of 20 plus its height of 14.
    return CGSize{view()->bounds().size.width, 34};
}

std::optional<CGSize> VXPRechargeStudyCoinViewController::collectionView_layout_referenceSizeForFooterInSection(
    const Ref<UICollectionView>&, const Ref<UICollectionViewLayout>&, long) {
    // The height follows the explanation, so a change to explain shows properly only after a
    // reload.
    return CGSize{view()->bounds().size.width,
                  VXPRechargeStudyCoinCollectionFooterView::footerViewHeightWithDescription(explain)};
}

void VXPRechargeStudyCoinViewController::purchaseBtnPressed() {
    // Nothing is bought unless the index points at a loaded product.
    if (currentSelectIndex < 0 || currentSelectIndex >= long(items.size())) return;
    auto product = items[size_t(currentSelectIndex)];
    auto window = UIApplication::sharedApplication()->keyWindow();
    HUDView_vxp::vxp_showLoading("正在购买", window);
    Weak<VXPRechargeStudyCoinViewController> weak = weakSelf<VXPRechargeStudyCoinViewController>();
    VXPApplePayManager::sharedInstance()->payForApplePurchaseWithProduct(
        VXPAppleProductModel::productWithId(product->appleProductId, 1, ""), [weak](const Ref<VXPError>& error) {
            // Runs before the page is locked, so the loading view on the window is removed even
            // when the page no longer exists.
            HUDView_vxp::vxp_closeLoadingView(UIApplication::sharedApplication()->keyWindow());
            auto me = weak.lock();
            if (!me) return;
            if (error) return HUDView_vxp::vxp_showErrorThenHide(error->reason, me->view());
            // The opener is told from the completion passed to the success message, not at once.
            // The page is locked again there because it may have gone in the meantime.
            HUDView_vxp::vxp_showSuccessThenHide("购买成功", me->view(), 0, [weak] {
                if (auto screen = weak.lock(); screen && screen->callback) screen->callback(1, nullptr, std::nullopt);
            });
        });
}

void VXPRechargeStudyCoinViewController::vxp_onBack() {
    // With a callback set the page does not pop itself; closing it is left to the opener. The pop
    // below serves a page opened without one.
    if (callback) return callback(0, nullptr, std::nullopt);
    if (auto navigation = navigationController()) navigation->popViewControllerAnimated(true);
}
