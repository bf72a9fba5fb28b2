/*
 * Declares the recharge page as a single controller that is also its grid's data source and
 * delegate and handles the back action itself. The grid's questions are answered from items,
 * explain and currentSelectIndex, so those three have to agree whenever the grid reloads.
 * updateView brings the index into line with a new product list and then triggers that reload.
 */
#pragma once
// The study-coin recharge page: the coin products as a grid of price tiles, one selected, the
// total and the explanation under it, and the purchase through the store. Its opener hears
// 1 after a purchase and 0 when the student goes back.

#include <string>
#include <vector>

#include "pay/sdk/coin/VXPRechargeStudyCoinViews.h"
#include "pay/sdk/coin/VXPStudyCoinWrapper.h"
#include "pay/sdk/screens/VXPBaseViewController.h"
#include "pay/sdk/ui/VXPViewControllerBackProtocol.h"
#include "platform/uikit/scrolling/UICollectionView.h"

class VXPRechargeStudyCoinViewController : public VXPBaseViewController,
                                           public UICollectionViewDataSource,
                                           public UICollectionViewDelegate,
                                           public VXPViewControllerBackOverride {
public:
    explicit VXPRechargeStudyCoinViewController(VXPResultCallback callback) : callback(std::move(callback)) {}

    // May be empty, and is tested before each call. The second and third arguments are passed as
    // null and nullopt.
    VXPResultCallback callback;
    // Creates the grid on first call; use this rather than the private field, which is null until
    // then.
    Ref<UICollectionView> collectionView();
    // The footer handed out last, null until the grid first asks for one.
    Ref<VXPRechargeStudyCoinCollectionFooterView> footerView;
    // Index into items, equal to the tile's position in the one section. The 4 is only a starting
    // value: updateView replaces it before any tile exists, since an empty list has no section.
    long currentSelectIndex = 4;
    // Kept in the order the wrapper delivers them; a failed load does not change them.
    std::vector<Ref<VXPStudyCoinProductModel>> items;
    // Both drawn in the footer and measured for the footer's height.
    std::string explain;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void refreshAction() override;
    void vxp_onBack() override;
    // The action of the footer's button; does nothing when no valid product is selected.
    void purchaseBtnPressed();

    long numberOfSectionsInCollectionView(const Ref<UICollectionView>& view) override;
    long collectionView_numberOfItemsInSection(const Ref<UICollectionView>& view, long section) override;
    Ref<UICollectionViewCell> collectionView_cellForItemAtIndexPath(const Ref<UICollectionView>& view,
                                                                    const NSIndexPath& indexPath) override;
    Ref<UICollectionReusableView> collectionView_viewForSupplementaryElementOfKind_atIndexPath(
        const Ref<UICollectionView>& view, const std::string& kind, const NSIndexPath& indexPath) override;
    void collectionView_didSelectItemAtIndexPath(const Ref<UICollectionView>& view, const NSIndexPath& indexPath) override;
    std::optional<CGSize> collectionView_layout_sizeForItemAtIndexPath(const Ref<UICollectionView>& view,
                                                                       const Ref<UICollectionViewLayout>& layout,
                                                                       const NSIndexPath& indexPath) override;
    std::optional<CGSize> collectionView_layout_referenceSizeForHeaderInSection(const Ref<UICollectionView>& view,
                                                                                const Ref<UICollectionViewLayout>& layout,
                                                                                long section) override;
    std::optional<CGSize> collectionView_layout_referenceSizeForFooterInSection(const Ref<UICollectionView>& view,
                                                                                const Ref<UICollectionViewLayout>& layout,
                                                                                long section) override;

private:
    // Call after items has been replaced: it chooses the selection anew and drops the student's
    // earlier choice.
    void updateView();
    Ref<UICollectionView> collectionView_;
};
