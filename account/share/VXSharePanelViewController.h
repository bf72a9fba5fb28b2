#pragma once
// The grid of share destinations inside the sheet (style 0, with its own cancel button) or the
// alert (style 1, whose frame carries the cancel button).
#include <functional>
#include <vector>

#include "account/share/VXShareItem.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/scrolling/UICollectionView.h"
#include "platform/uikit/controllers/UIViewController.h"

class VXSharePanelViewController : public UIViewController, public UICollectionViewDataSource, public UICollectionViewDelegate {
public:
    static constexpr CGFloat kItemWidth = 64, kItemHeight = 65;
    VXSharePanelViewController();

    const std::vector<Ref<VXShareItem>>& items() const { return items_; }
    void setItems(const std::vector<Ref<VXShareItem>>& items);
    Ref<UICollectionView> collectionView;
    unsigned long countPerRow = 4;
    double contentWidth;
    unsigned long style = 0;
    std::function<void()> cancelBlock;
    bool isFirstShow = true;
    Ref<UIButton> cancelBtn;

    double heightForItems(const std::vector<Ref<VXShareItem>>& items) const;
    void cancelAction();
    // The entrance of the visible items: each fades in after a delay by its place in the grid,
    // then bobs twice.
    void jumpToShow();
    void viewDidLoad() override;

    long collectionView_numberOfItemsInSection(const Ref<UICollectionView>& view, long section) override;
    Ref<UICollectionViewCell> collectionView_cellForItemAtIndexPath(const Ref<UICollectionView>& view,
                                                                    const NSIndexPath& indexPath) override;
    void collectionView_didSelectItemAtIndexPath(const Ref<UICollectionView>& view, const NSIndexPath& indexPath) override;

private:
    double gap() const { return (contentWidth - kItemWidth * countPerRow) / (countPerRow + 1); }
    std::vector<Ref<VXShareItem>> items_;
    bool itemsSet_ = false;
};
